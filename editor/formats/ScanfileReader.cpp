#include "editor/formats/ScanfileReader.h"

#include <climits>
#include <vector>

#include "editor/formats/ReaderText.h"
#include "editor/model/Latin1Utf8.h"
#include "editor/model/OrbitalPosition.h"

namespace editor {
namespace {

// The lowest frequency in kHz that a satellite entry can have: 950 MHz, where the intermediate
// frequency starts. A smaller number is a frequency in MHz.
constexpr long long kLowestKhz = 950000;

// The name between the brackets of a section line, or false when the line is none.
bool SectionName(std::string_view line, std::string_view& name) {
  line = Trimmed(line);
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return false;
  name = line.substr(1, line.size() - 2);
  return true;
}

// The words of a line, between blanks.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i]))
      ++i;
    size_t j = i;
    while (j < line.size() && !IsBlank(line[j]))
      ++j;
    if (j > i) words.push_back(line.substr(i, j - i));
    i = j;
  }
  return words;
}

// Why the lines of a section of another system are no satellite entries.
std::string OtherSystem(std::string_view system) {
  if (system == "dvb-c") return "cable (DVB-C), not a satellite entry";
  if (system == "dvb-t") return "terrestrial (DVB-T), not a satellite entry";
  if (system == "atsc") return "terrestrial (ATSC), not a satellite entry";
  if (system == "isdb-t") return "terrestrial (ISDB-T), not a satellite entry";
  return "section " + Quoted(system) + ", not a satellite entry";
}

std::string ReadScanfileLine(std::string_view line, ImportEntry& entry) {
  const std::vector<std::string_view> words = Words(line);
  if (words.front() != "S" && words.front() != "S2")
    return "first word " + Quoted(words.front()) + " is neither S nor S2";
  if (words.size() < 4) return std::to_string(words.size()) + " words, not at least 4";
  long long frequency = 0, symbolRate = 0;
  std::string problem = NumberProblem("frequency", words[1], LLONG_MAX / 10, frequency);
  if (!problem.empty()) return problem;
  if (frequency == 0) return "frequency 0";
  if (frequency < kLowestKhz)
    return "frequency " + std::to_string(frequency) +
           " is too low for kHz: MHz written where kHz belong";
  if (frequency > static_cast<long long>(INT_MAX) * 1000) return "frequency is too large";
  if (words[2].size() != 1 || PolarisationOfLetter(words[2][0]) == Polarisation::kNone)
    return "polarisation " + Quoted(words[2]) + " is not H, V, L or R";
  problem = NumberProblem("symbol rate", words[3], INT_MAX, symbolRate);
  if (!problem.empty()) return problem;
  entry.frequencyMHz = static_cast<int>((frequency + 500) / 1000);
  entry.polarisation = PolarisationOfLetter(words[2][0]);
  entry.symbolRate = static_cast<int>(symbolRate);
  return "";
}

}  // namespace

bool IsScanfileText(std::string_view text) {
  Lines lines(WithoutBom(text));
  std::string_view line, name;
  if (!NextSignificantLine(lines, line) || !SectionName(line, name)) return false;
  const size_t slash = name.find('/');
  return name == "date" || (slash != std::string_view::npos && slash > 0);
}

ReadResult<ImportEntry> ReadScanfile(std::string_view text) {
  ReadResult<ImportEntry> read;
  Lines lines(WithoutBom(text));
  std::string_view line, section;
  bool inSection = false;
  while (lines.Next(line)) {
    if (IsBlankOrComment(line)) continue;
    std::string_view name;
    if (SectionName(line, name)) {
      section = name;
      inSection = true;
      continue;
    }
    if (section == "date") continue;
    const int number = lines.Number();
    if (!inSection) {
      read.problems.push_back({number, "", "outside any section"});
      continue;
    }
    const size_t slash = section.find('/');
    const std::string_view system = section.substr(0, slash);
    const std::string_view table =
        slash == std::string_view::npos ? std::string_view() : section.substr(slash + 1);
    const std::string what = "[" + ShownName(section) + "]";
    if (system != "dvb-s") {
      read.problems.push_back({number, what, OtherSystem(system)});
      continue;
    }
    ImportEntry entry;
    entry.line = number;
    const std::string problem = ReadScanfileLine(line, entry);
    if (!problem.empty()) {
      read.problems.push_back({number, what, problem});
      continue;
    }
    entry.satellite = ImportedName(table);
    entry.hasPosition = PositionOfName(entry.satellite, entry.positionTenths);
    read.entries.push_back(std::move(entry));
  }
  return read;
}

std::string ScanfileDate(std::string_view text) {
  Lines lines(WithoutBom(text));
  std::string_view line, name;
  while (NextSignificantLine(lines, line))
    if (SectionName(line, name) && name == "date")
      return NextSignificantLine(lines, line) && !SectionName(line, name)
                 ? ImportedName(Trimmed(line))
                 : std::string();
  return "";
}

}  // namespace editor
