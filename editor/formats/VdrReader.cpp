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

// What a source that is no satellite is, for the reason it is left out; "" for a satellite ('S').
std::string OtherSource(std::string_view source) {
  if (source.empty()) return "no source";
  switch (source.front()) {
    case 'S':
      return "";
    case 'C':
      return "cable (source C), not a satellite entry";
    case 'T':
      return "terrestrial (source T), not a satellite entry";
    case 'A':
      return "terrestrial (ATSC, source A), not a satellite entry";
  }
  return "source " + Quoted(source) + ", not a satellite entry";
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

std::string ReadVdrLine(std::string_view line, ImportEntry& entry) {
  const std::vector<std::string_view> fields = Fields(line, ':');
  if (fields.size() != kVdrFieldCount)
    return std::to_string(fields.size()) + " fields, not " + std::to_string(kVdrFieldCount);
  const std::string_view source = Trimmed(fields[kSource]);
  if (std::string other = OtherSource(source); !other.empty()) return other;
  int tenths = 0;
  if (!ReadPositionText(source.substr(1), tenths))
    return "source " + Quoted(source) + " gives no orbital position";

  long long frequency = 0, symbolRate = 0, serviceId = 0;
  std::string problem = NumberProblem("frequency", fields[kFrequency], INT_MAX, frequency);
  if (!problem.empty()) return problem;
  if (frequency == 0) return "frequency 0";
  Polarisation polarisation = Polarisation::kNone;
  if (!ReadParameters(Trimmed(fields[kParameters]), polarisation))
    return "parameters " + Quoted(fields[kParameters]) + " do not read";
  if (polarisation == Polarisation::kNone)
    return "parameters " + Quoted(fields[kParameters]) + " give no polarisation (H, V, L or R)";
  if (!Trimmed(fields[kSymbolRate]).empty()) {
    problem = NumberProblem("symbol rate", fields[kSymbolRate], INT_MAX / 1000, symbolRate);
    if (!problem.empty()) return problem;
  }
  problem = NumberProblem("service ID", fields[kServiceId], kLargestServiceId, serviceId);
  if (!problem.empty()) return problem;
  const std::string name = ChannelName(fields[kName]);
  if (const std::string why = NameProblem(name); !why.empty())
    return "name " + Quoted(name) + " " + why;

  entry.name = ImportedName(name);
  entry.frequencyMHz = static_cast<int>(frequency);
  entry.polarisation = polarisation;
  entry.symbolRate = static_cast<int>(symbolRate * 1000);
  entry.hasServiceId = true;
  entry.serviceId = static_cast<int>(serviceId);
  entry.hasPosition = true;
  entry.positionTenths = tenths;
  return "";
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
    const std::string problem = ReadVdrLine(line, entry);
    if (problem.empty())
      read.entries.push_back(std::move(entry));
    else
      read.problems.push_back({lines.Number(), "", problem});
  }
  return read;
}

}  // namespace editor
