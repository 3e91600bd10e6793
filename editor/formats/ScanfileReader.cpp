#include "editor/formats/ScanfileReader.h"

#include <climits>
#include <vector>

#include "editor/formats/ReaderText.h"
#include "editor/model/Latin1Utf8.h"
#include "editor/model/OrbitalPosition.h"

namespace editor {
namespace {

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
platform::Wording OtherSystem(std::string_view system) {
  const char* cable = TARVISK_TRANSLATABLE("ReadProblem", "cable (%1), not a satellite entry");
  const char* terrestrial =
      TARVISK_TRANSLATABLE("ReadProblem", "terrestrial (%1), not a satellite entry");
  if (system == "dvb-c") return Reason(cable, {"DVB-C"});
  if (system == "dvb-t") return Reason(terrestrial, {"DVB-T"});
  if (system == "atsc") return Reason(terrestrial, {"ATSC"});
  if (system == "isdb-t") return Reason(terrestrial, {"ISDB-T"});
  //: A line of a scan table in a section (%1, quoted: the system before the '/') of no
  //: satellite system.
  return Reason(TARVISK_TRANSLATABLE("ReadProblem", "section %1, not a satellite entry"),
                {Quoted(system)});
}

platform::Wording ReadScanfileLine(std::string_view line, ImportEntry& entry) {
  const std::vector<std::string_view> words = Words(line);
  if (words.front() != "S" && words.front() != "S2")
    //: A line of a scan table (its first word %1, quoted) that is no DVB-S or DVB-S2 transponder.
    return Reason(TARVISK_TRANSLATABLE("ReadProblem", "first word %1 is neither S nor S2"),
                  {Quoted(words.front())});
  if (words.size() < 4)
    //: %n is how many words a line of a scan table holds; a transponder's line has at least 4.
    return CountedReason(TARVISK_TRANSLATABLE_N("ReadProblem", "%n words, not at least 4"),
                         "%n word, not at least 4", static_cast<int>(words.size()));
  long long frequency = 0, symbolRate = 0;
  platform::Wording problem = NumberProblem(kFrequencyWord, words[1], LLONG_MAX / 10, frequency);
  if (!problem.empty()) return problem;
  if (frequency == 0) return Reason(TARVISK_TRANSLATABLE("ReadProblem", "frequency 0"));
  if (platform::Wording tooLowOrHigh = KilohertzProblem(frequency); !tooLowOrHigh.empty())
    return tooLowOrHigh;
  if (words[2].size() != 1 || PolarisationOfLetter(words[2][0]) == Polarisation::kNone)
    //: %1 is what a line holds for the polarisation, quoted; H, V, L and R are what it takes.
    return Reason(TARVISK_TRANSLATABLE("ReadProblem", "polarisation %1 is not H, V, L or R"),
                  {Quoted(words[2])});
  problem = NumberProblem(kSymbolRateWord, words[3], INT_MAX, symbolRate);
  if (!problem.empty()) return problem;
  entry.frequencyMHz = static_cast<int>((frequency + 500) / 1000);
  entry.polarisation = PolarisationOfLetter(words[2][0]);
  entry.symbolRate = static_cast<int>(symbolRate);
  return {};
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
      //: A line of a scan table before its first section ("[dvb-s/...]").
      read.problems.push_back(
          {number, "", Reason(TARVISK_TRANSLATABLE("ReadProblem", "outside any section"))});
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
    platform::Wording problem = ReadScanfileLine(line, entry);
    if (!problem.empty()) {
      read.problems.push_back({number, what, std::move(problem)});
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
