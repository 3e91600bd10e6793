#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "instrument/ReceiveBuffer.h"
#include "platform/Pump.h"
#include "platform/SerialPort.h"

class QSocketNotifier;

namespace instrument {

// The programs' one path to the instrument: the open port, the receive side that moves every byte
// the instrument sends into the receive buffer as soon as it arrives (the port's descriptor
// becoming readable wakes it), the senders and the waits. Every wait blocks in the event loop, so
// windows, timers and commands keep running meanwhile.
//
// The link never ends the process and shows nothing: what the instrument sent beyond the
// program's limits is reported to the owner (onOverflow), which decides.
class SerialLink : public QObject {
  Q_OBJECT

 public:
  // More bytes arrived than the program takes.
  enum class Overflow {
    kTooManyWaiting,  // more than kMaxWaitingBytes were waiting at one look
    kBufferFull,      // the bytes just read would fill the receive buffer; they are dropped
  };
  // What the receive does after it reported kTooManyWaiting.
  enum class AfterTooManyWaiting {
    kReadTheLimit,   // takes kMaxWaitingBytes of them and goes on
    kStopReceiving,  // takes none and receives nothing more until a port is opened again
  };

  struct Settings {
    // One read takes at most this many bytes; with logReceived each read is one entry of the log.
    uint32_t readPiece = kMaxWaitingBytes;
    bool logReceived = false;
    AfterTooManyWaiting afterTooManyWaiting = AfterTooManyWaiting::kReadTheLimit;
  };

  SerialLink();
  explicit SerialLink(const Settings& settings);
  ~SerialLink() override;

  // The owner's part. onOverflow may show a message (events run meanwhile, the receive waits)
  // and end the program. onLog gets the text of every read, up to its first zero byte.
  std::function<void(Overflow)> onOverflow;
  std::function<void(const std::string&)> onLog;

  const Settings& LinkSettings() const { return settings_; }

  // Opens the port by COM name or device path, without touching its line settings; a port that
  // was open is closed first. On success the receive buffer is empty and the receive runs. False
  // when it cannot be opened (Port().Problem() and Reason() say why).
  bool OpenPort(const std::string& name);
  // Reads the driver's line settings and writes the instrument's over them (LineSettings); when
  // the driver's cannot be read, the instrument's go over the defaults. Port().LastError() says
  // why a step failed.
  struct SettingsOutcome {
    bool read = false;     // the driver's settings were read
    bool written = false;  // the instrument's settings were taken
    bool Applied() const { return read && written; }
  };
  SettingsOutcome ApplyLineSettings();
  void ClosePort();
  bool IsOpen() const { return port_.IsOpen(); }
  const platform::SerialPort& Port() const { return port_; }
  // For the owner's own port settings (holder check, write stall limit).
  platform::SerialPort& Port() { return port_; }

  // Whether received bytes are taken into the receive buffer as they arrive. Off, they wait in
  // the driver (the search probes read their answers themselves). On again after OpenPort.
  // Receiving() is false as well once the receive has ended: the line hung up, the device is
  // gone, or it stopped after an overflow (kStopReceiving); only OpenPort starts it again.
  void SetReceiving(bool on);
  bool Receiving() const;

  // What the instrument sent since the last Clear.
  ReceiveBuffer receiveBuffer;

  // The senders hand the bytes to the port and return once the line has taken them all; while
  // the instrument holds the line with XOFF the wait runs in the event loop, for at most the
  // port's write stall limit. kNoPort: no port was open (nothing was sent); kFailed: the write
  // failed, the line stayed held (Port().LastError() says why) or the link was abandoned.
  platform::WriteResult SendBytes(const void* data, size_t length);
  platform::WriteResult SendText(const std::string& text);
  // Escape-stuffs the block and sends it as one piece.
  platform::WriteResult SendStuffed(const uint8_t* block, uint32_t length);

  // Returns after `ms` milliseconds, events running meanwhile (at once when abandoned).
  void WaitMs(int ms);
  // Waits until `done` holds (looked at after every event, received bytes included), for at most
  // `timeoutMs`; the last value of `done`. False at once when abandoned.
  bool WaitUntil(const std::function<bool()>& done, int timeoutMs);
  // Whether `c` is among the bytes received since the last Clear.
  bool Holds(char c) const;

  // One search probe on a port that does not receive (SetReceiving(false)): sends `probe`, then
  // reads the answer itself as it arrives, for at most `answerMs`, until a read holds `prompt`.
  // The answer does not go into the receive buffer.
  // kFound: a read held `prompt`; kNone: none did in time; kLineFailed: the line did not take the
  // probe.
  enum class ProbeAnswer { kFound, kNone, kLineFailed };
  ProbeAnswer Probe(const std::string& probe, char prompt, int answerMs);

  // Brings the line back in step before a command or a probe: what the instrument sent that
  // nothing asked for is read and dropped, and the receive buffer is emptied. Such bytes are the
  // rest of a reply after its prompt, a reply that came after its command had been given up (a
  // stalled or cut transfer), or what waited in the driver or in a USB adapter while the port was
  // closed. `leftover` says how many bytes at the end of the receive buffer came unasked (the
  // caller knows where its last reply ended); they are counted with the rest.
  // Where anything was found, and always with `settle` (a port just opened, whose adapter may
  // still be delivering), the call returns only once the line has been quiet for `quietMs`,
  // dropping whatever comes meanwhile; an instrument that does not stop is given up after
  // `limitMs`. Without anything found and without `settle` it returns at once: a line whose last
  // reply ended with its prompt is in step. Events run meanwhile.
  // It is asked for per command, never done by the senders themselves: a loader's answers to a
  // probe repeated without waiting (the downloader's "F") are no leftovers. The trace gets the
  // dropped bytes as received and a "discarded" event with their count.
  static constexpr int kQuietMs = 50;
  static constexpr int kDiscardLimitMs = 1000;
  struct Discarded {
    size_t bytes = 0;   // dropped, `leftover` included
    bool quiet = true;  // false: the line was still busy when the limit ran out
  };
  Discarded DiscardUnasked(size_t leftover, bool settle, int quietMs = kQuietMs,
                           int limitMs = kDiscardLimitMs);

  // The window that owns the link has closed: every wait returns at once from now on and no
  // write waits, so that nothing keeps the program alive.
  void Abandon();
  bool Abandoned() const { return abandoned_; }

 private:
  // The notifier goes (before its descriptor does); every wake still running learns of it.
  void StopWatching();
  void Watch();
  void OnReadable();
  // Takes what is waiting into the receive buffer. False when nothing more will come (the line
  // hung up, the device is gone, or the receive stopped after an overflow).
  bool TakeWaiting();
  // DiscardUnasked's read: what waits now, dropped; false when nothing did. `woken`: the
  // descriptor was readable, so nothing to read means the line hung up.
  bool DropWaiting(int fd, bool woken, size_t& dropped, bool& hungUp);
  void Report(Overflow overflow);

  Settings settings_;
  platform::SerialPort port_;
  std::unique_ptr<QSocketNotifier> readable_;
  unsigned watch_ = 0;  // counts the notifiers made and dropped, so a wake sees a port change
  std::vector<uint8_t> area_;  // one read
  bool receiving_ = false;
  bool abandoned_ = false;
  // While a port is open the trace's buffer goes to its file every half second, so that a
  // program killed in the middle of a transfer leaves nearly all of it.
  QTimer traceFlush_;
  static constexpr int kTraceFlushMs = 500;
};

}  // namespace instrument
