#include "TransferOpening.h"

#include "downloader/Messages.h"
#include "downloader/SerialLink.h"
#include "downloader/TransferView.h"
#include "platform/DialogService.h"

namespace downloader {

std::optional<TransferOutcome> BeginTransfer(SerialLink& link, TransferView& view,
                                             const char* noPortText, const char* instructions) {
  view.LockForTransfer();
  if (!link.port.IsOpen()) {
    platform::MessageBox(noPortText, kErrorTitle);
    view.ReleaseAfterTransfer();
    return TransferOutcome::kNoPort;
  }
  if (platform::MessageBox(instructions, "", platform::MsgButtons::OkCancel) ==
      platform::MsgAnswer::Cancel) {
    view.ReleaseAfterTransfer();
    return TransferOutcome::kCancelled;
  }
  return std::nullopt;
}

std::optional<TransferOutcome> FindInstrument(SerialLink& link, TransferView& view, int probes) {
  view.SetStatusText("Searching...");
  const SerialLink::ProbeResult found = link.ProbeForPrompt(probes);
  if (found != SerialLink::ProbeResult::kFound) {
    platform::MessageBox(kNoContact, kErrorTitle);
    view.ReleaseAfterTransfer();
    return found == SerialLink::ProbeResult::kLineFailed ? TransferOutcome::kLineFailed
                                                         : TransferOutcome::kNoContact;
  }
  view.SetStatusText("Found Instrument.");
  return std::nullopt;
}

}  // namespace downloader
