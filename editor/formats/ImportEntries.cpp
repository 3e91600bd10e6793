#include "editor/formats/ImportEntries.h"

#include <libdvbv5/dvb-file.h>
#include <libdvbv5/dvb-v5-std.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>

#include "editor/formats/ClfFile.h"
#include "editor/formats/CsvFile.h"
#include "editor/model/FieldText.h"
#include "editor/model/Latin1Utf8.h"
#include "editor/model/TunableBands.h"
#include "platform/TextFile.h"

namespace editor {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string_view WithoutBom(std::string_view text) {
  if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
  return text;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

// The lines of a text one after the other, each without its LF and the CR before it.
class Lines {
 public:
  explicit Lines(std::string_view text) : rest_(text) {}

  bool Next(std::string_view& line) {
    if (rest_.empty()) return false;
    const size_t end = rest_.find('\n');
    line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number_;
    return true;
  }
  int Number() const { return number_; }  // of the line Next gave last, from 1

 private:
  std::string_view rest_;
  int number_ = 0;
};

// A line that neither format reads: blank, or a comment ('#' after any blanks).
bool IsBlankOrComment(std::string_view line) {
  line = Trimmed(line);
  return line.empty() || line.front() == '#';
}

bool NextSignificantLine(Lines& lines, std::string_view& line) {
  while (lines.Next(line))
    if (!IsBlankOrComment(line)) return true;
  return false;
}

bool IsSectionLine(std::string_view line) {
  line = Trimmed(line);
  return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// "KEY = value": a key of letters, digits and '_', then '='.
bool IsKeyValueLine(std::string_view line) {
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  const std::string_view key = Trimmed(line.substr(0, equals));
  return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::vector<std::string_view> Fields(std::string_view line, char separator) {
  std::vector<std::string_view> fields;
  for (;;) {
    const size_t end = line.find(separator);
    fields.push_back(line.substr(0, end));
    if (end == std::string_view::npos) return fields;
    line.remove_prefix(end + 1);
  }
}

constexpr size_t kZapFieldCount = 8;    // szap: a satellite line
constexpr size_t kTzapFieldCount = 13;  // tzap: a terrestrial line

// --- ZAP -----------------------------------------------------------------------------------------

enum class NumberRead { kOk, kNotANumber, kTooLarge };

// A field of decimal digits (blanks around them allowed) of at most `largest`.
NumberRead ReadNumber(std::string_view field, long long largest, long long& value) {
  field = Trimmed(field);
  if (field.empty()) return NumberRead::kNotANumber;
  if (!std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return NumberRead::kNotANumber;
  value = 0;
  for (char c : field) {
    value = value * 10 + (c - '0');
    if (value > largest) return NumberRead::kTooLarge;
  }
  return NumberRead::kOk;
}

// A field as a reason quotes it: in Latin-1, and cut short when long (QuotedField).
std::string Quoted(std::string_view field) {
  return QuotedField(ImportedName(field));
}

// Why a service's name as the file has it (UTF-8) cannot be taken, or "": a control character, or
// more bytes than a DVB service name has (its length is one byte).
constexpr size_t kLongestServiceName = 255;
std::string NameProblem(std::string_view utf8) {
  if (std::string why = ControlCharacterProblem(utf8); !why.empty()) return why;
  if (utf8.size() > kLongestServiceName)
    return "is longer than " + std::to_string(kLongestServiceName) +
           " bytes, which no service name is";
  return "";
}

// A name as a message shows it: its control characters written out, and cut short when long.
std::string ShownName(std::string_view utf8) {
  const std::string name = ImportedName(utf8.substr(0, kQuotedFieldLength));
  return Printable(name) + (utf8.size() > kQuotedFieldLength ? "..." : "");
}

// Why a number field does not read ("frequency 'abc' is not a number"), or "" when it does.
std::string NumberProblem(const char* what, std::string_view field, long long largest,
                          long long& value) {
  const std::string quoted = std::string(what) + " " + Quoted(field) + " ";
  switch (ReadNumber(field, largest, value)) {
    case NumberRead::kOk:
      return "";
    case NumberRead::kNotANumber:
      return quoted + "is not a number";
    case NumberRead::kTooLarge:
      return quoted + "is above " + std::to_string(largest);
  }
  return "";
}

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

// --- DVBv5 ---------------------------------------------------------------------------------------

// What libdvbv5 stores for a property the entry does not give.
constexpr uint32_t kNotGiven = UINT32_MAX;

struct DvbFileFree {
  void operator()(dvb_file* file) const { dvb_file_free(file); }
};
using DvbFile = std::unique_ptr<dvb_file, DvbFileFree>;

struct DeliverySystem {
  uint32_t system;
  const char* kind;
  const char* name;
};

// The delivery systems that are no satellite entry for the meter, as the skipped list names them.
constexpr DeliverySystem kOtherSystems[] = {
    {SYS_DVBC_ANNEX_A, "cable", "DVB-C"},
    {SYS_DVBC_ANNEX_B, "cable", "DVB-C Annex B"},
    {SYS_DVBC_ANNEX_C, "cable", "DVB-C Annex C"},
    {SYS_ISDBC, "cable", "ISDB-C"},
    {SYS_DVBT, "terrestrial", "DVB-T"},
    {SYS_DVBT2, "terrestrial", "DVB-T2"},
    {SYS_DVBH, "terrestrial", "DVB-H"},
    {SYS_ISDBT, "terrestrial", "ISDB-T"},
    {SYS_ATSC, "terrestrial", "ATSC"},
    {SYS_ATSCMH, "terrestrial", "ATSC-M/H"},
    {SYS_DTMB, "terrestrial", "DTMB"},
    {SYS_CMMB, "terrestrial", "CMMB"},
    {SYS_DAB, "terrestrial radio", "DAB"},
    {SYS_DSS, "satellite", "DSS"},
    {SYS_ISDBS, "satellite", "ISDB-S"},
    {SYS_TURBO, "satellite", "Turbo"},
};

std::string OtherSystemReason(uint32_t system) {
  for (const DeliverySystem& other : kOtherSystems) {
    if (other.system != system) continue;
    const std::string kind = other.kind;
    // A satellite system the meter does not receive is still a satellite entry, just not one of
    // the two it receives.
    return kind + " (" + other.name + "), " +
           (kind == "satellite" ? "not DVB-S or DVB-S2" : "not a satellite entry");
  }
  return "delivery system " + std::to_string(system) + ", not a satellite entry";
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

// Why the values the section writes do not fit what libdvbv5 keeps of them, or "".
std::string Dvbv5ValueProblem(const Dvbv5Section& section) {
  long long value = 0;
  for (const std::string_view text : section.serviceIds) {
    if (!SignedNumber(text, value)) return "service ID " + Quoted(text) + " is not a number";
    if (value < 0 || value > kLargestServiceId)
      return "service ID " + std::to_string(value) + " is not 0 to " +
             std::to_string(kLargestServiceId);
  }
  for (const std::string_view text : section.frequencies) {
    if (!SignedNumber(text, value)) return "frequency " + Quoted(text) + " is not a number";
    if (value < 0) return "frequency " + std::to_string(value) + " is not above 0";
    if (value > UINT32_MAX) return "frequency " + Quoted(text) + " is too large";
  }
  return "";
}

// An entry of the file into `source`: its entry, or why it is skipped. `section` is the entry's
// section as the file writes it, when known.
void AddDvbv5Entry(dvb_entry* dvb, const Dvbv5Section* section, ImportSource& source) {
  const uint32_t system = Property(dvb, DTV_DELIVERY_SYSTEM);
  const uint32_t frequency = Property(dvb, DTV_FREQUENCY);
  const bool hasFrequency = frequency != kNotGiven && frequency != 0;

  // libdvbv5 keeps the section name, or NULL for "[CHANNEL]".
  std::string what = "[" + (dvb->channel ? ShownName(dvb->channel) : "CHANNEL") + "]";
  if (hasFrequency) what += " " + std::to_string(frequency);
  if (section) what = "line " + std::to_string(section->line) + " " + what;
  if (system == kNotGiven || system == SYS_UNDEFINED) {
    source.skipped.push_back({what, "no delivery system"});
    return;
  }
  if (system != SYS_DVBS && system != SYS_DVBS2) {
    source.skipped.push_back({what, OtherSystemReason(system)});
    return;
  }
  if (section)
    if (const std::string why = Dvbv5ValueProblem(*section); !why.empty()) {
      source.skipped.push_back({what, why});
      return;
    }
  if (!hasFrequency) {
    source.skipped.push_back({what, "no frequency"});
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
    if (const std::string why = NameProblem(dvb->channel); !why.empty()) {
      source.skipped.push_back({what, "name " + why});
      return;
    }
    entry.name = ImportedName(dvb->channel);
  }
  source.entries.push_back(std::move(entry));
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

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string CannotRead(const std::string& path, const std::string& why) {
  return "cannot read " + path + ": " + why;
}

// Reads the DVBv5 text of the file `path` with libdvbv5. libdvbv5 reads only from a file of its
// own opening, so it gets the text already read, in a file in memory: it reads exactly what was
// checked (a regular file of bounded size), and nothing can put a FIFO in its way meanwhile.
bool ReadDvbv5Text(std::string_view text, const std::string& path, ImportSource& source,
                   std::string& error) {
  const std::string plain = ForLibdvbv5(text);
  const int memory = ::memfd_create("dvbv5", MFD_CLOEXEC);
  if (memory < 0 || !WriteAll(memory, plain)) {
    error = CannotRead(path, std::strerror(errno));
    if (memory >= 0) ::close(memory);
    return false;
  }
  const std::string memoryPath = "/proc/self/fd/" + std::to_string(memory);
  DvbFile file(dvb_read_file_format(memoryPath.c_str(), 0, FILE_DVBV5));
  ::close(memory);
  if (!file) {
    // libdvbv5 has printed the line and what is wrong with it on standard error.
    error = "cannot read " + path + " as DVBv5: it has a line libdvbv5 does not read";
    return false;
  }
  ImportSource read;
  read.format = ImportFormat::kDvbv5;
  // libdvbv5 makes one entry per section, in file order; should it ever make others, the lines
  // are not known.
  const std::vector<Dvbv5Section> sections = Dvbv5Sections(plain);
  size_t entries = 0;
  for (dvb_entry* entry = file->first_entry; entry; entry = entry->next)
    ++entries;
  size_t i = 0;
  for (dvb_entry* entry = file->first_entry; entry; entry = entry->next, ++i)
    AddDvbv5Entry(entry, entries == sections.size() ? &sections[i] : nullptr, read);
  source = std::move(read);
  return true;
}

// Reads a file for the import, or says why not.
bool ReadImportText(const std::string& path, std::string& text, std::string& error) {
  if (platform::ReadRegularFile(path, kMaxImportFileBytes, text)) return true;
  switch (errno) {
    case EINVAL:  // a device or a FIFO
      error = CannotRead(path, "not a regular file");
      break;
    case EFBIG:
      error = CannotRead(path, "larger than " + std::to_string(kMaxImportFileBytes >> 20) + " MiB");
      break;
    default:
      error = CannotRead(path, std::strerror(errno));
  }
  return false;
}

// --- Placing -------------------------------------------------------------------------------------

// Whether the plan puts an entry into `memory`. A memory not in use (empty, or filled with
// frequency 0, which goes neither into a file nor to the meter) counts as empty.
bool Takes(const ChannelList& list, int memory, const ImportPlan& plan) {
  return plan.overwrite || !list.Memory(memory).InUse();
}

std::string FrequencyName(const ImportEntry& entry) {
  std::string name = std::to_string(entry.frequencyMHz);
  if (const char letter = PolarisationLetter(entry.polarisation)) name += std::string(" ") + letter;
  return name;
}

}  // namespace

char PolarisationLetter(Polarisation polarisation) {
  switch (polarisation) {
    case Polarisation::kHorizontal:
      return 'H';
    case Polarisation::kVertical:
      return 'V';
    case Polarisation::kLeft:
      return 'L';
    case Polarisation::kRight:
      return 'R';
    case Polarisation::kNone:
      break;
  }
  return 0;
}

ImportFormat DetectFormat(std::string_view text) {
  text = WithoutBom(text);
  Lines lines(text);
  std::string_view line;
  if (lines.Next(line) && line == kCsvHeader) return ImportFormat::kCsv;

  lines = Lines(text);
  if (!NextSignificantLine(lines, line)) return ImportFormat::kUnknown;
  if (IsSectionLine(line)) {
    std::string_view first;
    return NextSignificantLine(lines, first) && IsKeyValueLine(first) ? ImportFormat::kDvbv5
                                                                      : ImportFormat::kUnknown;
  }
  return Fields(line, ':').size() >= kZapFieldCount ? ImportFormat::kZap : ImportFormat::kUnknown;
}

ImportSource ReadZap(std::string_view text) {
  ImportSource source;
  source.format = ImportFormat::kZap;
  Lines lines(WithoutBom(text));
  std::string_view line;
  while (lines.Next(line)) {
    if (IsBlankOrComment(line)) continue;
    ImportEntry entry;
    entry.line = lines.Number();
    const std::string problem = ReadZapLine(line, entry);
    if (problem.empty())
      source.entries.push_back(std::move(entry));
    else
      source.skipped.push_back({"line " + std::to_string(lines.Number()), problem});
  }
  return source;
}

bool ReadDvbv5File(const std::string& path, ImportSource& source, std::string& error) {
  std::string text;
  return ReadImportText(path, text, error) && ReadDvbv5Text(text, path, source, error);
}

bool ReadImportFile(const std::string& path, ImportSource& source, std::string& text,
                    std::string& error) {
  std::string bytes;
  if (!ReadImportText(path, bytes, error)) return false;
  ImportSource read;
  switch (DetectFormat(bytes)) {
    case ImportFormat::kCsv:
      read.format = ImportFormat::kCsv;
      break;
    case ImportFormat::kZap:
      read = ReadZap(bytes);
      break;
    case ImportFormat::kDvbv5:
      if (!ReadDvbv5Text(bytes, path, read, error)) return false;
      break;
    case ImportFormat::kUnknown:
      error = path + " is neither a DVBv5, a ZAP nor a CSV file";
      return false;
  }
  source = std::move(read);
  text = std::move(bytes);
  return true;
}

ChannelMemory MemoryFromEntry(const ImportEntry& entry, const ImportPlan& plan) {
  ChannelMemory memory;
  memory.filled = true;
  memory.frequency = entry.frequencyMHz;
  memory.lnb18V =
      entry.polarisation == Polarisation::kHorizontal || entry.polarisation == Polarisation::kLeft;
  memory.toneOn = plan.lnb == LnbRule::kUniversal && entry.frequencyMHz >= 11700;
  memory.name = entry.name.empty() ? FrequencyName(entry) : entry.name;
  memory.name.resize(std::min(memory.name.size(), size_t{ChannelList::kNameLength}));
  memory.serviceId = entry.hasServiceId ? entry.serviceId : 0;
  memory.satellite = plan.satellite;
  return memory;
}

int FittingCount(const ChannelList& list, const ImportPlan& plan) {
  if (!ChannelList::IsMemory(plan.fromMemory)) return 0;
  int count = 0;
  for (int memory = plan.fromMemory; memory < ChannelList::kMemoryCount; ++memory)
    if (Takes(list, memory, plan)) ++count;
  return count;
}

std::string UnplaceableReason(const ImportEntry& entry) {
  return InstrumentTunes(entry.frequencyMHz) ? std::string() : OutsideBandsText(entry.frequencyMHz);
}

int ImportOutcome::LeftOut() const {
  return static_cast<int>(std::count(placed.begin(), placed.end(), -1));
}

ImportOutcome ImportEntries(ChannelList& list, const std::vector<ImportEntry>& entries,
                            const ImportPlan& plan) {
  ImportOutcome outcome;
  int next = ChannelList::IsMemory(plan.fromMemory) ? plan.fromMemory : ChannelList::kMemoryCount;
  for (const ImportEntry& entry : entries) {
    if (std::string why = UnplaceableReason(entry); !why.empty()) {
      outcome.placed.push_back(-1);
      outcome.reasons.push_back(std::move(why));
      continue;
    }
    while (next < ChannelList::kMemoryCount && !Takes(list, next, plan))
      ++next;
    if (next == ChannelList::kMemoryCount) {
      outcome.placed.push_back(-1);
      outcome.reasons.push_back("no memory left for it");
      continue;
    }
    list.SetMemory(next, MemoryFromEntry(entry, plan));
    outcome.placed.push_back(next++);
    outcome.reasons.emplace_back();
  }
  if (plan.satelliteName) list.SetName(plan.satellite, *plan.satelliteName);
  return outcome;
}

std::vector<ScanTable> InstalledScanTables(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<ScanTable> tables;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;  // follows a link to a table
    tables.push_back({it->path().filename().string(), it->path().string()});
  }
  std::sort(tables.begin(), tables.end(),
            [](const ScanTable& a, const ScanTable& b) { return a.name < b.name; });
  return tables;
}

std::string ProposedSatelliteName(const std::string& tableName) {
  return tableName.substr(0, ChannelList::kNameLength);
}

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// An orbital position as a name writes it: a number of degrees (in tenths) and, if the name
// gives it, its direction 'E' or 'W'.
struct OrbitalPosition {
  int tenths = 0;
  char direction = 0;
  bool pointed = false;  // the number had a decimal point
};

// The numbers of a text that may be orbital positions: digits, perhaps a point and digits, then
// perhaps a blank or a degree sign (Latin-1 0xB0, or its UTF-8) and a direction letter that no
// other letter follows.
std::vector<OrbitalPosition> Positions(std::string_view text) {
  std::vector<OrbitalPosition> found;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!IsDigit(text[i]) || (i > 0 && (IsDigit(text[i - 1]) || text[i - 1] == '.'))) continue;
    OrbitalPosition position;
    long long whole = 0;
    size_t j = i;
    for (; j < text.size() && IsDigit(text[j]); ++j)
      whole = std::min(100000LL, whole * 10 + (text[j] - '0'));
    int tenth = 0;
    if (j + 1 < text.size() && text[j] == '.' && IsDigit(text[j + 1])) {
      position.pointed = true;
      tenth = text[j + 1] - '0';
      for (j += 1; j < text.size() && IsDigit(text[j]); ++j) {
      }
    }
    position.tenths = static_cast<int>(whole * 10 + tenth);
    size_t k = j;
    if (k < text.size() && text[k] == ' ') ++k;
    if (k < text.size() && text[k] == '\xB0') ++k;
    if (k + 1 < text.size() && text.substr(k, 2) == "\xC2\xB0") k += 2;
    if (k < text.size() && (Upper(text[k]) == 'E' || Upper(text[k]) == 'W') &&
        (k + 1 == text.size() || !IsLetter(text[k + 1])))
      position.direction = Upper(text[k]);
    found.push_back(position);
    i = j;
  }
  return found;
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  return text;
}

}  // namespace

int MemoriesOnSatellite(const ChannelList& list, int satellite) {
  int count = 0;
  for (int memory = 0; memory < ChannelList::kMemoryCount; ++memory)
    if (list.Memory(memory).InUse() && list.Memory(memory).satellite == satellite) ++count;
  return count;
}

SatelliteProposal ProposeSatellite(const ChannelList& list, const std::string& name,
                                   const std::string& source) {
  const std::string_view wanted = WithoutTrailingBlanks(name);
  if (!wanted.empty())
    for (int i = 0; i < ChannelList::kNameCount; ++i)
      if (WithoutTrailingBlanks(list.Name(i)) == wanted) return {SatelliteProposal::kNamed, i};

  // The source's position: the last number with its direction ("...-19.2E").
  const std::vector<OrbitalPosition> given = Positions(source);
  const auto at = std::find_if(given.rbegin(), given.rend(),
                               [](const OrbitalPosition& p) { return p.direction != 0; });
  if (at != given.rend()) {
    for (int i = 0; i < ChannelList::kNameCount; ++i) {
      if (list.Name(i) == ChannelList::DefaultName(i)) continue;
      for (const OrbitalPosition& p : Positions(list.Name(i)))
        if (p.tenths == at->tenths && (p.pointed || p.direction != 0) &&
            (p.direction == 0 || p.direction == at->direction))
          return {SatelliteProposal::kPosition, i};
    }
  }
  for (int i = 0; i < ChannelList::kNameCount; ++i)
    if (MemoriesOnSatellite(list, i) == 0) return {SatelliteProposal::kFree, i};
  return {SatelliteProposal::kNone, 0};
}

}  // namespace editor
