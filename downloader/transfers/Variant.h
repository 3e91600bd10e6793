#pragma once

#include <string>

#include "downloader/transfers/InputFile.h"
#include "downloader/transfers/TransferOutcome.h"

namespace instrument {
class SerialLink;
}

namespace platform {
class DialogService;
}

namespace downloader {

class TransferView;

// The two downloaders built from these sources: `fwsend` with every transfer, `fwbasic` without
// the channel tables transfer (and with a layout of its own).
enum class Variant { Full, Basic };

// The program each variant is.
constexpr const char* ProgramName(Variant variant) {
  return variant == Variant::Basic ? "fwbasic" : "fwsend";
}

// A transfer that only one program contains (fwsend's channel tables transfer): the caption of
// its button, the file it sends unless told otherwise, and what runs it with a file, its messages
// going through `dialogs`. Where the file is not there, `choose` (the window's file dialog; none
// on the command line) chooses another, and `file` becomes the one chosen. The program's main
// hands it to the window or the command line, so a program without it does not contain it at all.
struct ExtraTransfer {
  const char* caption;
  const char* defaultFile;
  TransferOutcome (*run)(instrument::SerialLink& link, TransferView& view,
                         platform::DialogService& dialogs, std::string& file,
                         const FileChoice& choose);
};

}  // namespace downloader
