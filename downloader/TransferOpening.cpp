#include "TransferOpening.h"

#include "downloader/Messages.h"
#include "downloader/SerialLink.h"
#include "downloader/TransferView.h"
#include "platform/DialogService.h"

namespace downloader {

bool BeginTransfer(SerialLink& link, TransferView& view, const char* noPortText,
                   const char* instructions) {
  view.LockForTransfer();
  if (!link.port.IsOpen()) {
    platform::MessageBox(noPortText, kErrorTitle);
    view.ReleaseAfterTransfer();
    return false;
  }
  if (platform::MessageBox(instructions, "", platform::MsgButtons::OkCancel) ==
      platform::MsgAnswer::Cancel) {
    view.ReleaseAfterTransfer();
    return false;
  }
  return true;
}

bool FindInstrument(SerialLink& link, TransferView& view, int probes) {
  view.SetStatusText("Searching...");
  if (!link.ProbeForPrompt(probes)) {
    platform::MessageBox(kNoContact, kErrorTitle);
    view.ReleaseAfterTransfer();
    return false;
  }
  view.SetStatusText("Found Instrument.");
  return true;
}

}  // namespace downloader
