#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The uuencoding of the ISP bootloader's data lines: one line carries 1 to 45 bytes as a length
// character (0x20 plus the count) and four characters for every group of three bytes (each six
// bits plus 0x20, where 0x60 stands for zero bits), the last group padded with zero bytes.

namespace sim {

constexpr size_t kUuLineBytes = 45;  // the most bytes one line carries

// The line for up to kUuLineBytes bytes, without its line end.
std::string UuEncodeLine(std::string_view bytes);

// The bytes of one line (without its line end). False for a line that is not uuencoded: a
// character outside 0x20..0x60, a count of 0 or above kUuLineBytes, or a length that does not
// fit the count.
bool UuDecodeLine(std::string_view line, std::string& bytes);

}  // namespace sim
