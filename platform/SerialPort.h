#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/CommSettings.h"
#include "platform/LatencyCalls.h"
#include "platform/Wording.h"

namespace platform {

// Why a port cannot be used.
enum class PortProblem {
  kNone,
  kNoDevice,          // the COM name has no device, or the device does not exist (any more)
  kPermissionDenied,  // this user may not open it (on Debian: not in the group dialout)
  kHeld,              // another program holds it
  kNotATerminal,      // it opens, but has no line settings
  kSettingsRefused,   // the driver does not take the line settings
  kOther,             // any other failure; LastError() says what
};

// One serial port, opened by its COM name ("COM1".."COM8") without sharing. A closed port is
// the invalid handle. Every failure keeps its cause (the system's error text) in LastError(); a
// failure of Open, GetSettings or SetSettings also tells why the port cannot be used (Problem(),
// Reason()).
class SerialPort {
 public:
  // Which devices count as held while another process merely has them open. The advisory lock and
  // the terminal's exclusive mode turn away later openers of every device, but neither notices a
  // program that opened the device first without them (a terminal program, `cat`, a stale
  // process), nor root. So a serial device that another process has open counts as held, as a
  // port does on Windows. Pseudo-terminals are left out: the virtual instrument keeps a
  // descriptor of its slave open on purpose.
  enum class HolderCheck {
    kSerialDevices,  // terminals that are not pseudo-terminals (the default)
    kEveryDevice,    // every device and file, pseudo-terminals too (tests stand them in for ports)
  };

  SerialPort() = default;
  ~SerialPort();
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  // The device a COM name stands for (ComPorts.h): COMn is the path in the environment variable
  // TARVISK_COMn when that is set and not empty, else one of the machine's ports from the
  // installed port lister, or none (empty). Any other name is taken as a device path as it
  // stands.
  static std::string DevicePath(const std::string& comName);

  // Opens the port for reading and writing. False when it does not exist, cannot be opened, or
  // another program holds it (by a lock, the terminal's exclusive mode, or, for a serial device,
  // by merely having it open: HolderCheck); the port is then closed and Problem() says why. A port
  // that was open is closed first. An open port has asked for low latency (LowLatency()).
  bool Open(const std::string& comName);
  bool IsOpen() const { return fd_ >= 0; }
  const std::string& DeviceName() const { return device_; }

  // Reads the line settings back from the driver. False when the device has none (it is not a
  // terminal) or the port is closed.
  bool GetSettings(CommSettings& settings);
  // Applies the settings. False when the driver refuses them or one of them cannot be had here
  // (a rate or byte size termios does not know).
  bool SetSettings(const CommSettings& settings);

  // The number of received bytes waiting to be read. False when it cannot be known (the device
  // is gone); `count` is then 0.
  bool WaitingBytes(uint32_t& count);
  // Reads up to `size` waiting bytes without blocking; the number read, or -1 on failure.
  long Read(void* buffer, size_t size);
  // Hands all bytes to the driver and returns the number handed over. Blocks while the line is
  // held by the other end's XOFF, for at most the write stall limit without any progress; a
  // count below `size` means the write gave up or failed (LastError says why). -1 when the port
  // is not open.
  long Write(const void* data, size_t size);
  // The write side for a caller that waits in an event loop of its own (see
  // platform::WriteWhilePumping): hands over as many bytes as the driver takes now and never
  // waits. The number taken, 0 while the line is held or the output queue is full; -1 when the
  // write failed (the device is gone, the line hung up) or the port is not open, LastError saying
  // why.
  long WriteSome(const void* data, size_t size);
  // The descriptor to watch for the line taking bytes again; -1 while the port is closed.
  int Descriptor() const { return fd_; }
  // Records that a write gave up because the line took nothing for `heldMs`: LastError says so.
  // Always false.
  bool FailHeld(long heldMs);
  void Close();

  const std::string& LastError() const { return error_; }

  // Why the last Open, GetSettings or SetSettings failed; kNone after it succeeded.
  PortProblem Problem() const { return problem_; }
  // With kHeld: the programs seen holding the device ("minicom (process 4711)"), when the system
  // shows them; else empty.
  const std::string& Holders() const { return holders_; }
  // Problem() for people: the device and what is wrong with it, for example
  // "/dev/ttyUSB0: permission denied". Empty after a success.
  std::string Reason() const;
  // Reason() as a sentence with the device (and what more it names) at %1, %2, its text marked
  // for the windows' translation in the context "platform::SerialPort".
  Wording ReasonWording() const;

  void SetHolderCheck(HolderCheck check) { holderCheck_ = check; }

  // What Open asked for so that received bytes reach the program without delay, and what it got
  // (LatencyCalls.h says why). Every port is asked, quietly: a device where it does not apply (a
  // built-in UART, a pseudo-terminal) refuses, and the port works on as it is. What Open changed
  // goes back to what it was when the port closes: the driver's flag, and the adapter's timer.
  struct Latency {
    bool driverFlag = false;  // the driver's low-latency flag is on (Open set it, or found it on)
    int timerMs = -1;         // the adapter's latency timer now; -1: it has none (or unreadable)
    // When the timer stays above 1 ms: that, and why (this user may not change it, for one), for
    // people; empty otherwise.
    std::string note;
  };
  const Latency& LowLatency() const { return latency_; }
  // The system calls behind the request (nullptr: the system's own), for ports opened from now.
  void SetLatencyCalls(LatencyCalls* calls) { latencyCalls_ = calls; }
  // The timer that Open asks for, in milliseconds.
  static constexpr int kLowLatencyTimerMs = 1;

  // A line held by XOFF for this long without taking a single byte is taken as dead. The
  // instrument's loaders hold the line while they program a block, for well under a second.
  static constexpr int kWriteStallLimitMs = 30000;
  void SetWriteStallLimitMs(int ms) { stallLimitMs_ = ms; }
  int WriteStallLimitMs() const { return stallLimitMs_; }

 private:
  // SetSettings without the verdict: false with problem_ still kNone when the driver refused.
  bool ApplySettings(const CommSettings& settings);
  bool Fail(const std::string& what);
  bool FailWith(int error, const std::string& what);
  // Records why the port cannot be used, with the system's error and what was being done.
  bool Refuse(PortProblem problem, int error, const std::string& what);
  // Whether `device_` is one that counts as held while another process has it open (fd: our
  // descriptor of it, or -1 when it did not open).
  bool ChecksHolders(int fd) const;
  // Fills holders_ from the processes that have the device open.
  void NameHolders();
  // Open's request for low latency, and Close's return of what it changed.
  void AskForLowLatency();
  void RestoreLatency();
  LatencyCalls& Calls() const;

  int fd_ = -1;
  int stallLimitMs_ = kWriteStallLimitMs;
  HolderCheck holderCheck_ = HolderCheck::kSerialDevices;
  std::string requested_;  // the name Open was given
  std::string device_;
  std::string error_;
  PortProblem problem_ = PortProblem::kNone;
  std::string holders_;
  CommSettings kept_;  // the last settings applied: the modem lines of a device without them
  LatencyCalls* latencyCalls_ = nullptr;
  LatencyCalls* askedWith_ = nullptr;  // the calls Open asked with, for Close
  Latency latency_;
  bool flagChanged_ = false;  // Open turned the driver's flag on
  std::string timerFile_;
  int timerWas_ = -1;  // the timer before Open changed it; -1 while unchanged
};

}  // namespace platform
