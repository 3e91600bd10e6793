#include "editor/formats/ReaderText.h"

#include <algorithm>

#include "editor/model/FieldText.h"
#include "editor/model/Latin1Utf8.h"

namespace editor {
namespace {

enum class NumberRead { kOk, kNotANumber, kTooLarge };

NumberRead ReadNumber(std::string_view field, long long largest, long long& value) {
  field = Trimmed(field);
  if (field.empty()) return NumberRead::kNotANumber;
  if (!std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return NumberRead::kNotANumber;
  value = 0;
  for (char c : field) {
    value = value * 10 + (c - '0');
    if (value > largest) return NumberRead::kTooLarge;
  }
  return NumberRead::kOk;
}

constexpr size_t kLongestServiceName = 255;

}  // namespace

std::string_view WithoutBom(std::string_view text) {
  if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
  return text;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

bool Lines::Next(std::string_view& line) {
  if (rest_.empty()) return false;
  const size_t end = rest_.find('\n');
  line = rest_.substr(0, end);
  rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  ++number_;
  return true;
}

bool IsBlankOrComment(std::string_view line) {
  line = Trimmed(line);
  return line.empty() || line.front() == '#';
}

bool NextSignificantLine(Lines& lines, std::string_view& line) {
  while (lines.Next(line))
    if (!IsBlankOrComment(line)) return true;
  return false;
}

std::vector<std::string_view> Fields(std::string_view line, char separator) {
  std::vector<std::string_view> fields;
  for (;;) {
    const size_t end = line.find(separator);
    fields.push_back(line.substr(0, end));
    if (end == std::string_view::npos) return fields;
    line.remove_prefix(end + 1);
  }
}

std::string Quoted(std::string_view field) {
  return QuotedField(ImportedName(field));
}

std::string NumberProblem(const char* what, std::string_view field, long long largest,
                          long long& value) {
  const std::string quoted = std::string(what) + " " + Quoted(field) + " ";
  switch (ReadNumber(field, largest, value)) {
    case NumberRead::kOk:
      return "";
    case NumberRead::kNotANumber:
      return quoted + "is not a number";
    case NumberRead::kTooLarge:
      return quoted + "is above " + std::to_string(largest);
  }
  return "";
}

std::string NameProblem(std::string_view utf8) {
  if (std::string why = ControlCharacterProblem(utf8); !why.empty()) return why;
  if (utf8.size() > kLongestServiceName)
    return "is longer than " + std::to_string(kLongestServiceName) +
           " bytes, which no service name is";
  return "";
}

std::string ShownName(std::string_view utf8) {
  const std::string name = ImportedName(utf8.substr(0, kQuotedFieldLength));
  return Printable(name) + (utf8.size() > kQuotedFieldLength ? "..." : "");
}

}  // namespace editor
