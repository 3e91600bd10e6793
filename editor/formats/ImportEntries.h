#pragma once

// Transponder tables and channel lists from the DVB world, and how their satellite entries become
// channel memories. The readers take the DVBv5 format (the installed scan tables of
// dtv-scan-tables, and what dvbv5-scan writes) through libdvbv5, and the ZAP channels.conf of
// szap / dvbv5-scan -O zap with a reader of our own. CSV goes through CsvFile.h.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/ChannelList.h"

namespace editor {

enum class Polarisation { kNone, kHorizontal, kVertical, kLeft, kRight };

// 'H', 'V', 'L', 'R'; 0 for none.
char PolarisationLetter(Polarisation polarisation);

// One satellite transponder or channel as its file gives it.
struct ImportEntry {
  int frequencyMHz = 0;  // rounded to the nearest MHz (DVBv5 gives kHz), or as the file says (ZAP)
  Polarisation polarisation = Polarisation::kNone;
  int symbolRate = 0;  // symbols per second; 0 when the file gives none
  std::string name;    // the service's name in Latin-1 ('?' for a character Latin-1 lacks);
                       // empty when the file names no service (a transponder table)
  bool hasServiceId = false;
  int serviceId = 0;
  int line = 0;  // the line of the file it starts on (its section's in DVBv5); 0 when not known
};

// Why an entry is never placed ("18507 MHz is outside the bands a meter tunes (...)"), or "" when
// it can be: an entry whose frequency the meter cannot tune (InstrumentTunes) would give a memory
// that finds nothing; a frequency in MHz where kHz belong, or the reverse, gives one.
std::string UnplaceableReason(const ImportEntry& entry);

// An entry of the file that does not become a memory, and why.
struct SkippedEntry {
  std::string what;    // how the file names it: "line 12 [CH25: RTL, RTL2] 506000000", "line 4"
  std::string reason;  // "terrestrial (DVB-T), not a satellite entry", "no frequency", ...
};

enum class ImportFormat { kUnknown, kDvbv5, kZap, kCsv };

// What a source holds: its satellite entries in file order, and what was skipped.
struct ImportSource {
  ImportFormat format = ImportFormat::kUnknown;
  std::vector<ImportEntry> entries;
  std::vector<SkippedEntry> skipped;
};

// Tells the formats apart by their text: CSV by its header line, DVBv5 by "[...]" sections of
// "KEY = value" lines, ZAP by lines of ':'-separated fields; kUnknown otherwise.
ImportFormat DetectFormat(std::string_view text);

// The ZAP channels.conf: one "name:frequency MHz:h|v|l|r:satellite:symbol rate in kSym/s:vpid:
// apid:service id" per line; blank lines and lines starting with '#' are left out silently. A
// line that does not read goes to `skipped` with its number and the reason: a field that is no
// number, a frequency of 0, a service ID above 65535, a name holding a control character or longer
// than the 255 bytes a DVB service name has at most.
ImportSource ReadZap(std::string_view text);

// A file in the DVBv5 format, read with libdvbv5. Only DVB-S and DVB-S2 entries become entries;
// the others are skipped with their delivery system. The section name is the service's name only
// for an entry with a SERVICE_ID (a scanned channel); a table's "[CHANNEL]" or provider name is
// not. The entries carry the lines of their sections. libdvbv5 keeps a SERVICE_ID in 16 bits
// (70000 would be 4464) and a FREQUENCY in 32 (-5 would be 4294967291): the values as the file
// writes them are read as well, and an entry with one that is no number, a SERVICE_ID that is not
// 0 to 65535 or a FREQUENCY beyond 32 bits is skipped with its line and why; so is one whose name
// holds a control character or is longer than 255 bytes. False, with `error` saying why, when the
// file cannot be read as DVBv5.
bool ReadDvbv5File(const std::string& path, ImportSource& source, std::string& error);

// Reads the file `path` for File > Import: a regular file of at most kMaxImportFileBytes (a FIFO
// or a device is refused at once), its format told apart by its text, then read as DVBv5 or ZAP.
// A CSV file gives format kCsv and no entries: the caller reads it with the CSV reader (its text
// is in `text`). False, with `error` for people ("cannot read x: No such file or directory",
// "x is neither a DVBv5, a ZAP nor a CSV file"), when it cannot be read.
constexpr size_t kMaxImportFileBytes = 16u << 20;
bool ReadImportFile(const std::string& path, ImportSource& source, std::string& text,
                    std::string& error);

enum class LnbRule {
  kUniversal,  // vertical or right: 13 V; horizontal or left: 18 V; 22 kHz from 11700 MHz up
  kSingle,     // the voltage as above; the tone always off
};

// Where the entries go and what they become.
struct ImportPlan {
  int fromMemory = 0;      // 0..99
  bool overwrite = false;  // every memory from fromMemory up; else only the empty ones from there
  int satellite = 0;       // 0..9
  std::optional<std::string> satelliteName;  // the slot's new name (cut to 10), if any
  LnbRule lnb = LnbRule::kUniversal;
};

// The memory an entry becomes: the frequency; 18 V for horizontal or left, else 13 V; the tone
// by the LNB rule; the entry's name, or without one the frequency and the polarisation's letter
// ("%d %c", "11362 H"; "%d" without a polarisation), cut to 10 characters; the service ID, else
// 0; the plan's satellite.
ChannelMemory MemoryFromEntry(const ImportEntry& entry, const ImportPlan& plan);

// How many entries the plan can place in `list`: the memories from plan.fromMemory up that it
// would fill (the empty ones, or all of them when overwriting).
int FittingCount(const ChannelList& list, const ImportPlan& plan);

struct ImportOutcome {
  std::vector<int> placed;  // for each entry, in order: the memory it went to, or -1 (left out)
  std::vector<std::string> reasons;  // for each entry left out, why; "" for those placed
  int LeftOut() const;
};

// Places the entries in file order, each in the next memory the plan allows (from
// plan.fromMemory up: the empty ones, skipping those in use; or every one when overwriting);
// entries that find no memory ("no memory left for it") and those that are never placed
// (UnplaceableReason) are left out. Names the plan's satellite when the plan says so.
ImportOutcome ImportEntries(ChannelList& list, const std::vector<ImportEntry>& entries,
                            const ImportPlan& plan);

// The installed scan tables of satellites, by name ("Astra-19.2E"), sorted, with their paths.
struct ScanTable {
  std::string name;
  std::string path;
};
constexpr const char* kScanTablesFolder = "/usr/share/dvb/dvb-s";
std::vector<ScanTable> InstalledScanTables(const std::string& folder = kScanTablesFolder);

// A scan table's proposed satellite name: its name cut to 10 characters ("Astra-19.2").
std::string ProposedSatelliteName(const std::string& tableName);

// The satellite slot an import is proposed to go to, so that a second import does not take
// satellite 0 with the first one's memories:
// - kNamed: the slot already named `name` (trailing blanks aside), the one an earlier import of
//   the table named;
// - kPosition: else a slot whose name gives the orbital position that `source` (a scan table's or
//   a file's name, "Astra-1L-19.2E") ends in: "Astra 19.2", "19.2E", "Hot Bird 13E" for 13.0E; a
//   number without a point or a direction letter ("Sat 9") is none;
// - kFree: else the first slot that no memory in use has;
// - kNone: every slot is in use and none fits; `satellite` is then 0.
struct SatelliteProposal {
  enum How { kNamed, kPosition, kFree, kNone };
  How how = kNone;
  int satellite = 0;
};
SatelliteProposal ProposeSatellite(const ChannelList& list, const std::string& name,
                                   const std::string& source);

// How many memories in use are on satellite i: those that show its name.
int MemoriesOnSatellite(const ChannelList& list, int satellite);

}  // namespace editor
