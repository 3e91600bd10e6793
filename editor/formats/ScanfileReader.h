#pragma once

// The scanfile.dvb of Kaffeine: sections named by system and table, each a transponder a line,
//   [date]
//   2024-03-01
//   [dvb-s/Astra-1KR-19.2E]
//   S 11494000 H 22000000 2/3
//   S2 11539000 V 22000000 3/4 35 8PSK
// with the frequency in kHz and the symbol rate in symbols per second. Sections of other systems
// ("[dvb-c/...]", "[dvb-t/...]", "[atsc/...]") hold lines of their own.

#include <string>
#include <string_view>

#include "editor/formats/ReadResult.h"
#include "editor/model/ImportEntry.h"

namespace editor {

// Whether a text reads as a scanfile.dvb: its first section, after blank lines and comments, is
// "[date]" or a name with a system before a '/' ("[dvb-s/Astra-19.2E]").
bool IsScanfileText(std::string_view text);

// Every transponder of the "[dvb-s/...]" sections, in file order, with the section's table name
// as its `satellite` and the position that name ends in. Blank lines and comments are left out
// silently, and so is the "[date]" section. A line that does not read is a problem with its
// number and why: a line of another system's section, a line outside any section, a first word
// that is neither S nor S2, a field that is no number, a frequency of 0, a polarisation that is
// not H, V, L or R, and a frequency too low to be kHz (a satellite's in MHz written where kHz
// belong).
ReadResult<ImportEntry> ReadScanfile(std::string_view text);

// The date the "[date]" section gives ("2024-03-01"), or "" when there is none.
std::string ScanfileDate(std::string_view text);

}  // namespace editor
