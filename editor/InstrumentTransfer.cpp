#include "editor/InstrumentTransfer.h"

#include "editor/ChannelCommands.h"
#include "editor/ChannelList.h"
#include "editor/ChannelRecord.h"
#include "editor/TransferView.h"
#include "instrument/Protocol.h"
#include "platform/ComPorts.h"
#include "platform/DialogService.h"
#include "platform/ExitProcess.h"

namespace editor {
namespace {

// The message after a search that found no instrument: each port that has a device but could not
// be used, with the reason, and what to do about a refused permission; or, when none of the ports
// searched exists at all, which they were and what to do.
std::string NotFoundMessage(const std::vector<UnusablePort>& unusable, bool noPortExists) {
  std::string text = "ERROR, Tarvisk not found.";
  if (noPortExists) return text + "\r\n\r\n" + platform::NoComPortText();
  if (unusable.empty()) return text;
  text += "\r\n\r\nThese ports could not be used:";
  bool permission = false;
  for (const UnusablePort& port : unusable) {
    text += "\r\n" + port.com + " " + port.reason;
    permission = permission || port.problem == platform::PortProblem::kPermissionDenied;
  }
  if (permission)
    text +=
        "\r\n\r\nTo use a port refused for permission, add your user to the group dialout:"
        "\r\n    sudo usermod -aG dialout $USER\r\nthen log out and in again.";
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

void HandleOverflow(instrument::SerialLink::Overflow overflow) {
  if (overflow == instrument::SerialLink::Overflow::kTooManyWaiting)
    platform::MessageBox("ERROR, Stat.cbInQue is out of bounds 1...", "");
  else
    platform::ExitProcess(-1);
}

InstrumentTransfer::InstrumentTransfer(instrument::SerialLink& link, ChannelList& list,
                                       TransferView& view)
    : link_(link), list_(list), view_(view) {}

bool InstrumentTransfer::Exchange(const std::string& command) {
  lastCommand_ = command.substr(0, command.find('\r'));
  link_.receiveBuffer.Clear();
  const platform::WriteResult sent = link_.SendText(command);
  if (sent == platform::WriteResult::kNoPort) platform::MessageBox("ERROR, No commport.", "");
  // A command the line does not take gets no answer either; nor does one on a line that hung up
  // (the receive has ended): no need to wait for it.
  if (sent == platform::WriteResult::kWritten &&
      link_.WaitUntil([this] { return link_.Holds(instrument::kPrompt) || !link_.Receiving(); },
                      promptTimeoutMs_) &&
      link_.Holds(instrument::kPrompt))
    return true;
  noAnswer_ = !link_.Abandoned();
  lineFailed_ = sent != platform::WriteResult::kWritten || !link_.Receiving();
  return false;
}

void InstrumentTransfer::Report() {
  if (noAnswer_)
    platform::MessageBox("ERROR, No answer from Tarvisk." + afterNoAnswer_, "");
  else if (notFound_ && !link_.Abandoned())
    platform::MessageBox(
        NotFoundMessage(unusable_, !port_ && unusable_.empty() && platform::NoComPortExists()), "");
}

bool InstrumentTransfer::Run(const std::string& status, const std::function<bool()>& exchanges) {
  noAnswer_ = false;
  lineFailed_ = false;
  afterNoAnswer_.clear();
  bool done = false;
  {
    TransferView::Busy busy(view_);
    notFound_ = !FindInstrument(link_, view_, unusable_, port_);
    view_.SetStatusText(status);
    if (!notFound_) done = exchanges();
    link_.ClosePort();
    view_.SetProgress(0, 0);
  }
  view_.SetStatusText("");
  Report();
  return done;
}

bool InstrumentTransfer::ReadInto(ChannelList& list, const std::string& progress, bool shown) {
  // Only the bytes received for each command are parsed: from the fifth to the last received.
  if (!Exchange(instrument::kGetNames)) return false;
  ScanNameReply(ReplyData(link_.receiveBuffer.Received()), list);
  if (shown) view_.ListChanged(-1);
  for (int i = 0; i < instrument::kMemoryCount; ++i) {
    ChannelRecord record;
    if (!Exchange(GetChannelCommand(i)) ||
        !ScanChannelReply(ReplyData(link_.receiveBuffer.Received()), record))
      return false;
    // The reply's own memory number picks the memory. A number outside 0..99 has none: the
    // reply is skipped. An empty memory in the instrument leaves the list's as it was.
    if (record.frequency != 0 && ApplyRecord(record, list) && shown)
      view_.ListChanged(record.memory);
    view_.SetStatusText(progress + std::to_string(i));
    view_.SetProgress(i + 1, instrument::kMemoryCount);
  }
  return true;
}

bool InstrumentTransfer::WriteList() {
  for (int i = 0; i < instrument::kNameCount; ++i)
    if (!Exchange(WriteNameCommand(i, list_.Name(i)))) return false;
  // Every memory is either written or deleted.
  for (int memory = 0; memory < instrument::kMemoryCount; ++memory) {
    if (!Exchange(list_.Memory(memory).InUse() ? WriteChannelCommand(RecordOf(list_, memory))
                                               : DeleteChannelCommand(memory)))
      return false;
    view_.SetStatusText("Writing to instrument. Memory:" + std::to_string(memory + 1));
    view_.SetProgress(memory + 1, instrument::kMemoryCount);
  }
  return true;
}

bool InstrumentTransfer::Read() {
  return Run("Reading from instrument",
             [this] { return ReadInto(list_, "Reading from instrument. Memory:", true); });
}

bool InstrumentTransfer::Write() {
  return Run("Writing to instrument ", [this] { return WriteList(); });
}

InstrumentTransfer::WriteOutcome InstrumentTransfer::WriteSafely(const WriteSteps& steps) {
  WriteOutcome outcome = WriteOutcome::kNotWritten;
  mismatch_ = ListDifferences();
  std::string backupProblem;
  Run("Reading from instrument", [&] {
    // The instrument's list, kept before anything is written.
    afterNoAnswer_ = "\r\n\r\nIts list could not be read for the backup: nothing was written.";
    ChannelList meter;
    if (!ReadInto(meter, "Reading from instrument for the backup. Memory:", false)) {
      if (!noAnswer_ && !link_.Abandoned())
        backupProblem = "its reply to " + lastCommand_ + " could not be read";
      return false;
    }
    if (!steps.backUp(meter, backupProblem)) return false;

    const ChannelList planned = AsInstrumentHolds(list_);
    const ListDifferences differences = Differences(meter, planned);
    if (differences.Empty()) {
      outcome = WriteOutcome::kNothingToWrite;
      return true;
    }
    view_.SetStatusText("Writing to instrument ");
    if (!steps.confirm(meter, planned, differences)) {
      outcome = WriteOutcome::kCancelled;
      return true;
    }

    outcome = WriteOutcome::kFailed;
    afterNoAnswer_ =
        "\r\n\r\nThe write did not end; the instrument's list as it was is in the backup.";
    if (!WriteList()) return false;
    afterNoAnswer_ = "\r\n\r\nThe list was written, but it could not be read back to verify it.";
    ChannelList back;
    if (!ReadInto(back, "Verifying. Memory:", false)) return false;
    mismatch_ = Differences(back, planned);
    outcome = mismatch_.Empty() ? WriteOutcome::kVerified : WriteOutcome::kVerifyFailed;
    return true;
  });
  if (!backupProblem.empty())
    platform::MessageBox("ERROR, the instrument's list could not be backed up: " + backupProblem +
                             ".\r\n\r\nNothing was written.",
                         "");
  return outcome;
}

}  // namespace editor
