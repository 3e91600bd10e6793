#pragma once

// The list's text is Latin-1: one byte, one character. Files that other programs read and write
// (CSV for spreadsheets) are UTF-8. These two convert between them.

#include <string>
#include <string_view>

namespace editor {

// Each byte of `latin1` as the UTF-8 of its character: 0x00 to 0x7F as they are, 0x80 to 0xFF
// as two bytes (0xE9 "é" as C3 A9).
std::string Utf8FromLatin1(std::string_view latin1);

// The Latin-1 text of `utf8`. False, with `problem` saying why for people, when `utf8` is not
// UTF-8 (a byte that starts no character, a character cut short, an overlong form, a surrogate,
// a character beyond U+10FFFF) or holds a character beyond U+00FF, which Latin-1 cannot hold.
bool Latin1FromUtf8(std::string_view utf8, std::string& latin1, std::string& problem);

// A name as a DVB file gives it (UTF-8: dvbv5-scan writes the service names so) in Latin-1, never
// refused: each character from U+0001 to U+00FF as its byte; '?' for a zero byte (which the list
// cannot hold), for a character beyond U+00FF and for each byte that is no part of a well-formed
// UTF-8 character.
std::string ImportedName(std::string_view utf8);

}  // namespace editor
