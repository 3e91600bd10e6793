#pragma once

#include <QCoreApplication>
#include <optional>
#include <utility>

#include "downloader/transfers/InputFile.h"
#include "downloader/transfers/LoaderExchange.h"
#include "downloader/transfers/TransferOutcome.h"
#include "platform/Pump.h"

namespace platform {
class DialogService;
class TextFileReader;
}  // namespace platform

namespace instrument {
class SerialLink;
}

namespace downloader {

class LoaderProbe;
class TransferView;

// "Send Tarvisk Firmware": the instrument's own firmware from a .hex file, through its loader.
// The user switches the instrument off and connects the charger; the probe "F" catches the loader
// while the instrument starts. Once its prompt shows, the file's text goes out in blocks of up to
// 100 characters after "L" and "Y", and the loader's final report decides: an error is shown and
// the window released; any other report is shown and the program ends. A line that fails (a write
// fails or stays held, or the line hangs up) after the search ends the download there with the
// message of a download that went wrong, and the window is released. The text goes out without a
// way to stop it: the loader programs each block as it comes.
class HexDownload {
  Q_DECLARE_TR_FUNCTIONS(downloader::HexDownload)

 public:
  static constexpr int kPromptTests = 20;  // 100 ms apart

  // `loaderProbe` searches for the loader on `link` (its owner may stop it: "Abort Search...");
  // `dialogs` shows the download's messages and questions; `chooseFile` asks for the .hex file.
  HexDownload(instrument::SerialLink& link, LoaderProbe& loaderProbe, TransferView& view,
              platform::DialogService& dialogs, FileChoice chooseFile)
      : link_(link),
        loaderProbe_(loaderProbe),
        view_(view),
        dialogs_(dialogs),
        chooseFile_(std::move(chooseFile)) {}
  TransferOutcome Run();

  // The loader's final report, once the download has read it.
  const LoaderReport& FinalReport() const { return report_; }

 private:
  platform::WriteResult SendCommand(char command);
  // Gives the download up before the file went out: "Q", then the lock is released.
  void GiveUp();
  // The line failed: the message of a download that went wrong, both texts emptied, the lock
  // released.
  TransferOutcome LineFailed();
  // The phases of Run, each with the outcome when the download ends in it. The search for the
  // loader until its prompt shows ("Found Instrument.").
  std::optional<TransferOutcome> FindLoader();
  // The .hex file chosen and opened; its text must begin with ":".
  std::optional<TransferOutcome> OpenFirmware(platform::TextFileReader& file);
  // A CR: the loader must show its prompt again.
  std::optional<TransferOutcome> ConfirmPrompt();
  // "L", then "Y": the loader takes the text.
  std::optional<TransferOutcome> StartLoading();
  // The file's text in blocks, the progress counted against `length` (the file's size on the disk).
  std::optional<TransferOutcome> SendText(platform::TextFileReader& file, float length);
  // The loader's final report read and shown.
  TransferOutcome Report();
  // Waits `ms`, or less when the line hangs up meanwhile (the receive ends).
  void WaitOnLine(int ms);

  instrument::SerialLink& link_;
  LoaderProbe& loaderProbe_;
  TransferView& view_;
  platform::DialogService& dialogs_;
  FileChoice chooseFile_;
  float progress_ = 0;
  LoaderReport report_;
};

}  // namespace downloader
