#include "editor/formats/ClfFile.h"

#include <algorithm>
#include <climits>

#include "editor/formats/ReaderText.h"
#include "editor/model/ChannelList.h"
#include "editor/model/FieldText.h"
#include "editor/model/MemoryRecord.h"
#include "instrument/Protocol.h"
#include "platform/TextFile.h"

namespace editor {

std::string FileNameField(std::string_view text) {
  std::string field = instrument::NameField(text);
  for (char& c : field)
    if (c == '\r' || c == '\n' || c == platform::kCtrlZ) c = ' ';
  return field;
}

std::string FormatChannelFields(const instrument::ChannelRecord& record) {
  instrument::ChannelRecord inFile = record;
  inFile.name = FileNameField(record.name);
  return instrument::FormatChannelRecord("%02d,%04d,%s,%d,%d,%05d,%d", inFile);
}

std::string WriteChannelList(const ChannelList& list) {
  std::string text;
  for (int i = 0; i < ChannelList::kNameCount; ++i)
    text += FileNameField(list.Name(i));
  text += '\n';
  for (int memory = 0; memory < ChannelList::kMemoryCount; ++memory) {
    if (!list.Memory(memory).InUse()) continue;
    text += FormatChannelFields(RecordOf(list, memory));
    text += '\n';
  }
  return text;
}

namespace {

constexpr size_t kNamesLineLength = ChannelList::kNameCount * ChannelList::kNameLength;

// The blanks that a line may hold around its data ("%d" skips them before a number).
bool IsSkippedBlank(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

bool IsBlankText(std::string_view text) {
  for (const char c : text)
    if (!IsSkippedBlank(c)) return false;
  return true;
}

// Whether what follows the end-of-file mark holds no data: blanks, line ends and further marks.
bool IsBlankTail(std::string_view text) {
  for (const char c : text)
    if (!IsSkippedBlank(c) && c != '\n' && c != '\r' && c != platform::kCtrlZ) return false;
  return true;
}

// The fields of one memory line, read one after the other from its start. Each returns an empty
// wording when the field reads, else why not. `what` and `next` name fields, marked in
// "ReadProblem".
class MemoryLine {
 public:
  explicit MemoryLine(std::string_view line) : line_(line) {}

  // A number field and the comma after it ("%d,"), or the last field and the blanks after it.
  // Blanks before the number are taken, as "%d" takes them.
  platform::Wording Number(const char* what, const char* next, long long low, long long high,
                           int& value) {
    const size_t comma = next ? line_.find(',', pos_) : std::string_view::npos;
    std::string_view field =
        line_.substr(pos_, comma == std::string_view::npos ? line_.npos : comma - pos_);
    pos_ = comma == std::string_view::npos ? line_.size() : comma + 1;
    const std::string_view asWritten = field;
    while (!field.empty() && IsSkippedBlank(field.front()))
      field.remove_prefix(1);
    if (!next)
      while (!field.empty() && IsSkippedBlank(field.back()))
        field.remove_suffix(1);
    //: %1 names a field of a channel list file's line (as "frequency").
    if (field.empty())
      return Reason(TARVISK_TRANSLATABLE("ReadProblem", "the %1 is missing"), {Reason(what)});
    std::string_view digits = field;
    const bool negative = digits.front() == '-';
    if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
      return Reason(TARVISK_TRANSLATABLE("ReadProblem", "%1 %2 is not a number"),
                    {Reason(what), QuotedWording(asWritten)});
    // The magnitude, held just past the range of int.
    constexpr long long kBeyond = static_cast<long long>(INT_MAX) + 2;
    long long magnitude = 0;
    for (const char c : digits)
      magnitude = std::min(kBeyond, magnitude * 10 + (c - '0'));
    const long long number = negative ? -magnitude : magnitude;
    if (number > INT_MAX || number < INT_MIN)
      //: %1 names a field (as "frequency"), %2 is what the file holds in it, quoted.
      return Reason(TARVISK_TRANSLATABLE("ReadProblem", "%1 %2 is too large"),
                    {Reason(what), QuotedWording(field)});
    if (number < low || number > high) {
      if (high == INT_MAX)
        //: %1 names a field (as "frequency"), %2 is the number the file holds in it, %3 the
        //: number it must be above.
        return Reason(TARVISK_TRANSLATABLE("ReadProblem", "%1 %2 is not above %3"),
                      {Reason(what), std::to_string(number), std::to_string(low - 1)});
      //: %1 names a field (as "memory"), %2 is the number the file holds in it, %3 to %4 the
      //: numbers it takes.
      return Reason(
          TARVISK_TRANSLATABLE("ReadProblem", "%1 %2 is not %3 to %4"),
          {Reason(what), std::to_string(number), std::to_string(low), std::to_string(high)});
    }
    if (next && comma == std::string_view::npos)
      //: %1 and %2 name fields of a channel list file's line (as "frequency" and "name").
      return Reason(
          TARVISK_TRANSLATABLE("ReadProblem", "the line ends after the %1: the %2 is missing"),
          {Reason(what), Reason(next)});
    value = static_cast<int>(number);
    return {};
  }

  // The name: the next 10 characters, whatever they are, and the comma after them.
  platform::Wording Name(std::string& name) {
    const size_t left = line_.size() - pos_;
    if (left < static_cast<size_t>(ChannelList::kNameLength))
      //: %1 is how many characters of a channel name a line holds, %2 how many a name has (10).
      return Reason(TARVISK_TRANSLATABLE("ReadProblem",
                                         "the name is cut short by the end of the line: %1 of %2 "
                                         "characters"),
                    {std::to_string(left), std::to_string(ChannelList::kNameLength)});
    name = std::string(line_.substr(pos_, ChannelList::kNameLength));
    pos_ += ChannelList::kNameLength;
    if (pos_ >= line_.size() || line_[pos_] != ',')
      //: %1 is how many characters a channel name has in the file (10).
      return Reason(
          TARVISK_TRANSLATABLE("ReadProblem", "no comma after the %1 characters of the name"),
          {std::to_string(ChannelList::kNameLength)});
    ++pos_;
    return {};
  }

 private:
  std::string_view line_;
  size_t pos_ = 0;
};

// The names of the fields of a memory line, for the reasons.
//: A field of a channel list file's line: the memory's number.
const char kMemoryWord[] = TARVISK_TRANSLATABLE("ReadProblem", "memory");
//: A field of a channel list file's line: the channel's name.
const char kNameWord[] = TARVISK_TRANSLATABLE("ReadProblem", "name");
//: A field of a channel list file's line: the LNB supply voltage, 13 or 18 V.
const char kVoltageWord[] = TARVISK_TRANSLATABLE("ReadProblem", "13/18V flag");
//: A field of a channel list file's line: the 22 kHz tone, on or off.
const char kToneWord[] = TARVISK_TRANSLATABLE("ReadProblem", "22KHz flag");
//: A field of a channel list file's line: the satellite's number.
const char kSatelliteWord[] = TARVISK_TRANSLATABLE("ReadProblem", "satellite");

// The record of one memory line, or why it cannot be read.
platform::Wording ReadMemoryLine(std::string_view line, instrument::ChannelRecord& record) {
  MemoryLine in(line);
  platform::Wording problem;
  const auto read = [&problem](platform::Wording found) {
    if (problem.empty()) problem = std::move(found);
    return problem.empty();
  };
  read(in.Number(kMemoryWord, kFrequencyWord, 0, ChannelList::kMemoryCount - 1, record.memory)) &&
      read(in.Number(kFrequencyWord, kNameWord, 1, INT_MAX, record.frequency)) &&
      read(in.Name(record.name)) &&
      read(in.Number(kVoltageWord, kToneWord, INT_MIN, INT_MAX, record.lnb18V)) &&
      read(in.Number(kToneWord, kServiceIdWord, INT_MIN, INT_MAX, record.tone22k)) &&
      read(in.Number(kServiceIdWord, kSatelliteWord, 0, kLargestServiceId, record.serviceId)) &&
      read(in.Number(kSatelliteWord, nullptr, 0, ChannelList::kNameCount - 1, record.satellite));
  return problem;
}

}  // namespace

ClfRead ReadChannelList(std::string_view text, ChannelList& list) {
  for (int memory = 0; memory < ChannelList::kMemoryCount; ++memory)
    list.SetMemory(memory, EmptyMemory());
  // A text-mode read ends at the end-of-file mark; what follows it is read only to see whether it
  // holds data that such a read would lose.
  const size_t mark = text.find(platform::kCtrlZ);
  const std::string_view afterMark =
      mark == std::string_view::npos ? std::string_view() : text.substr(mark + 1);
  text = text.substr(0, mark);
  size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  std::string_view rest = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);

  // Line 1: the names, each taken when its 10 characters are all there.
  for (int i = 0; i < ChannelList::kNameCount; ++i) {
    const size_t start = static_cast<size_t>(i) * ChannelList::kNameLength;
    list.SetName(i, line.size() >= start + ChannelList::kNameLength
                        ? line.substr(start, ChannelList::kNameLength)
                        : std::string_view(ChannelList::DefaultName(i)));
  }
  if (line.size() < kNamesLineLength || !IsBlankText(line.substr(kNamesLineLength))) {
    // Blanks after the 100 characters are not counted: they hold no data.
    size_t length = line.size();
    while (length > kNamesLineLength && IsSkippedBlank(line[length - 1]))
      --length;
    ClfRead read;
    read.whole = false;
    read.line = 1;
    //: %n is how many characters the first line of a channel list file holds, %1 how many it
    //: must hold (100: ten names of 10).
    read.reason =
        CountedReason(TARVISK_TRANSLATABLE_N(
                          "ReadProblem", "the satellite names line is %n characters long, not %1"),
                      "the satellite names line is %n character long, not %1",
                      static_cast<int>(length), {std::to_string(kNamesLineLength)});
    return read;
  }

  for (int number = 2; !rest.empty(); ++number) {
    end = rest.find('\n');
    line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (IsBlankText(line)) continue;
    instrument::ChannelRecord record;
    if (platform::Wording problem = ReadMemoryLine(line, record); !problem.empty())
      return {false, number, std::move(problem)};
    ApplyRecord(record, list);
  }
  if (!IsBlankTail(afterMark)) {
    // The mark's line: the one it stands in (its text up to the mark was read above).
    const int markLine = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return {false, markLine,
            platform::Marked("ReadProblem",
                             TARVISK_TRANSLATABLE("ReadProblem",
                                                  "an end-of-file mark (Ctrl+Z) ends the text "
                                                  "here, and lines with data follow it"))};
  }
  return {};
}

}  // namespace editor
