#pragma once

#include <string>
#include <utility>

#include "platform/Process.h"

namespace downloader {

class SerialLink;
class TransferView;

// "Send T/T2 Firmware": the T/T2 module's firmware, through the external ISP tool. Once the
// instrument answers, "Sx\r" hands the line to the module's ISP bootloader; the port is given up
// and the tool programs "t-t2.cod" through the same device; the port is taken back when the tool
// has ended, the reset word goes out, the user is asked to power-cycle the instrument, and the
// program ends.
class IspDownload {
 public:
  static constexpr int kSearchProbes = 20;  // 100 ms apart
  static constexpr const char* kImageFile = "t-t2.cod";
  // The tool's command line; the port word is the device the selected COM name stands for.
  static constexpr const char* kToolCommandFormat =
      "LPC21ISP -verify -wipe t-t2.cod %s 38400 12000\r";
  static constexpr const char* kRestartText =
      "Please remove power from instrument, wait a few seconds\r\nand then insert it again to "
      "restart.";
  static constexpr int kCommandWaitMs = 500;  // after "Sx\r", before the port is given up
  static constexpr int kReleasePauses = 4;    // pauses of kPauseMs after that
  static constexpr int kPauseMs = 1000;       // also the time between reopen attempts
  static constexpr int kToolWaitMs = 10000;   // after the tool's start, before the attempts
  static constexpr int kBeforeResetWordMs = 2000;

  // `portName` is the COM name (or device) the port was opened by; the tool gets its device.
  IspDownload(SerialLink& link, TransferView& view, std::string portName)
      : link_(link), view_(view), portName_(std::move(portName)) {}
  void Run();
  // Gives the port to the tool and takes it back. True when it ran to the end, which ends the
  // program; false when it could not run (no port open, no "t-t2.cod", a tool that cannot be
  // started), having shown nothing.
  bool RunIspDownload();

  // The tool's command line for a COM name.
  static std::string ToolCommandLine(const std::string& comName);

 private:
  SerialLink& link_;
  TransferView& view_;
  std::string portName_;
  platform::Process tool_;
};

}  // namespace downloader
