#pragma once

// The channels.conf of VDR: one channel a line,
//   name[,short name][;provider]:frequency:parameters:source:symbol rate:vpid:apid:tpid:caid:
//   sid:nid:tid:rid
// with the frequency in MHz, the polarisation a letter among the parameters ("HC34M2S1"), the
// source the orbital position ("S19.2E"), the symbol rate in kSym/s.

#include <cstddef>
#include <string_view>

#include "editor/formats/ReadResult.h"
#include "editor/model/ImportEntry.h"

namespace editor {

constexpr size_t kVdrFieldCount = 13;

// Whether a line reads as a VDR channel: 13 fields, the fourth a source ("S19.2E", "C", "T").
bool IsVdrLine(std::string_view line);

// Every channel's entry, in file order, with its name, service ID and position (from its source;
// the file names no satellite). Blank lines, comments and group lines (":Group") are
// left out silently. A line that does not read is a problem with its number and why: a cable or
// terrestrial channel (source "C", "T", ...), a source whose position does not read, a field that
// is no number, a frequency of 0, a parameter field without H, V, L or R, a service ID above
// 65535, a name holding a control character or longer than 255 bytes. The frequency is taken as
// written (MHz): one written in kHz is outside the meter's bands and is left out when placed.
ReadResult<ImportEntry> ReadVdr(std::string_view text);

}  // namespace editor
