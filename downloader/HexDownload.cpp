#include "HexDownload.h"

#include <QPushButton>
#include <string_view>

#include "downloader/HexTransfer.h"
#include "downloader/Messages.h"
#include "downloader/TForm1.h"
#include "instrument/Protocol.h"
#include "platform/DialogService.h"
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

HexDownload::HexDownload(TForm1& form) : form_(form), link_(form.Link) {}

bool HexDownload::SendCommand(char command) {
  return link_.SendBytes(&command, 1);
}

void HexDownload::GiveUp() {
  SendCommand(instrument::kLoaderQuit);
  form_.ReleaseWindow();
}

void HexDownload::Run() {
  progress_ = 0;
  if (!form_.BeginTransfer(kSelectComportForInstrument, kPowerOffInstructions)) return;

  // The search: the probe sends "F" every 50 ms until the starting loader answers, or until
  // "Abort Search..." stops it. It has no time limit.
  form_.SetLabel2("Searching...");
  link_.Timer3.start();
  link_.ComBufPointer = 0;
  form_.Button2->show();
  while (link_.Timer3.isActive())
    platform::WaitForNextEvent();
  form_.Button2->hide();
  if (link_.ComBufPointer <= kSearchAnswer) {
    form_.SetLabel2("");
    GiveUp();
    return;
  }
  bool ready = false;
  for (int test = 0; test < kPromptTests && !ready; ++test) {
    link_.WaitMs(100);
    ready = link_.LastByteIs(instrument::kPrompt);
  }
  if (!ready) {
    platform::MessageBox(kNoContact, kErrorTitle);
    GiveUp();
    return;
  }
  form_.SetLabel2("Found Instrument.");

  if (!form_.OpenDialog1.Execute()) {
    SendCommand(instrument::kLoaderQuit);
    form_.SetLabel1("");
    form_.SetLabel2("");
    form_.ReleaseWindow();
    return;
  }
  form_.SetLabel2("");
  platform::TextFileReader file;
  if (!file.Open(form_.OpenDialog1.FileName)) {
    form_.SetLabel1("");
    form_.SetLabel2("");
    form_.ReleaseWindow();
    return;
  }
  if (file.Get() != ':') {
    platform::MessageBox(kNotFirmware, kErrorTitle);
    GiveUp();
    return;
  }
  link_.WaitMs(500);
  link_.ComBufPointer = 0;
  SendCommand('\r');
  link_.WaitMs(100);
  if (!link_.LastByteIs(instrument::kPrompt)) {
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
    form_.ReleaseWindow();
    return;
  }
  form_.SetLabel1(PercentDone(0));
  // Block after block, back to back: the loader holds the line with XOFF while it programs.
  for (;;) {
    bool ended = false;
    const std::string block = ReadHexBlock([&file] { return file.Get(); }, ended);
    if (!block.empty() && !link_.SendBytes(block.data(), static_cast<int32_t>(block.size()))) {
      form_.ReleaseWindow();
      return;
    }
    if (ended) break;
    platform::ProcessMessages();
    link_.ComBufPointer = 0;
    progress_ += kHexBlockSize;
    form_.SetLabel1(PercentDone(progress_ * 100 / length));
  }
  form_.SetLabel1(PercentDone(100));
  file.Close();
  link_.WaitMs(2000);
  Report();
}

void HexDownload::Report() {
  const LoaderReport report = ReadLoaderReport(std::string_view(
      reinterpret_cast<const char*>(link_.ReceiveBuffer.data()), link_.ComBufPointer));
  if (report.kind == LoaderReport::Kind::kInfo) {
    SendCommand(instrument::kLoaderQuit);
    platform::MessageBox(report.text, "INFO");
    form_.Exit1Click();
    return;
  }
  platform::MessageBox(
      report.kind == LoaderReport::Kind::kError ? LoaderErrorMessage(report.text) : kNoReport,
      kErrorTitle);
  form_.SetLabel1("");
  form_.SetLabel2("");
  form_.ReleaseWindow();
}

}  // namespace downloader
