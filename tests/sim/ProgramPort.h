#pragma once

#include <QTimer>
#include <functional>
#include <string>

#include "platform/SerialPort.h"

namespace simtest {

// The program's end of a line to an instrument: a SerialPort with the instrument's line
// settings, polled every few milliseconds while the test waits in the event loop, the way the
// programs poll theirs.
class ProgramPort {
 public:
  // Opens the device (a path, or a COM name) with the line settings. False, with the reason in
  // Problem(), when that fails.
  bool Open(const std::string& device);
  bool Ready() const { return ready_; }
  const std::string& Problem() const { return problem_; }

  platform::SerialPort& Port() { return port_; }

  // Writes bytes from the program's side (all of them, or the test fails).
  void Send(const std::string& bytes);
  // Everything received since the last Clear().
  const std::string& Received() const { return received_; }
  void Clear() { received_.clear(); }

  // Pumps events until `done` holds for the bytes received, at most `timeoutMs`.
  bool WaitFor(const std::function<bool(const std::string&)>& done, int timeoutMs = 2000);
  // Waits until at least `count` bytes have come.
  bool WaitForBytes(size_t count, int timeoutMs = 2000);
  // Pumps events for a while, for bytes that should not come.
  void Settle(int ms);

  // Sends a command and returns what came back: once `expectedSize` bytes have come and a short
  // while has passed without more (so that extra bytes show too), or at the time limit.
  std::string Reply(const std::string& command, size_t expectedSize);
  // Sends a command and returns what came back by the time the prompt ">" came, or at the limit.
  std::string ReplyToPrompt(const std::string& command, int timeoutMs = 2000);

 protected:
  std::string problem_;

 private:
  void Poll();

  platform::SerialPort port_;
  QTimer poll_;
  std::string received_;
  bool ready_ = false;
};

}  // namespace simtest
