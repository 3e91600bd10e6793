/*
 * Carries file names between bytes and UTF-16 so that each byte survives the round trip. One
 * direction decodes a UTF-8 sequence at a time and turns a byte that starts no valid one into a
 * lone low surrogate; the other turns such units back into bytes. The two cannot be confused,
 * because the decoder refuses encoded surrogates.
 */
#include "FileNames.h"

namespace platform {

namespace {

constexpr char16_t kFirstEscape = 0xDC80;  // the byte 0x80; 0xFF is 0xDCFF
constexpr char16_t kEscapeBase = 0xDC00;

// The code point of the valid UTF-8 sequence at the start of `bytes` and its length; 0 when the
// sequence is not valid (cut short, overlong, a surrogate, beyond U+10FFFF).
size_t DecodeUtf8(std::string_view bytes, char32_t& point) {
  // Reads the first byte unchecked: the view must not be empty.
  const auto lead = static_cast<unsigned char>(bytes[0]);
  size_t length = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    point = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, least = 0x80, point = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, least = 0x800, point = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, least = 0x10000, point = lead & 0x07;
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xC0) != 0x80) return 0;
    point = (point << 6) | (next & 0x3F);
  }
  // `least` is the smallest point that needs this length, so overlong forms fail: C0 80 decodes to
  // 0, below 0x80.
  if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return length;
}

void AppendUtf8(char32_t point, std::string& out) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

}  // namespace

QString FileNameToQString(std::string_view name) {
  QString text;
  text.reserve(static_cast<qsizetype>(name.size()));
  while (!name.empty()) {
    char32_t point = 0;
    size_t length = DecodeUtf8(name, point);
    if (length == 0) {
      // Only one byte is escaped and decoding resumes at the next: E9 74 gives U+DCE9, then "t".
      // ASCII always decodes, so escapes start at U+DC80.
      text += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(name[0])));
      length = 1;
    } else if (QChar::requiresSurrogates(point)) {
      text += QChar(QChar::highSurrogate(point));
      text += QChar(QChar::lowSurrogate(point));
    } else {
      text += QChar(static_cast<char16_t>(point));
    }
    name.remove_prefix(length);
  }
  return text;
}

std::string FileNameFromQString(const QString& name) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(name.size()));
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t unit = name[i].unicode();
    // A pair is consumed whole, since its low half may look like an escape: U+1F480 is D83D DC80,
    // and DC80 visited alone would become the byte 0x80.
    if (QChar::isHighSurrogate(unit) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
      AppendUtf8(QChar::surrogateToUcs4(unit, name[i + 1].unicode()), bytes);
      ++i;
    } else if (unit >= kFirstEscape && unit <= kEscapeBase + 0xFF) {
      bytes += static_cast<char>(unit - kEscapeBase);
    } else if (QChar::isSurrogate(unit)) {
      AppendUtf8(QChar::ReplacementCharacter, bytes);  // not from a name: no byte to give back
    } else {
      AppendUtf8(unit, bytes);
    }
  }
  return bytes;
}

}  // namespace platform
