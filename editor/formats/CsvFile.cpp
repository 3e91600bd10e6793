#include "editor/formats/CsvFile.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "editor/formats/ClfFile.h"
#include "editor/formats/CsvTableReader.h"
#include "editor/model/FieldText.h"
#include "editor/model/Latin1Utf8.h"

namespace editor {
namespace {

constexpr size_t kFieldCount = 8;
enum Field { kMemory, kFrequency, kName, kLnb, kTone, kServiceId, kSatellite, kSatelliteName };
constexpr const char* kLnb13V = "13V";
constexpr const char* kLnb18V = "18V";
constexpr const char* kToneOn = "On";
constexpr const char* kToneOff = "Off";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A blank as a spreadsheet trims it from the ends of a field it reads without quotes.
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Writing

bool NeedsQuotes(std::string_view field) {
  return !field.empty() && (field.find_first_of(",\"\r\n") != std::string_view::npos ||
                            IsBlank(field.front()) || IsBlank(field.back()));
}

// A text of the list as its field: UTF-8, in quotes where it needs them.
std::string TextField(std::string_view latin1) {
  const std::string text = Utf8FromLatin1(latin1);
  if (!NeedsQuotes(text)) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// Reading: the records

// One record of the text: its fields as they stand (quotes taken off, doubled quotes made one).
struct Record {
  int line = 0;  // the line it starts on
  std::vector<std::string> fields;
  std::string problem;  // the first fault of its quoting; empty when there is none
  bool quoted = false;  // whether any of its fields was in quotes
  // A line without quotes of nothing but blanks (an empty one included).
  bool Blank() const {
    return !quoted && fields.size() == 1 &&
           std::all_of(fields[0].begin(), fields[0].end(), IsBlank);
  }
};

// Splits the text into records as RFC 4180 says: fields separated by commas (or `separator`),
// records by CR LF or LF; a field in quotes holds any byte, a quote in it doubled. The last record
// may lack its line end. A record with a fault (a quote inside a field without quotes, text after a
// closing quote, a CR that ends no line outside quotes, a quote still open at the end) is read on
// to its end as if the fault were text, and keeps the fault's reason.
std::vector<Record> SplitRecords(std::string_view text, char separator) {
  enum State { kFieldStart, kPlain, kInQuotes, kQuoteInQuotes, kAfterQuotes };
  std::vector<Record> records;
  int line = 1;
  Record record;
  record.line = line;
  std::string field;
  State state = kFieldStart;
  bool recordStarted = false;
  const auto fault = [&record](const char* reason) {
    if (record.problem.empty()) record.problem = reason;
  };
  const auto endField = [&] {
    record.fields.push_back(std::move(field));
    field.clear();
    state = kFieldStart;
  };

  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    recordStarted = true;
    if (state == kInQuotes) {
      if (c == '"') {
        state = kQuoteInQuotes;
      } else {
        field += c;
        if (c == '\n') ++line;
      }
      continue;
    }
    if (state == kQuoteInQuotes) {
      if (c == '"') {  // a doubled quote: one quote of the text
        field += c;
        state = kInQuotes;
        continue;
      }
      state = kAfterQuotes;  // the closing quote
    }
    if (c == separator) {
      endField();
    } else if (c == '\n') {
      endField();
      records.push_back(std::move(record));
      record = Record();
      record.line = ++line;
      recordStarted = false;
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      // the CR of a CR LF
    } else if (state == kAfterQuotes) {
      fault("text after a closing quote");
      field += c;
    } else if (c == '"' && state == kFieldStart) {
      state = kInQuotes;
      record.quoted = true;
    } else {
      if (c == '"') fault("a quote inside a field without quotes");
      if (c == '\r') fault("a CR that ends no line, outside quotes");
      field += c;
      state = kPlain;
    }
  }
  if (state == kInQuotes) fault("a quote left open at the end of the text");
  if (recordStarted) {
    endField();
    records.push_back(std::move(record));
  }
  // Blank lines at the end are no records.
  while (!records.empty() && records.back().Blank())
    records.pop_back();
  return records;
}

// Reading: the fields

std::string Quoted(std::string_view text) {
  return QuotedField(text);
}

// A decimal integer with an optional sign and nothing else. Empty when it is one; else why not.
std::string ReadNumber(const char* what, std::string_view text, int& value) {
  std::string_view digits = text;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
  if (digits.empty() ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::string(what) + " " + Quoted(text) + " is not a number";
  // from_chars takes a minus sign but no plus sign.
  const std::string_view number = text[0] == '+' ? text.substr(1) : text;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec != std::errc()) return std::string(what) + " " + Quoted(text) + " is too large";
  return {};
}

std::string ReadNumberIn(const char* what, std::string_view text, int low, int high, int& value) {
  std::string problem = ReadNumber(what, text, value);
  if (problem.empty() && (value < low || value > high))
    problem = std::string(what) + " " + std::to_string(value) + " is not " + std::to_string(low) +
              " to " + std::to_string(high);
  return problem;
}

std::string ReadName(const char* what, const std::string& text) {
  if (text.size() > static_cast<size_t>(ChannelList::kNameLength))
    return std::string(what) + " " + Quoted(text) + " is longer than " +
           std::to_string(ChannelList::kNameLength) + " characters";
  if (const std::string why = ControlCharacterProblem(text); !why.empty())
    return std::string(what) + " " + why;
  return {};
}

// One of two words, exactly: `first` or `second`.
std::string ReadChoice(const char* what, const std::string& text, const char* first,
                       const char* second) {
  if (text != first && text != second)
    return std::string(what) + " " + Quoted(text) + " is neither " + first + " nor " + second;
  return {};
}

// What the earlier rows gave: the line of the row of each memory, and of the first row that
// named each satellite, with that name (a line of 0: none yet).
struct EarlierRows {
  std::array<int, ChannelList::kMemoryCount> memoryLine{};
  std::array<int, ChannelList::kNameCount> nameLine{};
  SatelliteNames names;
};

// Reads a record after the header into `row`. Empty when it is good, else the first of its
// problems. The memory and the satellite's name it gives count as given even when another field
// is bad, so that every row at odds with an earlier one is found in one pass.
std::string ReadRow(const Record& record, const std::vector<std::string>& fieldNames,
                    EarlierRows& earlier, CsvRow& row) {
  if (!record.problem.empty()) return record.problem;
  if (record.Blank()) return "an empty line";
  if (record.fields.size() != kFieldCount)
    return std::to_string(record.fields.size()) +
           (record.fields.size() == 1 ? " field, not " : " fields, not ") +
           std::to_string(kFieldCount);

  std::array<std::string, kFieldCount> texts;
  for (size_t i = 0; i < kFieldCount; ++i) {
    std::string why;
    if (!Latin1FromUtf8(record.fields[i], texts[i], why)) return fieldNames[i] + ": " + why;
  }

  std::string problem;
  const auto note = [&problem](std::string found) {
    if (problem.empty()) problem = std::move(found);
  };
  ChannelMemory& value = row.value;
  value.filled = true;
  const std::string memoryProblem =
      ReadNumberIn("memory", texts[kMemory], 0, ChannelList::kMemoryCount - 1, row.memory);
  note(memoryProblem);
  if (memoryProblem.empty()) {
    int& line = earlier.memoryLine[static_cast<size_t>(row.memory)];
    if (line != 0)
      note("memory " + std::to_string(row.memory) + " is on line " + std::to_string(line) +
           " already");
    else
      line = record.line;
  }
  const std::string frequencyProblem = ReadNumber("frequency", texts[kFrequency], value.frequency);
  note(frequencyProblem);
  if (frequencyProblem.empty() && value.frequency <= 0)
    note("frequency " + std::to_string(value.frequency) + " is not above 0" +
         (value.frequency == 0 ? " (an empty memory has no row)" : ""));
  note(ReadName("name", texts[kName]));
  value.name = texts[kName];
  note(ReadChoice("lnb", texts[kLnb], kLnb13V, kLnb18V));
  value.lnb18V = texts[kLnb] == kLnb18V;
  note(ReadChoice("tone", texts[kTone], kToneOn, kToneOff));
  value.toneOn = texts[kTone] == kToneOn;
  note(ReadNumberIn("service_id", texts[kServiceId], 0, kLargestServiceId, value.serviceId));
  const std::string satelliteProblem =
      ReadNumberIn("satellite", texts[kSatellite], 0, ChannelList::kNameCount - 1, value.satellite);
  note(satelliteProblem);
  const std::string nameProblem = ReadName("satellite_name", texts[kSatelliteName]);
  note(nameProblem);
  row.satelliteName = texts[kSatelliteName];
  if (satelliteProblem.empty() && nameProblem.empty()) {
    const auto satellite = static_cast<size_t>(value.satellite);
    if (earlier.nameLine[satellite] == 0) {
      earlier.nameLine[satellite] = record.line;
      earlier.names[satellite] = row.satelliteName;
    } else if (earlier.names[satellite] != row.satelliteName) {
      note("satellite " + std::to_string(value.satellite) + " is named " +
           Quoted(earlier.names[satellite]) + " on line " +
           std::to_string(earlier.nameLine[satellite]) + ", not " + Quoted(row.satelliteName));
    }
  }
  return problem;
}

std::vector<std::string> HeaderFields() {
  std::vector<std::string> fields(1);
  for (const char* c = kCsvHeader; *c != '\0'; ++c) {
    if (*c == ',')
      fields.emplace_back();
    else
      fields.back() += *c;
  }
  return fields;
}

}  // namespace

std::string WriteCsv(const ChannelList& list) {
  std::string text = std::string(kCsvHeader) + "\r\n";
  for (int memory = 0; memory < ChannelList::kMemoryCount; ++memory) {
    const ChannelMemory& m = list.Memory(memory);
    if (!m.InUse()) continue;
    text += std::to_string(memory) + ',' + std::to_string(m.frequency) + ',' + TextField(m.name) +
            ',' + (m.lnb18V ? kLnb18V : kLnb13V) + ',' + (m.toneOn ? kToneOn : kToneOff) + ',' +
            std::to_string(m.serviceId) + ',' + std::to_string(m.satellite) + ',' +
            TextField(list.Name(m.satellite)) + "\r\n";
  }
  return text;
}

ReadResult<CsvRow> ReadCsv(std::string_view bytes, char separator) {
  ReadResult<CsvRow> read;
  const std::string utf8 = CsvTextAsUtf8(bytes);
  std::string_view text = utf8;
  if (separator == ',') separator = CsvSeparator(text);
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  const std::vector<Record> records = SplitRecords(text, separator);
  const std::vector<std::string> fieldNames = HeaderFields();
  if (records.empty() || !records[0].problem.empty() || records[0].fields != fieldNames) {
    read.problems.push_back({1, "", std::string("the first line is not the header ") + kCsvHeader});
    return read;
  }
  EarlierRows earlier;
  for (size_t i = 1; i < records.size(); ++i) {
    CsvRow row;
    std::string problem = ReadRow(records[i], fieldNames, earlier, row);
    if (problem.empty())
      read.entries.push_back(std::move(row));
    else
      read.problems.push_back({records[i].line, "", std::move(problem)});
  }
  // A file with any bad row is refused whole.
  if (!read.problems.empty()) read.entries.clear();
  return read;
}

void ApplyCsv(ChannelList& list, const std::vector<CsvRow>& rows) {
  for (const CsvRow& row : rows) {
    list.SetMemory(row.memory, row.value);
    list.SetName(row.value.satellite, row.satelliteName);
  }
}

}  // namespace editor
