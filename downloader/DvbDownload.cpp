#include "DvbDownload.h"

#include <array>
#include <cstdio>
#include <memory>

#include "downloader/Messages.h"
#include "downloader/SerialLink.h"
#include "downloader/TransferOpening.h"
#include "downloader/TransferView.h"
#include "instrument/Protocol.h"
#include "platform/DialogService.h"
#include "platform/FileDialog.h"
#include "platform/Pump.h"

namespace downloader {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

}  // namespace

void DvbDownload::SendHeader(unsigned length) {
  const uint8_t start = instrument::kDvbFrameStart;
  const uint8_t type = instrument::kDvbFrameType;
  auto littleEndian = [](uint32_t v) {
    return std::array<uint8_t, 4>{static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                                  static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
  };
  const auto magic = littleEndian(instrument::kDvbMagic);
  const auto size = littleEndian(length);
  link_.SendBytes(&start, 1);
  link_.SendBytes(&type, 1);
  link_.SendBytes(magic.data(), 4);
  link_.SendBytes(size.data(), 4);
}

void DvbDownload::Run() {
  progress_ = 0;
  if (!BeginTransfer(link_, view_, kSelectComport, kTurnOnInstructions) ||
      !FindInstrument(link_, view_, kSearchProbes))
    return;
  if (!imageDialog_.Execute()) {
    view_.EndTransfer();
    return;
  }
  view_.SetStatusText("Preparing for download.");
  File file(std::fopen(imageDialog_.FileName.c_str(), "rb"), &std::fclose);
  if (!file) {
    view_.EndTransfer();
    return;
  }
  link_.receiveBuffer.Clear();
  std::fseek(file.get(), 0, SEEK_END);
  const long size = std::ftell(file.get());
  std::fseek(file.get(), 0, SEEK_SET);
  const float length = static_cast<float>(size);
  platform::ProcessMessages();

  if (!link_.SendText(instrument::kDvbDownloadCommand)) {
    view_.ReleaseAfterTransfer();
    return;
  }
  link_.WaitMs(1000);
  link_.SendText(instrument::kProbe);
  bool ready = false;
  for (int test = 0; test < kPromptTests && !ready; ++test) {
    link_.WaitMs(1000);
    ready = link_.receiveBuffer.LastByteIs(instrument::kDvbPrompt);
    if (!ready) platform::ProcessMessages();
  }
  if (!ready) {
    platform::MessageBox(kNoContact, kErrorTitle);
    file.reset();
    view_.ReleaseAfterTransfer();
    return;
  }

  view_.SetProgressText(PercentDone(0));
  link_.WaitMs(200);
  SendHeader(static_cast<unsigned>(size));
  view_.SetStatusText("Downloading.");
  uint8_t piece[kPieceSize];
  size_t read;
  while ((read = std::fread(piece, 1, sizeof piece, file.get())) > 0) {
    platform::ProcessMessages();
    link_.receiveBuffer.Clear();
    uint32_t consumed = 0;
    link_.SendStuffed(piece, static_cast<uint32_t>(read), consumed);
    progress_ += static_cast<float>(consumed);
    view_.SetProgressText(PercentDone(progress_ * 100 / length));
    platform::ProcessMessages();
  }
  view_.SetProgressText("FLASHING");
  view_.SetStatusText("This takes 1 minute.");
  file.reset();
  FlashWait();
}

void DvbDownload::FlashWait() {
  for (int test = 0; test < kFlashTests; ++test) {
    link_.WaitMs(1000);
    if (link_.receiveBuffer.RecentlyReceived(instrument::kDvbSuccessText, kSuccessWindow)) {
      platform::MessageBox("Download comleted.\r\n\r\nPower off instrument.", "Info");
      link_.SendText(instrument::kResetWord);
      view_.ExitProgram();
      return;
    }
    platform::ProcessMessages();
  }
  platform::MessageBox("Download failed.\r\n\r\nPlease try again.", "Info");
  view_.ExitProgram();
}

}  // namespace downloader
