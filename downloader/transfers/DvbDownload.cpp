#include "DvbDownload.h"

#include <algorithm>

#include "downloader/transfers/InputFile.h"
#include "downloader/transfers/Messages.h"
#include "downloader/transfers/OutputDrain.h"
#include "downloader/transfers/TransferOpening.h"
#include "downloader/transfers/TransferView.h"
#include "instrument/DvbFrame.h"
#include "instrument/Protocol.h"
#include "instrument/SerialLink.h"
#include "platform/DialogService.h"
#include "platform/Pump.h"
#include "platform/ShownText.h"

namespace downloader {
namespace {

using platform::WriteResult;

constexpr const char* kDownloadFailed =
    QT_TRANSLATE_NOOP("downloader::DvbDownload", "Download failed.\r\n\r\nPlease try again.");
// While the module flashes the window offers no way out, and says to wait.
constexpr const char* kFlashingText =
    QT_TRANSLATE_NOOP("downloader::DvbDownload", "Wait: this takes 1 minute.");
constexpr const char* kCancelledText = QT_TRANSLATE_NOOP(
    "downloader::DvbDownload",
    "Download cancelled.\r\n\r\nThe DVB module did not get the whole image and keeps its "
    "firmware.\r\nSwitch the instrument off and on again before the next try.");
// Where the person can still ask for a stop while the module flashes (Ctrl+C on the command line,
// whose texts stay English; the window offers no way out then), it is told why not.
constexpr const char* kFlashingWarning =
    "The DVB module is flashing the image and must not be interrupted: wait for it (about 1 "
    "minute).";
//: The title of the DVB download's closing messages.
constexpr const char* kInfoTitle = QT_TRANSLATE_NOOP("downloader::DvbDownload", "Info");

}  // namespace

WriteResult DvbDownload::SendHeader(unsigned length) {
  const instrument::DvbHeader header = instrument::DvbFrameHeader(length);
  for (const auto& field : instrument::kDvbHeaderFields) {
    const WriteResult sent = link_.SendBytes(header.data() + field.offset, field.size);
    if (sent != WriteResult::kWritten) return sent;
  }
  return WriteResult::kWritten;
}

TransferOutcome DvbDownload::Run() {
  progress_ = 0;
  if (auto ended = BeginTransfer(link_, view_, dialogs_, kSelectComport, kTurnOnInstructions))
    return *ended;
  if (auto ended = FindInstrument(link_, view_, dialogs_, kSearchProbes)) return *ended;
  const std::optional<std::string> chosen = chooseImage_();
  if (!chosen) {
    view_.EndTransfer();
    return TransferOutcome::kCancelled;
  }
  view_.SetStatusText(platform::Sentence(tr("Preparing for download.")));
  std::string image;
  const std::string problem = ReadInputFile(*chosen, kMaxImageSize, image);
  if (!problem.empty()) {
    dialogs_.Message({problem, MessageText(kErrorTitle)});
    view_.EndTransfer();
    return TransferOutcome::kBadFile;
  }
  if (!link_.IsOpen()) return PortClosedUnder(view_);
  link_.receiveBuffer.Clear();
  const float length = static_cast<float>(image.size());
  platform::ProcessMessages();

  const WriteResult command = link_.SendText(instrument::kDvbDownloadCommand);
  if (command == WriteResult::kNoPort) return PortClosedUnder(view_);
  if (command == WriteResult::kFailed) return LineFailed();
  // A line that hangs up ends the receive, and every wait for an answer with it.
  auto waitOnLine = [this](int ms) { link_.WaitUntil([this] { return !link_.Receiving(); }, ms); };
  waitOnLine(1000);
  const WriteResult wake = link_.SendText(instrument::kProbe);
  if (wake == WriteResult::kNoPort) return PortClosedUnder(view_);
  if (wake == WriteResult::kFailed || !link_.Receiving()) return LineFailed();
  bool ready = false;
  for (int test = 0; test < kPromptTests && !ready; ++test) {
    waitOnLine(1000);
    if (!link_.IsOpen()) return PortClosedUnder(view_);
    ready = link_.receiveBuffer.LastByteIs(instrument::kDvbPrompt);
    if (!ready && !link_.Receiving()) return LineFailed();
    if (!ready) platform::ProcessMessages();
  }
  if (!ready) {
    dialogs_.Message({MessageText(kNoContact), MessageText(kErrorTitle)});
    view_.ReleaseAfterTransfer();
    return TransferOutcome::kNoContact;
  }

  view_.SetProgressText(PercentDone(0));
  link_.WaitMs(200);
  const WriteResult header = SendHeader(static_cast<unsigned>(image.size()));
  if (header == WriteResult::kNoPort) return PortClosedUnder(view_);
  if (header == WriteResult::kFailed) return LineFailed();
  view_.SetStatusText(platform::Sentence(tr("Downloading.")));
  // The module takes the image into its memory and flashes it only once it has all of it: until
  // then a stop leaves its firmware as it was, so the image can be cancelled between pieces.
  view_.ShowAbortControl(true, MessageText(kCancelCaption));
  for (size_t at = 0; at < image.size(); at += kPieceSize) {
    const auto* piece = reinterpret_cast<const uint8_t*>(image.data()) + at;
    const size_t size = std::min<size_t>(kPieceSize, image.size() - at);
    platform::ProcessMessages();
    if (view_.AbortRequested()) return Cancelled();
    link_.receiveBuffer.Clear();
    // The progress counts the piece's own bytes, not the stuffed ones on the wire.
    const WriteResult sent = link_.SendStuffed(piece, static_cast<uint32_t>(size));
    if (sent == WriteResult::kNoPort) return PortClosedUnder(view_);
    if (sent == WriteResult::kFailed) return LineFailed();
    progress_ += static_cast<float>(size);
    view_.SetProgressText(PercentDone(progress_ * 100 / length));
    platform::ProcessMessages();
  }
  // The last piece is out: the module flashes, and nothing may stop it now.
  view_.ShowAbortControl(false, MessageText(kCancelCaption));
  //: The large progress text while the DVB module writes the image into its flash memory.
  view_.SetProgressText(platform::Sentence(tr("FLASHING")));
  view_.SetStatusText(platform::Sentence(tr(kFlashingText)));
  view_.SetStopWarning(kFlashingWarning);
  const TransferOutcome outcome = FlashWait();
  view_.SetStopWarning("");
  return outcome;
}

TransferOutcome DvbDownload::FlashWait() {
  for (int test = 0; test < kFlashTests; ++test) {
    // A line that hangs up (the receive ends) ends the wait at once.
    link_.WaitUntil([this] { return !link_.Receiving(); }, 1000);
    if (!link_.IsOpen()) return PortClosedUnder(view_);
    if (link_.receiveBuffer.RecentlyReceived(instrument::kDvbSuccessText, kSuccessWindow)) {
      dialogs_.Message({platform::Sentence(tr("Download comleted.\r\n\r\nPower off instrument.")),
                        platform::Sentence(tr(kInfoTitle))});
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
  dialogs_.Message({platform::Sentence(tr(kDownloadFailed)), platform::Sentence(tr(kInfoTitle))});
  view_.ExitProgram();
  return TransferOutcome::kNoContact;
}

TransferOutcome DvbDownload::LineFailed() {
  view_.ShowAbortControl(false, MessageText(kCancelCaption));
  dialogs_.Message({platform::Sentence(tr(kDownloadFailed)), platform::Sentence(tr(kInfoTitle))});
  view_.ExitProgram();
  return TransferOutcome::kLineFailed;
}

TransferOutcome DvbDownload::Cancelled() {
  view_.ShowAbortControl(false, MessageText(kCancelCaption));
  view_.SetProgressText(MessageText(kCancelledLabel));
  view_.SetStatusText(platform::Sentence(tr("Download cancelled.")));
  dialogs_.Message({platform::Sentence(tr(kCancelledText)), platform::Sentence(tr(kInfoTitle))});
  view_.ReleaseAfterTransfer();
  return TransferOutcome::kCancelled;
}

}  // namespace downloader
