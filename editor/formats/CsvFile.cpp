#include "editor/formats/CsvFile.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "editor/formats/ClfFile.h"
#include "editor/formats/CsvTableReader.h"
#include "editor/formats/ReaderText.h"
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

// A blank, as a spreadsheet trims it from the ends of a field it reads without quotes, is
// ReaderText.h's IsBlank: a blank or a tab.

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
  platform::Wording problem;  // the first fault of its quoting; empty when there is none
  bool quoted = false;        // whether any of its fields was in quotes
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
    if (record.problem.empty()) record.problem = Reason(reason);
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
      //: A fault of a CSV line's quoting.
      fault(TARVISK_TRANSLATABLE("ReadProblem", "text after a closing quote"));
      field += c;
    } else if (c == '"' && state == kFieldStart) {
      state = kInQuotes;
      record.quoted = true;
    } else {
      //: A fault of a CSV line's quoting.
      if (c == '"')
        fault(TARVISK_TRANSLATABLE("ReadProblem", "a quote inside a field without quotes"));
      //: A fault of a CSV line's quoting: a CR byte that is not before an LF.
      if (c == '\r')
        fault(TARVISK_TRANSLATABLE("ReadProblem", "a CR that ends no line, outside quotes"));
      field += c;
      state = kPlain;
    }
  }
  //: A fault of a CSV text's quoting.
  if (state == kInQuotes)
    fault(TARVISK_TRANSLATABLE("ReadProblem", "a quote left open at the end of the text"));
  if (recordStarted) {
    endField();
    records.push_back(std::move(record));
  }
  // Blank lines at the end are no records.
  while (!records.empty() && records.back().Blank())
    records.pop_back();
  return records;
}

// Reading: the fields. A field is named by its column, as the header names it ("service_id").

// A decimal integer with an optional sign and nothing else. Empty when it is one; else why not.
platform::Wording ReadNumber(const char* what, std::string_view text, int& value) {
  std::string_view digits = text;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
  if (digits.empty() ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return Reason(TARVISK_TRANSLATABLE("ReadProblem", "%1 %2 is not a number"),
                  {what, QuotedWording(text)});
  // from_chars takes a minus sign but no plus sign.
  const std::string_view number = text[0] == '+' ? text.substr(1) : text;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec != std::errc())
    return Reason(TARVISK_TRANSLATABLE("ReadProblem", "%1 %2 is too large"),
                  {what, QuotedWording(text)});
  return {};
}

platform::Wording ReadNumberIn(const char* what, std::string_view text, int low, int high,
                               int& value) {
  platform::Wording problem = ReadNumber(what, text, value);
  if (problem.empty() && (value < low || value > high))
    problem = Reason(TARVISK_TRANSLATABLE("ReadProblem", "%1 %2 is not %3 to %4"),
                     {what, std::to_string(value), std::to_string(low), std::to_string(high)});
  return problem;
}

platform::Wording ReadName(const char* what, const std::string& text) {
  if (text.size() > static_cast<size_t>(ChannelList::kNameLength))
    //: %1 is a CSV column (as "name"), %2 what a line holds in it, quoted, %3 the most
    //: characters a name has (10).
    return Reason(TARVISK_TRANSLATABLE("ReadProblem", "%1 %2 is longer than %3 characters"),
                  {what, QuotedWording(text), std::to_string(ChannelList::kNameLength)});
  if (platform::Wording why = ControlCharacterWording(text); !why.empty())
    return platform::Wording{"%1 %2", {what, std::move(why)}};
  return {};
}

// One of two words, exactly: `first` or `second`.
platform::Wording ReadChoice(const char* what, const std::string& text, const char* first,
                             const char* second) {
  if (text != first && text != second)
    //: %1 is a CSV column (as "lnb"), %2 what a line holds in it, quoted, %3 and %4 the two
    //: words it takes (as 13V and 18V).
    return Reason(TARVISK_TRANSLATABLE("ReadProblem", "%1 %2 is neither %3 nor %4"),
                  {what, QuotedWording(text), first, second});
  return {};
}

// What Latin1FromUtf8 says of a field that the list cannot hold (not UTF-8, or a character beyond
// Latin-1), as a reason.
platform::Wording Latin1Problem(const std::string& problem) {
  if (problem == "not UTF-8")
    //: Why a field of a CSV file cannot be read: its bytes are no UTF-8 text.
    return Reason(TARVISK_TRANSLATABLE("ReadProblem", "not UTF-8"));
  const std::string_view kCannotHold = "a character Latin-1 cannot hold (";
  if (problem.size() > kCannotHold.size() &&
      problem.compare(0, kCannotHold.size(), kCannotHold) == 0 && problem.back() == ')')
    //: Why a field of a CSV file cannot be read: %1 is a character (as U+20AC) beyond the
    //: Latin-1 characters the list holds.
    return Reason(TARVISK_TRANSLATABLE("ReadProblem", "a character Latin-1 cannot hold (%1)"),
                  {problem.substr(kCannotHold.size(), problem.size() - kCannotHold.size() - 1)});
  return platform::Wording{"%1", {problem}};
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
platform::Wording ReadRow(const Record& record, const std::vector<std::string>& fieldNames,
                          EarlierRows& earlier, CsvRow& row) {
  if (!record.problem.empty()) return record.problem;
  //: A line of a CSV file that holds nothing.
  if (record.Blank()) return Reason(TARVISK_TRANSLATABLE("ReadProblem", "an empty line"));
  if (record.fields.size() != kFieldCount)
    //: %n is how many fields a line of a file holds, %1 how many it must hold.
    return CountedReason(TARVISK_TRANSLATABLE_N("ReadProblem", "%n fields, not %1"),
                         "%n field, not %1", static_cast<int>(record.fields.size()),
                         {std::to_string(kFieldCount)});

  std::array<std::string, kFieldCount> texts;
  for (size_t i = 0; i < kFieldCount; ++i) {
    std::string why;
    if (!Latin1FromUtf8(record.fields[i], texts[i], why))
      return platform::Wording{"%1: %2", {fieldNames[i], Latin1Problem(why)}};
  }

  platform::Wording problem;
  const auto note = [&problem](platform::Wording found) {
    if (problem.empty()) problem = std::move(found);
  };
  ChannelMemory& value = row.value;
  value.filled = true;
  const platform::Wording memoryProblem =
      ReadNumberIn("memory", texts[kMemory], 0, ChannelList::kMemoryCount - 1, row.memory);
  note(memoryProblem);
  if (memoryProblem.empty()) {
    int& line = earlier.memoryLine[static_cast<size_t>(row.memory)];
    if (line != 0)
      //: Two lines of a CSV file for one memory: %1 is the memory, %2 the earlier line.
      note(Reason(TARVISK_TRANSLATABLE("ReadProblem", "memory %1 is on line %2 already"),
                  {std::to_string(row.memory), std::to_string(line)}));
    else
      line = record.line;
  }
  const platform::Wording frequencyProblem =
      ReadNumber("frequency", texts[kFrequency], value.frequency);
  note(frequencyProblem);
  if (frequencyProblem.empty() && value.frequency < 0)
    //: %1 is the frequency a line of a CSV file gives.
    note(Reason(TARVISK_TRANSLATABLE("ReadProblem", "frequency %1 is not above 0"),
                {std::to_string(value.frequency)}));
  if (frequencyProblem.empty() && value.frequency == 0)
    note(Reason(TARVISK_TRANSLATABLE("ReadProblem",
                                     "frequency 0 is not above 0 (an empty memory has no row)")));
  note(ReadName("name", texts[kName]));
  value.name = texts[kName];
  note(ReadChoice("lnb", texts[kLnb], kLnb13V, kLnb18V));
  value.lnb18V = texts[kLnb] == kLnb18V;
  note(ReadChoice("tone", texts[kTone], kToneOn, kToneOff));
  value.toneOn = texts[kTone] == kToneOn;
  note(ReadNumberIn("service_id", texts[kServiceId], 0, kLargestServiceId, value.serviceId));
  const platform::Wording satelliteProblem =
      ReadNumberIn("satellite", texts[kSatellite], 0, ChannelList::kNameCount - 1, value.satellite);
  note(satelliteProblem);
  const platform::Wording nameProblem = ReadName("satellite_name", texts[kSatelliteName]);
  note(nameProblem);
  row.satelliteName = texts[kSatelliteName];
  if (satelliteProblem.empty() && nameProblem.empty()) {
    const auto satellite = static_cast<size_t>(value.satellite);
    if (earlier.nameLine[satellite] == 0) {
      earlier.nameLine[satellite] = record.line;
      earlier.names[satellite] = row.satelliteName;
    } else if (earlier.names[satellite] != row.satelliteName) {
      //: Two lines of a CSV file that name one satellite differently: %1 is the satellite's
      //: number, %2 the earlier name, %3 the earlier line, %4 this line's name.
      note(
          Reason(TARVISK_TRANSLATABLE("ReadProblem", "satellite %1 is named %2 on line %3, not %4"),
                 {std::to_string(value.satellite), QuotedWording(earlier.names[satellite]),
                  std::to_string(earlier.nameLine[satellite]), QuotedWording(row.satelliteName)}));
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
    //: %1 is the header line a CSV file of the editor starts with (the names of its columns).
    read.problems.push_back(
        {1, "",
         Reason(TARVISK_TRANSLATABLE("ReadProblem", "the first line is not the header %1"),
                {kCsvHeader})});
    return read;
  }
  EarlierRows earlier;
  for (size_t i = 1; i < records.size(); ++i) {
    CsvRow row;
    platform::Wording problem = ReadRow(records[i], fieldNames, earlier, row);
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
