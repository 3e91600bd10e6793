#pragma once

#include <string>

namespace editor {

class MainWindow;

// The two transfers between the main window's channel table and the instrument: the read
// ("Instrument Read") copies the 10 satellite names and the 100 memories from the instrument
// into the table, the write ("Instrument Write") copies the table back. Each runs from its menu
// click to its end inside the handler, with the File and Edit menus disabled; every exchange is
// one command and a reply that ends with the prompt, and the port is closed at the end.
//
// An instrument that stops answering (no prompt within SerialLink::kPromptTimeoutMs) ends the
// transfer: the table keeps what was read so far, and once the menus are back the message
// "ERROR, No answer from Tarvisk." says so. A command that the line does not take (the write
// fails, or the instrument holds the line past the port's write stall limit) ends the transfer in
// the same way, at once. An instrument that is not found at all ends it the same way, with one
// message that lists the ports that could not be used and why. When the main window closes
// meanwhile, the transfer ends the same way without a message.
class InstrumentTransfer {
 public:
  explicit InstrumentTransfer(MainWindow& window) : window_(window) {}

  // True when the transfer went through to its end: every exchange answered (and, reading,
  // every reply understood).
  bool Read();
  bool Write();

 private:
  // Disables the menus, finds the instrument and shows `status`. True when it was found.
  bool Begin(const std::string& status);
  // Sends one command into an empty receive buffer and waits for the reply's prompt. False when
  // the line did not take the command or no reply came.
  bool Exchange(const std::string& command);
  // Closes the port, enables the menus, empties the status line, then reports a silent
  // instrument or one that was not found.
  void End();

  MainWindow& window_;
  bool noAnswer_ = false;
  bool notFound_ = false;
};

}  // namespace editor
