#pragma once

// What the readers of outside text say about a field, and what no name may hold.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Wording.h"

namespace editor {

// The most of a field that a reason quotes: a field of 10 MB must not make a message of 10 MB.
constexpr size_t kQuotedFieldLength = 40;

// A field of Latin-1 text as a reason quotes it: in single quotes, at most its first 40 characters
// and then how many more there are ("'abc'", "'aaaa...' (9960 more characters)"). A control
// character is written as \xNN, so that the message shows it and carries none.
std::string QuotedField(std::string_view latin1);
// The same as a wording (marked in "ReadProblem"), which a window shows translated.
platform::Wording QuotedWording(std::string_view latin1);

// The text with each control character written as \xNN, for a message that names it.
std::string Printable(std::string_view latin1);

// The control characters: 0x00 to 0x1F and 0x7F. The line to the meter runs XON/XOFF (0x11,
// 0x13), and the others break its lines or its replies: no name from a text source may hold one.
bool IsControlCharacter(char c);

// Why a name cannot be taken ("holds the control character 0x13", marked in "ReadProblem"), or
// an empty wording when it can.
platform::Wording ControlCharacterWording(std::string_view name);

// The text without the blanks at its end, as a name filled with blanks to its field (a channel
// list file's) is compared with one typed.
std::string_view WithoutTrailingBlanks(std::string_view text);

// The lines of a report as a message shows them: at most the first `shown` (20: a message box of
// them fits on the screen), then how many more there are ("and 12 more").
constexpr size_t kLinesShown = 20;
std::vector<platform::Wording> FirstOf(std::vector<platform::Wording> lines,
                                       size_t shown = kLinesShown);

}  // namespace editor
