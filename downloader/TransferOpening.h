#pragma once

#include <optional>

#include "downloader/TransferOutcome.h"

namespace downloader {

class SerialLink;
class TransferView;

// The opening of every firmware transfer: the lock taken, then a port must be open (else the box
// `noPortText`, titled "ERROR") and the user must answer OK to `instructions`. When the transfer
// ends there, the lock is released again and the outcome says why; nothing while it goes on.
std::optional<TransferOutcome> BeginTransfer(SerialLink& link, TransferView& view,
                                             const char* noPortText, const char* instructions);

// The search of the DVB and T/T2 downloads: "Searching...", then a ">" from the instrument within
// `probes` probes gives "Found Instrument.", no answer (or a probe the line does not take) the
// no-contact box and the lock released. The outcome when the transfer ends there.
std::optional<TransferOutcome> FindInstrument(SerialLink& link, TransferView& view, int probes);

}  // namespace downloader
