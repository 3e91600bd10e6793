/*
 * These steps run before a transfer sends its data: lock the view, check the port, ask the user,
 * probe for the prompt. A step that returns an optional gives nothing to mean "go on", or an
 * outcome to mean the transfer is over; by then it has already given the view back, so the caller
 * has only to pass the value on. AskToGoOn and FindInstrument release a lock they do not take, so
 * LockWithPort has to come first.
 */
#include "TransferOpening.h"

#include "downloader/transfers/Messages.h"
#include "downloader/transfers/TransferView.h"
#include "instrument/Protocol.h"
#include "instrument/SerialLink.h"
#include "platform/DialogService.h"

namespace downloader {

std::optional<TransferOutcome> LockWithPort(instrument::SerialLink& link, TransferView& view,
                                            platform::DialogService& dialogs,
                                            const char* noPortText) {
  view.LockForTransfer();
  if (!link.IsOpen()) {
    dialogs.Message({MessageText(noPortText), MessageText(kErrorTitle)});
    view.ReleaseAfterTransfer();
    return TransferOutcome::kNoPort;
  }
  return std::nullopt;
}

std::optional<TransferOutcome> AskToGoOn(TransferView& view, platform::DialogService& dialogs,
                                         const char* instructions) {
  if (dialogs.Message({MessageText(instructions), "", platform::MsgButtons::OkCancel}) ==
      platform::MsgAnswer::Cancel) {
    view.ReleaseAfterTransfer();
    return TransferOutcome::kCancelled;
  }
  return std::nullopt;
}

std::optional<TransferOutcome> BeginTransfer(instrument::SerialLink& link, TransferView& view,
                                             platform::DialogService& dialogs,
                                             const char* noPortText, const char* instructions) {
  // The question is reached only with the lock taken and the port open, so a missing port ends the
  // transfer before the user is asked anything.
  if (auto ended = LockWithPort(link, view, dialogs, noPortText)) return ended;
  return AskToGoOn(view, dialogs, instructions);
}

ProbeResult ProbeForPrompt(instrument::SerialLink& link, int probes) {
  // Cleared once and not for each probe, so a late answer to an earlier probe still counts. The
  // wait below does not watch for the prompt: even a quick answer is seen only when the 100 ms are
  // over, and 10 unanswered probes take about a second.
  link.receiveBuffer.Clear();
  for (int probe = 0; probe < probes; ++probe) {
    const platform::WriteResult sent = link.SendBytes(instrument::kProbe, 1);
    if (sent == platform::WriteResult::kNoPort) return ProbeResult::kNoPort;
    if (sent == platform::WriteResult::kFailed) return ProbeResult::kLineFailed;
    // A line that hangs up ends the receive, and the wait with it: it answers nothing more.
    link.WaitUntil([&link] { return !link.Receiving(); }, 100);
    // The order of these checks decides the result: a closed port outranks a prompt, while a
    // prompt that came just before the line hung up still counts as found.
    if (!link.IsOpen()) return ProbeResult::kNoPort;
    if (link.receiveBuffer.LastByteIs(instrument::kPrompt)) return ProbeResult::kFound;
    if (!link.Receiving()) return ProbeResult::kLineFailed;
  }
  return ProbeResult::kNoAnswer;
}

std::optional<TransferOutcome> FindInstrument(instrument::SerialLink& link, TransferView& view,
                                              platform::DialogService& dialogs, int probes) {
  view.SetStatusText(MessageText(kSearchingText));
  const ProbeResult found = ProbeForPrompt(link, probes);
  if (found == ProbeResult::kNoPort) return PortClosedUnder(view);
  if (found != ProbeResult::kFound) {
    dialogs.Message({MessageText(kNoContact), MessageText(kErrorTitle)});
    view.ReleaseAfterTransfer();
    // Both failures show the same box; only the outcome tells them apart.
    return found == ProbeResult::kLineFailed ? TransferOutcome::kLineFailed
                                             : TransferOutcome::kNoContact;
  }
  view.SetStatusText(MessageText(kFoundText));
  return std::nullopt;
}

TransferOutcome PortClosedUnder(TransferView& view) {
  view.EndTransfer();
  return TransferOutcome::kNoPort;
}

}  // namespace downloader
