#include "HexDownload.h"

#include <string_view>

#include "downloader/HexTransfer.h"
#include "downloader/Messages.h"
#include "downloader/SerialLink.h"
#include "downloader/TransferOpening.h"
#include "downloader/TransferView.h"
#include "instrument/Protocol.h"
#include "platform/DialogService.h"
#include "platform/FileDialog.h"
#include "platform/Pump.h"
#include "platform/TextFile.h"

namespace downloader {
namespace {

constexpr const char* kPowerOffInstructions =
    "1. Remove power and switch off Instrument.\r\n2. Klick OK\r\n3. Connect charger to "
    "Instrument...\r\n\r\nOBS! You have to use external powersupply (charger).\r\n          And "
    "the powerswitch has to be OFF.";
constexpr const char* kNotFirmware = "Not a valid Instrument-firmware file.";
constexpr const char* kLostContact =
    "Lost contact with Instrument.\r\nYou have to use the external powersupply...";
constexpr const char* kNoReport = "Error while downloading.\r\nPlease try again...";

}  // namespace

bool HexDownload::SendCommand(char command) {
  return link_.SendBytes(&command, 1);
}

void HexDownload::GiveUp() {
  SendCommand(instrument::kLoaderQuit);
  view_.ReleaseAfterTransfer();
}

void HexDownload::Run() {
  progress_ = 0;
  if (!BeginTransfer(link_, view_, kSelectComportForInstrument, kPowerOffInstructions)) return;

  // The search: the probe sends "F" every 50 ms until the starting loader answers, or until
  // "Abort Search..." stops it. It has no time limit.
  view_.SetStatusText("Searching...");
  link_.loaderProbe.start();
  link_.receiveBuffer.Clear();
  view_.ShowAbortControl(true);
  while (link_.loaderProbe.isActive())
    platform::WaitForNextEvent();
  view_.ShowAbortControl(false);
  if (link_.receiveBuffer.Count() <= kSearchAnswer) {
    view_.SetStatusText("");
    GiveUp();
    return;
  }
  bool ready = false;
  for (int test = 0; test < kPromptTests && !ready; ++test) {
    link_.WaitMs(100);
    ready = link_.receiveBuffer.LastByteIs(instrument::kPrompt);
  }
  if (!ready) {
    platform::MessageBox(kNoContact, kErrorTitle);
    GiveUp();
    return;
  }
  view_.SetStatusText("Found Instrument.");

  if (!hexDialog_.Execute()) {
    SendCommand(instrument::kLoaderQuit);
    view_.EndTransfer();
    return;
  }
  view_.SetStatusText("");
  platform::TextFileReader file;
  if (!file.Open(hexDialog_.FileName)) {
    view_.EndTransfer();
    return;
  }
  if (file.Get() != ':') {
    platform::MessageBox(kNotFirmware, kErrorTitle);
    GiveUp();
    return;
  }
  link_.WaitMs(500);
  link_.receiveBuffer.Clear();
  SendCommand('\r');
  link_.WaitMs(100);
  if (!link_.receiveBuffer.LastByteIs(instrument::kPrompt)) {
    platform::MessageBox(kLostContact, kErrorTitle);
    GiveUp();
    return;
  }

  // The length counts what lies on the disk, CR bytes and anything after a Ctrl-Z included.
  const auto length = static_cast<float>(file.RawSize());
  if (!SendCommand(instrument::kLoaderLoad)) {
    GiveUp();
    return;
  }
  link_.WaitMs(500);
  if (!SendCommand(instrument::kLoaderYes)) {
    view_.ReleaseAfterTransfer();
    return;
  }
  view_.SetProgressText(PercentDone(0));
  // Block after block, back to back: the loader holds the line with XOFF while it programs.
  for (;;) {
    bool ended = false;
    const std::string block = ReadHexBlock([&file] { return file.Get(); }, ended);
    if (!block.empty() && !link_.SendBytes(block.data(), static_cast<int32_t>(block.size()))) {
      view_.ReleaseAfterTransfer();
      return;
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
  Report();
}

void HexDownload::Report() {
  const LoaderReport report = ReadLoaderReport(link_.receiveBuffer.Received());
  if (report.kind == LoaderReport::Kind::kInfo) {
    SendCommand(instrument::kLoaderQuit);
    platform::MessageBox(report.text, "INFO");
    view_.ExitProgram();
    return;
  }
  platform::MessageBox(
      report.kind == LoaderReport::Kind::kError ? LoaderErrorMessage(report.text) : kNoReport,
      kErrorTitle);
  view_.EndTransfer();
}

}  // namespace downloader
