#include "HexDownload.h"

#include <cerrno>
#include <string_view>

#include "downloader/InputFile.h"
#include "downloader/LoaderProbe.h"
#include "downloader/Messages.h"
#include "downloader/OutputDrain.h"
#include "downloader/TransferOpening.h"
#include "downloader/TransferView.h"
#include "instrument/Protocol.h"
#include "instrument/SerialLink.h"
#include "platform/DialogService.h"
#include "platform/FileDialog.h"
#include "platform/Pump.h"
#include "platform/TextFile.h"

namespace downloader {
namespace {

using platform::WriteResult;

constexpr const char* kPowerOffInstructions =
    "1. Remove power and switch off Instrument.\r\n2. Klick OK\r\n3. Connect charger to "
    "Instrument...\r\n\r\nOBS! You have to use external powersupply (charger).\r\n          And "
    "the powerswitch has to be OFF.";
constexpr const char* kNotFirmware = "Not a valid Instrument-firmware file.";
constexpr const char* kLostContact =
    "Lost contact with Instrument.\r\nYou have to use the external powersupply...";
constexpr const char* kNoReport = "Error while downloading.\r\nPlease try again...";

}  // namespace

WriteResult HexDownload::SendCommand(char command) {
  return link_.SendBytes(&command, 1);
}

void HexDownload::GiveUp() {
  SendCommand(instrument::kLoaderQuit);
  view_.ReleaseAfterTransfer();
}

TransferOutcome HexDownload::LineFailed() {
  platform::MessageBox(kNoReport, kErrorTitle);
  view_.EndTransfer();
  return TransferOutcome::kLineFailed;
}

TransferOutcome HexDownload::Run() {
  progress_ = 0;
  report_ = LoaderReport();
  if (auto ended = BeginTransfer(link_, view_, kSelectComportForInstrument, kPowerOffInstructions))
    return *ended;

  // The search: the probe sends "F" every 50 ms until the starting loader answers, or until
  // "Abort Search..." stops it. It has no time limit.
  view_.SetStatusText("Searching...");
  loaderProbe_.Start();
  link_.receiveBuffer.Clear();
  view_.ShowAbortControl(true, kAbortSearchCaption);
  while (loaderProbe_.Active())
    platform::WaitForNextEvent();
  view_.ShowAbortControl(false, kAbortSearchCaption);
  if (loaderProbe_.Failed()) {
    platform::MessageBox(kNoContact, kErrorTitle);
    GiveUp();
    return TransferOutcome::kLineFailed;
  }
  if (link_.receiveBuffer.Count() <= LoaderProbe::kAnswer) {
    view_.SetStatusText("");
    GiveUp();
    return TransferOutcome::kCancelled;
  }
  bool ready = false;
  for (int test = 0; test < kPromptTests && !ready; ++test) {
    link_.WaitMs(100);
    ready = link_.receiveBuffer.LastByteIs(instrument::kPrompt);
  }
  if (!ready) {
    platform::MessageBox(kNoContact, kErrorTitle);
    GiveUp();
    return TransferOutcome::kNoContact;
  }
  view_.SetStatusText("Found Instrument.");

  if (!hexDialog_.Execute()) {
    SendCommand(instrument::kLoaderQuit);
    view_.EndTransfer();
    return TransferOutcome::kCancelled;
  }
  view_.SetStatusText("");
  platform::TextFileReader file;
  if (!file.Open(hexDialog_.FileName)) {
    platform::MessageBox(InputFileProblem(hexDialog_.FileName, errno), kErrorTitle);
    view_.EndTransfer();
    return TransferOutcome::kBadFile;
  }
  if (file.Get() != ':') {
    platform::MessageBox(kNotFirmware, kErrorTitle);
    GiveUp();
    return TransferOutcome::kBadFile;
  }
  link_.WaitMs(500);
  link_.receiveBuffer.Clear();
  if (SendCommand('\r') == WriteResult::kFailed) return LineFailed();
  link_.WaitMs(100);
  if (!link_.receiveBuffer.LastByteIs(instrument::kPrompt)) {
    platform::MessageBox(kLostContact, kErrorTitle);
    GiveUp();
    return TransferOutcome::kNoContact;
  }

  // The length counts what lies on the disk, CR bytes and anything after a Ctrl-Z included.
  const auto length = static_cast<float>(file.RawSize());
  const WriteResult load = SendCommand(instrument::kLoaderLoad);
  if (load == WriteResult::kFailed) return LineFailed();
  if (load == WriteResult::kNoPort) {
    GiveUp();
    return TransferOutcome::kNoPort;
  }
  link_.WaitMs(500);
  const WriteResult yes = SendCommand(instrument::kLoaderYes);
  if (yes == WriteResult::kFailed) return LineFailed();
  if (yes == WriteResult::kNoPort) {
    view_.ReleaseAfterTransfer();
    return TransferOutcome::kNoPort;
  }
  view_.SetProgressText(PercentDone(0));
  // Block after block, back to back: the loader holds the line with XOFF while it programs.
  for (;;) {
    bool ended = false;
    const std::string block = ReadHexBlock([&file] { return file.Get(); }, ended);
    if (!block.empty()) {
      const WriteResult sent = link_.SendBytes(block.data(), block.size());
      if (sent == WriteResult::kFailed) return LineFailed();
      if (sent == WriteResult::kNoPort) {
        view_.ReleaseAfterTransfer();
        return TransferOutcome::kNoPort;
      }
    }
    if (ended) break;
    platform::ProcessMessages();
    link_.receiveBuffer.Clear();
    progress_ += kHexBlockSize;
    view_.SetProgressText(PercentDone(progress_ * 100 / length));
  }
  view_.SetProgressText(PercentDone(100));
  file.Close();
  link_.WaitMs(2000);
  return Report();
}

TransferOutcome HexDownload::Report() {
  report_ = ReadLoaderReport(link_.receiveBuffer.Received());
  if (report_.kind == LoaderReport::Kind::kInfo) {
    // The report is shown once "Q" has left the port; one that did not is the line's failure.
    const bool quitSent =
        SendCommand(instrument::kLoaderQuit) == WriteResult::kWritten && DrainOutput(link_);
    platform::MessageBox(report_.text, "INFO");
    view_.ExitProgram();
    return quitSent ? TransferOutcome::kDone : TransferOutcome::kLineFailed;
  }
  const bool error = report_.kind == LoaderReport::Kind::kError;
  platform::MessageBox(error ? LoaderErrorMessage(report_.text) : kNoReport, kErrorTitle);
  view_.EndTransfer();
  return error ? TransferOutcome::kInstrumentError : TransferOutcome::kNoContact;
}

}  // namespace downloader
