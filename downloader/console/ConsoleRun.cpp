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
#include "platform/ShownText.h"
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

// What the command line asks that needs no port: its error, --help, --version; and the trace
// and the file it names, which must be fit before the instrument is asked for anything. The exit
// status when the program ends there.
std::optional<int> AnswerBeforeThePort(const CommandLine& commandLine, const std::string& program) {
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
  return std::nullopt;
}

// One transfer on the terminal: its output, dialogs and view, the serial link, and the answers to
// an overflow and to signals, for as long as the transfer runs.
class TerminalTransfer {
 public:
  TerminalTransfer(const CommandLine& commandLine, const std::string& program)
      : commandLine_(commandLine),
        program_(program),
        output_(stderr, ::isatty(STDERR_FILENO) == 1),
        dialogs_(output_, Answers(commandLine), commandLine.File(), program),
        link_(kLinkSettings),
        loaderProbe_(link_),
        view_(output_, commandLine.Quiet(), [this] { LetGo(); }),
        // A signal ends the program where it stands, the port let go; but where the transfer can
        // stop safely (the DVB image, the channel tables) the first one stops it after the piece
        // or the line going out, and where nothing may cut it (the DVB module flashing) the first
        // one is answered with a warning and the transfer goes on.
        interrupts_([this](int signal) {
          if (view_.StopSafely(signal) || view_.WarnInsteadOfStop()) return;
          const bool toolRan = isp_ && isp_->ToolRunning();
          SayStopped(signal);
          LetGo();
          // The tool was ended in its work: what that leaves, as the window says it after "Abort".
          if (toolRan)
            output_.Lines(platform::Sentence(IspDownload::tr(IspDownload::kStoppedMessage)));
          platform::ExitProcess(128 + signal);
        }) {
    // The meter sent more than the program takes: the message, and the end with the status of a
    // line that failed, as the transfer cannot go on.
    link_.onOverflow = [this](instrument::SerialLink::Overflow) {
      AnswerOverflow(link_, dialogs_);
      LetGo();
      platform::ExitProcess(kExitPort);
    };
  }
  TerminalTransfer(const TerminalTransfer&) = delete;
  TerminalTransfer& operator=(const TerminalTransfer&) = delete;

  // The port opened, the transfer run, and the program's exit status.
  int Run(const ExtraTransfer* channelLists) {
    if (auto status = OpenPort()) return *status;
    const TransferOutcome outcome = RunTransfer(channelLists);
    LetGo();
    return EndStatus(outcome);
  }

 private:
  static ConsoleDialogs::Answers Answers(const CommandLine& commandLine) {
    return commandLine.Yes()             ? ConsoleDialogs::Answers::kYes
           : ::isatty(STDIN_FILENO) == 1 ? ConsoleDialogs::Answers::kFromInput
                                         : ConsoleDialogs::Answers::kNone;
  }

  // The port, and the ISP tool of a T/T2 download that is still running: nothing outlives the
  // program.
  void LetGo() {
    loaderProbe_.Stop();
    if (isp_) isp_->EndTool();
    link_.ClosePort();
  }

  void SayStopped(int signal) {
    output_.Lines(program_ + ": stopped (" + ::strsignal(signal) + ")");
  }

  // As the window's Port menu opens it; the exit status when it cannot be used.
  std::optional<int> OpenPort() {
    const std::string& port = commandLine_.Port();
    const PortOpening opening = OpenTransferPort(link_, port, dialogs_);
    if (opening == PortOpening::kNotOpened) {
      const std::string hint = NoComPortHint(link_, port);
      output_.Lines(program_ + ": ERROR, Can't use comport '" + port + "'.\r\n" + program_ + ": " +
                    link_.Port().LastError() + (hint.empty() ? "" : "\r\n" + hint));
      return kExitPort;
    }
    if (opening == PortOpening::kSettingsFailed) {
      output_.Lines(program_ + ": " + link_.Port().LastError());
      LetGo();
      return kExitPort;
    }
    return std::nullopt;
  }

  // The transfer, answered with the file of the command line where the window asks for one.
  TransferOutcome RunTransfer(const ExtraTransfer* channelLists) {
    switch (commandLine_.Which()) {
      case CommandLine::Transfer::kHex:
        hex_.emplace(link_, loaderProbe_, view_, dialogs_, FileOfCommandLine(dialogs_));
        return hex_->Run();
      case CommandLine::Transfer::kDvb:
        return DvbDownload(link_, view_, dialogs_, FileOfCommandLine(dialogs_)).Run();
      case CommandLine::Transfer::kTt2:
        isp_.emplace(link_, view_, dialogs_, commandLine_.Port(), commandLine_.File());
        return isp_->Run();
      case CommandLine::Transfer::kChannelTables: {
        // The file of the command line, or none: no file dialog here.
        std::string file = commandLine_.File();
        return channelLists->run(link_, view_, dialogs_, file, FileChoice());
      }
      case CommandLine::Transfer::kNone:
        break;
    }
    return TransferOutcome::kDone;
  }

  // What the transfer's own messages do not say, and the exit status of its outcome.
  int EndStatus(TransferOutcome outcome) {
    if (view_.StopSignal() != 0 && outcome == TransferOutcome::kCancelled) {
      SayStopped(view_.StopSignal());
      output_.EndProgress();
      return 128 + view_.StopSignal();
    }
    switch (outcome) {
      case TransferOutcome::kLineFailed:
        // Said in plain words, the system's own after them. A line that hung up while nothing was
        // written leaves no error of a write behind.
        output_.Lines(program_ + ": the line to the meter failed (" +
                      (link_.Port().LastError().empty() ? std::string("it hung up")
                                                        : link_.Port().LastError()) +
                      ")");
        break;
      case TransferOutcome::kInstrumentError:
        // The message shows the loader's fault cut short; here it is whole.
        if (hex_ && hex_->FinalReport().text.size() > kLongestErrorText)
          output_.Lines("The loader's report: " + hex_->FinalReport().text);
        break;
      case TransferOutcome::kCancelled:
        if (dialogs_.Unanswered()) return kExitUsage;
        output_.Lines(program_ + ": stopped");
        break;
      default:
        break;
    }
    output_.EndProgress();
    // A line trace that lost lines is said at the end; a transfer that went well then ends as bad
    // usage, the file of --trace being unfit.
    std::string traceFailure;
    if (instrument::LineTrace::Process().TakeUnreportedFailure(traceFailure)) {
      output_.Lines(program_ + ": " + traceFailure);
      if (outcome == TransferOutcome::kDone) return kExitUsage;
    }
    return ExitStatusFor(outcome);
  }

  const CommandLine& commandLine_;
  const std::string& program_;
  ConsoleOutput output_;
  ConsoleDialogs dialogs_;
  instrument::SerialLink link_;
  LoaderProbe loaderProbe_;
  std::optional<IspDownload> isp_;
  std::optional<HexDownload> hex_;
  ConsoleView view_;
  InterruptWatch interrupts_;
};

}  // namespace

int RunFromCommandLine(const CommandLine& commandLine, int& argc, char** argv,
                       const std::string& program, const ExtraTransfer* channelLists) {
  if (auto status = AnswerBeforeThePort(commandLine, program)) return *status;
  QCoreApplication app(argc, argv);
  // COM1..COM8 are the window's: the machine's ports by the same rule.
  platform::UseSystemPorts();
  TerminalTransfer transfer(commandLine, program);
  return transfer.Run(channelLists);
}

}  // namespace downloader
