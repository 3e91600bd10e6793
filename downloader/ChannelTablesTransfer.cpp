#include "ChannelTablesTransfer.h"

#include "downloader/TransferView.h"
#include "instrument/SerialLink.h"
#include "platform/DialogService.h"
#include "platform/Pump.h"
#include "platform/TextFile.h"

namespace downloader {

std::vector<std::string> ChannelTableChunks(std::string_view text) {
  std::vector<std::string> chunks;
  std::string chunk;
  for (char c : text) {
    chunk.push_back(c);
    if (c == '\n' || chunk.size() == ChannelTablesTransfer::kChunkSize) {
      chunks.push_back(std::move(chunk));
      chunk.clear();
    }
  }
  if (!chunk.empty()) chunks.push_back(std::move(chunk));
  return chunks;
}

const ExtraTransfer kChannelListsTransfer{
    "Send Channel lists", ChannelTablesTransfer::kFileName,
    [](instrument::SerialLink& link, TransferView& view, const std::string& file) {
      return ChannelTablesTransfer(link, view, file).Run();
    }};

TransferOutcome ChannelTablesTransfer::Run() {
  std::string text;
  if (!platform::ReadTextFile(fileName_, text)) {
    platform::MessageBox(fileName_ + " can't be found.", "");
    return TransferOutcome::kBadFile;
  }
  view_.ShowSendButtons(false);
  view_.SetProgressText("Transmiting lists.\r\nPlease wait.");
  TransferOutcome outcome = TransferOutcome::kDone;
  for (const std::string& chunk : ChannelTableChunks(text)) {
    const platform::WriteResult sent = link_.SendBytes(chunk.data(), chunk.size());
    if (sent == platform::WriteResult::kFailed) {
      outcome = TransferOutcome::kLineFailed;
      break;
    }
    if (sent == platform::WriteResult::kNoPort) outcome = TransferOutcome::kNoPort;
    platform::ProcessMessages();
  }
  view_.SetProgressText("");
  view_.ShowSendButtons(true);
  if (outcome == TransferOutcome::kLineFailed) platform::MessageBox(kLineFailedText, "");
  return outcome;
}

}  // namespace downloader
