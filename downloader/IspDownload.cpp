#include "IspDownload.h"

#include <cstdio>

#include "downloader/Messages.h"
#include "downloader/TransferOpening.h"
#include "downloader/TransferPort.h"
#include "downloader/TransferView.h"
#include "instrument/Protocol.h"
#include "instrument/SerialLink.h"
#include "platform/DialogService.h"
#include "platform/Pump.h"
#include "platform/SerialPort.h"

namespace downloader {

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
  link_.SendText(instrument::kResetWord);
  view_.EndTransfer();
  return outcome;
}

TransferOutcome IspDownload::RunIspDownload() {
  ranToEnd_ = false;
  if (!link_.IsOpen()) return TransferOutcome::kNoPort;
  std::FILE* image = std::fopen(imageFile_.c_str(), "rb");
  if (!image) return TransferOutcome::kBadFile;
  std::fclose(image);

  if (link_.SendText(instrument::kIspCommand) == platform::WriteResult::kFailed)
    return TransferOutcome::kLineFailed;
  link_.WaitMs(kCommandWaitMs);
  // The port goes to the tool.
  link_.ClosePort();
  for (int pause = 0; pause < kReleasePauses; ++pause) {
    platform::ProcessMessages();
    link_.WaitMs(kPauseMs);
  }
  if (!tool_.Start(ToolCommandLine(portName_, imageFile_))) return TransferOutcome::kToolFailed;
  link_.WaitMs(kToolWaitMs);

  // Take the port back once the tool has let go of it. Nothing here stops our open while the tool
  // still holds the device (it takes no lock), so an attempt counts only once the tool has ended.
  // The port comes back with its line settings, but nothing is received on it any more.
  while (!link_.IsOpen()) {
    link_.WaitMs(kPauseMs);
    if (tool_.IsRunning()) continue;
    OpenConfiguredPort(link_, portName_);
  }
  toolStatus_ = tool_.ExitStatus();
  link_.receiveBuffer.Clear();
  tool_.Terminate();
  tool_.Close();

  link_.WaitMs(kBeforeResetWordMs);
  link_.SendText(instrument::kResetWord);
  platform::MessageBox(kRestartText, "Restart", platform::MsgButtons::Ok, true);
  ranToEnd_ = true;
  view_.ExitProgram();
  return toolStatus_ == 0 ? TransferOutcome::kDone : TransferOutcome::kInstrumentError;
}

}  // namespace downloader
