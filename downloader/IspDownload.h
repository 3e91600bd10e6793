#pragma once

namespace downloader {

class TForm1;

// "Send T/T2 Firmware": the T/T2 module's firmware, through the external ISP tool.
class IspDownload {
 public:
  explicit IspDownload(TForm1& form) : form_(form) {}
  void Run();

 private:
  TForm1& form_;
};

}  // namespace downloader
