/*
 * Turns raw bytes into readable text, either escaped by ByteText or as spaced pairs from ByteHex.
 */
#include "instrument/ByteText.h"

namespace instrument {
namespace {

constexpr char kLower[] = "0123456789abcdef";
constexpr char kUpper[] = "0123456789ABCDEF";

}  // namespace

std::string ByteText(std::string_view bytes, const ByteTextStyle& style) {
  const char* digits = style.upperHex ? kUpper : kLower;
  std::string text;
  text.reserve(bytes.size());
  for (const char c : bytes) {
    // Where char is signed, a byte such as 0xE9 would be negative and index outside the digit
    // table; unsigned, it gives 14 and 9, hence \xe9.
    const auto b = static_cast<unsigned char>(c);
    if (c == '\\') {
      text += "\\\\";
    } else if (c == '\r') {
      text += "\\r";
    } else if (c == '\n') {
      text += "\\n";
    } else if (c == '\t' && style.tabAsEscape) {
      text += "\\t";
    } else if (style.quote != 0 && c == style.quote) {
      // The quote is tested before the printable range, which contains it and would let it through
      // without a backslash.
      text += '\\';
      text += c;
    } else if (b >= 0x20 && b < 0x7f) {
      text += c;
    } else {
      text += "\\x";
      text += digits[b >> 4];
      text += digits[b & 15];
    }
  }
  return text;
}

std::string ByteHex(std::string_view bytes) {
  std::string hex;
  hex.reserve(bytes.size() * 3);
  for (const char c : bytes) {
    if (!hex.empty()) hex += ' ';
    const auto b = static_cast<unsigned char>(c);
    hex += kLower[b >> 4];
    hex += kLower[b & 15];
  }
  return hex;
}

}  // namespace instrument
