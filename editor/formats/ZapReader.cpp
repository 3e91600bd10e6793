#include "editor/formats/ZapReader.h"

#include <climits>
#include <string>
#include <vector>

#include "editor/formats/ClfFile.h"
#include "editor/formats/ReaderText.h"
#include "editor/model/Latin1Utf8.h"

namespace editor {
namespace {

bool ReadZapPolarisation(std::string_view field, Polarisation& polarisation) {
  field = Trimmed(field);
  if (field.size() != 1) return false;
  switch (field.front()) {
    case 'h':
    case 'H':
      polarisation = Polarisation::kHorizontal;
      return true;
    case 'v':
    case 'V':
      polarisation = Polarisation::kVertical;
      return true;
    case 'l':
    case 'L':
      polarisation = Polarisation::kLeft;
      return true;
    case 'r':
    case 'R':
      polarisation = Polarisation::kRight;
      return true;
  }
  return false;
}

// One line's entry, or the reason it does not read.
std::string ReadZapLine(std::string_view line, ImportEntry& entry) {
  const std::vector<std::string_view> fields = Fields(line, ':');
  // tzap's and czap's lines give the inversion where szap's give the polarisation.
  if (fields.size() > 2 && Trimmed(fields[2]).substr(0, 10) == "INVERSION_")
    return fields.size() == kTzapFieldCount ? "terrestrial (tzap), not a satellite entry"
                                            : "cable (czap), not a satellite entry";
  if (fields.size() != kZapFieldCount)
    return std::to_string(fields.size()) + " fields, not " + std::to_string(kZapFieldCount);

  long long frequency = 0, symbolRate = 0, serviceId = 0;
  std::string problem = NumberProblem("frequency", fields[1], INT_MAX, frequency);
  if (!problem.empty()) return problem;
  if (frequency == 0) return "frequency 0";
  if (!ReadZapPolarisation(fields[2], entry.polarisation))
    return "polarisation " + Quoted(fields[2]) + " is not h, v, l or r";
  // The symbol rate in kSym/s; an empty field gives none.
  if (!Trimmed(fields[4]).empty()) {
    problem = NumberProblem("symbol rate", fields[4], INT_MAX / 1000, symbolRate);
    if (!problem.empty()) return problem;
  }
  problem = NumberProblem("service ID", fields[7], kLargestServiceId, serviceId);
  if (!problem.empty()) return problem;
  // The name as the file has it: a control character in UTF-8 is the byte itself.
  if (const std::string why = NameProblem(fields[0]); !why.empty())
    return "name " + Quoted(fields[0]) + " " + why;

  entry.name = ImportedName(fields[0]);
  entry.frequencyMHz = static_cast<int>(frequency);
  entry.symbolRate = static_cast<int>(symbolRate * 1000);
  entry.hasServiceId = true;
  entry.serviceId = static_cast<int>(serviceId);
  return "";
}

}  // namespace

ReadResult<ImportEntry> ReadZap(std::string_view text) {
  ReadResult<ImportEntry> read;
  Lines lines(WithoutBom(text));
  std::string_view line;
  while (lines.Next(line)) {
    if (IsBlankOrComment(line)) continue;
    ImportEntry entry;
    entry.line = lines.Number();
    const std::string problem = ReadZapLine(line, entry);
    if (problem.empty())
      read.entries.push_back(std::move(entry));
    else
      read.problems.push_back({lines.Number(), "", problem});
  }
  return read;
}

}  // namespace editor
