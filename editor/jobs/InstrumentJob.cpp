/*
 * Carries out one job with the instrument from a terminal (a read into a file, a write from one,
 * or a comparison) and gives its result as an exit status. RunInstrumentJob loads the list where
 * the job needs one, joins it with a serial link and a printing view in an InstrumentTransfer, and
 * hands that to Read, Write or Diff. Write and Diff both run WriteSafely and differ in the backUp
 * and confirm steps they give it. Messages go to `messages`, while a comparison's lines go to
 * `out`. The line trace is checked last.
 */
#include "editor/jobs/InstrumentJob.h"

#include <cctype>

#include "editor/formats/InstrumentBackup.h"
#include "editor/jobs/ListJob.h"
#include "editor/model/ChannelList.h"
#include "editor/model/ListCheck.h"
#include "editor/model/ListDifferences.h"
#include "editor/transfers/InstrumentTransfer.h"
#include "editor/transfers/TransferView.h"
#include "instrument/LineTrace.h"
#include "instrument/SerialLink.h"
#include "platform/ComPorts.h"

namespace editor {
namespace {

void Say(std::FILE* messages, const std::string& text) {
  // The text is an argument and not the format, so a '%' in a file name or a message is printed as
  // it stands.
  std::fprintf(messages, "chanedit: %s\n", text.c_str());
}

// A message that the window would show in a box, as lines: its CR LF line breaks as line ends,
// empty lines left out.
void SayLines(std::FILE* messages, const std::string& text) {
  // "A\r\n\r\nB" is cut at 1 and 3: "A" is said, the empty piece from 3 to 3 is not, and "B" runs
  // from 5 to the end at 6. `start` then becomes 8, past the size, which ends the loop.
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    if (end > start) Say(messages, text.substr(start, end - start));
    start = end + 2;
  }
}

// The transfer's progress: only the port the instrument was found on is said.
class PrintedView : public TransferView {
 public:
  explicit PrintedView(std::FILE* messages) : messages_(messages) {}
  void SetStatusText(const std::string&) override {}
  void SetDeviceText(const std::string& text) override {
    // rfind with position 0 tests the start of the text only. This relies on the transfer's own
    // wording: if that changes, the port is no longer said.
    if (text.rfind("Tarvisk on ", 0) == 0) Say(messages_, text);
  }
  void SetBusy(bool) override {}
  void ListChanged(int) override {}

 private:
  // Not owned: the stream has to stay open as long as the view is in use.
  std::FILE* messages_;
};

// The port --port names: COM1 to COM8 as the search would see them, or a device by its path.
bool PortOf(const std::string& text, platform::ComPort& port, std::string& error) {
  // Only these eight names in capitals are looked up; "COM9", "COM10" or "com1" falls through and
  // is taken as a device path.
  if (text.size() == 4 && text.compare(0, 3, "COM") == 0 && text[3] >= '1' && text[3] <= '8') {
    port = platform::CurrentComPort(text[3] - '0');
    if (port.device.empty()) {
      error = text + " has no device (no serial port of the machine and no TARVISK_" + text +
              " stands for it)";
      return false;
    }
    return true;
  }
  port = platform::ComPort();
  port.name = text;  // the device as given, in what the job says
  port.device = text;
  port.source = platform::ComPort::Source::kMachine;
  return true;
}

// Why a transfer did not go through, as an exit status.
int FailureStatus(const InstrumentTransfer& transfer, bool portGiven) {
  // When nothing was found, an unusable port is to blame only if the user named it. In a search it
  // may be just one of several tried, so the status is that of no answer.
  if (transfer.NotFound())
    return portGiven && !transfer.UnusablePorts().empty() ? kInstrumentJobPortOrLine
                                                          : kInstrumentJobNoAnswer;
  return transfer.LineFailed() ? kInstrumentJobPortOrLine : kInstrumentJobNoAnswer;
}

// What the transfer had to say, printed as the window shows it.
void ShowMessages(const InstrumentTransfer& transfer, std::FILE* messages) {
  for (const std::string& text : transfer.Messages())
    SayLines(messages, text);
}

bool AskYes(std::FILE* messages, std::FILE* answers, size_t changes) {
  std::fprintf(messages, "chanedit: write these %zu changes to the instrument? [y/N] ", changes);
  // The question has no line end, so it might stay in the buffer while the program already waits
  // for the answer.
  std::fflush(messages);
  char line[64];
  // End of input or a read error counts as no; the line end closes the question's line.
  if (std::fgets(line, sizeof line, answers) == nullptr) {
    std::fputc('\n', messages);
    return false;
  }
  std::string answer(line);
  // Takes off the line end and trailing blanks; a blank in front stays, so " y" is a no. The cast
  // is needed because isspace is undefined for a negative char.
  while (!answer.empty() && std::isspace(static_cast<unsigned char>(answer.back())))
    answer.pop_back();
  return answer == "y" || answer == "Y" || answer == "yes" || answer == "Yes";
}

// `list` is the object the transfer was built on, so transfer.Read fills it. It is saved only
// after a complete read, which keeps a partial list from replacing the file.
int Read(const InstrumentJob& job, InstrumentTransfer& transfer, ChannelList& list,
         std::FILE* messages) {
  const bool complete = transfer.Read();
  ShowMessages(transfer, messages);
  // The read keeps each reply's memory number; which replies carried another one is said.
  if (const std::string renumbered = InstrumentTransfer::RenumberedText(transfer.Renumbered());
      !renumbered.empty())
    Say(messages, renumbered);
  if (!complete) {
    Say(messages, "the read stopped: " + transfer.FailureReason() + "; nothing was saved");
    return FailureStatus(transfer, !job.port.empty());
  }
  if (!SaveListFile(job.file, list, messages)) return kInstrumentJobBadUsageOrFile;
  Say(messages, "read the instrument's list into " + job.file);
  return kInstrumentJobDone;
}

int Write(const InstrumentJob& job, InstrumentTransfer& transfer, std::FILE* messages,
          std::FILE* answers) {
  // kNotWritten alone does not say whether the backup or the line failed; this flag, set in the
  // backUp step, lets the switch below tell them apart.
  bool backupFailed = false;
  bool answeredNo = false;
  InstrumentTransfer::WriteSteps steps;
  steps.backUp = [&](const ChannelList& meter, std::string& path, std::string& why) {
    backupFailed = !SaveInstrumentBackup(meter, InstrumentBackupFolder(), path, why);
    if (!backupFailed) Say(messages, "the instrument's list was kept in " + path);
    return !backupFailed;
  };
  steps.confirm = [&](const ChannelList& meter, const ChannelList& planned,
                      const ListDifferences& differences) {
    const std::vector<std::string> lines = DifferenceLines(meter, planned, differences);
    // The changes are listed with --yes too, which skips only the question. The question's count
    // is the number of lines printed here.
    for (const std::string& line : lines)
      Say(messages, line);
    if (job.yes) return true;
    answeredNo = !AskYes(messages, answers, lines.size());
    return !answeredNo;
  };
  const InstrumentTransfer::WriteOutcome outcome = transfer.WriteSafely(steps);
  ShowMessages(transfer, messages);
  switch (outcome) {
    case InstrumentTransfer::WriteOutcome::kVerified:
      Say(messages, "Written and verified.");
      return kInstrumentJobDone;
    case InstrumentTransfer::WriteOutcome::kNothingToWrite:
      Say(messages, "The instrument holds this list already: nothing was written.");
      return kInstrumentJobDone;
    case InstrumentTransfer::WriteOutcome::kCancelled:
      Say(messages, "nothing was written");
      return kInstrumentJobAnsweredNo;
    case InstrumentTransfer::WriteOutcome::kRefused:
      // Every name, however many: a terminal scrolls.
      SayLines(messages, WriteRefusalText(transfer.RefusedNames(), transfer.RefusedNames().size()));
      return kInstrumentJobBadUsageOrFile;
    case InstrumentTransfer::WriteOutcome::kVerifyFailed:
      SayLines(messages, transfer.MismatchMessage());
      return kInstrumentJobVerifyFailed;
    case InstrumentTransfer::WriteOutcome::kNotWritten:
      // A backup that could not be saved is trouble with a file, not with the port or the
      // instrument, so FailureStatus is not asked.
      if (backupFailed) return kInstrumentJobBadUsageOrFile;
      return FailureStatus(transfer, !job.port.empty());
    case InstrumentTransfer::WriteOutcome::kFailed:
      break;
  }
  return FailureStatus(transfer, !job.port.empty());
}

// What Instrument Write would change: the instrument's list read, compared with the list it
// would hold; nothing kept, nothing written.
int Diff(const InstrumentJob& job, InstrumentTransfer& transfer, std::FILE* messages,
         std::FILE* out) {
  InstrumentTransfer::WriteSteps steps;
  // Keeps nothing but answers true, since false stands for a failed backup.
  steps.backUp = [](const ChannelList&, std::string& path, std::string&) {
    path.clear();
    return true;
  };
  steps.confirm = [out](const ChannelList& meter, const ChannelList& planned,
                        const ListDifferences& differences) {
    // Printed without the "chanedit:" prefix and to `out`, so the differences can be redirected
    // apart from the messages.
    for (const std::string& line : DifferenceLines(meter, planned, differences))
      std::fprintf(out, "%s\n", line.c_str());
    // This answer is what makes the run a comparison: the changes are printed and then declined,
    // so WriteSafely does not go on to write. It must stay false.
    return false;
  };
  const InstrumentTransfer::WriteOutcome outcome = transfer.WriteSafely(steps);
  ShowMessages(transfer, messages);
  switch (outcome) {
    // The confirm step above always declines, so a cancelled write is the normal end of a
    // comparison that found changes.
    case InstrumentTransfer::WriteOutcome::kCancelled:
      return kInstrumentJobDone;
    case InstrumentTransfer::WriteOutcome::kNothingToWrite:
      Say(messages, "The instrument holds this list already: a write would change nothing.");
      return kInstrumentJobDone;
    case InstrumentTransfer::WriteOutcome::kRefused:
      SayLines(messages, WriteRefusalText(transfer.RefusedNames(), transfer.RefusedNames().size()));
      return kInstrumentJobBadUsageOrFile;
    default:
      break;
  }
  return FailureStatus(transfer, !job.port.empty());
}

// A line trace that lost lines is said at the end; a run that went well then ends with status 2.
int WithTraceChecked(int status, std::FILE* messages) {
  std::string text;
  if (!instrument::LineTrace::Process().TakeUnreportedFailure(text)) return status;
  Say(messages, text);
  // A run that failed already keeps its own status, so the trace's trouble does not hide the first
  // cause.
  return status == kInstrumentJobDone ? kInstrumentJobBadUsageOrFile : status;
}

}  // namespace

int RunInstrumentJob(const InstrumentJob& job, std::FILE* messages, std::FILE* answers,
                     bool answersFromTerminal, std::FILE* out) {
  // Checked before the list is loaded or the link is set up. Read and Diff ask nothing, so they
  // run without a terminal.
  if (job.kind == InstrumentJob::Kind::kWrite && !job.yes && !answersFromTerminal) {
    Say(messages,
        "--write asks before it writes, and standard input is no terminal to answer on: give "
        "--yes to write without the question");
    return kInstrumentJobBadUsageOrFile;
  }
  // Stays empty for a read, which fills it from the instrument. The list, the view and the link
  // are declared before the transfer that works on them, so they outlive it.
  ChannelList list;
  if (job.kind != InstrumentJob::Kind::kRead && !LoadListFile(job.file, list, messages))
    return kInstrumentJobBadUsageOrFile;

  PrintedView view(messages);
  instrument::SerialLink link(EditorLinkSettings());
  InstrumentTransfer transfer(link, list, view);
  // Without a named port SetPort is not called, and finding the instrument is left to the
  // transfer.
  if (!job.port.empty()) {
    platform::ComPort port;
    std::string error;
    if (!PortOf(job.port, port, error)) {
      Say(messages, error);
      return kInstrumentJobPortOrLine;
    }
    transfer.SetPort(port);
  }
  int status = kInstrumentJobDone;
  switch (job.kind) {
    case InstrumentJob::Kind::kRead:
      status = Read(job, transfer, list, messages);
      break;
    case InstrumentJob::Kind::kWrite:
      status = Write(job, transfer, messages, answers);
      break;
    case InstrumentJob::Kind::kDiff:
      status = Diff(job, transfer, messages, out);
      break;
  }
  // The returns further up happen before a transfer has run, so the trace is looked at only here.
  return WithTraceChecked(status, messages);
}

}  // namespace editor
