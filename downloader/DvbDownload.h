#pragma once

namespace downloader {

class TForm1;
class SerialLink;

// "Send DVB Firmware": finds the instrument by its prompt, starts the DVB module's loader, sends
// the frame header and the escape-stuffed image in pieces of 1024 bytes, and waits for the module
// to report that it has flashed the image. The program ends after the flashing phase, whatever
// its outcome.
class DvbDownload {
 public:
  static constexpr int kPieceSize = 1024;
  static constexpr int kSearchProbes = 20;
  static constexpr int kPromptTests = 20;
  static constexpr int kFlashTests = 80;
  static constexpr unsigned kSuccessWindow = 30;  // the success text is looked for in these bytes

  explicit DvbDownload(TForm1& form);
  void Run();

 private:
  void SendHeader(unsigned length);
  void FlashWait();

  TForm1& form_;
  SerialLink& link_;
  float progress_ = 0;
};

}  // namespace downloader
