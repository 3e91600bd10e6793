#pragma once

namespace downloader {

class TForm1;

// "Send Tarvisk Firmware": the instrument's own firmware from a .hex file, through its loader.
class HexDownload {
 public:
  explicit HexDownload(TForm1& form) : form_(form) {}
  void Run();

 private:
  TForm1& form_;
};

}  // namespace downloader
