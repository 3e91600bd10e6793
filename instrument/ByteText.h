#pragma once

// The bytes of the line as people read them, the one way the line trace, the line monitor and the
// virtual instrument's transcript write them: printable ASCII as it is, a backslash doubled, CR
// and LF as \r and \n, every other byte as \xNN. The two readers differ in a few points, which
// each says.

#include <string>
#include <string_view>

namespace instrument {

struct ByteTextStyle {
  bool tabAsEscape = false;  // a tab as \t (else as \x09)
  char quote = 0;            // this character with a backslash before it (0: none)
  bool upperHex = false;     // \xNN with upper-case digits
};

// The trace's and the monitor's style: \t for a tab, lower-case hex, no quote (fields are
// separated by tabs, so a tab must not stand as itself).
constexpr ByteTextStyle kTraceStyle{true, 0, false};
// The transcript's style: each entry stands in double quotes, so a quote is escaped; upper-case
// hex.
constexpr ByteTextStyle kTranscriptStyle{false, '"', true};

std::string ByteText(std::string_view bytes, const ByteTextStyle& style);

// The bytes in hex, two lower-case digits each, separated by a blank.
std::string ByteHex(std::string_view bytes);

}  // namespace instrument
