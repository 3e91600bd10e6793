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
platform::Wording ReadZapLine(std::string_view line, ImportEntry& entry) {
  const std::vector<std::string_view> fields = Fields(line, ':');
  // tzap's and czap's lines give the inversion where szap's give the polarisation.
  if (fields.size() > 2 && Trimmed(fields[2]).substr(0, 10) == "INVERSION_")
    return fields.size() == kTzapFieldCount
               //: A line of a ZAP channel list of a terrestrial receiver (tzap).
               ? Reason(TARVISK_TRANSLATABLE("ReadProblem",
                                             "terrestrial (tzap), not a satellite entry"))
               //: A line of a ZAP channel list of a cable receiver (czap).
               : Reason(TARVISK_TRANSLATABLE("ReadProblem", "cable (czap), not a satellite entry"));
  if (fields.size() != kZapFieldCount)
    return CountedReason(TARVISK_TRANSLATABLE_N("ReadProblem", "%n fields, not %1"),
                         "%n field, not %1", static_cast<int>(fields.size()),
                         {std::to_string(kZapFieldCount)});

  long long frequency = 0, symbolRate = 0, serviceId = 0;
  platform::Wording problem = NumberProblem(kFrequencyWord, fields[1], INT_MAX, frequency);
  if (!problem.empty()) return problem;
  //: An entry whose frequency is 0, which tunes nothing.
  if (frequency == 0) return Reason(TARVISK_TRANSLATABLE("ReadProblem", "frequency 0"));
  if (!ReadZapPolarisation(fields[2], entry.polarisation))
    //: %1 is what a ZAP line holds for the polarisation, quoted; h, v, l and r are what it takes.
    return Reason(TARVISK_TRANSLATABLE("ReadProblem", "polarisation %1 is not h, v, l or r"),
                  {Quoted(fields[2])});
  // The symbol rate in kSym/s; an empty field gives none.
  if (!Trimmed(fields[4]).empty()) {
    problem = NumberProblem(kSymbolRateWord, fields[4], INT_MAX / 1000, symbolRate);
    if (!problem.empty()) return problem;
  }
  problem = NumberProblem(kServiceIdWord, fields[7], kLargestServiceId, serviceId);
  if (!problem.empty()) return problem;
  // The name as the file has it: a control character in UTF-8 is the byte itself.
  if (platform::Wording why = NameProblem(fields[0]); !why.empty())
    //: %1 is a service's name, quoted, %2 why it cannot be taken ("holds the control character
    //: 0x13").
    return Reason(TARVISK_TRANSLATABLE("ReadProblem", "name %1 %2"),
                  {Quoted(fields[0]), std::move(why)});

  entry.name = ImportedName(fields[0]);
  entry.frequencyMHz = static_cast<int>(frequency);
  entry.symbolRate = static_cast<int>(symbolRate * 1000);
  entry.hasServiceId = true;
  entry.serviceId = static_cast<int>(serviceId);
  return {};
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
    platform::Wording problem = ReadZapLine(line, entry);
    if (problem.empty())
      read.entries.push_back(std::move(entry));
    else
      read.problems.push_back({lines.Number(), "", std::move(problem)});
  }
  return read;
}

}  // namespace editor
