#pragma once

#include <string>
#include <vector>

namespace hextest {

// One Intel HEX record: colon, length, address, type, data and checksum in upper-case hex,
// without a line end.
std::string Record(int type, int address, const std::string& data);
// Firmware as Intel HEX: one data record of each size in `dataSizes` (at consecutive addresses),
// then the end record; every line ended by LF. A record of d data bytes takes 12 + 2d characters.
std::string Firmware(const std::vector<int>& dataSizes);
// The same text with CR LF line ends.
std::string WithCrLf(const std::string& text);

}  // namespace hextest
