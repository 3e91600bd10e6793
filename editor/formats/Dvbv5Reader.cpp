#include "editor/formats/Dvbv5Reader.h"

#include <libdvbv5/dvb-file.h>
#include <libdvbv5/dvb-v5-std.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "editor/formats/ClfFile.h"
#include "editor/formats/ReaderText.h"
#include "editor/model/Latin1Utf8.h"

namespace editor {
namespace {

// What libdvbv5 stores for a property the entry does not give.
constexpr uint32_t kNotGiven = UINT32_MAX;

struct DvbFileFree {
  void operator()(dvb_file* file) const { dvb_file_free(file); }
};
using DvbFile = std::unique_ptr<dvb_file, DvbFileFree>;

// What an entry of a delivery system that is no satellite entry for the meter is, %1 the system.
//: An entry of a cable delivery system (%1, as DVB-C), which the meter does not tune.
constexpr const char* kCable =
    TARVISK_TRANSLATABLE("ReadProblem", "cable (%1), not a satellite entry");
//: An entry of a terrestrial delivery system (%1, as DVB-T), which the meter does not tune.
constexpr const char* kTerrestrial =
    TARVISK_TRANSLATABLE("ReadProblem", "terrestrial (%1), not a satellite entry");
//: An entry of a terrestrial radio system (%1, as DAB), which the meter does not tune.
constexpr const char* kRadio =
    TARVISK_TRANSLATABLE("ReadProblem", "terrestrial radio (%1), not a satellite entry");
// A satellite system the meter does not receive is still a satellite entry, just not one of the
// two it receives.
//: An entry of a satellite delivery system (%1, as ISDB-S) other than the two the meter receives.
constexpr const char* kOtherSatellite =
    TARVISK_TRANSLATABLE("ReadProblem", "satellite (%1), not DVB-S or DVB-S2");

struct DeliverySystem {
  uint32_t system;
  const char* reason;
  const char* name;
};

// The delivery systems that are no satellite entry for the meter, as the skipped list names them.
constexpr DeliverySystem kOtherSystems[] = {
    {SYS_DVBC_ANNEX_A, kCable, "DVB-C"},
    {SYS_DVBC_ANNEX_B, kCable, "DVB-C Annex B"},
    {SYS_DVBC_ANNEX_C, kCable, "DVB-C Annex C"},
    {SYS_ISDBC, kCable, "ISDB-C"},
    {SYS_DVBT, kTerrestrial, "DVB-T"},
    {SYS_DVBT2, kTerrestrial, "DVB-T2"},
    {SYS_DVBH, kTerrestrial, "DVB-H"},
    {SYS_ISDBT, kTerrestrial, "ISDB-T"},
    {SYS_ATSC, kTerrestrial, "ATSC"},
    {SYS_ATSCMH, kTerrestrial, "ATSC-M/H"},
    {SYS_DTMB, kTerrestrial, "DTMB"},
    {SYS_CMMB, kTerrestrial, "CMMB"},
    {SYS_DAB, kRadio, "DAB"},
    {SYS_DSS, kOtherSatellite, "DSS"},
    {SYS_ISDBS, kOtherSatellite, "ISDB-S"},
    {SYS_TURBO, kOtherSatellite, "Turbo"},
};

platform::Wording OtherSystemReason(uint32_t system) {
  for (const DeliverySystem& other : kOtherSystems)
    if (other.system == system) return Reason(other.reason, {other.name});
  //: An entry of a delivery system that libdvbv5 numbers %1 and the meter does not tune.
  return Reason(TARVISK_TRANSLATABLE("ReadProblem", "delivery system %1, not a satellite entry"),
                {std::to_string(system)});
}

Polarisation FromDvbv5(uint32_t polarisation) {
  switch (polarisation) {
    case POLARIZATION_H:
      return Polarisation::kHorizontal;
    case POLARIZATION_V:
      return Polarisation::kVertical;
    case POLARIZATION_L:
      return Polarisation::kLeft;
    case POLARIZATION_R:
      return Polarisation::kRight;
  }
  return Polarisation::kNone;
}

// A property's value, or kNotGiven.
uint32_t Property(dvb_entry* entry, uint32_t command) {
  uint32_t value = kNotGiven;
  if (dvb_retrieve_entry_prop(entry, command, &value) != 0) return kNotGiven;
  return value;
}

// A section of a DVBv5 text as the file writes it: the line of its "[...]", and the values of
// its FREQUENCY and SERVICE_ID lines (every one, should a key come twice).
struct Dvbv5Section {
  int line = 0;
  std::vector<std::string_view> frequencies, serviceIds;
};

// The sections of a DVBv5 text, in the order libdvbv5 makes its entries of them: one for each
// line starting with '[' (after blanks), comments and blank lines aside.
std::vector<Dvbv5Section> Dvbv5Sections(std::string_view text) {
  std::vector<Dvbv5Section> sections;
  Lines lines(text);
  std::string_view line;
  while (lines.Next(line)) {
    if (IsBlankOrComment(line)) continue;
    line = Trimmed(line);
    if (line.front() == '[') {
      sections.push_back({lines.Number(), {}, {}});
      continue;
    }
    const size_t equals = line.find('=');
    if (sections.empty() || equals == std::string_view::npos) continue;
    const std::string_view key = Trimmed(line.substr(0, equals));
    std::string_view value = line.substr(equals + 1);
    value = Trimmed(value.substr(0, value.find('#')));
    if (key == "FREQUENCY") sections.back().frequencies.push_back(value);
    if (key == "SERVICE_ID") sections.back().serviceIds.push_back(value);
  }
  return sections;
}

// A value of the file as a signed decimal number (a '+' or '-', then digits), held within
// +-(2^40) so that any number too large shows as too large. False when it is no such number.
bool SignedNumber(std::string_view text, long long& value) {
  constexpr long long kHeld = 1LL << 40;
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
  value = 0;
  for (const char c : text)
    value = std::min(kHeld, value * 10 + (c - '0'));
  if (negative) value = -value;
  return true;
}

// Why the values the section writes do not fit what libdvbv5 keeps of them, or an empty wording.
platform::Wording Dvbv5ValueProblem(const Dvbv5Section& section) {
  long long value = 0;
  for (const std::string_view text : section.serviceIds) {
    if (!SignedNumber(text, value))
      return Reason(TARVISK_TRANSLATABLE("ReadProblem", "%1 %2 is not a number"),
                    {Reason(kServiceIdWord), Quoted(text)});
    if (value < 0 || value > kLargestServiceId)
      return Reason(
          TARVISK_TRANSLATABLE("ReadProblem", "%1 %2 is not %3 to %4"),
          {Reason(kServiceIdWord), std::to_string(value), "0", std::to_string(kLargestServiceId)});
  }
  for (const std::string_view text : section.frequencies) {
    if (!SignedNumber(text, value))
      return Reason(TARVISK_TRANSLATABLE("ReadProblem", "%1 %2 is not a number"),
                    {Reason(kFrequencyWord), Quoted(text)});
    if (value < 0)
      return Reason(TARVISK_TRANSLATABLE("ReadProblem", "%1 %2 is not above %3"),
                    {Reason(kFrequencyWord), std::to_string(value), "0"});
    if (value > UINT32_MAX)
      return Reason(TARVISK_TRANSLATABLE("ReadProblem", "%1 %2 is too large"),
                    {Reason(kFrequencyWord), Quoted(text)});
  }
  return {};
}

// An entry of the file into `read`: its entry, or why it is skipped. `section` is the entry's
// section as the file writes it, when known.
void AddDvbv5Entry(dvb_entry* dvb, const Dvbv5Section* section, ReadResult<ImportEntry>& read) {
  const uint32_t system = Property(dvb, DTV_DELIVERY_SYSTEM);
  const uint32_t frequency = Property(dvb, DTV_FREQUENCY);
  const bool hasFrequency = frequency != kNotGiven && frequency != 0;

  // libdvbv5 keeps the section name, or NULL for "[CHANNEL]".
  const std::string named = "[" + (dvb->channel ? ShownName(dvb->channel) : "CHANNEL") + "]";
  std::string what = named;
  if (hasFrequency) what += " " + std::to_string(frequency);
  const int line = section ? section->line : 0;
  if (system == kNotGiven || system == SYS_UNDEFINED) {
    //: An entry of a DVBv5 file that names no delivery system.
    read.problems.push_back(
        {line, what, Reason(TARVISK_TRANSLATABLE("ReadProblem", "no delivery system"))});
    return;
  }
  if (system != SYS_DVBS && system != SYS_DVBS2) {
    read.problems.push_back({line, what, OtherSystemReason(system)});
    return;
  }
  if (section)
    if (platform::Wording why = Dvbv5ValueProblem(*section); !why.empty()) {
      // The frequency libdvbv5 made of a value it could not keep is none to show.
      const bool aboutFrequency = platform::Filled(why).rfind("frequency", 0) == 0;
      read.problems.push_back({line, aboutFrequency ? named : what, std::move(why)});
      return;
    }
  if (!hasFrequency) {
    //: An entry that gives no frequency.
    read.problems.push_back(
        {line, what, Reason(TARVISK_TRANSLATABLE("ReadProblem", "no frequency"))});
    return;
  }

  ImportEntry entry;
  entry.line = section ? section->line : 0;
  entry.frequencyMHz =
      static_cast<int>((uint64_t{frequency} + 500) / 1000);  // kHz, to the nearest MHz
  entry.polarisation = FromDvbv5(Property(dvb, DTV_POLARIZATION));
  const uint32_t symbolRate = Property(dvb, DTV_SYMBOL_RATE);
  entry.symbolRate = symbolRate <= INT_MAX ? static_cast<int>(symbolRate) : 0;
  // libdvbv5 gives the SERVICE_ID in service_id and 0 without one; it writes none for 0 either,
  // so a scanned channel is an entry of a service ID other than 0.
  entry.hasServiceId = dvb->service_id != 0;
  entry.serviceId = dvb->service_id;
  if (entry.hasServiceId && dvb->channel) {
    if (platform::Wording why = NameProblem(dvb->channel); !why.empty()) {
      //: Why an entry's name cannot be taken: %1 says why ("holds the control character 0x13").
      read.problems.push_back(
          {line, what, Reason(TARVISK_TRANSLATABLE("ReadProblem", "name %1"), {std::move(why)})});
      return;
    }
    entry.name = ImportedName(dvb->channel);
  }
  read.entries.push_back(std::move(entry));
}

// The text as libdvbv5 reads it: without a byte order mark, lines ended by LF alone (it would
// take a CR before the LF as part of the value).
std::string ForLibdvbv5(std::string_view text) {
  text = WithoutBom(text);
  std::string plain;
  plain.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] != '\r' || (i + 1 < text.size() && text[i + 1] != '\n')) plain.push_back(text[i]);
  return plain;
}

// libdvbv5 reads the value of a key it knows by name (POLARIZATION = VERTICAL, MODULATION, ...)
// into a buffer of its own without looking at its length: from about 60 bytes on (blanks and a
// comment after the value included) it writes past the buffer and the program ends. A value of
// digits and blanks (a frequency, a list of PIDs) it reads as numbers, of any length. The names it
// knows are short (DVBC/ANNEX_A, HORIZONTAL, GUARD_INTERVAL_1/128): a text with a value longer
// than kLongestNamedValue, digits and blanks aside, is not given to it. The line of the first such
// value (blanks after the '=' aside, everything after the value counted), or 0.
constexpr size_t kLongestNamedValue = 48;

int LineWithLongValue(std::string_view text) {
  Lines lines(text);
  std::string_view line;
  while (lines.Next(line)) {
    if (IsBlankOrComment(line)) continue;
    const size_t equals = line.find('=');
    if (Trimmed(line).front() == '[' || equals == std::string_view::npos) continue;
    std::string_view value = line.substr(equals + 1);
    value.remove_prefix(std::min(value.size(), value.find_first_not_of(" \t")));
    if (value.size() > kLongestNamedValue &&
        value.find_first_not_of("0123456789 \t") != std::string_view::npos)
      return lines.Number();
  }
  return 0;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

// libdvbv5 reads only from a file of its own opening, so it gets the text in a file in memory: it
// reads exactly the text it is given (a file already checked to be regular and of bounded size),
// and nothing can put a FIFO in its way meanwhile.
ReadResult<ImportEntry> ReadDvbv5(std::string_view text) {
  ReadResult<ImportEntry> read;
  const std::string plain = ForLibdvbv5(text);
  if (const int line = LineWithLongValue(plain); line > 0) {
    read.failure = "line " + std::to_string(line) + " has a value longer than libdvbv5 reads (" +
                   std::to_string(kLongestNamedValue) + " bytes)";
    return read;
  }
  const int memory = ::memfd_create("dvbv5", MFD_CLOEXEC);
  if (memory < 0 || !WriteAll(memory, plain)) {
    read.failure = std::string("it cannot be kept in memory: ") + std::strerror(errno);
    if (memory >= 0) ::close(memory);
    return read;
  }
  const std::string memoryPath = "/proc/self/fd/" + std::to_string(memory);
  DvbFile file(dvb_read_file_format(memoryPath.c_str(), 0, FILE_DVBV5));
  ::close(memory);
  if (!file) {
    // libdvbv5 has printed the line and what is wrong with it on standard error.
    read.failure = "it has a line libdvbv5 does not read";
    return read;
  }
  // libdvbv5 makes one entry per section, in file order; should it ever make others, the lines
  // are not known.
  const std::vector<Dvbv5Section> sections = Dvbv5Sections(plain);
  size_t entries = 0;
  for (dvb_entry* entry = file->first_entry; entry; entry = entry->next)
    ++entries;
  size_t i = 0;
  for (dvb_entry* entry = file->first_entry; entry; entry = entry->next, ++i)
    AddDvbv5Entry(entry, entries == sections.size() ? &sections[i] : nullptr, read);
  return read;
}

}  // namespace editor
