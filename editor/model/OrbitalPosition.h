#pragma once

// Orbital positions as names write them: "Astra-1L-19.2E", "Hot Bird 13E", "Thor 0.8W".

#include <string_view>
#include <vector>

namespace editor {

// A number of degrees (in tenths) and, where the name gives it, its direction 'E' or 'W'.
struct OrbitalPosition {
  int tenths = 0;
  char direction = 0;
  bool pointed = false;  // the number had a decimal point
};

// The numbers of a text that may be orbital positions, in the order they stand: digits, perhaps
// a point and digits, then perhaps a blank or a degree sign (Latin-1 0xB0, or its UTF-8) and a
// direction letter that no other letter follows.
std::vector<OrbitalPosition> Positions(std::string_view text);

}  // namespace editor
