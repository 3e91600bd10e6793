#pragma once

// The DVBv5 format of the Linux DVB tools: the installed scan tables of dtv-scan-tables and the
// channel lists dvbv5-scan writes, read with libdvbv5.

#include <string_view>

#include "editor/formats/ReadResult.h"
#include "editor/model/ImportEntry.h"

namespace editor {

// Only DVB-S and DVB-S2 entries become entries; the others are problems that name their delivery
// system. The section name is the service's name only for an entry with a SERVICE_ID (a scanned
// channel); a table's "[CHANNEL]" or provider name is not. The entries carry the lines of their
// sections. libdvbv5 keeps a SERVICE_ID in 16 bits (70000 would be 4464) and a FREQUENCY in 32
// (-5 would be 4294967291): the values as the text writes them are read as well, and an entry with
// one that is no number, a SERVICE_ID that is not 0 to 65535 or a FREQUENCY beyond 32 bits is a
// problem with its line and why; so is one whose name holds a control character or is longer than
// 255 bytes. A text libdvbv5 cannot read at all gives its `failure`.
ReadResult<ImportEntry> ReadDvbv5(std::string_view text);

}  // namespace editor
