#pragma once

namespace downloader {

class SerialLink;
class TransferView;

// The opening of every firmware transfer: the lock taken, then a port must be open (else the box
// `noPortText`, titled "ERROR") and the user must answer OK to `instructions`. False, with the
// lock released again, when the transfer ends there.
bool BeginTransfer(SerialLink& link, TransferView& view, const char* noPortText,
                   const char* instructions);

// The search of the DVB and T/T2 downloads: "Searching...", then a ">" from the instrument within
// `probes` probes gives "Found Instrument.", no answer the no-contact box and the lock released.
// False when the transfer ends there.
bool FindInstrument(SerialLink& link, TransferView& view, int probes);

}  // namespace downloader
