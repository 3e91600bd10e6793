#include "editor/ImportedName.h"

namespace editor {
namespace {

constexpr char kUnknown = '?';

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The character that starts at `utf8[at]` and its length in bytes; length 0 when no well-formed
// character starts there.
struct Character {
  char32_t code = 0;
  size_t length = 0;
};

Character Decode(std::string_view utf8, size_t at) {
  const unsigned char lead = static_cast<unsigned char>(utf8[at]);
  if (lead < 0x80) return {lead, 1};
  // The lead byte says the length and holds the top bits of the character.
  size_t length = 0;
  if ((lead & 0xE0) == 0xC0)
    length = 2;
  else if ((lead & 0xF0) == 0xE0)
    length = 3;
  else if ((lead & 0xF8) == 0xF0)
    length = 4;
  else
    return {};  // a continuation byte, or 0xF8 to 0xFF
  static constexpr char32_t kLowest[] = {0, 0, 0x80, 0x800, 0x10000};  // below: overlong
  char32_t code = lead & (0x7Fu >> length);
  if (utf8.size() - at < length) return {};
  for (size_t i = 1; i < length; ++i) {
    const unsigned char byte = static_cast<unsigned char>(utf8[at + i]);
    if (!IsContinuation(byte)) return {};
    code = code << 6 | (byte & 0x3Fu);
  }
  if (code < kLowest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {code, length};
}

}  // namespace

std::string ImportedName(std::string_view utf8) {
  std::string latin1;
  latin1.reserve(utf8.size());
  size_t at = 0;
  while (at < utf8.size()) {
    const Character c = Decode(utf8, at);
    if (c.length == 0) {
      latin1.push_back(kUnknown);  // this byte alone; the next one may start a character
      ++at;
      continue;
    }
    latin1.push_back(c.code <= 0xFF ? static_cast<char>(c.code) : kUnknown);
    at += c.length;
  }
  return latin1;
}

}  // namespace editor
