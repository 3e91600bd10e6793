#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/CommSettings.h"

namespace platform {

// One serial port, opened by its COM name ("COM1".."COM8") without sharing. A closed port is
// the invalid handle. Every failure keeps its cause (the system's error text) in LastError().
class SerialPort {
 public:
  SerialPort() = default;
  ~SerialPort();
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  // The device a COM name stands for: COMn is the path in the environment variable
  // TARVISK_COMn when that is set and not empty, else /dev/ttyS<n-1>. Any other name is
  // taken as a device path as it stands.
  static std::string DevicePath(const std::string& comName);

  // Opens the port for reading and writing. False when it does not exist, cannot be opened, or
  // another program holds it; the port is then closed. A port that was open is closed first.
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

  // A line held by XOFF for this long without taking a single byte is taken as dead. The
  // instrument's loaders hold the line while they program a block, for well under a second.
  static constexpr int kWriteStallLimitMs = 30000;
  void SetWriteStallLimitMs(int ms) { stallLimitMs_ = ms; }
  int WriteStallLimitMs() const { return stallLimitMs_; }

 private:
  bool Fail(const std::string& what);
  bool FailWith(int error, const std::string& what);

  int fd_ = -1;
  int stallLimitMs_ = kWriteStallLimitMs;
  std::string device_;
  std::string error_;
  CommSettings kept_;  // the last settings applied: the fields termios does not hold
};

}  // namespace platform
