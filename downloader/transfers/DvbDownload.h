#pragma once

#include <QCoreApplication>
#include <cstddef>
#include <utility>

#include "downloader/transfers/InputFile.h"
#include "downloader/transfers/TransferOutcome.h"

namespace platform {
class DialogService;
enum class WriteResult;
}  // namespace platform

namespace instrument {
class SerialLink;
}

namespace downloader {

class TransferView;

// "Send DVB Firmware": finds the instrument by its prompt, starts the DVB module's loader, sends
// the frame header and the escape-stuffed image in pieces of 1024 bytes, and waits for the module
// to report that it has flashed the image. The image must be a regular file, not empty and not
// larger than kMaxImageSize; one that is not is refused with a message before anything of it goes
// out. While the image goes out the abort control ("Cancel") stops it between two pieces: the
// module flashes only a whole image, so it keeps its firmware; the window is released. Once the
// module flashes there is no way out: a view that could still be asked to stop (the command
// line) gets a warning to give instead (TransferView::SetStopWarning). The program ends after the
// flashing phase, whatever its outcome, and when the line fails (a write fails or stays held, or
// the line hangs up) after the search: the message "Download failed." then says so at once.
class DvbDownload {
  Q_DECLARE_TR_FUNCTIONS(downloader::DvbDownload)

 public:
  static constexpr int kPieceSize = 1024;
  static constexpr int kSearchProbes = 20;
  static constexpr int kPromptTests = 20;
  static constexpr int kFlashTests = 80;
  static constexpr unsigned kSuccessWindow = 30;  // the success text is looked for in these bytes
  // The largest image taken: far beyond a DVB module's flash (and 48 minutes on the line).
  static constexpr size_t kMaxImageSize = 16 * 1024 * 1024;

  // `dialogs` shows the download's messages and questions; `chooseImage` asks for the .bin image.
  DvbDownload(instrument::SerialLink& link, TransferView& view, platform::DialogService& dialogs,
              FileChoice chooseImage)
      : link_(link), view_(view), dialogs_(dialogs), chooseImage_(std::move(chooseImage)) {}
  TransferOutcome Run();

 private:
  // kWritten once the line took the whole header.
  platform::WriteResult SendHeader(unsigned length);
  TransferOutcome FlashWait();
  // The line failed: the failure message, and the program ends.
  TransferOutcome LineFailed();
  // The abort control stopped the image: the status line says so, a message tells what to do
  // next, and the window is released.
  TransferOutcome Cancelled();

  instrument::SerialLink& link_;
  TransferView& view_;
  platform::DialogService& dialogs_;
  FileChoice chooseImage_;
  float progress_ = 0;
};

}  // namespace downloader
