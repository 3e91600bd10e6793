#include "editor/transfers/InstrumentTransfer.h"

#include "editor/model/ChannelList.h"
#include "editor/model/MemoryRecord.h"
#include "editor/transfers/TransferView.h"
#include "instrument/ChannelCommands.h"
#include "instrument/Protocol.h"
#include "platform/ComPorts.h"
#include "platform/Latin1.h"
#include "platform/ShownText.h"

namespace editor {
namespace {

// The message after a search that found no instrument: each port that has a device but could not
// be used, with the reason, and what to do about a refused permission; or, when none of the ports
// searched exists at all, which they were and what to do.
std::string NotFoundMessage(const std::vector<UnusablePort>& unusable, bool noPortExists) {
  std::string text = platform::ShownBytes(InstrumentTransfer::tr("ERROR, Tarvisk not found."));
  if (noPortExists)
    return text + "\r\n\r\n" +
           platform::ShownBytes(QCoreApplication::translate("platform::ComPorts",
                                                            platform::NoComPortText().c_str()));
  if (unusable.empty()) return text;
  text +=
      "\r\n\r\n" + platform::ShownBytes(InstrumentTransfer::tr("These ports could not be used:"));
  bool permission = false;
  for (const UnusablePort& port : unusable) {
    text += "\r\n" + port.com + " " + port.reason;
    permission = permission || port.problem == platform::PortProblem::kPermissionDenied;
  }
  if (permission)
    text += "\r\n\r\n" + platform::ShownBytes(InstrumentTransfer::tr(
                             "To use a port refused for permission, add your user to "
                             "the group dialout:\r\n    sudo usermod -aG dialout "
                             "$USER\r\nthen log out and in again."));
  return text;
}

}  // namespace

instrument::SerialLink::Settings EditorLinkSettings() {
  instrument::SerialLink::Settings settings;
  settings.readPiece = instrument::kMaxWaitingBytes;
  settings.logReceived = false;
  settings.afterTooManyWaiting = instrument::SerialLink::AfterTooManyWaiting::kReadTheLimit;
  return settings;
}

// Installs the transfer's answer to an instrument that sends more than the editor takes, and
// gives the owner's back when the transfer ends. More than 60000 bytes waiting is said ("ERROR,
// Stat.cbInQue is out of bounds 1...") and 60000 of them are read; bytes that would fill the
// receive buffer close the port, so that the transfer ends at its next step as a line that failed,
// and say why.
class InstrumentTransfer::OverflowAnswered {
 public:
  explicit OverflowAnswered(InstrumentTransfer& transfer)
      : transfer_(transfer), owners_(std::move(transfer.link_.onOverflow)) {
    transfer.link_.onOverflow = [&transfer](instrument::SerialLink::Overflow overflow) {
      if (overflow == instrument::SerialLink::Overflow::kTooManyWaiting) {
        transfer.messages_.push_back(kTooManyWaitingText);
        return;
      }
      if (!transfer.flooded_) transfer.messages_.push_back(kFloodText);
      transfer.flooded_ = true;
      transfer.link_.ClosePort();
    };
  }
  ~OverflowAnswered() { transfer_.link_.onOverflow = std::move(owners_); }
  OverflowAnswered(const OverflowAnswered&) = delete;
  OverflowAnswered& operator=(const OverflowAnswered&) = delete;

 private:
  InstrumentTransfer& transfer_;
  std::function<void(instrument::SerialLink::Overflow)> owners_;
};

InstrumentTransfer::InstrumentTransfer(instrument::SerialLink& link, ChannelList& list,
                                       TransferView& view)
    : link_(link), list_(list), view_(view) {}

bool InstrumentTransfer::Exchange(const std::string& command) {
  lastCommand_ = command.substr(0, command.find('\r'));
  // The line back in step: what came after the last reply's prompt, or waits unread, came
  // unasked (the rest of a reply cut short by a ">" in a name, a reply that came late).
  const std::string_view before = link_.receiveBuffer.Received();
  const size_t prompt = before.rfind(instrument::kPrompt);
  link_.DiscardUnasked(
      prompt == std::string_view::npos ? before.size() : before.size() - prompt - 1, false);
  const platform::WriteResult sent = link_.SendText(command);
  if (sent == platform::WriteResult::kNoPort)
    messages_.push_back(platform::ShownBytes(tr("ERROR, No commport.")));
  // A command the line does not take gets no answer either; nor does one on a line that hung up
  // (the receive has ended): no need to wait for it.
  if (sent == platform::WriteResult::kWritten &&
      link_.WaitUntil([this] { return link_.Holds(instrument::kPrompt) || !link_.Receiving(); },
                      promptTimeoutMs_) &&
      link_.Holds(instrument::kPrompt))
    return true;
  noAnswer_ = !link_.Abandoned() && !flooded_;
  lineFailed_ = sent != platform::WriteResult::kWritten || !link_.Receiving() || flooded_;
  if (link_.Abandoned()) {
    failure_ = "the window was closed";
  } else if (flooded_) {
    failure_ = "the instrument sent more than expected after " + lastCommand_;
  } else if (sent == platform::WriteResult::kNoPort) {
    failure_ = "no port was open for " + lastCommand_;
  } else if (sent == platform::WriteResult::kFailed) {
    const std::string& error = link_.Port().LastError();
    failure_ = "the line did not take " + lastCommand_ + (error.empty() ? "" : " (" + error + ")");
  } else if (!link_.Receiving()) {
    failure_ = "the line hung up after " + lastCommand_;
  } else {
    failure_ = "no answer to " + lastCommand_ + " within " +
               (promptTimeoutMs_ % 1000 == 0 ? std::to_string(promptTimeoutMs_ / 1000) + " s"
                                             : std::to_string(promptTimeoutMs_) + " ms");
  }
  return false;
}

std::string InstrumentTransfer::BackupText() const {
  if (backupPath_.empty()) return std::string();
  return platform::Sentence(tr("Its list as it was before the write is kept in %1."),
                            {backupPath_});
}

std::string InstrumentTransfer::MismatchMessage() const {
  return VerifyFailedMessage(mismatch_) + "\r\n\r\n" + BackupText();
}

std::string InstrumentTransfer::WriteProgressText() const {
  // The first names or memories confirmed: "name 0", "names 0 and 1", "names 0 to 4".
  const int names = namesConfirmed_;
  const int memories = memoriesConfirmed_;
  if (names < instrument::kNameCount) {
    switch (names) {
      case 0:
        return platform::ShownBytes(
            tr("The write stopped at satellite name 0: the instrument confirmed nothing "
               "and no memory."));
      case 1:
        return platform::ShownBytes(
            tr("The write stopped at satellite name 1: the instrument confirmed name 0 "
               "and no memory."));
      case 2:
        return platform::ShownBytes(
            tr("The write stopped at satellite name 2: the instrument confirmed names 0 "
               "and 1 and no memory."));
      default:
        return platform::ShownBytes(
            tr("The write stopped at satellite name %1: the instrument confirmed names 0 "
               "to %2 and no memory.")
                .arg(names)
                .arg(names - 1));
    }
  }
  switch (memories) {
    case 0:
      return platform::ShownBytes(
          tr("The write stopped at memory 0: the instrument confirmed the names and no memory."));
    case 1:
      return platform::ShownBytes(
          tr("The write stopped at memory 1: the last memory the instrument confirmed is "
             "0 (the names and memory 0 were written)."));
    case 2:
      return platform::ShownBytes(
          tr("The write stopped at memory 2: the last memory the instrument confirmed is "
             "1 (the names and memories 0 and 1 were written)."));
    default:
      return platform::ShownBytes(
          tr("The write stopped at memory %1: the last memory the instrument confirmed is "
             "%2 (the names and memories 0 to %2 were written).")
              .arg(memories)
              .arg(memories - 1));
  }
}

void InstrumentTransfer::Report() {
  if (noAnswer_) {
    std::string text = platform::ShownBytes(tr("ERROR, No answer from Tarvisk."));
    switch (stage_) {
      case Stage::kBackupRead:
        text +=
            "\r\n\r\n" + platform::ShownBytes(
                             tr("Its list could not be read for the backup: nothing was written."));
        break;
      case Stage::kWriting:
        text += "\r\n\r\n" + WriteProgressText();
        if (!backupPath_.empty()) text += "\r\n\r\n" + BackupText();
        break;
      case Stage::kVerifyRead:
        text += "\r\n\r\n" +
                platform::ShownBytes(
                    tr("The list was written, but it could not be read back to verify it.")) +
                "\r\n\r\n" + BackupText();
        break;
      case Stage::kOther:
        break;
    }
    messages_.push_back(text);
  } else if (notFound_ && !link_.Abandoned() && !flooded_) {
    messages_.push_back(
        NotFoundMessage(unusable_, !port_ && unusable_.empty() && platform::NoComPortExists()));
  }
}

bool InstrumentTransfer::Run(const std::string& status, const std::function<bool()>& exchanges) {
  noAnswer_ = false;
  lineFailed_ = false;
  failure_.clear();
  renumbered_.clear();
  stage_ = Stage::kOther;
  flooded_ = false;
  bool done = false;
  {
    // What the instrument sends beyond the editor's limits is answered here while the transfer
    // runs; the link's owner gets its own answer back afterwards.
    OverflowAnswered overflow(*this);
    TransferView::Busy busy(view_);
    notFound_ = !FindInstrument(link_, view_, unusable_, port_);
    // A port that flooded the search was left; the instrument found on another is a new start.
    if (!notFound_) flooded_ = false;
    view_.SetStatusText(status);
    if (notFound_)
      failure_ = link_.Abandoned() ? "the window was closed"
                 : flooded_        ? "the instrument sent more than expected"
                                   : "Tarvisk was not found";
    else
      done = exchanges();
    link_.ClosePort();
    view_.SetProgress(0, 0);
  }
  view_.SetStatusText("");
  Report();
  if (done) failure_.clear();
  return done;
}

bool InstrumentTransfer::ReadInto(ChannelList& list, const QString& progress, bool shown,
                                  bool exact) {
  // Only the bytes received for each command are parsed: from the fifth to the last received.
  if (!Exchange(instrument::kGetNames)) return false;
  instrument::NameFields names;
  ApplyNames(
      names,
      instrument::ScanNameReply(instrument::ReplyData(link_.receiveBuffer.Received()), names),
      list);
  if (shown) view_.ListChanged(-1);
  for (int i = 0; i < instrument::kMemoryCount; ++i) {
    instrument::ChannelRecord record;
    if (!Exchange(instrument::GetChannelCommand(i))) return false;
    if (!instrument::ScanChannelReply(instrument::ReplyData(link_.receiveBuffer.Received()),
                                      record)) {
      failure_ = "its reply to " + lastCommand_ + " could not be read";
      return false;
    }
    if (record.memory != i) {
      // A copy that is to be relied on takes no reply for another memory.
      if (exact) {
        failure_ =
            "its reply to " + lastCommand_ + " was for memory " + std::to_string(record.memory);
        return false;
      }
      renumbered_.emplace_back(i, record.memory);
    }
    // The reply's own memory number picks the memory. A number outside 0..99 has none: the
    // reply is skipped. An empty memory in the instrument leaves the list's as it was.
    if (record.frequency != 0 && ApplyRecord(record, list) && shown)
      view_.ListChanged(record.memory);
    view_.SetStatusText(platform::ShownBytes(progress.arg(i)));
    view_.SetProgress(i + 1, instrument::kMemoryCount);
  }
  return true;
}

bool InstrumentTransfer::WriteList() {
  namesConfirmed_ = 0;
  memoriesConfirmed_ = 0;
  for (int i = 0; i < instrument::kNameCount; ++i) {
    if (!Exchange(instrument::WriteNameCommand(i, list_.Name(i)))) return false;
    namesConfirmed_ = i + 1;
  }
  // Every memory is either written or deleted.
  for (int memory = 0; memory < instrument::kMemoryCount; ++memory) {
    if (!Exchange(list_.Memory(memory).InUse()
                      ? instrument::WriteChannelCommand(RecordOf(list_, memory))
                      : instrument::DeleteChannelCommand(memory)))
      return false;
    memoriesConfirmed_ = memory + 1;
    view_.SetStatusText(
        platform::ShownBytes(tr("Writing to instrument. Memory:%1").arg(memory + 1)));
    view_.SetProgress(memory + 1, instrument::kMemoryCount);
  }
  return true;
}

std::string InstrumentTransfer::RenumberedText(const std::vector<std::pair<int, int>>& renumbered) {
  if (renumbered.empty()) return std::string();
  // The list of commands and the numbers they were answered with, as "CH05 as 7 and CH06 as 120
  // (no memory: left out)"; the sentence around it is translated.
  std::string list;
  for (size_t i = 0; i < renumbered.size(); ++i) {
    if (i > 0)
      list += platform::ShownBytes(i + 1 == renumbered.size()
                                       ? tr(" and ", "between the last two of a list")
                                       : tr(", ", "between two of a list"));
    const int answered = renumbered[i].second;
    const QString command =
        platform::ToQString(instrument::GetChannelCommand(renumbered[i].first).substr(0, 4));
    //: A command (%1, as CH05) that the instrument answered for memory %2.
    list += platform::ShownBytes(
        ChannelList::IsMemory(answered)
            ? tr("%1 as %2").arg(command).arg(answered)
            //: A command (%1, as CH05) answered with a number (%2) that is no memory.
            : tr("%1 as %2 (no memory: left out)").arg(command).arg(answered));
  }
  return platform::Sentence(tr("Answered with another memory number: %1."), {list});
}

bool InstrumentTransfer::Refuses() {
  refused_ = NamesWithControlCharacters(list_);
  if (refused_.empty()) return false;
  failure_ = "names hold control characters";
  return true;
}

bool InstrumentTransfer::Read() {
  messages_.clear();
  return Run(platform::ShownBytes(tr("Reading from instrument")), [this] {
    return ReadInto(list_, tr("Reading from instrument. Memory:%1"), true, false);
  });
}

bool InstrumentTransfer::Write() {
  messages_.clear();
  if (Refuses()) {
    messages_.push_back(WriteRefusalText(refused_, kRefusedNamesShown));
    return false;
  }
  return Run(platform::ShownBytes(tr("Writing to instrument ")), [this] {
    stage_ = Stage::kWriting;
    return WriteList();
  });
}

InstrumentTransfer::WriteOutcome InstrumentTransfer::WriteSafely(const WriteSteps& steps) {
  messages_.clear();
  mismatch_ = ListDifferences();
  backupPath_.clear();
  // Nothing goes to the instrument, not even the search's probe, before the list is known to
  // be fit for the line.
  if (Refuses()) return WriteOutcome::kRefused;
  WriteOutcome outcome = WriteOutcome::kNotWritten;
  std::string backupProblem;
  Run(platform::ShownBytes(tr("Reading from instrument")), [&] {
    // The instrument's list, kept before anything is written.
    stage_ = Stage::kBackupRead;
    ChannelList meter;
    if (!ReadInto(meter, tr("Reading from instrument for the backup. Memory:%1"), false, true)) {
      if (!noAnswer_ && !link_.Abandoned()) backupProblem = failure_;
      return false;
    }
    if (!steps.backUp(meter, backupPath_, backupProblem)) {
      backupPath_.clear();
      failure_ = "the instrument's list could not be backed up: " + backupProblem;
      return false;
    }

    stage_ = Stage::kOther;
    const ChannelList planned = AsInstrumentHolds(list_);
    const ListDifferences differences = Differences(meter, planned);
    if (differences.Empty()) {
      outcome = WriteOutcome::kNothingToWrite;
      return true;
    }
    // Nothing is written while the question waits.
    view_.SetStatusText(platform::ShownBytes(tr("Waiting for the answer: write the changes?")));
    if (!steps.confirm(meter, planned, differences)) {
      outcome = WriteOutcome::kCancelled;
      return true;
    }

    view_.SetStatusText(platform::ShownBytes(tr("Writing to instrument ")));
    outcome = WriteOutcome::kFailed;
    stage_ = Stage::kWriting;
    if (!WriteList()) return false;
    stage_ = Stage::kVerifyRead;
    ChannelList back;
    if (!ReadInto(back, tr("Verifying. Memory:%1"), false, true)) return false;
    mismatch_ = Differences(back, planned);
    outcome = mismatch_.Empty() ? WriteOutcome::kVerified : WriteOutcome::kVerifyFailed;
    return true;
  });
  if (!backupProblem.empty())
    messages_.push_back(platform::Sentence(tr("ERROR, the instrument's list could not be backed "
                                              "up: %1.\r\n\r\nNothing was written."),
                                           {backupProblem}));
  // A reply read back that could not be taken: the write went through, the verify did not.
  if (outcome == WriteOutcome::kFailed && stage_ == Stage::kVerifyRead && !noAnswer_ &&
      !link_.Abandoned())
    messages_.push_back(
        platform::Sentence(tr("ERROR, The list was written, but it could not be read back to "
                              "verify it: %1.\r\n\r\n%2"),
                           {failure_, BackupText()}));
  return outcome;
}

}  // namespace editor
