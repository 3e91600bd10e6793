#pragma once

#include <optional>

#include "downloader/transfers/TransferOutcome.h"

namespace instrument {
class SerialLink;
}

namespace platform {
class DialogService;
}

namespace downloader {

class TransferView;

// The opening of every transfer: the lock taken, then a port must be open (else the box
// `noPortText`, titled "ERROR", through `dialogs`). When the transfer ends there, the lock is
// released again and the outcome says why; nothing while it goes on.
std::optional<TransferOutcome> LockWithPort(instrument::SerialLink& link, TransferView& view,
                                            platform::DialogService& dialogs,
                                            const char* noPortText);
// The user must answer OK to `instructions`; Cancel releases the lock.
std::optional<TransferOutcome> AskToGoOn(TransferView& view, platform::DialogService& dialogs,
                                         const char* instructions);
// The opening of every firmware transfer: LockWithPort, then AskToGoOn.
std::optional<TransferOutcome> BeginTransfer(instrument::SerialLink& link, TransferView& view,
                                             platform::DialogService& dialogs,
                                             const char* noPortText, const char* instructions);

// How the search for the instrument's prompt ended.
enum class ProbeResult { kFound, kNoAnswer, kLineFailed, kNoPort };
// The search of the DVB and T/T2 downloads: from an empty buffer, "\r" every 100 ms, at most
// `probes` times, until ">" is the last byte received since the search began. A probe that the
// line does not take, or a line that hangs up, ends the search at once (kLineFailed), and so does
// a port closed meanwhile (kNoPort).
ProbeResult ProbeForPrompt(instrument::SerialLink& link, int probes);

// The search of the DVB and T/T2 downloads: "Searching...", then a ">" from the instrument within
// `probes` probes gives "Found Instrument.", no answer (or a line that failed) the no-contact box
// and the lock released. The outcome when the transfer ends there.
std::optional<TransferOutcome> FindInstrument(instrument::SerialLink& link, TransferView& view,
                                              platform::DialogService& dialogs, int probes);

// The port was closed under a running transfer: only the owner does that, when the instrument
// sends more than the program takes, and it has said so. The transfer ends there without a word of
// its own: both texts emptied, the lock released. kNoPort.
TransferOutcome PortClosedUnder(TransferView& view);

}  // namespace downloader
