#include "editor/model/FieldText.h"

#include <cstddef>
#include <cstdio>

#include "platform/Translatable.h"

namespace editor {
namespace {
std::string Hex(char c) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
  return text;
}
}  // namespace

std::string Printable(std::string_view latin1) {
  std::string text;
  for (const char c : latin1) {
    if (IsControlCharacter(c))
      text += "\\x" + Hex(c).substr(2);
    else
      text += c;
  }
  return text;
}

std::string QuotedField(std::string_view latin1) {
  return platform::Filled(QuotedWording(latin1));
}

platform::Wording QuotedWording(std::string_view latin1) {
  const std::string_view shown = latin1.substr(0, kQuotedFieldLength);
  if (shown.size() == latin1.size()) return platform::Wording{"%1", {"'" + Printable(shown) + "'"}};
  const size_t more = latin1.size() - shown.size();
  //: A field that a reason quotes, cut short: %1 its first characters, %n how many more it has.
  return platform::Counted(
      "ReadProblem", TARVISK_TRANSLATABLE_N("ReadProblem", "'%1...' (%n more characters)"),
      "'%1...' (%n more character)", static_cast<int>(more), {Printable(shown)});
}

bool IsControlCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

platform::Wording ControlCharacterWording(std::string_view name) {
  for (const char c : name)
    if (IsControlCharacter(c))
      //: Why a name cannot be taken: %1 is the control character (as 0x13). The sentence follows
      //: what has the name ("name 'Ab' holds the control character 0x13").
      return platform::Marked("ReadProblem",
                              TARVISK_TRANSLATABLE("ReadProblem", "holds the control character %1"),
                              {Hex(c)});
  return {};
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  return text;
}

std::vector<platform::Wording> FirstOf(std::vector<platform::Wording> lines, size_t shown) {
  if (lines.size() <= shown) return lines;
  const int more = static_cast<int>(lines.size() - shown);
  lines.resize(shown);
  //: The end of a list of problems that shows the first ones: %n how many more there are.
  lines.push_back(platform::Counted(
      "ReadProblem", TARVISK_TRANSLATABLE_N("ReadProblem", "and %n more"), "and %n more", more));
  return lines;
}

}  // namespace editor
