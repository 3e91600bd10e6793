#include "editor/formats/ReaderText.h"

#include <algorithm>
#include <climits>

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
constexpr const char* kContext = "ReadProblem";

}  // namespace

platform::Wording Reason(const char* text, std::vector<platform::WordingArg> args) {
  return platform::Marked(kContext, text, std::move(args));
}

platform::Wording CountedReason(const char* text, const char* one, int count,
                                std::vector<platform::WordingArg> args) {
  return platform::Counted(kContext, text, one, count, std::move(args));
}

//: The name of a field that a reason names, as in "frequency 'abc' is not a number".
const char kFrequencyWord[] = TARVISK_TRANSLATABLE("ReadProblem", "frequency");
//: The name of a field that a reason names, as in "symbol rate 'abc' is not a number".
const char kSymbolRateWord[] = TARVISK_TRANSLATABLE("ReadProblem", "symbol rate");
//: The name of a field that a reason names, as in "service ID 'abc' is not a number".
const char kServiceIdWord[] = TARVISK_TRANSLATABLE("ReadProblem", "service ID");

platform::Wording KilohertzProblem(long long frequency) {
  // 950 MHz, where the intermediate frequency starts: a smaller number is a frequency in MHz.
  constexpr long long kLowestKhz = 950000;
  if (frequency < kLowestKhz)
    //: %1 is a frequency that a file gives in kHz, too low to be one: it is in MHz.
    return Reason(TARVISK_TRANSLATABLE("ReadProblem",
                                       "frequency %1 is too low for kHz: MHz written where kHz "
                                       "belong"),
                  {std::to_string(frequency)});
  //: A frequency in kHz larger than any the editor keeps.
  if (frequency > static_cast<long long>(INT_MAX) * 1000)
    return Reason(TARVISK_TRANSLATABLE("ReadProblem", "frequency is too large"));
  return {};
}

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

platform::Wording Quoted(std::string_view field) {
  return QuotedWording(ImportedName(field));
}

platform::Wording NumberProblem(const char* what, std::string_view field, long long largest,
                                long long& value) {
  switch (ReadNumber(field, largest, value)) {
    case NumberRead::kOk:
      return {};
    case NumberRead::kNotANumber:
      //: %1 names a field (as "frequency"), %2 is what the file holds in it, quoted.
      return Reason(TARVISK_TRANSLATABLE("ReadProblem", "%1 %2 is not a number"),
                    {Reason(what), Quoted(field)});
    case NumberRead::kTooLarge:
      //: %1 names a field (as "service ID"), %2 is what the file holds in it, quoted, %3 the
      //: largest number the field takes.
      return Reason(TARVISK_TRANSLATABLE("ReadProblem", "%1 %2 is above %3"),
                    {Reason(what), Quoted(field), std::to_string(largest)});
  }
  return {};
}

platform::Wording NameProblem(std::string_view utf8) {
  if (platform::Wording why = ControlCharacterWording(utf8); !why.empty()) return why;
  if (utf8.size() > kLongestServiceName)
    //: Why a service's name cannot be taken: %1 is the most bytes a DVB service name has (255).
    //: The sentence follows the name ("name 'Abc...' is longer than 255 bytes, ...").
    return Reason(
        TARVISK_TRANSLATABLE("ReadProblem", "is longer than %1 bytes, which no service name is"),
        {std::to_string(kLongestServiceName)});
  return {};
}

std::string ShownName(std::string_view utf8) {
  const std::string name = ImportedName(utf8.substr(0, kQuotedFieldLength));
  return Printable(name) + (utf8.size() > kQuotedFieldLength ? "..." : "");
}

}  // namespace editor
