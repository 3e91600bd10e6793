#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "instrument/ReceiveBuffer.h"
#include "platform/SerialPort.h"

namespace editor {

// The editor's only path to the instrument: the search for it on COM1 to COM8, the port, the
// receive poll that collects everything the instrument sends into the receive buffer, the sender,
// and the two waits (for a time, for the prompt). Both waits block in the event loop, so the
// window, the poll and the timers keep running while they wait.
class SerialLink : public QObject {
  Q_OBJECT

 public:
  static constexpr int kPollMs = 100;
  static constexpr int kPortCount = 8;
  static constexpr int kProbeCount = 3;
  // An instrument that has not shown its prompt this long after a command is taken as gone.
  static constexpr int kPromptTimeoutMs = 5000;

  SerialLink();

  // Called with each status text of the search.
  std::function<void(const std::string&)> onStatus;
  // Called with the device the search tries next ("COM1: /dev/ttyUSB0 (FT232R USB UART)"), with
  // the one it found the instrument on ("Tarvisk on COM1: ..."), and with "" when it found none.
  std::function<void(const std::string&)> onDevice;

  // A port that has a device but could not be used, and why.
  struct UnusablePort {
    std::string com;  // "COM1"
    platform::PortProblem problem;
    std::string reason;  // SerialPort::Reason(): "/dev/ttyUSB0: permission denied"
  };

  platform::SerialPort port;
  instrument::ReceiveBuffer receiveBuffer;  // what the instrument sent since the last Clear

  QTimer receivePoll;  // receive poll, every 100 ms
  QTimer waitTimer;    // one-shot timer behind WaitMs
  int promptTimeoutMs = kPromptTimeoutMs;

  // Tries COM1 to COM8 in turn with the carriage-return probe. Afterwards the port is open on
  // the first one that answered with the prompt (the poll running, the receive buffer empty), or
  // closed. The ports it could not use are in UnusablePorts().
  void FindInstrument();
  // The ports of the last search that have a device but could not be opened or set up, in COM
  // order (a COM number without a device is not among them).
  const std::vector<UnusablePort>& UnusablePorts() const { return unusable_; }

  // Hands the bytes to the port and returns once the line has taken them all; while the
  // instrument holds the line with XOFF the wait runs in the event loop, for at most the port's
  // write stall limit. Without an open port: the message "ERROR, No commport." and false. False
  // too, without a message, when the write failed or the line stayed held (port.LastError() says
  // why), or when the link was abandoned meanwhile.
  bool SendBytes(const void* data, int32_t length);
  bool SendText(const char* text);

  // Returns after `ms` milliseconds, events running meanwhile.
  void WaitMs(int ms);
  // Returns true once a prompt ">" is among the bytes received since the receive buffer was last
  // cleared. False when none came within promptTimeoutMs, or when the link was abandoned.
  bool WaitForPrompt();
  bool PromptReceived() const;

  // Closes the port (if open); it is then the invalid handle.
  void ClosePort();

  // The window that owns the link has closed: every wait returns at once from now on, and no
  // search starts or goes on, so that no wait keeps the program alive.
  void Abandon();
  bool Abandoned() const { return abandoned_; }

  void onReceivePoll();
  void onWaitTimer();

 private:
  bool Probe();
  void SetStatus(const std::string& text);
  void SetDevice(const std::string& text);
  // Notes why the port just tried cannot be used.
  void NoteUnusable(const std::string& com);

  std::vector<uint8_t> tickArea_;  // what one tick of the poll (or a probe) reads
  std::vector<UnusablePort> unusable_;
  bool abandoned_ = false;
};

}  // namespace editor
