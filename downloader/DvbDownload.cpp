#include "DvbDownload.h"

#include <array>
#include <cstdio>
#include <memory>

#include "downloader/Messages.h"
#include "downloader/TransferOpening.h"
#include "downloader/TransferView.h"
#include "instrument/Protocol.h"
#include "instrument/SerialLink.h"
#include "platform/DialogService.h"
#include "platform/FileDialog.h"
#include "platform/Pump.h"

namespace downloader {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
using platform::WriteResult;

constexpr const char* kDownloadFailed = "Download failed.\r\n\r\nPlease try again.";

}  // namespace

bool DvbDownload::SendHeader(unsigned length) {
  const uint8_t start = instrument::kDvbFrameStart;
  const uint8_t type = instrument::kDvbFrameType;
  auto littleEndian = [](uint32_t v) {
    return std::array<uint8_t, 4>{static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                                  static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
  };
  const auto magic = littleEndian(instrument::kDvbMagic);
  const auto size = littleEndian(length);
  return link_.SendBytes(&start, 1) != WriteResult::kFailed &&
         link_.SendBytes(&type, 1) != WriteResult::kFailed &&
         link_.SendBytes(magic.data(), 4) != WriteResult::kFailed &&
         link_.SendBytes(size.data(), 4) != WriteResult::kFailed;
}

TransferOutcome DvbDownload::Run() {
  progress_ = 0;
  if (auto ended = BeginTransfer(link_, view_, kSelectComport, kTurnOnInstructions)) return *ended;
  if (auto ended = FindInstrument(link_, view_, kSearchProbes)) return *ended;
  if (!imageDialog_.Execute()) {
    view_.EndTransfer();
    return TransferOutcome::kCancelled;
  }
  view_.SetStatusText("Preparing for download.");
  File file(std::fopen(imageDialog_.FileName.c_str(), "rb"), &std::fclose);
  if (!file) {
    view_.EndTransfer();
    return TransferOutcome::kBadFile;
  }
  link_.receiveBuffer.Clear();
  std::fseek(file.get(), 0, SEEK_END);
  const long size = std::ftell(file.get());
  std::fseek(file.get(), 0, SEEK_SET);
  const float length = static_cast<float>(size);
  platform::ProcessMessages();

  const WriteResult command = link_.SendText(instrument::kDvbDownloadCommand);
  if (command == WriteResult::kNoPort) {
    view_.ReleaseAfterTransfer();
    return TransferOutcome::kNoPort;
  }
  if (command == WriteResult::kFailed) return LineFailed();
  link_.WaitMs(1000);
  if (link_.SendText(instrument::kProbe) == WriteResult::kFailed) return LineFailed();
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
    return TransferOutcome::kNoContact;
  }

  view_.SetProgressText(PercentDone(0));
  link_.WaitMs(200);
  if (!SendHeader(static_cast<unsigned>(size))) return LineFailed();
  view_.SetStatusText("Downloading.");
  uint8_t piece[kPieceSize];
  size_t read;
  while ((read = std::fread(piece, 1, sizeof piece, file.get())) > 0) {
    platform::ProcessMessages();
    link_.receiveBuffer.Clear();
    // The progress counts the piece's own bytes, not the stuffed ones on the wire.
    const WriteResult sent = link_.SendStuffed(piece, static_cast<uint32_t>(read));
    if (sent == WriteResult::kFailed) return LineFailed();
    if (sent == WriteResult::kWritten) progress_ += static_cast<float>(read);
    view_.SetProgressText(PercentDone(progress_ * 100 / length));
    platform::ProcessMessages();
  }
  view_.SetProgressText("FLASHING");
  view_.SetStatusText("This takes 1 minute.");
  file.reset();
  return FlashWait();
}

TransferOutcome DvbDownload::FlashWait() {
  for (int test = 0; test < kFlashTests; ++test) {
    link_.WaitMs(1000);
    if (link_.receiveBuffer.RecentlyReceived(instrument::kDvbSuccessText, kSuccessWindow)) {
      platform::MessageBox("Download comleted.\r\n\r\nPower off instrument.", "Info");
      link_.SendText(instrument::kResetWord);
      view_.ExitProgram();
      return TransferOutcome::kDone;
    }
    platform::ProcessMessages();
  }
  platform::MessageBox(kDownloadFailed, "Info");
  view_.ExitProgram();
  return TransferOutcome::kNoContact;
}

TransferOutcome DvbDownload::LineFailed() {
  platform::MessageBox(kDownloadFailed, "Info");
  view_.ExitProgram();
  return TransferOutcome::kLineFailed;
}

}  // namespace downloader
