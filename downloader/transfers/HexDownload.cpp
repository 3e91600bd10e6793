#include "HexDownload.h"

#include <cerrno>
#include <string_view>

#include "downloader/transfers/InputFile.h"
#include "downloader/transfers/LoaderProbe.h"
#include "downloader/transfers/Messages.h"
#include "downloader/transfers/OutputDrain.h"
#include "downloader/transfers/TransferOpening.h"
#include "downloader/transfers/TransferView.h"
#include "instrument/Protocol.h"
#include "instrument/SerialLink.h"
#include "platform/DialogService.h"
#include "platform/Pump.h"
#include "platform/ShownText.h"
#include "platform/TextFile.h"

namespace downloader {
namespace {

using platform::WriteResult;

// Shown through the shared opening steps, which translate in the context of the shared texts.
constexpr const char* kPowerOffInstructions = QT_TRANSLATE_NOOP(
    "downloader::Messages",
    "1. Remove power and switch off Instrument.\r\n2. Klick OK\r\n3. Connect charger to "
    "Instrument...\r\n\r\nOBS! You have to use external powersupply (charger).\r\n          And "
    "the powerswitch has to be OFF.");
constexpr const char* kNotFirmware =
    QT_TRANSLATE_NOOP("downloader::HexDownload", "Not a valid Instrument-firmware file.");
constexpr const char* kLostContact = QT_TRANSLATE_NOOP(
    "downloader::HexDownload",
    "Lost contact with Instrument.\r\nYou have to use the external powersupply...");
constexpr const char* kNoReport =
    QT_TRANSLATE_NOOP("downloader::HexDownload", "Error while downloading.\r\nPlease try again...");

}  // namespace

WriteResult HexDownload::SendCommand(char command) {
  return link_.SendBytes(&command, 1);
}

void HexDownload::GiveUp() {
  SendCommand(instrument::kLoaderQuit);
  view_.ReleaseAfterTransfer();
}

TransferOutcome HexDownload::LineFailed() {
  dialogs_.Message({platform::Sentence(tr(kNoReport)), MessageText(kErrorTitle)});
  view_.EndTransfer();
  return TransferOutcome::kLineFailed;
}

TransferOutcome HexDownload::Run() {
  progress_ = 0;
  report_ = LoaderReport();
  if (auto ended =
          BeginTransfer(link_, view_, dialogs_, kSelectComportForInstrument, kPowerOffInstructions))
    return *ended;
  if (auto ended = FindLoader()) return *ended;
  platform::TextFileReader file;
  if (auto ended = OpenFirmware(file)) return *ended;
  if (auto ended = ConfirmPrompt()) return *ended;
  // The length counts what lies on the disk, CR bytes and anything after a Ctrl-Z included; taking
  // it brings the reading back to the file's first character.
  const auto length = static_cast<float>(file.RawSize());
  if (auto ended = StartLoading()) return *ended;
  if (auto ended = SendText(file, length)) return *ended;
  file.Close();
  WaitOnLine(2000);
  return Report();
}

std::optional<TransferOutcome> HexDownload::FindLoader() {
  // The search: the probe sends "F" every 50 ms until the starting loader answers, or until
  // "Abort Search..." stops it. It has no time limit.
  view_.SetStatusText(MessageText(kSearchingText));
  loaderProbe_.Start();
  link_.receiveBuffer.Clear();
  view_.ShowAbortControl(true, MessageText(kAbortSearchCaption));
  while (loaderProbe_.Active())
    platform::WaitForNextEvent();
  view_.ShowAbortControl(false, MessageText(kAbortSearchCaption));
  if (!link_.IsOpen()) return PortClosedUnder(view_);
  if (loaderProbe_.Failed()) {
    dialogs_.Message({MessageText(kNoContact), MessageText(kErrorTitle)});
    GiveUp();
    return TransferOutcome::kLineFailed;
  }
  if (link_.receiveBuffer.Count() <= LoaderProbe::kAnswer) {
    view_.SetStatusText("");
    GiveUp();
    return TransferOutcome::kCancelled;
  }
  bool ready = false;
  for (int test = 0; test < kPromptTests && !ready && link_.Receiving(); ++test) {
    WaitOnLine(100);
    ready = link_.receiveBuffer.LastByteIs(instrument::kPrompt);
  }
  if (!link_.IsOpen()) return PortClosedUnder(view_);
  if (!ready) {
    dialogs_.Message({MessageText(kNoContact), MessageText(kErrorTitle)});
    GiveUp();
    return link_.Receiving() ? TransferOutcome::kNoContact : TransferOutcome::kLineFailed;
  }
  view_.SetStatusText(MessageText(kFoundText));
  return std::nullopt;
}

std::optional<TransferOutcome> HexDownload::OpenFirmware(platform::TextFileReader& file) {
  const std::optional<std::string> chosen = chooseFile_();
  if (!link_.IsOpen()) return PortClosedUnder(view_);
  if (!chosen) {
    SendCommand(instrument::kLoaderQuit);
    view_.EndTransfer();
    return TransferOutcome::kCancelled;
  }
  view_.SetStatusText("");
  if (!file.Open(*chosen)) {
    dialogs_.Message({InputFileProblem(*chosen, errno), MessageText(kErrorTitle)});
    view_.EndTransfer();
    return TransferOutcome::kBadFile;
  }
  if (file.Get() != ':') {
    dialogs_.Message({platform::Sentence(tr(kNotFirmware)), MessageText(kErrorTitle)});
    GiveUp();
    return TransferOutcome::kBadFile;
  }
  return std::nullopt;
}

std::optional<TransferOutcome> HexDownload::ConfirmPrompt() {
  WaitOnLine(500);
  link_.receiveBuffer.Clear();
  const WriteResult again = SendCommand('\r');
  if (again == WriteResult::kNoPort) return PortClosedUnder(view_);
  if (again == WriteResult::kFailed) return LineFailed();
  WaitOnLine(100);
  if (!link_.IsOpen()) return PortClosedUnder(view_);
  if (!link_.receiveBuffer.LastByteIs(instrument::kPrompt)) {
    if (!link_.Receiving()) return LineFailed();
    dialogs_.Message({platform::Sentence(tr(kLostContact)), MessageText(kErrorTitle)});
    GiveUp();
    return TransferOutcome::kNoContact;
  }
  return std::nullopt;
}

std::optional<TransferOutcome> HexDownload::StartLoading() {
  const WriteResult load = SendCommand(instrument::kLoaderLoad);
  if (load == WriteResult::kFailed) return LineFailed();
  if (load == WriteResult::kNoPort) return PortClosedUnder(view_);
  link_.WaitMs(500);
  const WriteResult yes = SendCommand(instrument::kLoaderYes);
  if (yes == WriteResult::kFailed) return LineFailed();
  if (yes == WriteResult::kNoPort) return PortClosedUnder(view_);
  return std::nullopt;
}

std::optional<TransferOutcome> HexDownload::SendText(platform::TextFileReader& file, float length) {
  view_.SetProgressText(PercentDone(0));
  // Block after block, back to back: the loader holds the line with XOFF while it programs.
  for (;;) {
    bool ended = false;
    const std::string block = ReadHexBlock([&file] { return file.Get(); }, ended);
    if (!block.empty()) {
      const WriteResult sent = link_.SendBytes(block.data(), block.size());
      if (sent == WriteResult::kFailed) return LineFailed();
      if (sent == WriteResult::kNoPort) return PortClosedUnder(view_);
    }
    if (ended) break;
    platform::ProcessMessages();
    link_.receiveBuffer.Clear();
    progress_ += kHexBlockSize;
    view_.SetProgressText(PercentDone(progress_ * 100 / length));
  }
  view_.SetProgressText(PercentDone(100));
  return std::nullopt;
}

void HexDownload::WaitOnLine(int ms) {
  link_.WaitUntil([this] { return !link_.Receiving(); }, ms);
}

TransferOutcome HexDownload::Report() {
  if (!link_.IsOpen()) return PortClosedUnder(view_);
  report_ = ReadLoaderReport(link_.receiveBuffer.Received());
  // No report, and the line hung up meanwhile: the line failed, the loader did not fall silent.
  if (report_.kind == LoaderReport::Kind::kTooShort && !link_.Receiving()) return LineFailed();
  if (report_.kind == LoaderReport::Kind::kInfo) {
    // The report is shown once "Q" has left the port; one that did not is the line's failure.
    const bool quitSent =
        SendCommand(instrument::kLoaderQuit) == WriteResult::kWritten && DrainOutput(link_);
    // The report is the loader's own text; the title is ours.
    //: The title of the report the instrument's firmware loader gives at the end of a download.
    dialogs_.Message({report_.text, platform::Sentence(
                                        tr(QT_TRANSLATE_NOOP("downloader::HexDownload", "INFO")))});
    view_.ExitProgram();
    return quitSent ? TransferOutcome::kDone : TransferOutcome::kLineFailed;
  }
  const bool error = report_.kind == LoaderReport::Kind::kError;
  dialogs_.Message({error ? LoaderErrorMessage(report_.text) : platform::Sentence(tr(kNoReport)),
                    MessageText(kErrorTitle)});
  view_.EndTransfer();
  return error ? TransferOutcome::kInstrumentError : TransferOutcome::kNoContact;
}

}  // namespace downloader
