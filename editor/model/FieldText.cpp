#include "editor/model/FieldText.h"

#include <cstddef>
#include <cstdio>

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
  const std::string_view shown = latin1.substr(0, kQuotedFieldLength);
  std::string quoted = "'" + Printable(shown);
  if (latin1.size() == shown.size()) return quoted + "'";
  const size_t more = latin1.size() - shown.size();
  return quoted + "...' (" + std::to_string(more) +
         (more == 1 ? " more character)" : " more characters)");
}

bool IsControlCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

std::string ControlCharacterProblem(std::string_view name) {
  for (const char c : name)
    if (IsControlCharacter(c)) return "holds the control character " + Hex(c);
  return {};
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  return text;
}

std::vector<std::string> FirstOf(const std::vector<std::string>& lines, size_t shown) {
  if (lines.size() <= shown) return lines;
  std::vector<std::string> first(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(shown));
  first.push_back("and " + std::to_string(lines.size() - shown) + " more");
  return first;
}

}  // namespace editor
