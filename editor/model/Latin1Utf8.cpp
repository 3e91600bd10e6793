#include "editor/model/Latin1Utf8.h"

#include <cstdio>

namespace editor {
namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The character that starts at utf8[at] and its length in bytes, as the UTF-8 definition allows
// it (the well-formed byte sequences of the Unicode standard); 0 for the length when the bytes
// there are no character.
size_t DecodeCharacter(std::string_view utf8, size_t at, unsigned long& character) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(utf8[at + i]); };
  const unsigned char first = byte(0);
  if (first < 0x80) {
    character = first;
    return 1;
  }
  size_t length = 0;
  unsigned char secondLow = 0x80, secondHigh = 0xBF;  // what the byte after the first may be
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
    character = first & 0x1Fu;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    character = first & 0x0Fu;
    if (first == 0xE0) secondLow = 0xA0;   // no overlong form
    if (first == 0xED) secondHigh = 0x9F;  // no surrogate
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    character = first & 0x07u;
    if (first == 0xF0) secondLow = 0x90;   // no overlong form
    if (first == 0xF4) secondHigh = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return 0;  // a continuation byte, C0 or C1 (overlong), F5 and above
  }
  if (utf8.size() - at < length) return 0;
  if (byte(1) < secondLow || byte(1) > secondHigh) return 0;
  for (size_t i = 1; i < length; ++i) {
    if (!IsContinuation(byte(i))) return 0;
    character = (character << 6) | (byte(i) & 0x3Fu);
  }
  return length;
}

}  // namespace

std::string Utf8FromLatin1(std::string_view latin1) {
  std::string utf8;
  utf8.reserve(latin1.size());
  for (char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

bool Latin1FromUtf8(std::string_view utf8, std::string& latin1, std::string& problem) {
  latin1.clear();
  problem.clear();
  for (size_t at = 0; at < utf8.size();) {
    unsigned long character = 0;
    const size_t length = DecodeCharacter(utf8, at, character);
    if (length == 0) {
      problem = "not UTF-8";
      return false;
    }
    if (character > 0xFF) {
      char code[24];
      std::snprintf(code, sizeof code, "U+%04lX", character);
      problem = std::string("a character Latin-1 cannot hold (") + code + ")";
      return false;
    }
    latin1 += static_cast<char>(character);
    at += length;
  }
  return true;
}

std::string ImportedName(std::string_view utf8) {
  std::string latin1;
  latin1.reserve(utf8.size());
  for (size_t at = 0; at < utf8.size();) {
    unsigned long character = 0;
    const size_t length = DecodeCharacter(utf8, at, character);
    if (length == 0) {
      latin1 += '?';  // this byte alone; the next one may start a character
      ++at;
      continue;
    }
    latin1 += character != 0 && character <= 0xFF ? static_cast<char>(character) : '?';
    at += length;
  }
  return latin1;
}

}  // namespace editor
