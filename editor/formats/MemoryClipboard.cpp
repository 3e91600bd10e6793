/*
 * Turns chosen memories of a list into text for the clipboard and turns such text back into
 * memories, as CSV or in a private line format. The private format is written and parsed here by
 * small helpers for hex, numbers and splitting, while CSV is left to WriteCsv and ReadCsv, with
 * the text adjusted before it is read. Both readers fill a vector and touch no list; PasteMemories
 * is the separate step that changes one, so a refused text leaves the list as it was. Reading is
 * all or nothing: one bad line empties the vector.
 */
#include "editor/formats/MemoryClipboard.h"

#include <charconv>

#include "editor/formats/CsvFile.h"
#include "editor/formats/ReaderText.h"
#include "editor/model/FieldText.h"
#include "platform/Translatable.h"

namespace editor {
namespace {

constexpr const char* kContext = "MemoryClipboard";

// Written by MemoriesText and compared whole by ReadMemoriesText, so even a CR after it makes the
// text unreadable.
constexpr std::string_view kMemoriesFirstLine = "tarvisk-memories 1";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kProblemsTold = 3;  // the problems a failed read names; the others are counted

// Two digits a byte, so a comma or line feed inside a name cannot be taken for a separator. The
// cast to unsigned char keeps bytes from 0x80 up from giving a negative index: 0xE9 becomes "e9".
std::string Hex(std::string_view bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
  }
  return text;
}

bool FromHex(std::string_view text, std::string& bytes) {
  if (text.size() % 2 != 0) return false;
  bytes.clear();
  for (size_t i = 0; i < text.size(); i += 2) {
    unsigned value = 0;
    const auto result = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
    // The end pointer must have passed both digits: "4g" parses as 4 but stops early, and is
    // refused.
    if (result.ec != std::errc() || result.ptr != text.data() + i + 2) return false;
    bytes += static_cast<char>(value);
  }
  return true;
}

// The whole field must be a decimal int: a minus sign is taken, but blanks, a plus sign, trailing
// characters or an overflowing value give false.
bool Number(std::string_view text, int& value) {
  if (text.empty()) return false;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Gives at least one part, and keeps empty ones: "a,,b" gives three. The parts are views into
// `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// On false, `memory` may be partly filled, so the caller must discard it.
bool ReadMemoryLine(std::string_view line, ChannelMemory& memory) {
  const std::vector<std::string_view> fields = Split(line, ',');
  if (fields.size() != 7) return false;
  int filled = 0, lnb = 0, tone = 0;
  if (!Number(fields[0], filled) || !Number(fields[1], memory.frequency) ||
      !Number(fields[2], lnb) || !Number(fields[3], tone) || !Number(fields[4], memory.serviceId) ||
      !Number(fields[5], memory.satellite) || !FromHex(fields[6], memory.name))
    return false;
  // Frequency and service ID are not checked for range here; the satellite is, as it serves as an
  // index.
  if (filled < 0 || filled > 1 || lnb < 0 || lnb > 1 || tone < 0 || tone > 1 ||
      !ChannelList::IsSatellite(memory.satellite) ||
      memory.name.size() > static_cast<size_t>(ChannelList::kNameLength) ||
      memory.name.find('\0') != std::string::npos)
    return false;
  memory.filled = filled == 1;
  memory.lnb18V = lnb == 1;
  memory.toneOn = tone == 1;
  // An unfilled line keeps its satellite alone; its other fields had to parse but are dropped.
  if (!memory.filled) memory = EmptyMemory(memory.satellite);
  return true;
}

}  // namespace

std::string MemoriesCsv(const ChannelList& list, const std::vector<int>& memories) {
  // The list with nothing but the copied memories, as a CSV file of it would be.
  ChannelList copied;
  for (int i = 0; i < ChannelList::kNameCount; ++i)
    copied.SetName(i, list.Name(i));
  // Each memory goes in under its own number, so the order of `memories` has no effect on the rows
  // and a number given twice yields one row.
  for (const int memory : memories)
    copied.SetMemory(memory, list.Memory(memory));
  return WriteCsv(copied);
}

std::string MemoriesText(const ChannelList& list, const std::vector<int>& memories) {
  std::string text = std::string(kMemoriesFirstLine) + "\n";
  for (const int memory : memories) {
    if (!ChannelList::IsMemory(memory)) continue;
    const ChannelMemory& m = list.Memory(memory);
    // A filled memory at 11362 with 18V, tone off, service ID 28106, satellite 0 and the name
    // "ARD" gives "1,11362,1,0,28106,0,415244".
    text += std::to_string(m.filled ? 1 : 0) + ',' + std::to_string(m.frequency) + ',' +
            (m.lnb18V ? '1' : '0') + ',' + (m.toneOn ? '1' : '0') + ',' +
            std::to_string(m.serviceId) + ',' + std::to_string(m.satellite) + ',' + Hex(m.name) +
            "\n";
  }
  return text;
}

bool ReadMemoriesText(std::string_view text, std::vector<ChannelMemory>& memories) {
  platform::Wording why;
  return ReadMemoriesText(text, memories, why);
}

bool ReadMemoriesText(std::string_view text, std::vector<ChannelMemory>& memories,
                      platform::Wording& why) {
  // The general reason is set first so that the plain returns below carry it; a control character
  // replaces it, and success clears it.
  why = platform::Marked(kContext, TARVISK_TRANSLATABLE("MemoryClipboard",
                                                        "The memories on the clipboard cannot "
                                                        "be read."));
  memories.clear();
  std::vector<std::string_view> lines = Split(text, '\n');
  // The line feed after the last memory leaves one empty part, dropped here. Any other empty line
  // fails for want of seven fields.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  if (lines.empty() || lines.front() != kMemoriesFirstLine ||
      lines.size() > static_cast<size_t>(ChannelList::kMemoryCount) + 1)
    return false;
  for (size_t i = 1; i < lines.size(); ++i) {
    ChannelMemory memory;
    if (!ReadMemoryLine(lines[i], memory)) {
      memories.clear();
      return false;
    }
    // MemoriesText writes names without this check, so a copy can succeed whose paste is refused
    // here.
    if (platform::Wording problem = ControlCharacterWording(memory.name); !problem.empty()) {
      //: %1 is the line of the clipboard's text that holds the memory, %2 why its name is
      //: refused ("holds the control character 0x13").
      why = platform::Marked(
          kContext,
          TARVISK_TRANSLATABLE("MemoryClipboard",
                               "The memories on the clipboard are refused: the name of the "
                               "memory on line %1 %2."),
          {std::to_string(i + 1), std::move(problem)});
      memories.clear();
      return false;
    }
    memories.push_back(memory);
  }
  why = {};
  return true;
}

bool ReadMemoriesCsv(std::string_view text, std::vector<ChannelMemory>& memories,
                     platform::Wording& why) {
  memories.clear();
  why = {};
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  const std::string_view firstLine = text.substr(0, text.find('\n'));
  const char separator = firstLine.find('\t') != std::string_view::npos ? '\t' : ',';
  std::string header = kCsvHeader;
  if (separator != ',')
    for (char& c : header)
      if (c == ',') c = separator;
  // Without the header line the text is read as if it had one, its lines counted as they are.
  const bool withHeader =
      firstLine.substr(0, header.size()) == header &&
      firstLine.substr(header.size()).find_first_not_of("\r") == std::string_view::npos;
  const std::string csv = withHeader ? std::string(text) : header + "\r\n" + std::string(text);
  const ReadResult<CsvRow> read = ReadCsv(csv, separator);
  const std::vector<ReadProblem>& problems = read.problems;
  if (problems.empty() && read.entries.empty()) {
    why = platform::Marked(kContext,
                           TARVISK_TRANSLATABLE("MemoryClipboard", "The text holds no memory."));
    return false;
  }
  if (!problems.empty()) {
    std::vector<platform::WordingArg> lines;
    //: The first line of why a text is not pasted; the problems of its lines follow.
    lines.emplace_back(platform::Marked(
        kContext, TARVISK_TRANSLATABLE("MemoryClipboard", "The text is not memories as CSV:")));
    for (size_t i = 0; i < problems.size() && i < static_cast<size_t>(kProblemsTold); ++i)
      lines.emplace_back(ProblemLine(problems[i], withHeader ? 0 : 1));
    // With five problems, three are listed and the last line says "(and 2 more)".
    if (problems.size() > static_cast<size_t>(kProblemsTold))
      //: The last line of why a text is not pasted, after the first problems of its lines: %n
      //: is how many more there are.
      lines.emplace_back(
          platform::Counted(kContext, TARVISK_TRANSLATABLE_N("MemoryClipboard", "(and %n more)"),
                            "(and %n more)", static_cast<int>(problems.size() - kProblemsTold)));
    why = platform::Joined(std::move(lines), "\r\n");
    return false;
  }
  for (const CsvRow& row : read.entries)
    memories.push_back(row.value);
  return true;
}

// Stops at the first number that is no memory: three memories pasted at 98 fill 98 and 99, and the
// result is 2.
int PasteMemories(ChannelList& list, int at, const std::vector<ChannelMemory>& memories) {
  int put = 0;
  for (const ChannelMemory& memory : memories) {
    if (!ChannelList::IsMemory(at + put)) break;
    list.SetMemory(at + put, memory);
    ++put;
  }
  return put;
}

}  // namespace editor
