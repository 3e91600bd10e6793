#include "IspDownload.h"

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "downloader/transfers/InputFile.h"
#include "downloader/transfers/Messages.h"
#include "downloader/transfers/OutputDrain.h"
#include "downloader/transfers/ToolOutput.h"
#include "downloader/transfers/TransferOpening.h"
#include "downloader/transfers/TransferPort.h"
#include "downloader/transfers/TransferView.h"
#include "instrument/LineTrace.h"
#include "instrument/Protocol.h"
#include "instrument/SerialLink.h"
#include "platform/DialogService.h"
#include "platform/Pump.h"
#include "platform/SerialPort.h"
#include "platform/ShownText.h"

namespace downloader {
namespace {

// "15 minutes", "12 seconds".
QString Duration(int ms) {
  if (ms % 60000 == 0)
    return QCoreApplication::translate("downloader::IspDownload", "%n minutes", nullptr,
                                       ms / 60000);
  return QCoreApplication::translate("downloader::IspDownload", "%n seconds", nullptr, ms / 1000);
}

// How the tool ended, for people.
std::string ToolEnding(int status) {
  if (status < 0) {
    //: %1 is the ISP tool's name, %2 the number of the signal that ended it.
    return platform::Sentence(
        QCoreApplication::translate("downloader::IspDownload", "%1 was ended by signal %2."),
        {IspDownload::kToolName, std::to_string(-status)});
  }
  //: %1 is the ISP tool's name, %2 its exit status.
  return platform::Sentence(
      QCoreApplication::translate("downloader::IspDownload", "%1 ended with status %2."),
      {IspDownload::kToolName, std::to_string(status)});
}

}  // namespace

std::string IspDownload::ToolCommandLine(const std::string& comName, const std::string& imageFile) {
  // The tool opens the port itself, by the device this program would open for the name.
  const std::string device = platform::SerialPort::DevicePath(comName);
  const int length =
      std::snprintf(nullptr, 0, kToolCommandFormat, imageFile.c_str(), device.c_str());
  std::string commandLine(static_cast<size_t>(length) + 1, '\0');
  std::snprintf(commandLine.data(), commandLine.size(), kToolCommandFormat, imageFile.c_str(),
                device.c_str());
  commandLine.resize(static_cast<size_t>(length));
  return commandLine;
}

IspDownload::~IspDownload() = default;

TransferOutcome IspDownload::Run() {
  if (auto ended = LockWithPort(link_, view_, dialogs_, kSelectComport)) return *ended;
  if (auto ended = ChooseImage()) return *ended;
  if (auto ended = AskToGoOn(view_, dialogs_, kTurnOnInstructions)) return *ended;
  if (auto ended = FindInstrument(link_, view_, dialogs_, kSearchProbes)) return *ended;
  const TransferOutcome outcome = RunIspDownload();
  if (ranToEnd_) return outcome;
  if (!problem_.empty()) dialogs_.Message({problem_, MessageText(kErrorTitle)});
  // Back to the command interpreter, where the port is there to carry it.
  link_.SendText(instrument::kResetWord);
  if (aborted_) {
    // Stopped is not done: the module's flash was wiped or half written.
    view_.SetProgressText(MessageText(kCancelledLabel));
    view_.SetStatusText(platform::Sentence(tr(kStoppedText)));
    dialogs_.Message({platform::Sentence(tr(kStoppedMessage)), platform::Sentence(tr(kInfoTitle))});
    view_.ReleaseAfterTransfer();
    return outcome;
  }
  view_.EndTransfer();
  return outcome;
}

std::optional<TransferOutcome> IspDownload::ChooseImage() {
  const std::optional<std::string> chosen = FileOrChosen(imageFile_, chooseImage_);
  if (!chosen) {
    view_.ReleaseAfterTransfer();
    return TransferOutcome::kCancelled;
  }
  const std::string& image = *chosen;
  std::string problem;
  // The tool's command line is split at blanks: a name with one would fall apart.
  if (image.find_first_of(" \t\r\n") != std::string::npos) {
    problem =
        platform::Sentence(tr("The ISP tool takes no file name with a blank:\r\n%1"), {image});
  } else {
    std::string bytes;
    problem = ReadInputFile(image, kMaxImageSize, bytes);
  }
  if (!problem.empty()) {
    dialogs_.Message({problem, MessageText(kErrorTitle)});
    view_.ReleaseAfterTransfer();
    return TransferOutcome::kBadFile;
  }
  imageFile_ = image;
  return std::nullopt;
}

void IspDownload::Abort() {
  aborted_ = true;
  EndTool();
}

void IspDownload::EndTool() {
  const bool running = tool_.IsRunning();
  tool_.Terminate();
  if (running) TraceToolEnd("ended by the downloader: ");
  // The tool is gone: what it wrote last is in its pipes.
  if (toolOutput_) {
    toolOutput_->Drain();
    toolOutput_.reset();
    view_.EndToolOutput();
  }
  tool_.Close();
}

void IspDownload::TraceToolEnd(const std::string& how) {
  if (toolEndTraced_ || tool_.Pid() < 0 || tool_.IsRunning()) return;
  toolEndTraced_ = true;
  const int status = tool_.ExitStatus();
  instrument::LineTrace::Process().Event("tool-end",
                                         how + (status < 0 ? "signal " + std::to_string(-status)
                                                           : "status " + std::to_string(status)));
}

bool IspDownload::TakePortBack() {
  return link_.IsOpen() || OpenTransferPort(link_, portName_, dialogs_) != PortOpening::kNotOpened;
}

void IspDownload::TakeBackFromTool() {
  QElapsedTimer sinceStart;
  sinceStart.start();
  auto stopped = [this] { return aborted_ || link_.Abandoned(); };
  view_.ShowAbortControl(true, platform::Sentence(tr(kAbortCaption)));

  // The tool's end wakes the wait as it happens: its process descriptor becomes readable. Where
  // the system has none, the tool is looked at every kToolLookMs.
  bool endSeen = false;
  const int descriptor = tool_.EndDescriptor();
  std::unique_ptr<QSocketNotifier> end;
  if (descriptor >= 0) {
    end = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    QObject::connect(end.get(), &QSocketNotifier::activated, [&endSeen, &end] {
      endSeen = true;
      end->setEnabled(false);  // it stays readable from now on
    });
  }
  // The wait ends too when the tool was ended meanwhile (the program's end), which lets go of its
  // descriptor.
  auto over = [&] { return stopped() || endSeen || tool_.EndDescriptor() != descriptor; };
  while (!stopped() && tool_.IsRunning()) {
    const qint64 left = limits_.toolMs - sinceStart.elapsed();
    if (left <= 0) break;
    const qint64 wait = end ? left : std::min<qint64>(left, kToolLookMs);
    link_.WaitUntil(over, static_cast<int>(wait));
  }
  end.reset();

  // Nothing here stops our open while the tool still holds the device (it takes no lock), so the
  // port is opened only once the tool has ended: at once, and then once a second while its device
  // is gone or another program has it, for at most the limit. It comes back with its line
  // settings, but nothing is received on it any more.
  if (!stopped() && !tool_.IsRunning()) {
    TraceToolEnd("");
    QElapsedTimer sinceEnded;
    sinceEnded.start();
    for (;;) {
      OpenConfiguredPort(link_, portName_, dialogs_);
      if (link_.IsOpen() || stopped() || sinceEnded.elapsed() >= limits_.portBackMs) break;
      link_.WaitUntil(stopped, kPauseMs);
    }
  }
  view_.ShowAbortControl(false, platform::Sentence(tr(kAbortCaption)));
}

TransferOutcome IspDownload::RunIspDownload() {
  ranToEnd_ = false;
  aborted_ = false;
  problem_.clear();
  if (!link_.IsOpen()) return TransferOutcome::kNoPort;
  const platform::WriteResult command = link_.SendText(instrument::kIspCommand);
  if (command == platform::WriteResult::kFailed) {
    //: %1 is the system's own words about the failed write.
    problem_ =
        platform::Sentence(tr("Lost contact with Instrument.\r\n%1"), {link_.Port().LastError()});
    return TransferOutcome::kLineFailed;
  }
  // A port closed under the download (the instrument flooded it) was said by who closed it.
  if (command == platform::WriteResult::kNoPort) return TransferOutcome::kNoPort;
  link_.WaitMs(kCommandWaitMs);
  if (!link_.IsOpen()) return TransferOutcome::kNoPort;
  // The port goes to the tool.
  link_.ClosePort();
  for (int pause = 0; pause < kReleasePauses; ++pause) {
    platform::ProcessMessages();
    link_.WaitMs(kPauseMs);
  }
  const std::string commandLine = ToolCommandLine(portName_, imageFile_);
  if (!tool_.Start(commandLine, platform::Process::Output::kPiped)) {
    instrument::LineTrace::Process().Event("tool-refused", tool_.LastError());
    problem_ = platform::Sentence(tr("Can't start the ISP tool.\r\n%1"), {tool_.LastError()});
    TakePortBack();
    return TransferOutcome::kToolFailed;
  }
  toolEndTraced_ = false;
  // The tool talks as it works; the view shows it as it comes.
  toolOutput_ = std::make_unique<ToolOutputRelay>(tool_, view_);
  instrument::LineTrace::Process().Event(
      "tool", "process " + std::to_string(tool_.Pid()) + ": " +
                  commandLine.substr(0, commandLine.find_last_not_of("\r\n") + 1));
  TakeBackFromTool();
  if (aborted_) {
    TakePortBack();
    return TransferOutcome::kCancelled;
  }
  if (!link_.IsOpen()) {
    // The tool still holds the port (it hangs), or the port is gone with its adapter or another
    // program took it: the tool goes, and the port comes back where it can.
    const bool hung = tool_.IsRunning();
    EndTool();
    if (hung) {
      //: %1 is how long the tool may run: "15 minutes", "12 seconds".
      problem_ = platform::Sentence(tr("The ISP tool did not finish within %1 and was ended.\r\n"
                                       "Remove power from Instrument and retry.")
                                        .arg(Duration(limits_.toolMs)));
      if (TakePortBack()) return TransferOutcome::kNoContact;
      problem_ += "\r\n\r\n";
    }
    problem_ += platform::Sentence(
        QCoreApplication::translate("downloader::TransferPort",
                                    "ERROR, Can't use comport '%1'.\r\n%2"),
        {portName_, platform::Translated("platform::SerialPort", link_.Port().ReasonWording())});
    return hung ? TransferOutcome::kNoContact : TransferOutcome::kLineFailed;
  }
  toolStatus_ = tool_.ExitStatus();
  TraceToolEnd("");
  link_.receiveBuffer.Clear();
  EndTool();

  link_.WaitMs(kBeforeResetWordMs);
  if (toolStatus_ != 0) {
    // The window goes on with the port: it receives again.
    link_.SetReceiving(true);
    //: %1 says how the ISP tool ended.
    problem_ = platform::Sentence(tr("Download failed.\r\n%1\r\n\r\nPlease try again."),
                                  {ToolEnding(toolStatus_)});
    return TransferOutcome::kInstrumentError;
  }
  // The restart is asked for once the reset word has left the port; one that did not is the
  // line's failure.
  const bool resetSent =
      link_.SendText(instrument::kResetWord) == platform::WriteResult::kWritten &&
      DrainOutput(link_);
  //: The title of the message that asks to restart the instrument after the T/T2 download.
  dialogs_.Message({platform::Sentence(tr(kRestartText)), platform::Sentence(tr("Restart")),
                    platform::MsgButtons::Ok, true});
  ranToEnd_ = true;
  view_.ExitProgram();
  return resetSent ? TransferOutcome::kDone : TransferOutcome::kLineFailed;
}

}  // namespace downloader
