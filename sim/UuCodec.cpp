#include "UuCodec.h"

#include <cstdint>

namespace sim {
namespace {

char Encode(uint32_t sixBits) {
  return sixBits == 0 ? '`' : static_cast<char>(0x20 + sixBits);
}

bool Decode(char c, uint32_t& sixBits) {
  if (c < 0x20 || c > 0x60) return false;
  sixBits = static_cast<uint32_t>(c - 0x20) & 0x3F;
  return true;
}

}  // namespace

std::string UuEncodeLine(std::string_view bytes) {
  if (bytes.size() > kUuLineBytes) bytes = bytes.substr(0, kUuLineBytes);
  std::string line(1, static_cast<char>(0x20 + bytes.size()));
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t group = 0;
    for (size_t k = 0; k < 3; ++k) {
      const uint8_t byte = i + k < bytes.size() ? static_cast<uint8_t>(bytes[i + k]) : 0;
      group = (group << 8) | byte;
    }
    for (int shift = 18; shift >= 0; shift -= 6)
      line += Encode((group >> shift) & 0x3F);
  }
  return line;
}

bool UuDecodeLine(std::string_view line, std::string& bytes) {
  bytes.clear();
  uint32_t count = 0;
  if (line.empty() || !Decode(line[0], count) || count == 0 || count > kUuLineBytes) return false;
  const size_t groups = (count + 2) / 3;
  if (line.size() != 1 + 4 * groups) return false;
  for (size_t g = 0; g < groups; ++g) {
    uint32_t group = 0;
    for (size_t k = 0; k < 4; ++k) {
      uint32_t sixBits = 0;
      if (!Decode(line[1 + 4 * g + k], sixBits)) return false;
      group = (group << 6) | sixBits;
    }
    for (int shift = 16; shift >= 0; shift -= 8)
      if (bytes.size() < count) bytes.push_back(static_cast<char>((group >> shift) & 0xFF));
  }
  return true;
}

}  // namespace sim
