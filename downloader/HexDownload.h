#pragma once

namespace platform {
class FileDialog;
}

namespace downloader {

class SerialLink;
class TransferView;

// "Send Tarvisk Firmware": the instrument's own firmware from a .hex file, through its loader.
// The user switches the instrument off and connects the charger; the probe "F" catches the loader
// while the instrument starts. Once its prompt shows, the file's text goes out in blocks of up to
// 100 characters after "L" and "Y", and the loader's final report decides: an error is shown and
// the window released; any other report is shown and the program ends.
class HexDownload {
 public:
  static constexpr int kPromptTests = 20;       // 100 ms apart
  static constexpr unsigned kSearchAnswer = 5;  // more bytes than this answer the probe

  // `hexDialog` asks for the .hex file.
  HexDownload(SerialLink& link, TransferView& view, platform::FileDialog& hexDialog)
      : link_(link), view_(view), hexDialog_(hexDialog) {}
  void Run();

 private:
  bool SendCommand(char command);
  // Gives the download up before the file went out: "Q", then the lock is released.
  void GiveUp();
  void Report();

  SerialLink& link_;
  TransferView& view_;
  platform::FileDialog& hexDialog_;
  float progress_ = 0;
};

}  // namespace downloader
