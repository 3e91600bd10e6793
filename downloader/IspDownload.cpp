#include "IspDownload.h"

#include <QElapsedTimer>
#include <cstdio>

#include "downloader/InputFile.h"
#include "downloader/Messages.h"
#include "downloader/OutputDrain.h"
#include "downloader/TransferOpening.h"
#include "downloader/TransferPort.h"
#include "downloader/TransferView.h"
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
  if (auto ended = BeginTransfer(link_, view_, kSelectComport, kTurnOnInstructions)) return *ended;
  if (auto ended = FindInstrument(link_, view_, kSearchProbes)) return *ended;
  const TransferOutcome outcome = RunIspDownload();
  if (ranToEnd_) return outcome;
  if (!problem_.empty()) platform::MessageBox(problem_, kErrorTitle);
  // Back to the command interpreter, where the port is there to carry it.
  link_.SendText(instrument::kResetWord);
  view_.EndTransfer();
  return outcome;
}

void IspDownload::EndTool() {
  tool_.Terminate();
  tool_.Close();
}

bool IspDownload::TakePortBack() {
  return link_.IsOpen() || OpenTransferPort(link_, portName_) != PortOpening::kNotOpened;
}

TransferOutcome IspDownload::RunIspDownload() {
  ranToEnd_ = false;
  problem_.clear();
  if (!link_.IsOpen()) return TransferOutcome::kNoPort;
  std::string image;
  problem_ = ReadInputFile(imageFile_, kMaxImageSize, image);
  if (!problem_.empty()) return TransferOutcome::kBadFile;

  if (link_.SendText(instrument::kIspCommand) == platform::WriteResult::kFailed) {
    problem_ = "Lost contact with Instrument.\r\n" + link_.Port().LastError();
    return TransferOutcome::kLineFailed;
  }
  link_.WaitMs(kCommandWaitMs);
  // The port goes to the tool.
  link_.ClosePort();
  for (int pause = 0; pause < kReleasePauses; ++pause) {
    platform::ProcessMessages();
    link_.WaitMs(kPauseMs);
  }
  if (!tool_.Start(ToolCommandLine(portName_, imageFile_))) {
    problem_ = "Can't start the ISP tool.\r\n" + ToolError();
    TakePortBack();
    return TransferOutcome::kToolFailed;
  }
  QElapsedTimer sinceStart;
  sinceStart.start();
  link_.WaitMs(kToolWaitMs);

  // Take the port back once the tool has let go of it. Nothing here stops our open while the tool
  // still holds the device (it takes no lock), so an attempt counts only once the tool has ended.
  // The port comes back with its line settings, but nothing is received on it any more.
  while (!link_.IsOpen() && !link_.Abandoned() && sinceStart.elapsed() < takeBackLimitMs_) {
    link_.WaitMs(kPauseMs);
    if (tool_.IsRunning()) continue;
    OpenConfiguredPort(link_, portName_);
  }
  if (!link_.IsOpen()) {
    // The tool still holds the port (it hangs), or the port is gone with its adapter: the tool
    // goes, and the port comes back where it can.
    const bool toolKeptPort = tool_.IsRunning();
    EndTool();
    const bool back = TakePortBack();
    if (toolKeptPort)
      problem_ = "The ISP tool did not give the port back within " + Duration(takeBackLimitMs_) +
                 " and was ended.\r\nRemove power from Instrument and retry.";
    if (!back) {
      if (!problem_.empty()) problem_ += "\r\n\r\n";
      problem_ += "ERROR, Can't use comport '" + portName_ + "'.\r\n" + link_.Port().Reason();
    }
    return toolKeptPort ? TransferOutcome::kNoContact : TransferOutcome::kLineFailed;
  }
  toolStatus_ = tool_.ExitStatus();
  link_.receiveBuffer.Clear();
  EndTool();

  link_.WaitMs(kBeforeResetWordMs);
  link_.SendText(instrument::kResetWord);
  DrainOutput(link_);
  platform::MessageBox(kRestartText, "Restart", platform::MsgButtons::Ok, true);
  ranToEnd_ = true;
  view_.ExitProgram();
  return toolStatus_ == 0 ? TransferOutcome::kDone : TransferOutcome::kInstrumentError;
}

}  // namespace downloader
