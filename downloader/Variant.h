#pragma once

namespace downloader {

class SerialLink;
class TransferView;

// The two downloaders built from these sources: `fwsend` with every transfer, `fwbasic` without
// the channel tables transfer (and with a layout of its own).
enum class Variant { Full, Basic };

// A transfer that only one program contains (fwsend's channel tables transfer): the caption of
// its button and what the button runs. The program's main hands it to the window, so a program
// without it does not contain it at all.
struct ExtraTransfer {
  const char* caption;
  void (*run)(SerialLink& link, TransferView& view);
};

}  // namespace downloader
