#include "IspDownload.h"

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "downloader/transfers/InputFile.h"
#include "downloader/transfers/Messages.h"
#include "downloader/transfers/OutputDrain.h"
#include "downloader/transfers/TransferOpening.h"
#include "downloader/transfers/TransferPort.h"
#include "downloader/transfers/TransferView.h"
#include "instrument/LineTrace.h"
#include "instrument/Protocol.h"
#include "instrument/SerialLink.h"
#include "platform/DialogService.h"
#include "platform/Pump.h"
#include "platform/SerialPort.h"

namespace downloader {
namespace {

// "15 minutes", "12 seconds".
std::string Duration(int ms) {
  if (ms % 60000 == 0) return std::to_string(ms / 60000) + " minutes";
  return std::to_string(ms / 1000) + " seconds";
}

// How the tool ended, for people.
std::string ToolEnding(int status) {
  if (status < 0)
    return std::string(IspDownload::kToolName) + " was ended by signal " + std::to_string(-status) +
           ".";
  return std::string(IspDownload::kToolName) + " ended with status " + std::to_string(status) + ".";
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

TransferOutcome IspDownload::Run() {
  if (auto ended = LockWithPort(link_, view_, dialogs_, kSelectComport)) return *ended;
  if (auto ended = ChooseImage()) return *ended;
  if (auto ended = AskToGoOn(view_, dialogs_, kTurnOnInstructions)) return *ended;
  if (auto ended = FindInstrument(link_, view_, dialogs_, kSearchProbes)) return *ended;
  const TransferOutcome outcome = RunIspDownload();
  if (ranToEnd_) return outcome;
  if (!problem_.empty()) dialogs_.Message({problem_, kErrorTitle});
  // Back to the command interpreter, where the port is there to carry it.
  link_.SendText(instrument::kResetWord);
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
    problem = "The ISP tool takes no file name with a blank:\r\n" + image;
  } else {
    std::string bytes;
    problem = ReadInputFile(image, kMaxImageSize, bytes);
  }
  if (!problem.empty()) {
    dialogs_.Message({problem, kErrorTitle});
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
  view_.ShowAbortControl(true, kAbortCaption);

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
  view_.ShowAbortControl(false, kAbortCaption);
}

TransferOutcome IspDownload::RunIspDownload() {
  ranToEnd_ = false;
  aborted_ = false;
  problem_.clear();
  if (!link_.IsOpen()) return TransferOutcome::kNoPort;
  const platform::WriteResult command = link_.SendText(instrument::kIspCommand);
  if (command == platform::WriteResult::kFailed) {
    problem_ = "Lost contact with Instrument.\r\n" + link_.Port().LastError();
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
  if (!tool_.Start(commandLine)) {
    instrument::LineTrace::Process().Event("tool-refused", tool_.LastError());
    problem_ = "Can't start the ISP tool.\r\n" + tool_.LastError();
    TakePortBack();
    return TransferOutcome::kToolFailed;
  }
  toolEndTraced_ = false;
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
      problem_ = "The ISP tool did not finish within " + Duration(limits_.toolMs) +
                 " and was ended.\r\nRemove power from Instrument and retry.";
      if (TakePortBack()) return TransferOutcome::kNoContact;
      problem_ += "\r\n\r\n";
    }
    problem_ += "ERROR, Can't use comport '" + portName_ + "'.\r\n" + link_.Port().Reason();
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
    problem_ = "Download failed.\r\n" + ToolEnding(toolStatus_) + "\r\n\r\nPlease try again.";
    return TransferOutcome::kInstrumentError;
  }
  // The restart is asked for once the reset word has left the port; one that did not is the
  // line's failure.
  const bool resetSent =
      link_.SendText(instrument::kResetWord) == platform::WriteResult::kWritten &&
      DrainOutput(link_);
  dialogs_.Message({kRestartText, "Restart", platform::MsgButtons::Ok, true});
  ranToEnd_ = true;
  view_.ExitProgram();
  return resetSent ? TransferOutcome::kDone : TransferOutcome::kLineFailed;
}

}  // namespace downloader
