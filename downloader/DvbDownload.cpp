#include "DvbDownload.h"

#include <algorithm>
#include <array>

#include "downloader/InputFile.h"
#include "downloader/Messages.h"
#include "downloader/OutputDrain.h"
#include "downloader/TransferOpening.h"
#include "downloader/TransferView.h"
#include "instrument/Protocol.h"
#include "instrument/SerialLink.h"
#include "platform/DialogService.h"
#include "platform/FileDialog.h"
#include "platform/Pump.h"

namespace downloader {
namespace {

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
  std::string image;
  const std::string problem = ReadInputFile(imageDialog_.FileName, kMaxImageSize, image);
  if (!problem.empty()) {
    platform::MessageBox(problem, kErrorTitle);
    view_.EndTransfer();
    return TransferOutcome::kBadFile;
  }
  link_.receiveBuffer.Clear();
  const float length = static_cast<float>(image.size());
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
    view_.ReleaseAfterTransfer();
    return TransferOutcome::kNoContact;
  }

  view_.SetProgressText(PercentDone(0));
  link_.WaitMs(200);
  if (!SendHeader(static_cast<unsigned>(image.size()))) return LineFailed();
  view_.SetStatusText("Downloading.");
  for (size_t at = 0; at < image.size(); at += kPieceSize) {
    const auto* piece = reinterpret_cast<const uint8_t*>(image.data()) + at;
    const size_t size = std::min<size_t>(kPieceSize, image.size() - at);
    platform::ProcessMessages();
    link_.receiveBuffer.Clear();
    // The progress counts the piece's own bytes, not the stuffed ones on the wire.
    const WriteResult sent = link_.SendStuffed(piece, static_cast<uint32_t>(size));
    if (sent == WriteResult::kFailed) return LineFailed();
    if (sent == WriteResult::kWritten) progress_ += static_cast<float>(size);
    view_.SetProgressText(PercentDone(progress_ * 100 / length));
    platform::ProcessMessages();
  }
  view_.SetProgressText("FLASHING");
  view_.SetStatusText("This takes 1 minute.");
  return FlashWait();
}

TransferOutcome DvbDownload::FlashWait() {
  for (int test = 0; test < kFlashTests; ++test) {
    // A line that hangs up (the receive ends) ends the wait at once.
    link_.WaitUntil([this] { return !link_.Receiving(); }, 1000);
    if (link_.receiveBuffer.RecentlyReceived(instrument::kDvbSuccessText, kSuccessWindow)) {
      platform::MessageBox("Download comleted.\r\n\r\nPower off instrument.", "Info");
      // The program ends once the reset word has left the port; one that did not is the line's
      // failure.
      const bool resetSent =
          link_.SendText(instrument::kResetWord) == WriteResult::kWritten && DrainOutput(link_);
      view_.ExitProgram();
      return resetSent ? TransferOutcome::kDone : TransferOutcome::kLineFailed;
    }
    if (!link_.Receiving()) return LineFailed();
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
