#pragma once

#include <string>
#include <utility>

#include "downloader/TransferOutcome.h"
#include "platform/Process.h"

namespace instrument {
class SerialLink;
}

namespace downloader {

class TransferView;

// "Send T/T2 Firmware": the T/T2 module's firmware, through the external ISP tool. Once the
// instrument answers, "Sx\r" hands the line to the module's ISP bootloader; the port is given up
// and the tool programs the image ("t-t2.cod" in the working folder unless another file is given)
// through the same device; the port is taken back when the tool has ended, the reset word goes
// out, the user is asked to power-cycle the instrument, and the program ends.
//
// The tool never outlives the download: a tool that has not given the port back within the
// take-back limit is ended, and so is one still running when the program ends (EndTool).
class IspDownload {
 public:
  static constexpr int kSearchProbes = 20;  // 100 ms apart
  static constexpr const char* kImageFile = "t-t2.cod";
  // The largest image taken: far beyond the module's flash.
  static constexpr size_t kMaxImageSize = 16 * 1024 * 1024;
  // The tool's command line: the image file, then the device the selected COM name stands for.
  static constexpr const char* kToolCommandFormat = "LPC21ISP -verify -wipe %s %s 38400 12000\r";
  static constexpr const char* kRestartText =
      "Please remove power from instrument, wait a few seconds\r\nand then insert it again to "
      "restart.";
  static constexpr int kCommandWaitMs = 500;  // after "Sx\r", before the port is given up
  static constexpr int kReleasePauses = 4;    // pauses of kPauseMs after that
  static constexpr int kPauseMs = 1000;       // also the time between reopen attempts
  static constexpr int kToolWaitMs = 10000;   // after the tool's start, before the attempts
  static constexpr int kBeforeResetWordMs = 2000;
  // From the tool's start to the port taken back, at most: the tool programs and verifies the
  // module's whole flash in a few minutes.
  static constexpr int kTakeBackLimitMs = 15 * 60 * 1000;

  // `portName` is the COM name (or device) the port was opened by; the tool gets its device.
  // `imageFile` is the image the tool programs; the tool's command line names it as it stands.
  IspDownload(instrument::SerialLink& link, TransferView& view, std::string portName,
              std::string imageFile = kImageFile)
      : link_(link),
        view_(view),
        portName_(std::move(portName)),
        imageFile_(std::move(imageFile)) {}
  // Shows why it stopped, when it does: no port, no contact, an image that cannot be sent, a tool
  // that cannot be started or does not give the port back. The reset word then goes out on the
  // port (taken back from the tool where it had it) and the window is released.
  TransferOutcome Run();
  // Gives the port to the tool and takes it back. When it ran to the end, which ends the program:
  // kDone, or kInstrumentError when the tool ended with a status other than 0. Otherwise it
  // stopped, having shown nothing, with the port open again where it can be: kNoPort (no port
  // open), kBadFile (no image to send), kLineFailed ("Sx" not taken by the line, or the port not
  // to be had back), kToolFailed (the tool cannot be started; ToolError() says why) or
  // kNoContact (the tool kept the port past the take-back limit and was ended).
  TransferOutcome RunIspDownload();
  bool RanToEnd() const { return ranToEnd_; }
  // Why the tool could not be started, and how it ended (its exit status, or the negated signal).
  const std::string& ToolError() const { return tool_.LastError(); }
  int ToolStatus() const { return toolStatus_; }
  // Why the download stopped before the tool's run (the image) or after it (the port), as shown.
  const std::string& Problem() const { return problem_; }

  void SetTakeBackLimitMs(int ms) { takeBackLimitMs_ = ms; }
  // Ends the tool if it runs; for the program's end in the middle of the download.
  void EndTool();

  // The tool's command line for a COM name and an image file.
  static std::string ToolCommandLine(const std::string& comName,
                                     const std::string& imageFile = kImageFile);

 private:
  // Opens the port again after the tool's run went wrong, receiving as before; false when it
  // cannot be had.
  bool TakePortBack();

  instrument::SerialLink& link_;
  TransferView& view_;
  std::string portName_;
  std::string imageFile_;
  platform::Process tool_;
  int takeBackLimitMs_ = kTakeBackLimitMs;
  bool ranToEnd_ = false;
  int toolStatus_ = 0;
  std::string problem_;
};

}  // namespace downloader
