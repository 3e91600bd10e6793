#include "IspImage.h"

#include <cstdio>

namespace isptest {

std::string Image(size_t size) {
  std::string image;
  for (size_t i = 0; i < size; ++i)
    image.push_back(static_cast<char>((i * 7 + i / 251) & 0xFF));
  return image;
}

std::string IntelHex(const std::string& image) {
  std::string text;
  char field[8];
  for (size_t at = 0; at < image.size(); at += 16) {
    const std::string data = image.substr(at, 16);
    const unsigned bytes[] = {static_cast<unsigned>(data.size()),
                              static_cast<unsigned>((at >> 8) & 0xFF),
                              static_cast<unsigned>(at & 0xFF), 0};
    unsigned sum = 0;
    text += ':';
    for (const unsigned b : bytes) {
      std::snprintf(field, sizeof field, "%02X", b);
      text += field;
      sum += b;
    }
    for (const char c : data) {
      std::snprintf(field, sizeof field, "%02X", static_cast<unsigned char>(c));
      text += field;
      sum += static_cast<unsigned char>(c);
    }
    std::snprintf(field, sizeof field, "%02X\r\n", (0x100 - (sum & 0xFF)) & 0xFF);
    text += field;
  }
  return text + ":00000001FF\r\n";
}

uint32_t VectorSum(const std::string& flash) {
  uint32_t sum = 0;
  for (size_t word = 0; word < 8 && word * 4 + 4 <= flash.size(); ++word)
    for (size_t k = 0; k < 4; ++k)
      sum += static_cast<uint32_t>(static_cast<uint8_t>(flash[word * 4 + k])) << (8 * k);
  return sum;
}

}  // namespace isptest
