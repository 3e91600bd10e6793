#include "ChannelTablesTransfer.h"

#include "downloader/SerialLink.h"
#include "downloader/TransferView.h"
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
    "Send Channel lists",
    [](SerialLink& link, TransferView& view) { ChannelTablesTransfer(link, view).Run(); }};

void ChannelTablesTransfer::Run() {
  std::string text;
  if (!platform::ReadTextFile(kFileName, text)) {
    platform::MessageBox("ChannelTables.txt can't be found.", "");
    return;
  }
  view_.ShowSendButtons(false);
  view_.SetProgressText("Transmiting lists.\r\nPlease wait.");
  for (const std::string& chunk : ChannelTableChunks(text)) {
    link_.SendBytes(chunk.data(), static_cast<int32_t>(chunk.size()));
    platform::ProcessMessages();
  }
  view_.SetProgressText("");
  view_.ShowSendButtons(true);
}

}  // namespace downloader
