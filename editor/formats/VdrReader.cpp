#include "editor/formats/VdrReader.h"

#include <climits>
#include <string>
#include <vector>

#include "editor/formats/ClfFile.h"
#include "editor/formats/ReaderText.h"
#include "editor/model/Latin1Utf8.h"
#include "editor/model/OrbitalPosition.h"

namespace editor {
namespace {

enum VdrField { kName, kFrequency, kParameters, kSource, kSymbolRate, kServiceId = 9 };

bool IsUpperLetter(char c) {
  return c >= 'A' && c <= 'Z';
}

// What a source that is no satellite is, for the reason it is left out; an empty wording for a
// satellite ('S').
platform::Wording OtherSource(std::string_view source) {
  //: A line of a VDR channels.conf without a source (the field that names the satellite).
  if (source.empty()) return Reason(TARVISK_TRANSLATABLE("ReadProblem", "no source"));
  switch (source.front()) {
    case 'S':
      return {};
    case 'C':
      //: A line of a VDR channels.conf of a cable channel (its source is C).
      return Reason(TARVISK_TRANSLATABLE("ReadProblem", "cable (source C), not a satellite entry"));
    case 'T':
      //: A line of a VDR channels.conf of a terrestrial channel (its source is T).
      return Reason(
          TARVISK_TRANSLATABLE("ReadProblem", "terrestrial (source T), not a satellite entry"));
    case 'A':
      //: A line of a VDR channels.conf of an ATSC channel (its source is A).
      return Reason(TARVISK_TRANSLATABLE("ReadProblem",
                                         "terrestrial (ATSC, source A), not a satellite entry"));
  }
  //: A line of a VDR channels.conf whose source (%1, quoted) is no satellite.
  return Reason(TARVISK_TRANSLATABLE("ReadProblem", "source %1, not a satellite entry"),
                {Quoted(source)});
}

// The polarisation among the parameters: each parameter a letter and perhaps digits; H, V, L and
// R stand alone. kNone when there is none; false when the field is not parameters at all.
bool ReadParameters(std::string_view field, Polarisation& polarisation) {
  polarisation = Polarisation::kNone;
  for (size_t i = 0; i < field.size();) {
    const char letter =
        field[i] >= 'a' && field[i] <= 'z' ? static_cast<char>(field[i] - 32) : field[i];
    if (!IsUpperLetter(letter)) return false;
    size_t j = i + 1;
    while (j < field.size() && ((field[j] >= '0' && field[j] <= '9') || field[j] == '.'))
      ++j;
    if (j == i + 1 && PolarisationOfLetter(letter) != Polarisation::kNone)
      polarisation = PolarisationOfLetter(letter);
    i = j;
  }
  return true;
}

// The channel's name: the part before the provider (';') and the short name (','), with '|' for
// the ':' that the format cannot hold.
std::string ChannelName(std::string_view field) {
  field = field.substr(0, field.find(';'));
  field = field.substr(0, field.find(','));
  std::string name(field);
  for (char& c : name)
    if (c == '|') c = ':';
  return name;
}

platform::Wording ReadVdrLine(std::string_view line, ImportEntry& entry) {
  const std::vector<std::string_view> fields = Fields(line, ':');
  if (fields.size() != kVdrFieldCount)
    return CountedReason(TARVISK_TRANSLATABLE_N("ReadProblem", "%n fields, not %1"),
                         "%n field, not %1", static_cast<int>(fields.size()),
                         {std::to_string(kVdrFieldCount)});
  const std::string_view source = Trimmed(fields[kSource]);
  if (platform::Wording other = OtherSource(source); !other.empty()) return other;
  int tenths = 0;
  if (!ReadPositionText(source.substr(1), tenths))
    //: A satellite source of a VDR channels.conf (%1, quoted) that is no orbital position (as
    //: S19.2E).
    return Reason(TARVISK_TRANSLATABLE("ReadProblem", "source %1 gives no orbital position"),
                  {Quoted(source)});

  long long frequency = 0, symbolRate = 0, serviceId = 0;
  platform::Wording problem = NumberProblem(kFrequencyWord, fields[kFrequency], INT_MAX, frequency);
  if (!problem.empty()) return problem;
  if (frequency == 0) return Reason(TARVISK_TRANSLATABLE("ReadProblem", "frequency 0"));
  Polarisation polarisation = Polarisation::kNone;
  if (!ReadParameters(Trimmed(fields[kParameters]), polarisation))
    //: The parameters field of a VDR channels.conf line (%1, quoted) that is no list of
    //: parameters.
    return Reason(TARVISK_TRANSLATABLE("ReadProblem", "parameters %1 do not read"),
                  {Quoted(fields[kParameters])});
  if (polarisation == Polarisation::kNone)
    //: The parameters field of a VDR channels.conf line (%1, quoted) without the letter of a
    //: polarisation.
    return Reason(
        TARVISK_TRANSLATABLE("ReadProblem", "parameters %1 give no polarisation (H, V, L or R)"),
        {Quoted(fields[kParameters])});
  if (!Trimmed(fields[kSymbolRate]).empty()) {
    problem = NumberProblem(kSymbolRateWord, fields[kSymbolRate], INT_MAX / 1000, symbolRate);
    if (!problem.empty()) return problem;
  }
  problem = NumberProblem(kServiceIdWord, fields[kServiceId], kLargestServiceId, serviceId);
  if (!problem.empty()) return problem;
  const std::string name = ChannelName(fields[kName]);
  if (platform::Wording why = NameProblem(name); !why.empty())
    return Reason(TARVISK_TRANSLATABLE("ReadProblem", "name %1 %2"),
                  {Quoted(name), std::move(why)});

  entry.name = ImportedName(name);
  entry.frequencyMHz = static_cast<int>(frequency);
  entry.polarisation = polarisation;
  entry.symbolRate = static_cast<int>(symbolRate * 1000);
  entry.hasServiceId = true;
  entry.serviceId = static_cast<int>(serviceId);
  entry.hasPosition = true;
  entry.positionTenths = tenths;
  return {};
}

// A group line (":Group name", or with a number "@1234"): a heading, no channel.
bool IsGroupLine(std::string_view line) {
  line = Trimmed(line);
  return !line.empty() && (line.front() == ':' || line.front() == '@');
}

}  // namespace

bool IsVdrLine(std::string_view line) {
  const std::vector<std::string_view> fields = Fields(line, ':');
  if (fields.size() != kVdrFieldCount) return false;
  const std::string_view source = Trimmed(fields[kSource]);
  if (source.empty() || !IsUpperLetter(source.front())) return false;
  if (source.size() == 1) return true;
  int tenths = 0;
  return ReadPositionText(source.substr(1), tenths);
}

ReadResult<ImportEntry> ReadVdr(std::string_view text) {
  ReadResult<ImportEntry> read;
  Lines lines(WithoutBom(text));
  std::string_view line;
  while (lines.Next(line)) {
    if (IsBlankOrComment(line) || IsGroupLine(line)) continue;
    ImportEntry entry;
    entry.line = lines.Number();
    platform::Wording problem = ReadVdrLine(line, entry);
    if (problem.empty())
      read.entries.push_back(std::move(entry));
    else
      read.problems.push_back({lines.Number(), "", std::move(problem)});
  }
  return read;
}

}  // namespace editor
