#pragma once

// Orbital positions as names write them: "Astra-1L-19.2E", "Hot Bird 13E", "Thor 0.8W".

#include <string>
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

// An orbital position as one number: tenths of a degree, east positive, west negative.
constexpr int kLargestPositionTenths = 1800;

// The position a text writes on its own, as a person or the command line writes one: "19.2E",
// "13E", "0.8W", "30w" (degrees 0 to 180, at most one decimal, then E or W). False otherwise.
bool ReadPositionText(std::string_view text, int& tenths);
// The position as the catalogue and the satellite slots write it: "19.2E", "0.8W", "13.0E".
std::string PositionText(int tenths);

// The orbital position a table or section name ends in: the last number with a direction
// ("Astra-1KR-19.2E": 192; "Thor-5-0.8W": -8; "Eutelsat5_5.0W": -50). False when it has none.
bool PositionOfName(std::string_view name, int& tenths);
// The satellite a table name names, its position and the marks before it taken off
// ("Astra-1KR-19.2E": "Astra-1KR"; "AMC9_C-83.0W": "AMC9_C"); the name itself when no position
// ends it.
std::string SatelliteOfName(std::string_view name);

}  // namespace editor
