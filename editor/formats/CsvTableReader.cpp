/*
 * Turns a spreadsheet's table into import entries, and holds the checks that tell such a table
 * from the list's own CSV. Text is first brought to UTF-8, then the header line alone settles the
 * separator and a vector of column kinds, one for each header field. Each later line is split with
 * that separator, and its cells are read by position against that vector. Nothing is kept between
 * calls; the header is parsed anew by each function that needs it. A row that fails becomes a
 * problem while the other rows still give entries.
 */
#include "editor/formats/CsvTableReader.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "editor/formats/ClfFile.h"
#include "editor/formats/CsvFile.h"
#include "editor/formats/ReaderText.h"
#include "editor/model/Latin1Utf8.h"

namespace editor {
namespace {

// The characters Windows-1252 has at 0x80 to 0x9F (0: none; read as '?').
constexpr char16_t kWindows1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Covers one to three bytes only, which is enough because the callers pass a single byte's value
// or an entry of kWindows1252, whose largest is 0x2122. For example 0xFC becomes C3 BC, and 0x20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

enum Column { kFrequency, kPolarisation, kLnb, kName, kServiceId, kSymbolRate, kOther };

struct ColumnName {
  const char* name;
  Column column;
};
// Names must be in lower case here, since ColumnOf lowers the header's field before it compares.
constexpr ColumnName kColumnNames[] = {
    {"frequency", kFrequency},
    {"freq", kFrequency},
    {"mhz", kFrequency},
    {"frequency (mhz)", kFrequency},
    {"polarisation", kPolarisation},
    {"polarization", kPolarisation},
    {"pol", kPolarisation},
    {"lnb", kLnb},
    {"name", kName},
    {"channel", kName},
    {"service", kName},
    {"service_id", kServiceId},
    {"service id", kServiceId},
    {"sid", kServiceId},
    {"symbol_rate", kSymbolRate},
    {"symbol rate", kSymbolRate},
    {"sr", kSymbolRate},
};

// Changes ASCII letters only, so the bytes of a multi-byte UTF-8 character pass through untouched
// whatever the locale.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// A header's or cell's text: blanks and one pair of quotes around it taken off.
std::string_view Cell(std::string_view field) {
  field = Trimmed(field);
  // The size check keeps a lone quote from counting as both the opening and the closing one.
  // Trimming again inside the quotes makes `" H "` read as H.
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
    field = Trimmed(field.substr(1, field.size() - 2));
  return field;
}

Column ColumnOf(std::string_view header) {
  const std::string name = Lower(Cell(header));
  for (const ColumnName& known : kColumnNames)
    if (name == known.name) return known.column;
  return kOther;
}

std::string_view FirstLine(std::string_view text) {
  text = WithoutBom(text);
  Lines lines(text);
  std::string_view line;
  return lines.Next(line) ? line : std::string_view();
}

// The columns of the header, or none when it is no table's header.
std::vector<Column> TableColumns(std::string_view text, char& separator) {
  const std::string_view header = FirstLine(text);
  // Set even when no columns are returned, so the caller's separator is meaningful only together
  // with a non-empty result.
  separator = CsvSeparator(text);
  const std::vector<std::string_view> fields = Fields(header, separator);
  std::vector<Column> columns;
  for (const std::string_view field : fields)
    columns.push_back(ColumnOf(field));
  // The list's own header also has a frequency column and would otherwise pass as a table. Exactly
  // one frequency column is required: with both "freq" and "mhz" it would be unclear which one
  // gives the entry's frequency.
  if (IsListCsvHeaderText(text) || fields.size() < 2 ||
      std::count(columns.begin(), columns.end(), kFrequency) != 1)
    return {};
  return columns;
}

// A frequency in MHz, perhaps with a fraction after '.' or ',', rounded.
platform::Wording ReadFrequency(std::string_view text, int& megahertz) {
  const size_t mark = text.find_first_of(".,");
  const std::string_view whole = text.substr(0, mark);
  long long value = 0;
  const platform::Wording notANumber =
      Reason(TARVISK_TRANSLATABLE("ReadProblem", "%1 %2 is not a number"),
             {Reason(kFrequencyWord), Quoted(text)});
  // The limit is one below INT_MAX so that rounding up still fits an int. Whatever is wrong with
  // the whole part, the reason given is "not a number" and quotes the full cell.
  if (!NumberProblem(kFrequencyWord, whole, INT_MAX - 1, value).empty()) return notANumber;
  if (mark != std::string_view::npos) {
    const std::string_view fraction = text.substr(mark + 1);
    // A second mark lands in the fraction and is refused here: "11,494.5" splits at the comma and
    // leaves "494.5".
    if (fraction.empty() || fraction.find_first_not_of("0123456789") != std::string_view::npos)
      return notANumber;
    // The first digit after the mark decides the rounding alone: 11494.49 gives 11494 and 11494.5
    // gives 11495.
    if (fraction[0] >= '5') ++value;
  }
  // Tested after rounding, so 0.4 is refused as 0 while 0.5 passes as 1.
  if (value == 0) return Reason(TARVISK_TRANSLATABLE("ReadProblem", "frequency 0"));
  megahertz = static_cast<int>(value);
  return {};
}

// Leaves `polarisation` as it was when the word is unknown.
bool ReadPolarisationWord(std::string_view text, Polarisation& polarisation) {
  const std::string word = Lower(text);
  static const std::pair<const char*, Polarisation> kWords[] = {
      {"h", Polarisation::kHorizontal}, {"horizontal", Polarisation::kHorizontal},
      {"v", Polarisation::kVertical},   {"vertical", Polarisation::kVertical},
      {"l", Polarisation::kLeft},       {"left", Polarisation::kLeft},
      {"r", Polarisation::kRight},      {"right", Polarisation::kRight},
  };
  for (const auto& [name, value] : kWords)
    if (word == name) {
      polarisation = value;
      return true;
    }
  return false;
}

// Fills `entry` cell by cell and stops at the first bad one, so after a problem the entry is half
// filled and must be dropped, as ReadCsvTable does.
platform::Wording ReadRow(const std::vector<std::string_view>& fields,
                          const std::vector<Column>& columns, ImportEntry& entry) {
  // This check keeps columns[i] below within bounds. A row shorter than the header is accepted,
  // its missing cells counting as empty.
  if (fields.size() > columns.size())
    //: %n is how many fields a line of a spreadsheet's table holds, %1 how many columns its
    //: header names.
    return CountedReason(
        TARVISK_TRANSLATABLE_N("ReadProblem", "%n fields, more than the header's %1"),
        "%n field, more than the header's %1", static_cast<int>(fields.size()),
        {std::to_string(columns.size())});
  bool hasFrequency = false;
  for (size_t i = 0; i < fields.size(); ++i) {
    const std::string_view cell = Cell(fields[i]);
    // An empty cell leaves the entry's default in place; for the frequency it ends in the "no
    // frequency" reason after the loop.
    if (cell.empty()) continue;
    switch (columns[i]) {
      case kFrequency:
        if (platform::Wording why = ReadFrequency(cell, entry.frequencyMHz); !why.empty())
          return why;
        hasFrequency = true;
        break;
      case kPolarisation:
        if (!ReadPolarisationWord(cell, entry.polarisation))
          return Reason(TARVISK_TRANSLATABLE("ReadProblem", "polarisation %1 is not H, V, L or R"),
                        {Quoted(cell)});
        break;
      case kLnb: {
        const std::string lnb = Lower(cell);
        if (lnb != "13v" && lnb != "18v")
          return Reason(TARVISK_TRANSLATABLE("ReadProblem", "%1 %2 is neither %3 nor %4"),
                        {"lnb", Quoted(cell), "13V", "18V"});
        // The voltage only fills a gap. If the polarisation column comes first its value is kept,
        // and if it comes later it overwrites this one, so it wins in either order.
        if (entry.polarisation == Polarisation::kNone)
          entry.polarisation = lnb == "18v" ? Polarisation::kHorizontal : Polarisation::kVertical;
        break;
      }
      case kName:
        if (platform::Wording why = NameProblem(cell); !why.empty())
          return Reason(TARVISK_TRANSLATABLE("ReadProblem", "name %1 %2"),
                        {Quoted(cell), std::move(why)});
        entry.name = ImportedName(cell);
        break;
      case kServiceId: {
        long long id = 0;
        if (platform::Wording why = NumberProblem(kServiceIdWord, cell, kLargestServiceId, id);
            !why.empty())
          return why;
        entry.hasServiceId = true;
        entry.serviceId = static_cast<int>(id);
        break;
      }
      case kSymbolRate: {
        long long rate = 0;
        if (platform::Wording why = NumberProblem(kSymbolRateWord, cell, INT_MAX, rate);
            !why.empty())
          return why;
        // 27500 is taken as kSym/s and stored as 27500000, while 27500000 is stored as it stands.
        // The largest product, 99999 * 1000, fits an int.
        entry.symbolRate = static_cast<int>(rate < 100000 ? rate * 1000 : rate);
        break;
      }
      case kOther:
        break;
    }
  }
  if (hasFrequency) return {};
  return Reason(TARVISK_TRANSLATABLE("ReadProblem", "no frequency"));
}

}  // namespace

// Latin1FromUtf8 serves only as a test here: its converted text is dropped, and what counts is
// whether it failed and with which reason. The search for "not UTF-8" therefore depends on the
// wording of that reason.
std::string CsvTextAsUtf8(std::string_view text) {
  std::string latin1, problem;
  // Latin1FromUtf8 refuses characters beyond U+00FF too: only a text that is not UTF-8 at all
  // is read as Windows-1252.
  if (Latin1FromUtf8(text, latin1, problem) || problem.find("not UTF-8") == std::string::npos)
    return std::string(text);
  std::string utf8;
  utf8.reserve(text.size() + text.size() / 4);
  for (const char byte : text) {
    // A plain char may be signed; without the cast, bytes from 0x80 up could be negative and miss
    // the range test that guards the table index.
    const auto c = static_cast<unsigned char>(byte);
    if (c >= 0x80 && c < 0xA0)
      AppendUtf8(utf8, kWindows1252[c - 0x80] ? kWindows1252[c - 0x80] : U'?');
    else
      AppendUtf8(utf8, c);
  }
  return utf8;
}

// Sizes are compared first because std::equal walks `names` for as many steps as `fields` has.
// Only the text's side is lowered, as kCsvHeader is already in lower case.
bool IsListCsvHeaderText(std::string_view text) {
  const std::vector<std::string_view> fields = Fields(FirstLine(text), CsvSeparator(text));
  const std::vector<std::string_view> names = Fields(kCsvHeader, ',');
  return fields.size() == names.size() &&
         std::equal(fields.begin(), fields.end(), names.begin(),
                    [](std::string_view a, std::string_view b) { return Lower(Cell(a)) == b; });
}

char CsvSeparator(std::string_view text) {
  const std::string_view header = FirstLine(text);
  char best = ',';
  // Starting at 1 means a separator must really split the line to be chosen. On a tie the earlier
  // in the loop stays, so a comma beats a semicolon. "Frequency;Polarisation;Name" gives 1, 3 and
  // 1 fields, hence ';'.
  size_t most = 1;
  for (const char separator : {',', ';', '\t'}) {
    const size_t count = Fields(header, separator).size();
    if (count > most) {
      most = count;
      best = separator;
    }
  }
  return best;
}

bool IsCsvTableText(std::string_view text) {
  char separator = ',';
  return !TableColumns(text, separator).empty();
}

ReadResult<ImportEntry> ReadCsvTable(std::string_view bytes) {
  ReadResult<ImportEntry> read;
  // `text` has to live until the loop ends, since the lines and cells below are views and not
  // copies.
  const std::string text = CsvTextAsUtf8(WithoutBom(bytes));
  char separator = ',';
  const std::vector<Column> columns = TableColumns(text, separator);
  if (columns.empty()) {
    // A header that does not fit sets `failure` for the whole text, apart from the per-row
    // `problems`.
    read.failure = "its first line names no frequency column";
    return read;
  }
  Lines lines(text);
  std::string_view line;
  lines.Next(line);  // the header
  while (lines.Next(line)) {
    const std::vector<std::string_view> fields = Fields(line, separator);
    // A row of empty cells, as a spreadsheet leaves one between blocks.
    if (std::all_of(fields.begin(), fields.end(),
                    [](std::string_view field) { return Cell(field).empty(); }))
      continue;
    ImportEntry entry;
    entry.line = lines.Number();
    platform::Wording problem = ReadRow(fields, columns, entry);
    if (problem.empty())
      read.entries.push_back(std::move(entry));
    else
      read.problems.push_back({lines.Number(), "", std::move(problem)});
  }
  return read;
}

}  // namespace editor
