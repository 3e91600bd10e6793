#include "ChannelTablesTransfer.h"

#include <cstdio>

#include "downloader/transfers/InputFile.h"
#include "downloader/transfers/Messages.h"
#include "downloader/transfers/OutputDrain.h"
#include "downloader/transfers/TransferOpening.h"
#include "downloader/transfers/TransferView.h"
#include "instrument/SerialLink.h"
#include "platform/DialogService.h"
#include "platform/Pump.h"
#include "platform/ShownText.h"
#include "platform/TextFile.h"

namespace downloader {

std::string ReadChannelTableChunk(const std::function<int()>& next, bool& ended) {
  std::string chunk;
  ended = false;
  while (chunk.size() < ChannelTablesTransfer::kChunkSize) {
    const int c = next();
    if (c == EOF) {
      ended = true;
      break;
    }
    chunk.push_back(static_cast<char>(c));
    if (c == '\n') break;
  }
  return chunk;
}

// The button's caption is translated by the window, in its context.
const ExtraTransfer kChannelListsTransfer{
    QT_TRANSLATE_NOOP("downloader::DownloaderWindow", "Send Channel lists"),
    ChannelTablesTransfer::kFileName,
    [](instrument::SerialLink& link, TransferView& view, platform::DialogService& dialogs,
       std::string& file, const FileChoice& choose) {
      ChannelTablesTransfer transfer(link, view, dialogs, file, choose);
      const TransferOutcome outcome = transfer.Run();
      file = transfer.FileName();
      return outcome;
    }};

TransferOutcome ChannelTablesTransfer::Run() {
  if (auto ended = LockWithPort(link_, view_, dialogs_, kSelectComport)) return *ended;
  const std::optional<std::string> name = FileOrChosen(fileName_, choose_);
  if (!name) {
    view_.ReleaseAfterTransfer();
    return TransferOutcome::kCancelled;
  }
  platform::TextFileReader file;
  const std::string problem = OpenTextInput(file, *name);
  if (!problem.empty()) {
    dialogs_.Message({problem, ""});
    view_.ReleaseAfterTransfer();
    return TransferOutcome::kBadFile;
  }
  fileName_ = *name;
  // How much has gone out: the part of the file read so far, as it lies on the disk.
  const long size = file.RawSize();
  auto percent = [&file, size] {
    return size > 0 ? static_cast<float>(file.RawPosition()) * 100 / static_cast<float>(size)
                    : 100.0f;
  };
  view_.SetStatusText(platform::Sentence(tr(kSendingText)));
  std::string shown = PercentDone(0);
  view_.SetProgressText(shown);
  // The instrument takes the tables line by line, with nothing to undo: a stop at a line end
  // leaves it with the lines sent so far, each whole. A line longer than a chunk goes out in
  // several, so a stop asked for after a chunk that ends in the middle of a line waits for the
  // chunks that finish it, which go out as they would have without the stop.
  view_.ShowAbortControl(true, MessageText(kCancelCaption));
  TransferOutcome outcome = TransferOutcome::kDone;
  for (bool ended = false; !ended;) {
    const std::string chunk = ReadChannelTableChunk([&file] { return file.Get(); }, ended);
    if (chunk.empty()) break;
    const platform::WriteResult sent = link_.SendBytes(chunk.data(), chunk.size());
    if (sent != platform::WriteResult::kWritten) {
      outcome = sent == platform::WriteResult::kNoPort ? TransferOutcome::kNoPort
                                                       : TransferOutcome::kLineFailed;
      break;
    }
    const std::string now = PercentDone(percent());
    if (now != shown) view_.SetProgressText(shown = now);
    platform::ProcessMessages();
    if (view_.AbortRequested() && chunk.back() == '\n') {
      outcome = TransferOutcome::kCancelled;
      break;
    }
  }
  view_.ShowAbortControl(false, MessageText(kCancelCaption));
  file.Close();
  // The end is told once the last byte has left the port, not while it waits in the driver; what
  // was handed to it before a stop goes out whole.
  if (outcome == TransferOutcome::kDone && !DrainOutput(link_))
    outcome = TransferOutcome::kLineFailed;
  if (outcome == TransferOutcome::kCancelled) DrainOutput(link_);
  if (outcome == TransferOutcome::kDone && shown != PercentDone(100))
    view_.SetProgressText(PercentDone(100));
  view_.SetProgressText("");
  switch (outcome) {
    case TransferOutcome::kDone:
      view_.SetStatusText(platform::Sentence(tr(kSentText)));
      break;
    case TransferOutcome::kCancelled:
      view_.SetStatusText(platform::Sentence(tr(kCancelledText)));
      break;
    case TransferOutcome::kLineFailed:
      view_.SetStatusText("");
      dialogs_.Message({platform::Sentence(tr(kLineFailedText)), ""});
      break;
    default:
      view_.SetStatusText("");
      break;
  }
  view_.ReleaseAfterTransfer();
  return outcome;
}

}  // namespace downloader
