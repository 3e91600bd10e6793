#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/InstrumentSearch.h"
#include "instrument/SerialLink.h"

namespace editor {

class ChannelList;
class TransferView;

// The editor's settings of the serial link: what is waiting is taken in one read of at most
// 60000 bytes, nothing is logged.
instrument::SerialLink::Settings EditorLinkSettings();
// What the editor does when the instrument sends more than it takes: more than 60000 bytes
// waiting gives the message "ERROR, Stat.cbInQue is out of bounds 1..." (then 60000 of them are
// read); bytes that would fill the receive buffer end the program with status -1.
void HandleOverflow(instrument::SerialLink::Overflow overflow);

// The two transfers between the channel list and the instrument: the read ("Instrument Read")
// copies the 10 satellite names and the 100 memories from the instrument into the list, the
// write ("Instrument Write") copies the list back. Each runs from start to end inside the call,
// the view busy meanwhile; every exchange is one command and a reply that ends with the prompt,
// and the port is closed at the end.
//
// An instrument that stops answering (no prompt within the prompt time limit) ends the transfer:
// the list keeps what was read so far, and once the view is no longer busy the message
// "ERROR, No answer from Tarvisk." says so. A command that the line does not take (the write
// fails, or the instrument holds the line past the port's write stall limit) ends the transfer in
// the same way, at once. An instrument that is not found at all ends it the same way, with one
// message that lists the ports that could not be used and why. When the link is abandoned (the
// window closed) the transfer ends the same way without a message.
class InstrumentTransfer {
 public:
  // An instrument that has not shown its prompt this long after a command is taken as gone.
  static constexpr int kPromptTimeoutMs = 5000;

  InstrumentTransfer(instrument::SerialLink& link, ChannelList& list, TransferView& view);

  void SetPromptTimeoutMs(int ms) { promptTimeoutMs_ = ms; }

  // True when the transfer went through to its end: every exchange answered (and, reading,
  // every reply understood).
  bool Read();
  bool Write();

  // The ports the last search could not use.
  const std::vector<UnusablePort>& UnusablePorts() const { return unusable_; }

 private:
  // The view busy, the search, then `status` and, when the instrument was found, `exchanges`;
  // the port closed, the view released, the status line emptied and the outcome reported. What
  // `exchanges` returned: whether they went through to the end.
  bool Run(const std::string& status, const std::function<bool()>& exchanges);
  // Sends one command into an empty receive buffer and waits for the reply's prompt. False when
  // the line did not take the command or no reply came.
  bool Exchange(const std::string& command);
  // After the port was closed and the view released: reports a silent instrument or one that
  // was not found.
  void Report();

  instrument::SerialLink& link_;
  ChannelList& list_;
  TransferView& view_;
  int promptTimeoutMs_ = kPromptTimeoutMs;
  std::vector<UnusablePort> unusable_;
  bool noAnswer_ = false;
  bool notFound_ = false;
};

}  // namespace editor
