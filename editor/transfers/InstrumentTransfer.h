#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/model/ListCheck.h"
#include "editor/model/ListDifferences.h"
#include "editor/transfers/InstrumentSearch.h"
#include "instrument/SerialLink.h"

namespace editor {

class ChannelList;
class TransferView;

// The editor's settings of the serial link: what is waiting is taken in one read of at most
// 60000 bytes, nothing is logged.
instrument::SerialLink::Settings EditorLinkSettings();
// What a transfer says when the instrument sends more than the editor takes: more than 60000
// bytes waiting at once (then 60000 of them are read), or so much that the receive buffer would
// fill (then the port is closed and the transfer ends as a line that failed).
constexpr const char* kTooManyWaitingText = "ERROR, Stat.cbInQue is out of bounds 1...";
constexpr const char* kFloodText =
    "ERROR, The instrument sends more than expected.\r\nIs it in its normal mode? Switch it off "
    "and on again, and retry.";

// The two transfers between the channel list and the instrument: the read ("Instrument Read")
// copies the 10 satellite names and the 100 memories from the instrument into the list, the
// write ("Instrument Write") copies the list back. Each runs from start to end inside the call,
// the view busy meanwhile; every exchange is one command and a reply that ends with the prompt,
// and the port is closed at the end. Before each command the line is brought back in step: what
// came unasked (after the last reply's prompt, or late) is discarded (SerialLink::DiscardUnasked).
//
// An instrument that stops answering (no prompt within the prompt time limit) ends the transfer:
// the list keeps what was read so far, and once the view is no longer busy the message
// "ERROR, No answer from Tarvisk." says so. A command that the line does not take (the write
// fails, or the instrument holds the line past the port's write stall limit) ends the transfer in
// the same way, at once; so does a line that hangs up while a reply is awaited. An instrument that
// is not found at all ends it the same way, with one message that lists the ports that could not be
// used and why. When the link is abandoned (the window closed) the transfer ends the same way
// without a message. FailureReason() says for people why the last transfer did not go through.
//
// The transfer shows no message itself: what it has to say to people comes out of Messages(), in
// order, for its caller to show once it returns.
//
// A list whose names hold control characters is never written: the write refuses it before the
// line carries anything (NamesWithControlCharacters).
class InstrumentTransfer {
  Q_DECLARE_TR_FUNCTIONS(InstrumentTransfer)

 public:
  // An instrument that has not shown its prompt this long after a command is taken as gone.
  static constexpr int kPromptTimeoutMs = 5000;
  // Of the names a refusal names, a message shows this many.
  static constexpr size_t kRefusedNamesShown = 20;

  InstrumentTransfer(instrument::SerialLink& link, ChannelList& list, TransferView& view);

  void SetPromptTimeoutMs(int ms) { promptTimeoutMs_ = ms; }
  // The port to use instead of the search through COM1 to COM8.
  void SetPort(const platform::ComPort& port) { port_ = port; }

  // True when the transfer went through to its end: every exchange answered (and, reading,
  // every reply understood). A read takes each reply's memory number as it stands, also where it
  // is not the number asked for (Renumbered() lists those). A write of a list with control
  // characters in its names sends nothing and says why in a message.
  bool Read();
  bool Write();

  // Instrument Write, made safe, within one search: the instrument's list is read as Read reads
  // it and handed to `backUp` to keep; the differences between it and what the write would leave
  // are handed to `confirm`; then the list is written as Write writes it, read back and compared
  // with what was written. Nothing is written when the first read or the backup fails, when
  // nothing differs, or when `confirm` says no. The two reads take a reply only for the memory
  // asked for: a reply with another memory number fails the read.
  struct WriteSteps {
    // Keeps the instrument's list; true with the file it went to (`path`), false with why for
    // people, which stops the write.
    std::function<bool(const ChannelList& meter, std::string& path, std::string& why)> backUp;
    // Shown the instrument's list, the list it would hold, and where they differ (never
    // nothing); true writes.
    std::function<bool(const ChannelList& meter, const ChannelList& planned,
                       const ListDifferences& differences)>
        confirm;
  };
  enum class WriteOutcome {
    kVerified,        // written, read back and found as written
    kNothingToWrite,  // the instrument holds the list already: nothing written
    kCancelled,       // `confirm` said no: nothing written
    kRefused,         // names hold control characters: nothing sent at all (RefusedNames())
    kNotWritten,      // not found, the first read failed, or the backup failed: nothing written
    kFailed,          // the line failed or the instrument fell silent writing or reading back,
                      // or a reply read back could not be taken; a message said where the
                      // instrument's old list is and how far the write got
    kVerifyFailed,    // read back, it holds something else: Mismatch() says where
  };
  WriteOutcome WriteSafely(const WriteSteps& steps);
  // After kVerifyFailed: where the instrument differs from what was written.
  const ListDifferences& Mismatch() const { return mismatch_; }
  // What a verify that failed says: where the instrument differs, and where its list as it was
  // before the write is kept.
  std::string MismatchMessage() const;
  // After kRefused: the names that hold control characters.
  const std::vector<ControlCharacterName>& RefusedNames() const { return refused_; }
  // After WriteSafely got as far as the backup: the file that holds the instrument's list as it
  // was before the write.
  const std::string& BackupPath() const { return backupPath_; }
  // After a transfer that did not go through: whether the line failed (a command the port did
  // not take, or no port at all) rather than the instrument falling silent; and whether the
  // instrument was not found.
  bool LineFailed() const { return lineFailed_; }
  bool NotFound() const { return notFound_; }
  // After a transfer that did not go through: why, for people ("its reply to GC04 could not be
  // read", "no answer to GC05 within 5 s", ...); empty after one that did.
  const std::string& FailureReason() const { return failure_; }

  // After a read: the replies that carried another memory number than the one asked for, as
  // (asked, answered), in the order they came.
  const std::vector<std::pair<int, int>>& Renumbered() const { return renumbered_; }
  // Those replies for people ("Answered with another memory number: GC07 as 8, GC20 as 100 (no
  // memory: left out)."); empty when there were none.
  static std::string RenumberedText(const std::vector<std::pair<int, int>>& renumbered);

  // What the last transfer has to say to people ("ERROR, No answer from Tarvisk.", why nothing
  // was written, ...), in order; the caller shows them.
  const std::vector<std::string>& Messages() const { return messages_; }

  // The ports the last search could not use.
  const std::vector<UnusablePort>& UnusablePorts() const { return unusable_; }

 private:
  class OverflowAnswered;

  // What a transfer is doing, for its messages.
  enum class Stage { kOther, kBackupRead, kWriting, kVerifyRead };

  // The view busy, the search, then `status` and, when the instrument was found, `exchanges`;
  // the port closed, the view released, the status line emptied and the outcome reported. What
  // `exchanges` returned: whether they went through to the end.
  bool Run(const std::string& status, const std::function<bool()>& exchanges);
  // Brings the line back in step, sends one command into an empty receive buffer and waits for
  // the reply's prompt. False when the line did not take the command or no reply came.
  bool Exchange(const std::string& command);
  // The GS and GC00 to GC99 exchanges into `list`, which gets the names and every memory the
  // instrument holds (an empty one in the instrument leaves the list's as it was); `progress`
  // the status line's text, %1 the memory number; `shown`: `list` is the one the view shows.
  // `exact`: a reply with another memory number than the one asked for fails the read.
  bool ReadInto(ChannelList& list, const QString& progress, bool shown, bool exact);
  // The WS00 to WS09 and 100 WC or WD exchanges of the list.
  bool WriteList();
  // Refuses a list with control characters in its names: true, with refused_ filled.
  bool Refuses();
  // How far a write that stopped got, and where the instrument's old list is.
  std::string WriteProgressText() const;
  std::string BackupText() const;
  // After the port was closed and the view released: reports a silent instrument or one that
  // was not found.
  void Report();

  instrument::SerialLink& link_;
  ChannelList& list_;
  TransferView& view_;
  int promptTimeoutMs_ = kPromptTimeoutMs;
  std::optional<platform::ComPort> port_;
  std::vector<UnusablePort> unusable_;
  ListDifferences mismatch_;
  std::vector<ControlCharacterName> refused_;
  std::vector<std::pair<int, int>> renumbered_;
  std::string backupPath_;
  std::string failure_;
  Stage stage_ = Stage::kOther;
  int namesConfirmed_ = 0;     // of the write: WS commands answered
  int memoriesConfirmed_ = 0;  // of the write: WC and WD commands answered
  bool noAnswer_ = false;
  bool lineFailed_ = false;
  bool notFound_ = false;
  bool flooded_ = false;  // the instrument sent so much that the port was closed
  std::vector<std::string> messages_;
  std::string lastCommand_;  // the last command sent, without its CR
};

}  // namespace editor
