#pragma once

#include <QCoreApplication>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "downloader/transfers/InputFile.h"
#include "downloader/transfers/ToolOutput.h"
#include "downloader/transfers/TransferOutcome.h"
#include "platform/Process.h"

namespace instrument {
class SerialLink;
}

namespace platform {
class DialogService;
}

namespace downloader {

class TransferView;

// "Send T/T2 Firmware": the T/T2 module's firmware, through the external ISP tool. The image
// ("t-t2.cod" in the working folder unless another file is given; where it is not there, the person
// chooses one, where they can be asked) must be a regular file, not empty. Once the instrument
// answers, "Sx\r" hands the line to the module's ISP bootloader; the port is given up and the tool
// programs the image through the same device; the port is taken back as soon as the tool has
// ended, the reset word goes out, the user is asked to power-cycle the instrument, and the program
// ends. A tool that fails (it cannot be started, or ends with a status other than 0) is said
// instead, and the window released on the port taken back. What the tool writes is shown as it
// comes (TransferView::ShowToolOutput).
//
// The tool never outlives the download: the abort control ends it while it runs, and so does the
// program's end (EndTool); one still running kToolLimitMs after its start is ended too. A tool
// ended by the abort control leaves the module without working firmware (it wipes the flash
// first), until a new download: the module's loader, which the tool talks to, lives in its ROM.
// The labels and a message say so.
class IspDownload {
  Q_DECLARE_TR_FUNCTIONS(downloader::IspDownload)

 public:
  static constexpr int kSearchProbes = 20;  // 100 ms apart
  static constexpr const char* kImageFile = "t-t2.cod";
  // The largest image taken: far beyond the module's flash.
  static constexpr size_t kMaxImageSize = 16 * 1024 * 1024;
  // The tool's command line: the image file, then the device the selected COM name stands for.
  static constexpr const char* kToolCommandFormat = "LPC21ISP -verify -wipe %s %s 38400 12000\r";
  static constexpr const char* kToolName = "LPC21ISP";
  static constexpr const char* kRestartText =
      QT_TRANSLATE_NOOP("downloader::IspDownload",
                        "Please remove power from instrument, wait a few seconds\r\nand then "
                        "insert it again to restart.");
  //: The button that stops the ISP tool's run.
  static constexpr const char* kAbortCaption =
      QT_TRANSLATE_NOOP("downloader::IspDownload", "Abort");
  // The status line and the message once the abort control has ended the tool.
  //: The status line once the ISP tool's run was stopped with "Abort".
  static constexpr const char* kStoppedText =
      QT_TRANSLATE_NOOP("downloader::IspDownload", "Download stopped.");
  //: The message once the ISP tool's run was stopped with "Abort": the tool wipes the T/T2
  //: module's flash before it writes, and the module's loader (in its ROM) takes a new download.
  static constexpr const char* kStoppedMessage =
      QT_TRANSLATE_NOOP("downloader::IspDownload",
                        "Download stopped.\r\n\r\nThe instrument's T/T2 module is left without "
                        "working firmware until the download is repeated.\r\nIts loader lives in "
                        "ROM and is not touched: a new download brings the firmware back.");
  //: The title of the message that the T/T2 download was stopped.
  static constexpr const char* kInfoTitle = QT_TRANSLATE_NOOP("downloader::IspDownload", "Info");
  static constexpr int kCommandWaitMs = 500;  // after "Sx\r", before the port is given up
  static constexpr int kReleasePauses = 4;    // pauses of kPauseMs after that
  static constexpr int kPauseMs = 1000;       // also the time between reopen attempts
  // Where the system cannot wake the program at the tool's end, how often it looks.
  static constexpr int kToolLookMs = 100;
  static constexpr int kBeforeResetWordMs = 2000;

  // How long the port may stay away.
  struct Limits {
    // From the tool's start: the tool programs and verifies the module's whole flash in a few
    // minutes, and gives up by itself well within this when the module does not answer.
    int toolMs = 15 * 60 * 1000;
    // From the moment the tool is seen ended: the port comes back at once unless its device is
    // gone or another program took it.
    int portBackMs = 60 * 1000;
  };

  // `portName` is the COM name (or device) the port was opened by; the tool gets its device.
  // `imageFile` is the image the tool programs; the tool's command line names it as it stands.
  // `chooseImage` chooses the image when `imageFile` is not there; none: it is refused.
  // `dialogs` shows the download's messages and questions.
  IspDownload(instrument::SerialLink& link, TransferView& view, platform::DialogService& dialogs,
              std::string portName, std::string imageFile = kImageFile, FileChoice chooseImage = {})
      : link_(link),
        view_(view),
        dialogs_(dialogs),
        portName_(std::move(portName)),
        imageFile_(std::move(imageFile)),
        chooseImage_(std::move(chooseImage)) {}
  // Ends a tool still running, without a word to the view (which may be gone by then).
  ~IspDownload();
  IspDownload(const IspDownload&) = delete;
  IspDownload& operator=(const IspDownload&) = delete;
  void SetLimits(const Limits& limits) { limits_ = limits; }

  // Says why it stopped, when it does before the end: no port, no image, no contact, the tool
  // failed or kept the port, the port not to be had back. After the tool's run the reset word
  // then goes out on the port, where it is back, and the window is released. A run the abort
  // control ended leaves "CANCELLED" and "Download stopped." on the labels, and a message says
  // what that leaves the module with (kStoppedMessage).
  TransferOutcome Run();
  // Gives the port to the tool and takes it back. When it ran to the end, which ends the program:
  // kDone (kLineFailed when the reset word did not leave the port). Otherwise it stopped, having
  // shown nothing, Problem() saying why, with the port taken back where it can be: kNoPort (no
  // port open), kLineFailed ("Sx" not taken by the line, or the port not to be had back within
  // the limit), kToolFailed (the tool cannot be started), kInstrumentError (the tool ended with a
  // status other than 0), kNoContact (the tool ran past its limit and was ended) or kCancelled
  // (the abort control ended the tool).
  TransferOutcome RunIspDownload();
  bool RanToEnd() const { return ranToEnd_; }
  // How the tool ended (its exit status, or the negated signal).
  int ToolStatus() const { return toolStatus_; }
  // Why the download stopped, as it is shown.
  const std::string& Problem() const { return problem_; }
  // The image: as given, or the one chosen instead once it was found fit to send.
  const std::string& ImageFile() const { return imageFile_; }

  // The abort control: ends the tool while it runs; the download then takes the port back and
  // ends.
  void Abort();
  // Ends the tool if it runs; for the program's end in the middle of the download. What it wrote
  // is shown first.
  void EndTool();
  // Whether the tool runs now.
  bool ToolRunning() { return tool_.IsRunning(); }

  // The tool's command line for a COM name and an image file.
  static std::string ToolCommandLine(const std::string& comName,
                                     const std::string& imageFile = kImageFile);

 private:
  // The image to send: chosen when it is not there, then checked; ImageFile() once it is fit. The
  // outcome when the transfer ends there (after its message, the lock released).
  std::optional<TransferOutcome> ChooseImage();
  // Waits until the tool has let go of the port and takes it back, within the limits. The tool's
  // end is seen when it happens, and the port opened at once.
  void TakeBackFromTool();
  // Opens the port again after the tool's run went wrong, receiving as before; false when it
  // cannot be had.
  bool TakePortBack();
  // Tells the line trace how the tool ended (`how` before its status), once per run.
  void TraceToolEnd(const std::string& how);

  instrument::SerialLink& link_;
  TransferView& view_;
  platform::DialogService& dialogs_;
  std::string portName_;
  std::string imageFile_;
  FileChoice chooseImage_;
  Limits limits_;
  platform::Process tool_;
  std::unique_ptr<ToolOutputRelay> toolOutput_;  // while the tool's output is read
  bool aborted_ = false;
  bool ranToEnd_ = false;
  int toolStatus_ = 0;
  bool toolEndTraced_ = false;
  std::string problem_;
};

}  // namespace downloader
