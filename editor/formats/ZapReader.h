#pragma once

// The ZAP channels.conf of szap (and of dvbv5-scan -O zap): one satellite channel a line,
//   name:frequency MHz:h|v|l|r:satellite:symbol rate in kSym/s:vpid:apid:service id

#include <cstddef>
#include <string_view>

#include "editor/formats/ReadResult.h"
#include "editor/model/ImportEntry.h"

namespace editor {

constexpr size_t kZapFieldCount = 8;    // szap: a satellite line
constexpr size_t kTzapFieldCount = 13;  // tzap: a terrestrial line

// Every line's entry, in file order; blank lines and lines starting with '#' are left out
// silently. A line that does not read is a problem with its number and the reason: tzap's and
// czap's lines (terrestrial, cable), a field that is no number, a frequency of 0, a service ID
// above 65535, a name holding a control character or longer than the 255 bytes a DVB service name
// has at most.
ReadResult<ImportEntry> ReadZap(std::string_view text);

}  // namespace editor
