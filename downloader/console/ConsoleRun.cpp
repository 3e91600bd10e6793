#include "ConsoleRun.h"

#include <string.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <optional>

#include "downloader/console/CommandLine.h"
#include "downloader/console/ConsoleDialogs.h"
#include "downloader/console/ConsoleOutput.h"
#include "downloader/console/ConsoleView.h"
#include "downloader/console/ExitStatus.h"
#include "downloader/console/InterruptWatch.h"
#include "downloader/transfers/DvbDownload.h"
#include "downloader/transfers/HexDownload.h"
#include "downloader/transfers/InputFile.h"
#include "downloader/transfers/IspDownload.h"
#include "downloader/transfers/LoaderExchange.h"
#include "downloader/transfers/LoaderProbe.h"
#include "downloader/transfers/TransferPort.h"
#include "instrument/LineTrace.h"
#include "platform/DialogService.h"
#include "platform/ExitProcess.h"
#include "platform/SystemPorts.h"
#include "platform/TextFile.h"

namespace downloader {
namespace {

// Where the window asks for a file in a file dialog, the terminal's dialogs answer with the file of
// the command line.
FileChoice FileOfCommandLine(platform::DialogService& dialogs) {
  return [&dialogs]() -> std::optional<std::string> {
    std::string path;
    if (!dialogs.ChooseFile(platform::FileRequest{}, path) || path.empty()) return std::nullopt;
    return path;
  };
}

// Why the file of the transfer cannot be sent, empty when it can: as the transfer itself checks
// it once the meter was found.
std::string FileProblem(CommandLine::Transfer transfer, const std::string& path) {
  std::string bytes;
  platform::TextFileReader text;
  switch (transfer) {
    case CommandLine::Transfer::kDvb:
      return ReadInputFile(path, DvbDownload::kMaxImageSize, bytes);
    case CommandLine::Transfer::kTt2:
      return ReadInputFile(path, IspDownload::kMaxImageSize, bytes);
    case CommandLine::Transfer::kHex:
    case CommandLine::Transfer::kChannelTables:
      return OpenTextInput(text, path);
    case CommandLine::Transfer::kNone:
      break;
  }
  return std::string();
}

}  // namespace

int RunFromCommandLine(const CommandLine& commandLine, int& argc, char** argv,
                       const std::string& program, const ExtraTransfer* channelLists) {
  if (!commandLine.Error().empty()) {
    std::fprintf(stderr, "%s: %s\n%s\n(%s --help tells how to use it)\n", program.c_str(),
                 commandLine.Error().c_str(), commandLine.UsageLine(program).c_str(),
                 program.c_str());
    return kExitUsage;
  }
  if (commandLine.Help()) {
    std::fputs(commandLine.HelpText(program).c_str(), stdout);
    return kExitSuccess;
  }
  if (commandLine.Version()) {
    std::printf("%s %s\n", program.c_str(), TARVISK_VERSION);
    return kExitSuccess;
  }
  std::string traceError;
  if (!instrument::StartProcessTrace(commandLine.Trace(), program + " " + TARVISK_VERSION,
                                     traceError)) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), traceError.c_str());
    return kExitUsage;
  }
  // The file must be there before the meter is asked for anything.
  const std::string problem = FileProblem(commandLine.Which(), commandLine.File());
  if (!problem.empty()) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), problem.c_str());
    return kExitUsage;
  }

  QCoreApplication app(argc, argv);
  // COM1..COM8 are the window's: the machine's ports by the same rule.
  platform::UseSystemPorts();
  ConsoleOutput output(stderr, ::isatty(STDERR_FILENO) == 1);
  const auto answers = commandLine.Yes()             ? ConsoleDialogs::Answers::kYes
                       : ::isatty(STDIN_FILENO) == 1 ? ConsoleDialogs::Answers::kFromInput
                                                     : ConsoleDialogs::Answers::kNone;
  ConsoleDialogs dialogs(output, answers, commandLine.File(), program);
  const std::string& port = commandLine.Port();
  instrument::SerialLink link(kLinkSettings);
  LoaderProbe loaderProbe(link);
  std::optional<IspDownload> isp;
  std::optional<HexDownload> hex;
  // The port, and the ISP tool of a T/T2 download that is still running: nothing outlives the
  // program.
  auto letGo = [&link, &loaderProbe, &isp] {
    loaderProbe.Stop();
    if (isp) isp->EndTool();
    link.ClosePort();
  };
  ConsoleView view(output, commandLine.Quiet(), letGo);
  // The meter sent more than the program takes: the message, and the end with the status of a
  // line that failed, as the transfer cannot go on.
  link.onOverflow = [&link, &dialogs, &letGo](instrument::SerialLink::Overflow) {
    AnswerOverflow(link, dialogs);
    letGo();
    platform::ExitProcess(kExitPort);
  };
  // A signal ends the program where it stands, the port let go; but where the transfer can stop
  // safely (the DVB image, the channel tables) the first one stops it after the piece going out.
  auto stopped = [&output, &program](int signal) {
    output.Lines(program + ": stopped (" + ::strsignal(signal) + ")");
  };
  InterruptWatch interrupts([&](int signal) {
    if (view.StopSafely(signal)) return;
    stopped(signal);
    letGo();
    platform::ExitProcess(128 + signal);
  });

  // As the window's Port menu opens it.
  const PortOpening opening = OpenTransferPort(link, port, dialogs);
  if (opening == PortOpening::kNotOpened) {
    const std::string hint = NoComPortHint(link, port);
    output.Lines(program + ": ERROR, Can't use comport '" + port + "'.\r\n" + program + ": " +
                 link.Port().LastError() + (hint.empty() ? "" : "\r\n" + hint));
    return kExitPort;
  }
  if (opening == PortOpening::kSettingsFailed) {
    output.Lines(program + ": " + link.Port().LastError());
    letGo();
    return kExitPort;
  }

  // The transfer, answered with the file of the command line where the window asks for one.
  TransferOutcome outcome = TransferOutcome::kDone;
  switch (commandLine.Which()) {
    case CommandLine::Transfer::kHex:
      hex.emplace(link, loaderProbe, view, dialogs, FileOfCommandLine(dialogs));
      outcome = hex->Run();
      break;
    case CommandLine::Transfer::kDvb:
      outcome = DvbDownload(link, view, dialogs, FileOfCommandLine(dialogs)).Run();
      break;
    case CommandLine::Transfer::kTt2:
      isp.emplace(link, view, dialogs, port, commandLine.File());
      outcome = isp->Run();
      break;
    case CommandLine::Transfer::kChannelTables: {
      // The file of the command line, or none: no file dialog here.
      std::string file = commandLine.File();
      outcome = channelLists->run(link, view, dialogs, file, FileChoice());
      break;
    }
    case CommandLine::Transfer::kNone:
      break;
  }
  letGo();
  if (view.StopSignal() != 0 && outcome == TransferOutcome::kCancelled) {
    stopped(view.StopSignal());
    output.EndProgress();
    return 128 + view.StopSignal();
  }

  // What the transfer's own messages do not say.
  switch (outcome) {
    case TransferOutcome::kLineFailed:
      // A line that hung up while nothing was written leaves no error of a write behind.
      output.Lines(program + ": " +
                   (link.Port().LastError().empty() ? std::string("the line hung up")
                                                    : link.Port().LastError()));
      break;
    case TransferOutcome::kInstrumentError:
      // The message shows the loader's fault cut short; here it is whole.
      if (hex && hex->FinalReport().text.size() > kLongestErrorText)
        output.Lines("The loader's report: " + hex->FinalReport().text);
      break;
    case TransferOutcome::kCancelled:
      if (dialogs.Unanswered()) return kExitUsage;
      output.Lines(program + ": stopped");
      break;
    default:
      break;
  }
  output.EndProgress();
  // A line trace that lost lines is said at the end; a transfer that went well then ends as bad
  // usage, the file of --trace being unfit.
  std::string traceFailure;
  if (instrument::LineTrace::Process().TakeUnreportedFailure(traceFailure)) {
    output.Lines(program + ": " + traceFailure);
    if (outcome == TransferOutcome::kDone) return kExitUsage;
  }
  return ExitStatusFor(outcome);
}

}  // namespace downloader
