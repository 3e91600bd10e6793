#pragma once

#include <string>
#include <string_view>

namespace editor {

// A name as a DVB file gives it (UTF-8: dvbv5-scan writes the service names so) in the list's
// Latin-1: each character up to U+00FF as its byte, '?' for a character beyond it, and '?' for
// each byte that is no part of a well-formed UTF-8 character (a byte that starts none, a
// character cut short, an overlong form, a surrogate, a character beyond U+10FFFF).
std::string ImportedName(std::string_view utf8);

}  // namespace editor
