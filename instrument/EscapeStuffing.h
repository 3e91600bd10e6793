#pragma once

// Escape stuffing of binary data on the XON/XOFF line: the bytes 0x11 (XON), 0x13 (XOFF) and
// 0x1B (escape) each travel as three bytes, the escape byte and then the source byte's high and
// low four bits in their own places (0x13 -> 0x1B 0x10 0x03). Neither of those two is ever one
// of the three special values, so the line's flow control never sees a data byte.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace instrument {

constexpr bool NeedsEscape(uint8_t b) {
  return b == 0x11 || b == 0x13 || b == 0x1B;
}

// Appends the stuffed form of `data` to `out`.
void Stuff(const uint8_t* data, size_t size, std::string& out);
std::string Stuff(std::string_view data);

// Undoes the stuffing byte by byte, so a stream can be decoded as it arrives in pieces.
class Unstuffer {
 public:
  // Feeds one byte from the line; true when it completes a source byte, which is then in `out`.
  bool Feed(uint8_t in, uint8_t& out);
  // True while an escape sequence is unfinished.
  bool Pending() const { return state_ != 0; }
  void Reset() { state_ = 0; }

 private:
  int state_ = 0;  // 0: plain, 1: after the escape byte, 2: after the high part
  uint8_t high_ = 0;
};

}  // namespace instrument
