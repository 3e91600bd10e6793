// The import of transponder tables and channel lists: the readers (DVBv5 through libdvbv5 over
// the installed scan tables and dvbv5-scan's lists, ZAP with our own), telling the formats apart,
// refusing what is no file to import, and how the entries become memories and where they go.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ChannelLists.h"
#include "editor/formats/CsvFile.h"
#include "editor/formats/ImportFile.h"
#include "editor/formats/ListFiles.h"
#include "editor/formats/ScanTables.h"
#include "editor/formats/ZapReader.h"
#include "editor/model/ChannelList.h"
#include "editor/model/Latin1Utf8.h"
#include "editor/model/Placement.h"
#include "editor/model/TunableBands.h"
#include "support/ReturnsInTime.h"
#include "support/TempDir.h"

using editor::ChannelList;
using editor::ImportEntry;
using editor::ImportFormat;
using editor::ImportPlan;
using editor::ImportSource;
using editor::LnbRule;
using editor::Polarisation;
using editortest::Filled;
using testsupport::TempDir;

namespace {

// The same folder InstalledScanTables() reads when it gets no argument: the listing test near the
// end compares each listed path with this string plus "/" and the table's name. Tests that read
// from here need the dtv-scan-tables package on the machine.
const std::string kTables = editor::kScanTablesFolder;

// TARVISK_TEST_DATA is a macro the build has to define as a string literal. Nothing checks here
// that the fixture exists, so callers that read its text themselves assert that it is not empty
// before they compare anything with it.
std::string Fixture(const std::string& name) {
  return std::string(TARVISK_TEST_DATA) + "/import/" + name;
}

// A serviceId below 0 means the entry names no service, because 0 is itself an ID that a ZAP line
// can give. Entry(11362, kHorizontal) is thus a bare transponder, and Entry(12000, kVertical, "N",
// 0) a service with ID 0. The symbol rate is in symbols per second, and the entry's line is left
// at its default.
ImportEntry Entry(int frequencyMHz, Polarisation polarisation, const std::string& name = "",
                  int serviceId = -1, int symbolRate = 27500000) {
  ImportEntry entry;
  entry.frequencyMHz = frequencyMHz;
  entry.polarisation = polarisation;
  entry.symbolRate = symbolRate;
  entry.name = name;
  entry.hasServiceId = serviceId >= 0;
  // The ID is set to 0 and not left at -1, so that an entry without a service looks like one from
  // a reader. Tests that compare memory.serviceId with entry.serviceId depend on it.
  entry.serviceId = serviceId >= 0 ? serviceId : 0;
  return entry;
}

// An entry as one line, so that a table of them compares and prints readably:
// "11494 H 22000000 'Erste Eins HD' 10301", "11362 H 22000000 '' none".
std::string Shown(const ImportEntry& entry) {
  // PolarisationLetter gives 0 for kNone. Without the test on it below, a NUL byte would go into
  // the line in place of the "-", and expectations such as "12000 - 0 '' none" would not match.
  const char letter = editor::PolarisationLetter(entry.polarisation);
  return std::to_string(entry.frequencyMHz) + " " + (letter ? std::string(1, letter) : "-") + " " +
         std::to_string(entry.symbolRate) + " '" + entry.name + "' " +
         (entry.hasServiceId ? std::to_string(entry.serviceId) : "none");
}

// One line per entry in the entries' order, so a single EXPECT_EQ on the vectors checks number,
// order and content, and a failure prints both lists in full.
std::vector<std::string> Shown(const std::vector<ImportEntry>& entries) {
  std::vector<std::string> lines;
  for (const ImportEntry& entry : entries)
    lines.push_back(Shown(entry));
  return lines;
}

std::vector<std::string> Shown(const std::vector<editor::ReadProblem>& skipped) {
  std::vector<std::string> lines;
  for (const editor::ReadProblem& s : skipped)
    lines.push_back(s.Where() + ": " + platform::Filled(s.reason));
  return lines;
}

// For files that must read: a failure is recorded with the path and the reader's error. EXPECT is
// used since gtest's ASSERT macros only work in functions returning void, so after a failure the
// caller still gets a source and goes on with what it holds.
ImportSource ReadDvbv5(const std::string& path) {
  ImportSource source;
  std::string error;
  EXPECT_TRUE(editor::ReadDvbv5File(path, source, error)) << path << ": " << error;
  EXPECT_EQ(error, "") << path;
  EXPECT_EQ(source.format, ImportFormat::kDvbv5) << path;
  return source;
}

// A DVBv5 table's satellite entries as its text writes them, read here without libdvbv5, so that
// an installed table's own text is the expectation, whatever a package update brings: for each
// section whose DELIVERY_SYSTEM is DVBS or DVBS2, the line of its "[...]" and the entry as Shown
// gives it (the FREQUENCY in kHz to the nearest MHz, the POLARIZATION's letter, the SYMBOL_RATE;
// a transponder, no service); and how many sections are of another system.
struct TableText {
  // Runs parallel to lines: entries[i] comes from the section whose "[...]" stands on lines[i].
  // Both are appended together, once for each satellite section.
  std::vector<std::string> entries;
  std::vector<int> lines;
  // The reader is expected to report one problem for each of these, so this is compared with the
  // number of its problems. A section without a DELIVERY_SYSTEM counts here too.
  size_t others = 0;
};

// Takes blanks and tabs off both ends; a CR would stay. For "\tFREQUENCY " the first kept index is
// 1 and the last 9, so 9 - 1 + 1 = 9 characters remain. Text of blanks alone has to return early,
// because substr would throw when given npos as its start.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Works in two passes: the first gathers each section's keys and values, the second judges the
// sections. A key may therefore stand anywhere in its section, before or after DELIVERY_SYSTEM.
// Keys before the first section are dropped, and of a repeated key the last value stays.
TableText ReadTableText(const std::string& path) {
  struct Section {
    int line;
    std::map<std::string, std::string> values;
  };
  std::vector<Section> sections;
  std::istringstream text(TempDir::Read(path));
  int number = 0;
  for (std::string line; std::getline(text, line);) {
    // Counted before blank and comment lines are skipped, so that the number is the line's place
    // in the file, starting from 1, as the reader's entries carry it.
    ++number;
    // Without a '#', find gives npos and substr keeps the whole line. A comment behind a value
    // goes as well, and a line that is only a comment becomes empty and is skipped below.
    line = Trimmed(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const size_t equals = line.find('=');
    // The bracket is looked at before the '=', so a section name that holds an '=' still opens a
    // section. front() needs the check for an empty line above.
    if (line.front() == '[')
      sections.push_back({number, {}});
    else if (!sections.empty() && equals != std::string::npos)
      sections.back().values[Trimmed(line.substr(0, equals))] = Trimmed(line.substr(equals + 1));
  }
  // A value not listed here, such as OFF, and a missing POLARIZATION both find no letter and
  // become "-" below, just as Shown writes an entry without polarisation.
  const std::map<std::string, std::string> letters = {
      {"HORIZONTAL", "H"}, {"VERTICAL", "V"}, {"LEFT", "L"}, {"RIGHT", "R"}};
  // A missing key reads as an empty string, the same as a key with nothing after its '='. It uses
  // find because operator[] would insert the key and cannot be called on a const map.
  auto value = [](const Section& section, const std::string& key) {
    const auto found = section.values.find(key);
    return found == section.values.end() ? std::string() : found->second;
  };
  TableText table;
  for (const Section& section : sections) {
    const std::string system = value(section, "DELIVERY_SYSTEM");
    if (system != "DVBS" && system != "DVBS2") {
      ++table.others;
      continue;
    }
    // The expected lines end in "'' none", which holds only while the tables name no services.
    // Should a table bring a SERVICE_ID, this points to its line instead of leaving only a long
    // difference between two lists.
    EXPECT_EQ(value(section, "SERVICE_ID"), "") << path << ", line " << section.line;
    // Every satellite section needs a FREQUENCY that begins with a number: stol throws on an empty
    // string or on text without digits, and gtest then reports the test as failed.
    const long kHz = std::stol(value(section, "FREQUENCY"));
    const auto letter = letters.find(value(section, "POLARIZATION"));
    const std::string symbolRate = value(section, "SYMBOL_RATE");
    // Adding 500 before the whole-number division rounds to the nearest MHz: 10714499 kHz becomes
    // 10714999 / 1000 = 10714, while 10714500 becomes 10715000 / 1000 = 10715. A missing symbol
    // rate is expected as 0.
    table.entries.push_back(std::to_string((kHz + 500) / 1000) + " " +
                            (letter == letters.end() ? "-" : letter->second) + " " +
                            std::to_string(symbolRate.empty() ? 0 : std::stol(symbolRate)) +
                            " '' none");
    table.lines.push_back(section.line);
  }
  return table;
}

// The lines the entries were read from, in a form that compares directly with TableText::lines.
std::vector<int> Lines(const std::vector<ImportEntry>& entries) {
  std::vector<int> lines;
  for (const ImportEntry& entry : entries)
    lines.push_back(entry.line);
  return lines;
}

}  // namespace

// --- The DVBv5 reader
// -----------------------------------------------------------------------------

// The tables of dtv-scan-tables name transponders, not services: no entry has a SERVICE_ID, so
// none takes its section's name ("[CHANNEL]", a provider, "[channel 11151000]"). Each table's
// entries are those its text writes, in its order (Eutelsat 10A's, for one, C band with circular
// polarisation, then Ku band); the polarisations and the rounding have fixtures of their own below.
TEST(ReadDvbv5File, ReadsTheInstalledScanTables) {
  // One table for each kind of content that matters here; the loop reads each twice, once as plain
  // text and once through the reader, and compares the two results.
  for (const char* table : {"Astra-19.2E", "Hotbird-13.0E", "Eutelsat-10A-10.0E"}) {
    SCOPED_TRACE(table);
    const std::string path = kTables + "/" + table;
    // Asserted before anything is read, so a machine without the package gets the name of the
    // script that installs it and not a confusing list difference.
    ASSERT_TRUE(std::filesystem::is_regular_file(path))
        << path << " is missing: scripts/deps.sh installs dtv-scan-tables";
    const TableText expected = ReadTableText(path);
    // Two empty lists would compare as equal, so a table that ReadTableText cannot make sense of
    // must fail here and not pass below.
    ASSERT_FALSE(expected.entries.empty());
    const ImportSource source = ReadDvbv5(path);
    EXPECT_EQ(Shown(source.entries), expected.entries);
    EXPECT_EQ(Lines(source.entries), expected.lines);
    // Equal counts mean that each section of another system was reported once and no satellite
    // section was skipped. The skipped ones are printed on failure, since the numbers alone would
    // not say which they are.
    EXPECT_EQ(source.problems.size(), expected.others)
        << testing::PrintToString(Shown(source.problems));
  }
}

// What dvbv5-scan writes: each service with its SERVICE_ID under its name, in UTF-8.
TEST(ReadDvbv5File, NamesAScannedServiceByItsSectionInLatin1) {
  // The fixture's names are UTF-8 and are expected back in Latin-1: an e with an acute accent, two
  // bytes in the file, is the single byte E9 here. A character Latin-1 lacks becomes one '?'. The
  // long name stays whole, because cutting to 10 characters is left to MemoryFromEntry.
  const ImportSource source = ReadDvbv5(Fixture("dvbv5-scan.conf"));
  EXPECT_EQ(Shown(source.entries), (std::vector<std::string>{
                                       "11494 H 22000000 'Erste Eins HD' 10301",
                                       "10714 V 27500000 'T\xE9l\xE9 Caf\xE9' 17501",
                                       "12188 V 27500000 '?????? World ?' 7",
                                       "11699 H 22000000 '' none",  // a transponder among them
                                       "12266 H 27500000 'Radio Zwei mit einem langen Namen' 28385",
                                   }));
  EXPECT_EQ(Shown(source.problems), std::vector<std::string>{});
}

// A section that is skipped does not end the reading: the satellite entries between and after the
// others still arrive, in file order. The reason quotes the frequency as the file writes it, so
// 506000000 stays as it is and is not turned into MHz, and a section without one shows only its
// name.
TEST(ReadDvbv5File, SkipsWhatIsNoDvbSEntryAndSaysWhy) {
  const ImportSource source = ReadDvbv5(Fixture("mixed-systems.conf"));
  EXPECT_EQ(Shown(source.entries), (std::vector<std::string>{
                                       "11778 V 27500000 'Sat One' 101",
                                       "12603 H 22000000 'Sat Two' 102",
                                       "3884 R 27500000 'Sat Three' 103",
                                   }));
  EXPECT_EQ(Shown(source.problems),
            (std::vector<std::string>{
                "line 9 [CH25: Town, Town2] 506000000: terrestrial (DVB-T), not a satellite entry",
                "line 15 [Cable Info] 346000000: cable (DVB-C), not a satellite entry",
                "line 22 [CHANNEL] 690000000: terrestrial (DVB-T2), not a satellite entry",
                "line 34 [Channel 7] 177028615: terrestrial (ATSC), not a satellite entry",
                "line 39 [BS Sat] 1318000: satellite (ISDB-S), not DVB-S or DVB-S2",
                "line 44 [No System] 11000000: no delivery system",
                "line 49 [No Frequency]: no frequency",
            }));
}

// One entry at a time: its frequency in kHz rounded to MHz, its polarisation, its symbol rate, and
// whether it names a service.
// "101 102 103 ...": `count` PIDs.
std::string PidList(int count) {
  // 40 PIDs make 40 * 3 digits and 39 blanks, 159 characters. That is well beyond the 48 bytes at
  // which ReadDvbv5File refuses a value such as POLARIZATION, so the case shows that the limit
  // does not apply to lists of numbers.
  std::string list;
  for (int pid = 101; pid < 101 + count; ++pid)
    list += (list.empty() ? "" : " ") + std::to_string(pid);
  return list;
}

// Each case is a file holding a single section, which must give either exactly one entry and no
// problem, or no entry and exactly one problem. For the skipped ones only the number of problems
// is compared; their wording is checked in the tests around this one.
TEST(ReadDvbv5File, ReadsEachPropertyOfASatelliteEntry) {
  struct Case {
    const char* what;
    std::string section;  // the entry's section, DELIVERY_SYSTEM = DVBS added
    std::string entry;    // empty: skipped
  } cases[] = {
      {"just below half a MHz", "[CHANNEL]\nFREQUENCY = 10714499\nPOLARIZATION = HORIZONTAL\n",
       "10714 H 0 '' none"},
      {"half a MHz rounds up", "[CHANNEL]\nFREQUENCY = 10714500\nPOLARIZATION = VERTICAL\n",
       "10715 V 0 '' none"},
      {"left", "[CHANNEL]\nFREQUENCY = 3796000\nPOLARIZATION = LEFT\n", "3796 L 0 '' none"},
      {"right", "[CHANNEL]\nFREQUENCY = 3884000\nPOLARIZATION = RIGHT\n", "3884 R 0 '' none"},
      {"polarisation off", "[CHANNEL]\nFREQUENCY = 12000000\nPOLARIZATION = OFF\n",
       "12000 - 0 '' none"},
      {"no polarisation", "[CHANNEL]\nFREQUENCY = 12000000\n", "12000 - 0 '' none"},
      {"symbol rate", "[CHANNEL]\nFREQUENCY = 12000000\nSYMBOL_RATE = 27500000\n",
       "12000 - 27500000 '' none"},
      {"a provider's name is no service name", "[Provider]\nFREQUENCY = 12000000\n",
       "12000 - 0 '' none"},
      {"a service", "[Service]\nSERVICE_ID = 65535\nFREQUENCY = 12000000\n",
       "12000 - 0 'Service' 65535"},
      {"SERVICE_ID = 0 is none, as libdvbv5 writes it",
       "[Service]\nSERVICE_ID = 0\nFREQUENCY = 12000000\n", "12000 - 0 '' none"},
      {"a service in [CHANNEL] has no name", "[CHANNEL]\nSERVICE_ID = 5\nFREQUENCY = 12000000\n",
       "12000 - 0 '' 5"},
      {"a long list of PIDs (a long value of numbers is read)",
       "[Service]\nSERVICE_ID = 5\nAUDIO_PID = " + PidList(40) + "\nFREQUENCY = 12000000\n",
       "12000 - 0 'Service' 5"},
      {"frequency 0", "[CHANNEL]\nFREQUENCY = 0\n", ""},
      {"frequency not a number", "[CHANNEL]\nFREQUENCY = abc\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    // DELIVERY_SYSTEM is put behind the case's own lines, so each section text has to end in a
    // line feed: otherwise the key would be joined to the last value. It also shows that the
    // system may come last in a section.
    TempDir::Write(dir.File("one.conf"), c.section + "DELIVERY_SYSTEM = DVBS\n");
    const ImportSource source = ReadDvbv5(dir.File("one.conf"));
    if (c.entry.empty()) {
      EXPECT_EQ(Shown(source.entries), std::vector<std::string>{});
      EXPECT_EQ(source.problems.size(), 1u);
    } else {
      EXPECT_EQ(Shown(source.entries), std::vector<std::string>{c.entry});
      EXPECT_EQ(Shown(source.problems), std::vector<std::string>{});
    }
  }
}

// libdvbv5 keeps a SERVICE_ID in 16 bits and a FREQUENCY in 32: what the file writes is read as
// well, and an entry whose value libdvbv5 would have changed is skipped with its line and why.
TEST(ReadDvbv5File, SkipsAnEntryWhoseValuesDoNotFitWithItsLine) {
  struct Case {
    const char* what;
    std::string values;   // of the second section, the scanned service [Two]
    std::string skipped;  // empty: an entry
  } cases[] = {
      {"service ID 65535", "SERVICE_ID = 65535\nFREQUENCY = 12000000\n", ""},
      {"service ID 70000", "SERVICE_ID = 70000\nFREQUENCY = 12000000\n",
       "line 5 [Two] 12000000: service ID 70000 is not 0 to 65535"},
      {"service ID -5", "SERVICE_ID = -5\nFREQUENCY = 12000000\n",
       "line 5 [Two] 12000000: service ID -5 is not 0 to 65535"},
      {"service ID 12x", "SERVICE_ID = 12x\nFREQUENCY = 12000000\n",
       "line 5 [Two] 12000000: service ID '12x' is not a number"},
      {"a second SERVICE_ID", "SERVICE_ID = 5\nSERVICE_ID = 99999\nFREQUENCY = 12000000\n",
       "line 5 [Two] 12000000: service ID 99999 is not 0 to 65535"},
      {"frequency -5", "SERVICE_ID = 5\nFREQUENCY = -5\n",
       "line 5 [Two]: frequency -5 is not above 0"},
      {"frequency beyond 32 bits", "SERVICE_ID = 5\nFREQUENCY = 99999999999\n",
       "line 5 [Two]: frequency '99999999999' is too large"},
      {"a comment after a value", "SERVICE_ID = 5 # five\nFREQUENCY = 12000000\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    TempDir::Write(dir.File("two.conf"),
                   "# two services\n[One]\n\tSERVICE_ID = 1\n\tFREQUENCY = 11000000\n"
                   "[Two]\nDELIVERY_SYSTEM = DVBS\n" +
                       c.values + "\n[Three]\nDELIVERY_SYSTEM = DVBS\nFREQUENCY = 11500000\n");
    const ImportSource source = ReadDvbv5(dir.File("two.conf"));
    std::vector<std::string> entries = {"11500 - 0 '' none"};
    // [Two] goes in front because the entries keep the file's order. 5 is the service ID in the
    // accepted cases, apart from the one with 65535, which is corrected below.
    if (c.skipped.empty()) entries.insert(entries.begin(), "12000 - 0 'Two' 5");
    std::vector<std::string> skipped = {"line 2 [One] 11000000: no delivery system"};
    if (!c.skipped.empty()) skipped.push_back(c.skipped);
    if (c.skipped.empty() && c.values.find("65535") != std::string::npos)
      entries.front() = "12000 - 0 'Two' 65535";
    EXPECT_EQ(Shown(source.entries), entries);
    EXPECT_EQ(Shown(source.problems), skipped);
    // back() on an empty vector is undefined, so the test stops here if even [Three] was not read.
    ASSERT_FALSE(source.entries.empty());
    const auto lines = std::count(c.values.begin(), c.values.end(), '\n');
    EXPECT_EQ(source.entries.back().line, 8 + lines) << "[Three]";
  }
  // A name with a control character is no name for a memory.
  TempDir dir;
  TempDir::Write(dir.File("name.conf"),
                 "[Bad\x13Name]\nDELIVERY_SYSTEM = DVBS\nSERVICE_ID = 5\nFREQUENCY = 12000000\n");
  const ImportSource source = ReadDvbv5(dir.File("name.conf"));
  EXPECT_EQ(Shown(source.entries), std::vector<std::string>{});
  // The reason spells the control character out as \x13, so that the raw byte does not get into a
  // text that is shown to the user.
  EXPECT_EQ(Shown(source.problems),
            std::vector<std::string>{
                "line 1 [Bad\\x13Name] 12000000: name holds the control character 0x13"});
}

// libdvbv5 would take the CR of a CR LF line end as part of the value ("DVBS\r" is no delivery
// system), and a byte order mark as part of the first line.
TEST(ReadDvbv5File, ReadsCrLfLineEndsAndAByteOrderMark) {
  // The Windows form is made from the fixture itself, so both files are sure to hold the same
  // entries and only the line ends and the byte order mark differ.
  const std::string lf = TempDir::Read(Fixture("dvbv5-scan.conf"));
  ASSERT_FALSE(lf.empty());
  std::string crlf = "\xEF\xBB\xBF";
  for (char c : lf)
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  TempDir dir;
  TempDir::Write(dir.File("windows.conf"), crlf);

  const ImportSource expected = ReadDvbv5(Fixture("dvbv5-scan.conf"));
  // Checked first, because if both readings came back empty the comparison that follows would pass
  // without having shown anything.
  ASSERT_EQ(expected.entries.size(), 5u);
  EXPECT_EQ(Shown(ReadDvbv5(dir.File("windows.conf")).entries), Shown(expected.entries));

  // The same file once more by way of File > Import, where the format has to be recognised behind
  // the byte order mark before the DVBv5 reader gets its turn.
  ImportSource source;
  std::string text, error;
  ASSERT_TRUE(editor::ReadImportFile(dir.File("windows.conf"), source, text, error)) << error;
  EXPECT_EQ(source.format, ImportFormat::kDvbv5);
  EXPECT_EQ(Shown(source.entries), Shown(expected.entries));
  // The text handed back is the file's own bytes, with the mark and the CRs; what is adjusted for
  // libdvbv5 does not show in it.
  EXPECT_EQ(text, crlf);
}

// --- The ZAP reader
// -------------------------------------------------------------------------------

TEST(ReadZap, ReadsEachLineOrSaysWhyNot) {
  const std::string text = TempDir::Read(Fixture("channels.zap"));
  ASSERT_FALSE(text.empty());
  // ReadZap takes a text and has no way to fail as a whole: a line it cannot use becomes a
  // problem, and the rest are still read. ZAP gives the frequency in MHz but the symbol rate in
  // thousands, so 27500 in the file is 27500000 in the entry.
  const auto source = editor::ReadZap(text);
  EXPECT_EQ(editor::DetectFormat(text), ImportFormat::kZap);
  EXPECT_EQ(Shown(source.entries), (std::vector<std::string>{
                                       "11837 H 27500000 'Erste Eins' 28106",
                                       "10714 V 27500000 'T\xE9l\xE9 Caf\xE9' 17501",
                                       "3884 R 1850000 'C-Band ?????\?' 7",
                                       "3796 L 1850000 'Left' 8",
                                       "12100 V 0 'No Symbol Rate' 4",
                                   }));
  EXPECT_EQ(Shown(source.problems), (std::vector<std::string>{
                                        "line 7: 6 fields, not 8",
                                        "line 8: frequency '12O00' is not a number",
                                        "line 9: polarisation 'x' is not h, v, l or r",
                                        "line 10: service ID '0x1F' is not a number",
                                    }));
}

// The upper limits keep the values within an int. A symbol rate is multiplied by 1000, and 2147483
// * 1000 still fits below 2147483647, while 2147484 * 1000 would not. Thirteen fields are taken as
// a tzap line, but nine alone do not make a czap line: the plain line with one number too many is
// reported as "9 fields, not 8".
TEST(ReadZap, TakesALineOnlyWhenEveryFieldReads) {
  // Four times as long as a memory's name may be, to show that the reader passes the name on
  // uncut.
  const std::string longName(40, 'n');
  struct Case {
    const char* what;
    std::string line;
    // Empty when the line is to be passed over in silence, as blank lines and comments are. A
    // reason quotes no more than the first 40 characters of a field: 51 characters are shown as 40
    // and "(11 more characters)", a name of 256 as 40 and "(216 more characters)".
    std::string entryOrReason;
  } cases[] = {
      // clang-format off
      {"upper and lower case", "A:12000:H:0:27500:1:2:3",            "12000 H 27500000 'A' 3"},
      {"v",                    "A:12000:v:0:27500:1:2:3",            "12000 V 27500000 'A' 3"},
      {"blanks around numbers and letter", "A: 12000 : l :0: 27500 :1:2: 3 ",
                                                                     "12000 L 27500000 'A' 3"},
      {"a name keeps its blanks", " A b :12000:R:0:27500:1:2:3",    "12000 R 27500000 ' A b ' 3"},
      {"no name",              ":12000:h:0:27500:1:2:3",             "12000 H 27500000 '' 3"},
      {"any byte but a control character in a name", "=[]# \x7e:12000:h:0:27500:1:2:3",
                                                                     "12000 H 27500000 '=[]# ~' 3"},
      {"a control character in a name", "A\x13:12000:h:0:27500:1:2:3",
                               "line 1: name 'A\\x13' holds the control character 0x13"},
      {"a name of 255 bytes",  std::string(255, 'n') + ":12000:h:0:27500:1:2:3",
                                                                     "12000 H 27500000 '" + std::string(255, 'n') + "' 3"},
      {"a name longer than a service name is", std::string(256, 'n') + ":12000:h:0:27500:1:2:3",
                               "line 1: name '" + std::string(40, 'n') + "...' (216 more characters) is longer than 255 bytes, which no service name is"},
      {"a tab in a name",      "\tA:12000:h:0:27500:1:2:3",
                               "line 1: name '\\x09A' holds the control character 0x09"},
      {"bytes not UTF-8",      "\xE9t\xE9:12000:h:0:27500:1:2:3",    "12000 H 27500000 '?t?' 3"},
      {"the name as it is, however long", longName + ":12000:h:0:27500:1:2:3",
                                                                     "12000 H 27500000 '" + longName + "' 3"},
      {"service ID 0",          "A:12000:h:0:27500:1:2:0",          "12000 H 27500000 'A' 0"},
      {"service ID 65535",     "A:12000:h:0:27500:1:2:65535",        "12000 H 27500000 'A' 65535"},
      {"PIDs are not read",    "A:12000:h:x:27500:a+b:eng=2,3:3",    "12000 H 27500000 'A' 3"},
      {"CR before the LF",     "A:12000:h:0:27500:1:2:3\r",          "12000 H 27500000 'A' 3"},
      {"empty line",           "",                                   ""},
      {"blank line",           " \t\r",                              ""},
      {"comment",              "#A:12000:h:0:27500:1:2:3",           ""},
      {"one field",            "A",                                  "line 1: 1 field, not 8"},
      {"seven fields",         "A:12000:h:0:27500:1:2",              "line 1: 7 fields, not 8"},
      {"nine fields",          "A:12000:h:0:27500:1:2:3:4",          "line 1: 9 fields, not 8"},
      {"a terrestrial line",   "T:506000000:INVERSION_AUTO:BANDWIDTH_8_MHZ:FEC_2_3:FEC_NONE:QAM_16:TRANSMISSION_MODE_8K:GUARD_INTERVAL_1_4:HIERARCHY_NONE:1:2:3",
                                                                     "line 1: terrestrial (tzap), not a satellite entry"},
      {"a cable line",         "C:346000000:INVERSION_AUTO:6900000:FEC_NONE:QAM_64:1:2:3",
                                                                     "line 1: cable (czap), not a satellite entry"},
      {"frequency empty",      "A::h:0:27500:1:2:3",                 "line 1: frequency '' is not a number"},
      {"frequency negative",   "A:-12000:h:0:27500:1:2:3",           "line 1: frequency '-12000' is not a number"},
      {"frequency in GHz",     "A:12.5:h:0:27500:1:2:3",             "line 1: frequency '12.5' is not a number"},
      {"frequency 0",          "A:0:h:0:27500:1:2:3",                "line 1: frequency 0"},
      {"frequency too large",  "A:2147483648:h:0:27500:1:2:3",
                               "line 1: frequency '2147483648' is above 2147483647"},
      {"polarisation empty",   "A:12000::0:27500:1:2:3",             "line 1: polarisation '' is not h, v, l or r"},
      {"polarisation word",    "A:12000:hv:0:27500:1:2:3",           "line 1: polarisation 'hv' is not h, v, l or r"},
      {"symbol rate",          "A:12000:h:0:27.5:1:2:3",             "line 1: symbol rate '27.5' is not a number"},
      {"symbol rate too large", "A:12000:h:0:2147484:1:2:3",         "line 1: symbol rate '2147484' is above 2147483"},
      {"service ID empty",     "A:12000:h:0:27500:1:2:",             "line 1: service ID '' is not a number"},
      {"service ID too large", "A:12000:h:0:27500:1:2:65536",        "line 1: service ID '65536' is above 65535"},
      {"a long field is cut in the reason", "A:" + std::string(50, '9') + "x:h:0:27500:1:2:3",
                               "line 1: frequency '" + std::string(40, '9') + "...' (11 more characters) is not a number"},
      {"a reason in Latin-1",  "A:12000:\xC3\xA9:0:27500:1:2:3",     "line 1: polarisation '\xE9' is not h, v, l or r"},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases are given without a line feed at the end, so they also show that the last line of
    // a file does not need one.
    const auto source = editor::ReadZap(c.line);
    // Entries and reasons go into one list, which must equal the one expected string. A line that
    // gave both an entry and a problem, or two problems, would therefore fail.
    std::vector<std::string> read = Shown(source.entries);
    for (const std::string& skipped : Shown(source.problems))
      read.push_back(skipped);
    EXPECT_EQ(read, c.entryOrReason.empty() ? std::vector<std::string>{}
                                            : std::vector<std::string>{c.entryOrReason});
  }
}

TEST(ReadZap, NumbersTheLinesAsTheFileHasThem) {
  const auto source =
      editor::ReadZap("\xEF\xBB\xBF#x\r\n\r\nA:1:h:0:1:1:1:1\r\nB\r\n\nC\nD:1:h:0:1:1:1:1");
  EXPECT_EQ(Shown(source.entries), (std::vector<std::string>{"1 H 1000 'A' 1", "1 H 1000 'D' 1"}));
  EXPECT_EQ(Shown(source.problems),
            (std::vector<std::string>{"line 4: 1 field, not 8", "line 6: 1 field, not 8"}));
}

// --- Telling the formats apart
// --------------------------------------------------------------------

TEST(DetectFormat, TellsTheFormatsApartByTheirText) {
  const std::string csv = std::string(editor::kCsvHeader);
  const std::string zapLine = "A:12000:h:0:27500:1:2:3\n";
  struct Case {
    const char* what;
    // A std::string, so that it can hold NUL bytes. The binary case passes its length of 16 (8
    // bytes of signature, 3 NULs, a CR and 4 letters), as the string would otherwise end at the
    // first NUL.
    std::string text;
    ImportFormat format;
  } cases[] = {
      {"CSV", csv + "\r\n3,3900,C Test,18V,Off,7,0,Sat 0\r\n", ImportFormat::kCsv},
      {"CSV with a byte order mark", "\xEF\xBB\xBF" + csv + "\n", ImportFormat::kCsv},
      {"CSV, the header alone", csv, ImportFormat::kCsv},
      {"CSV header not on line 1", "\n" + csv + "\n", ImportFormat::kUnknown},
      // A table of some columns: its frequency column is what it needs.
      {"a header of some columns", "memory,frequency,name\n", ImportFormat::kCsvTable},
      {"semicolons", "memory;frequency;name;lnb;tone;service_id;satellite;satellite_name\n",
       ImportFormat::kCsv},
      {"a table by semicolons", "Frequency;Pol\n11494;H\n", ImportFormat::kCsvTable},
      {"the list's header quoted",
       "\"memory\",\"frequency\",\"name\",\"lnb\",\"tone\",\"service_id\",\"satellite\","
       "\"satellite_name\"\r\n",
       ImportFormat::kCsv},
      {"the list's header capitalised, by semicolons",
       "Memory;Frequency;Name;LNB;Tone;Service_ID;Satellite;Satellite_Name\n", ImportFormat::kCsv},
      {"a header without a frequency", "memory,name\n", ImportFormat::kUnknown},
      {"DVBv5", "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS\n", ImportFormat::kDvbv5},
      {"DVBv5 after comments and blank lines",
       "# Astra\n\n  # freq pol\n[A b]\r\n\r\nFREQUENCY=1\r\n", ImportFormat::kDvbv5},
      {"DVBv5 with a byte order mark", "\xEF\xBB\xBF[A]\nKEY = 1\n", ImportFormat::kDvbv5},
      {"a section without a key", "[A]\n", ImportFormat::kUnknown},
      {"a section, then no key", "[A]\nsome text\n", ImportFormat::kUnknown},
      {"a key that is not a word", "[A]\nTWO WORDS = 1\n", ImportFormat::kUnknown},
      {"a key before any section", "KEY = 1\n[A]\n", ImportFormat::kUnknown},
      {"ZAP", zapLine, ImportFormat::kZap},
      {"ZAP after a comment", "# channels.conf\n\n" + zapLine, ImportFormat::kZap},
      {"ZAP whose later lines are bad", zapLine + "bad\n", ImportFormat::kZap},
      {"ZAP with a byte order mark", "\xEF\xBB\xBF" + zapLine, ImportFormat::kZap},
      {"seven fields", "A:12000:h:0:27500:1:2\n", ImportFormat::kUnknown},
      {"a text with a colon", "Note: this is a list\n" + zapLine, ImportFormat::kUnknown},
      {"empty", "", ImportFormat::kUnknown},
      {"blank and comments only", "\n  \n# x\n", ImportFormat::kUnknown},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), ImportFormat::kUnknown},
      {"satellites.xml", "<?xml version=\"1.0\"?>\n<!-- x -->\n<satellites>\n</satellites>\n",
       ImportFormat::kSatellitesXml},
      {"satellites.xml without a prolog", "  <satellites><sat/>", ImportFormat::kSatellitesXml},
      {"other XML", "<?xml version=\"1.0\"?>\n<cables/>\n", ImportFormat::kUnknown},
      {"VDR", ":Group\nA;P:11494:HC23M5S1:S19.2E:22000:1:2:3:0:10301:1:1019:0\n",
       ImportFormat::kVdr},
      {"VDR, cable first", "B:346:M256:C:6900:1:2:0:0:40:1:1:0\n", ImportFormat::kVdr},
      {"13 fields, tzap's",
       "A:506000000:INVERSION_AUTO:BANDWIDTH_8_MHZ:FEC_2_3:FEC_1_2:QAM_16:"
       "TRANSMISSION_MODE_8K:GUARD_INTERVAL_1_4:HIERARCHY_NONE:1:2:3\n",
       ImportFormat::kZap},
      {"scanfile.dvb", "# x\n[date]\n2024-03-01\n[dvb-s/Astra-19.2E]\nS 11494000 H 22000000\n",
       ImportFormat::kScanfile},
      {"scanfile.dvb without a date", "[dvb-s/Astra-19.2E]\nS 11494000 H 22000000 2/3\n",
       ImportFormat::kScanfile},
  };
  for (const auto& c : cases)
    EXPECT_EQ(editor::DetectFormat(c.text), c.format) << c.what;

  // The short samples above hold only a few lines each; the installed tables show that the rule
  // also works on real texts, with whatever comments they start with.
  for (const char* table : {"Astra-19.2E", "Hotbird-13.0E", "Eutelsat-10A-10.0E"})
    EXPECT_EQ(editor::DetectFormat(TempDir::Read(kTables + "/" + table)), ImportFormat::kDvbv5)
        << table;
}

// A channel list file's names may hold colons: named .clf and starting with its names line, it
// is a list, whatever the names look like; the same text under another name is judged by it.
TEST(DetectFileKind, AChannelListFileIsOneWhateverItsNamesHold) {
  // The first part has 20 characters (ten letters, nine colons and a blank), and 80 blanks bring
  // it to the 100 of a names line. The colons are there to make it look like a ZAP line with ten
  // fields.
  const std::string names = "a:b:c:d:e:f:g:h:i:j " + std::string(80, ' ');
  ASSERT_EQ(names.size(), 100u);
  const std::string text = names + "\r\n01,11494,Das Erste ,0,0,28106,0\r\n";
  // The premise of the test: judged by its text alone this is ZAP. If it were not, the
  // expectations below would not show that the file's name made the difference.
  ASSERT_EQ(editor::DetectFormat(text), ImportFormat::kZap);
  EXPECT_EQ(editor::DetectFileKind("list.clf", text), editor::FileKind::kClf);
  // The ending counts in capitals too, and blanks after the hundredth character do not stop the
  // line from being a names line.
  EXPECT_EQ(editor::DetectFileKind("LIST.CLF", names + "   \n"), editor::FileKind::kClf);
  EXPECT_EQ(editor::DetectFileKind("list.conf", text), editor::FileKind::kZap);
  // A .clf name does not make a short first line a names line.
  EXPECT_EQ(editor::DetectFileKind("list.clf", "A:12000:h:0:27500:1:2:3\n"),
            editor::FileKind::kZap);
}

// --- Reading a file for File > Import
// -------------------------------------------------------------

TEST(ReadImportFile, ReadsEachFormatByItsTextWhateverItsName) {
  TempDir dir;
  const std::string csv =
      std::string(editor::kCsvHeader) + "\r\n3,3900,C Test,18V,Off,7,0,Sat 0\r\n";
  // Named .conf although it holds CSV, so that the ending would lead to the wrong format if it
  // were used.
  TempDir::Write(dir.File("list.conf"), csv);
  TempDir::Write(dir.File("zap.conf"), TempDir::Read(Fixture("channels.zap")));
  struct Case {
    std::string path;
    ImportFormat format;
    // For the installed table the number comes from its own text at run time, since a package
    // update may change it; the fixtures' numbers are fixed.
    size_t entries, skipped;
  } cases[] = {
      {Fixture("dvbv5-scan.conf"), ImportFormat::kDvbv5, 5, 0},
      {Fixture("mixed-systems.conf"), ImportFormat::kDvbv5, 3, 7},
      {Fixture("channels.zap"), ImportFormat::kZap, 5, 4},
      {dir.File("zap.conf"), ImportFormat::kZap, 5, 4},
      {dir.File("list.conf"), ImportFormat::kCsv, 0, 0},  // the caller reads the CSV
      {kTables + "/Hotbird-13.0E", ImportFormat::kDvbv5,
       ReadTableText(kTables + "/Hotbird-13.0E").entries.size(), 0},
      {Fixture("satellites.xml"), ImportFormat::kSatellitesXml, 7, 3},
      {Fixture("channels-vdr.conf"), ImportFormat::kVdr, 6, 3},
      {Fixture("scanfile.dvb"), ImportFormat::kScanfile, 5, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    ImportSource source;
    // A problem left from an earlier file. The reader has to replace what the source held: if it
    // only appended, each count of skipped entries below would be one too high.
    source.problems.push_back({0, "from before", platform::Wording{"gone"}});
    std::string text, error;
    ASSERT_TRUE(editor::ReadImportFile(c.path, source, text, error)) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(source.format, c.format);
    EXPECT_EQ(source.entries.size(), c.entries);
    EXPECT_EQ(source.problems.size(), c.skipped);
    // The caller gets the raw text along with the entries, because for a CSV file the source stays
    // empty and the text is what is left to read from.
    EXPECT_EQ(text, TempDir::Read(c.path));
  }
}

// Nothing that is not a regular file is opened for reading, and nothing waits for a writer.
TEST(ReadImportFile, RefusesWhatIsNoFileToImportAtOnceAndSaysWhy) {
  TempDir dir;
  const std::string fifo = dir.File("pipe.conf");
  // Opening a pipe for reading in the ordinary way blocks until someone opens it for writing, and
  // nobody does here. A reader that did not look at the file type first would hang.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(dir.File("folder.conf"));
  const std::string big = dir.File("big.conf");
  TempDir::Write(big, "[A]\nKEY = 1\n");
  // truncate lengthens the file with zero bytes to one more than the limit, without the test
  // having to write 16 MiB. Its beginning is proper DVBv5, so the size is the only reason to
  // refuse it.
  ASSERT_EQ(::truncate(big.c_str(), editor::kMaxImportFileBytes + 1), 0);
  TempDir::Write(dir.File("empty.conf"), "");
  TempDir::Write(dir.File("prose.txt"), "Dear reader,\nthis is no channel list.\n");
  // The first key is enough for it to be recognised as DVBv5, so the refusal comes from the
  // parsing of its third line and not from telling the formats apart.
  TempDir::Write(dir.File("broken.conf"), "[A]\n\tDELIVERY_SYSTEM = DVBS\n\tno value here\n");
  // A value libdvbv5 reads by name, longer than its buffer for it (it would write past it), and
  // one made long by a comment after it.
  TempDir::Write(dir.File("long-value.conf"),
                 "[A]\n\tDELIVERY_SYSTEM = DVBS\n"
                 "\tFREQUENCY = 12000000\n\tPOLARIZATION = HORIZ" +
                     std::string(70, 'x') + "ONTAL\n");
  TempDir::Write(dir.File("long-comment.conf"),
                 "[A]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 12000000\n\n\tMODULATION = "
                 "PSK/8 # written by hand, and a long comment after the value\n");
  const std::string missing = dir.File("missing.conf");
  const std::string kNoImport =
      " is no file to import: neither DVBv5, ZAP, CSV, satellites.xml, VDR channels.conf nor "
      "scanfile.dvb";

  struct Case {
    std::string path;
    std::string error;
    bool dvbv5Reader;  // ReadDvbv5File refuses it with the same words
  } cases[] = {
      {missing, "cannot read " + missing + ": No such file or directory", true},
      {fifo, "cannot read " + fifo + ": not a regular file", true},
      {"/dev/null", "cannot read /dev/null: not a regular file", true},
      {dir.File("folder.conf"), "cannot read " + dir.File("folder.conf") + ": Is a directory",
       true},
      {big, "cannot read " + big + ": larger than 16 MiB", true},
      {dir.File("empty.conf"), dir.File("empty.conf") + kNoImport, false},
      {dir.File("prose.txt"), dir.File("prose.txt") + kNoImport, false},
      {dir.File("broken.conf"),
       "cannot read " + dir.File("broken.conf") + " as DVBv5: it has a line libdvbv5 does not read",
       true},
      {dir.File("long-value.conf"),
       "cannot read " + dir.File("long-value.conf") +
           " as DVBv5: line 4 has a value longer than libdvbv5 reads (48 bytes)",
       true},
      {dir.File("long-comment.conf"),
       "cannot read " + dir.File("long-comment.conf") +
           " as DVBv5: line 5 has a value longer than libdvbv5 reads (48 bytes)",
       true},
  };
  // Frees a read that hangs in opening the pipe: opening it for writing lets the reader's open
  // return, and the close then gives it the end of the file. O_NONBLOCK makes this open fail at
  // once if there is no reader, so that this does not hang in its turn.
  const auto writerComesAndGoes = [fifo] {
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    ImportSource source;
    // Source and text get contents beforehand, so that the checks after the call can tell whether
    // a refused file left them alone. A user's earlier state must not be half replaced by a file
    // that could not be read.
    source.entries.push_back(Entry(11000, Polarisation::kHorizontal));
    std::string text = "before", error;
    // Starts as true, so that the expectation below holds only if the reader really came back with
    // false.
    bool read = true;
    EXPECT_TRUE(testsupport::ReturnsInTime(
        [&] { read = editor::ReadImportFile(c.path, source, text, error); }, writerComesAndGoes));
    EXPECT_FALSE(read);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(source.entries.size(), 1u);  // as it was
    EXPECT_EQ(text, "before");

    // The empty file and the prose are refused with a list of the formats that can be imported.
    // Those are the words of telling the formats apart, which ReadDvbv5File has no part in.
    if (!c.dvbv5Reader) continue;
    // Emptied so that the words compared below are those of the second reader and not left over
    // from the first.
    error.clear();
    EXPECT_TRUE(testsupport::ReturnsInTime(
        [&] { read = editor::ReadDvbv5File(c.path, source, error); }, writerComesAndGoes));
    EXPECT_FALSE(read);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(source.entries.size(), 1u);
  }
}

// The counterpart of big.conf above, which is one byte longer and refused: the limit itself is
// still allowed.
TEST(ReadImportFile, ReadsAFileOfExactlyTheLimit) {
  TempDir dir;
  // The '#' at the end turns the padding that follows into a comment line, so 16 MiB of it add
  // neither an entry nor a problem.
  const std::string line = "A:12000:h:0:27500:1:2:3\n#";
  std::string text = line + std::string(editor::kMaxImportFileBytes - line.size(), 'x');
  TempDir::Write(dir.File("limit.zap"), text);
  ImportSource source;
  std::string read, error;
  ASSERT_TRUE(editor::ReadImportFile(dir.File("limit.zap"), source, read, error)) << error;
  EXPECT_EQ(source.format, ImportFormat::kZap);
  EXPECT_EQ(Shown(source.entries), std::vector<std::string>{"12000 H 27500000 'A' 3"});
  EXPECT_EQ(read.size(), editor::kMaxImportFileBytes);
}

// --- What an entry becomes
// ------------------------------------------------------------------------

TEST(MemoryFromEntry, SetsTheLnbByThePolarisationAndTheToneByTheRule) {
  // Horizontal and left take 18 V; vertical, right and no polarisation do not. With the universal
  // rule the tone depends on the frequency alone and comes on at 11700 MHz, hence the pair 11699
  // and 11700. With the single rule it stays off even at 12500.
  struct Case {
    Polarisation polarisation;
    int frequency;
    LnbRule lnb;
    bool lnb18V, toneOn;
  } cases[] = {
      // clang-format off
      {Polarisation::kHorizontal, 11699, LnbRule::kUniversal, true,  false},
      {Polarisation::kHorizontal, 11700, LnbRule::kUniversal, true,  true},
      {Polarisation::kVertical,   11700, LnbRule::kUniversal, false, true},
      {Polarisation::kVertical,   10714, LnbRule::kUniversal, false, false},
      {Polarisation::kLeft,       3796,  LnbRule::kUniversal, true,  false},
      {Polarisation::kLeft,       12000, LnbRule::kUniversal, true,  true},
      {Polarisation::kRight,      3884,  LnbRule::kUniversal, false, false},
      {Polarisation::kNone,       12000, LnbRule::kUniversal, false, true},
      {Polarisation::kNone,       11000, LnbRule::kUniversal, false, false},
      {Polarisation::kHorizontal, 11700, LnbRule::kSingle,    true,  false},
      {Polarisation::kVertical,   12500, LnbRule::kSingle,    false, false},
      {Polarisation::kLeft,       12000, LnbRule::kSingle,    true,  false},
      {Polarisation::kRight,      12000, LnbRule::kSingle,    false, false},
      {Polarisation::kNone,       12000, LnbRule::kSingle,    false, false},
      // clang-format on
  };
  for (const auto& c : cases) {
    ImportPlan plan;
    plan.lnb = c.lnb;
    const editor::ChannelMemory memory =
        editor::MemoryFromEntry(Entry(c.frequency, c.polarisation, "X", 1), plan);
    // Names the case in a failure. The polarisation is an enum class value that does not convert
    // to a number by itself, hence the cast.
    const std::string what = std::to_string(c.frequency) + " " +
                             std::to_string(static_cast<int>(c.polarisation)) +
                             (c.lnb == LnbRule::kSingle ? " single" : " universal");
    EXPECT_EQ(memory.lnb18V, c.lnb18V) << what;
    EXPECT_EQ(memory.toneOn, c.toneOn) << what;
  }
}

// An entry with a name keeps it, blanks included, up to 10 characters; one without is named by its
// frequency and polarisation letter. The made name is cut the same way: "123456789 V" has 11
// characters and loses its letter, which leaves the blank at the end.
TEST(MemoryFromEntry, TakesTheNameOrMakesOneOfTheFrequency) {
  struct Case {
    const char* what;
    ImportEntry entry;
    std::string name;
  } cases[] = {
      {"a service name", Entry(11494, Polarisation::kHorizontal, "Radio Zwei", 1), "Radio Zwei"},
      {"cut to 10", Entry(11494, Polarisation::kHorizontal, "Erste Eins HD", 1), "Erste Eins"},
      {"blanks kept", Entry(11494, Polarisation::kHorizontal, " a ", 1), " a "},
      {"horizontal", Entry(11362, Polarisation::kHorizontal), "11362 H"},
      {"vertical", Entry(10719, Polarisation::kVertical), "10719 V"},
      {"left", Entry(3648, Polarisation::kLeft), "3648 L"},
      {"right", Entry(3645, Polarisation::kRight), "3645 R"},
      {"no polarisation", Entry(12000, Polarisation::kNone), "12000"},
      {"a long frequency cut to 10", Entry(123456789, Polarisation::kVertical), "123456789 "},
  };
  for (const auto& c : cases) {
    ImportPlan plan;
    plan.satellite = 7;
    const editor::ChannelMemory memory = editor::MemoryFromEntry(c.entry, plan);
    EXPECT_EQ(memory.name, c.name) << c.what;
    EXPECT_TRUE(memory.filled) << c.what;
    EXPECT_EQ(memory.frequency, c.entry.frequencyMHz) << c.what;
    EXPECT_EQ(memory.serviceId, c.entry.serviceId) << c.what;
    // The satellite comes from the plan and is the same for a whole import; an entry has no
    // satellite of its own.
    EXPECT_EQ(memory.satellite, 7) << c.what;
  }

  ImportEntry withoutId = Entry(12000, Polarisation::kVertical, "Named");
  withoutId.serviceId = 28106;  // not given by the file: the memory holds 0
  // It is hasServiceId that decides, not the number: a stray 28106 in an entry without a service
  // must not reach the memory.
  EXPECT_EQ(editor::MemoryFromEntry(withoutId, ImportPlan()).serviceId, 0);
  EXPECT_EQ(editor::MemoryFromEntry(Entry(12000, Polarisation::kVertical, "N", 28106), ImportPlan())
                .serviceId,
            28106);
}

// --- Where the entries go
// -------------------------------------------------------------------------

namespace {

// Memories 10, 12, 50 and 98 in use; 11 empty with satellite 4; 13 filled with frequency 0,
// which is not in use.
ChannelList ListWithMemoriesInUse() {
  ChannelList list;
  list.SetMemory(10, Filled(11778, "Ten", false, true, 10, 1));
  // Empty, but not blank: an entry placed here has to replace the whole memory, so that the old
  // satellite 4 does not stay behind under the new entry.
  list.SetMemory(11, editor::EmptyMemory(4));
  list.SetMemory(12, Filled(11000, "Twelve", true, false, 12, 2));
  // A memory can be filled and still not be in use, because its frequency is 0. Placing without
  // overwriting may take it, which is why 13 is among the expected places.
  list.SetMemory(13, Filled(0, "Zero", true, true, 13, 3));
  list.SetMemory(50, Filled(12000, "Fifty", false, false, 50, 0));
  list.SetMemory(98, Filled(3900, "Ninety8", true, false, 98, 9));
  return list;
}

// Frequency, name and service ID differ from entry to entry, so one that landed in the wrong
// memory would be noticed. Even 110 of them end at 10809 MHz, inside a band the meter tunes, so
// that only the lack of room can leave one out here.
std::vector<ImportEntry> Entries(int count) {
  std::vector<ImportEntry> entries;
  for (int i = 0; i < count; ++i)
    entries.push_back(Entry(10700 + i, i % 2 ? Polarisation::kVertical : Polarisation::kHorizontal,
                            "E" + std::to_string(i), i));
  return entries;
}

}  // namespace

TEST(ImportEntries, PlacesTheEntriesInFileOrderWhereThePlanAllows) {
  struct Case {
    const char* what;
    int fromMemory;
    bool overwrite;
    int entries;
    // Depends on the list and the plan and not on how many entries there are. From 10 there are 90
    // memories, of which four are in use, so 86 fit without overwriting and 90 with it. From 97
    // only 97 and 99 are free, so 2 fit. A start outside the list fits nothing.
    int fitting;              // FittingCount
    // One number for each entry, in the entries' order: the memory it went to, or -1 if it was
    // left out.
    std::vector<int> placed;  // the outcome
  } cases[] = {
      {"empty ones from 10, skipping those in use", 10, false, 4, 86, {11, 13, 14, 15}},
      {"overwriting from 10", 10, true, 4, 90, {10, 11, 12, 13}},
      {"empty ones from 0", 0, false, 3, 96, {0, 1, 2}},
      {"left out at memory 99", 97, false, 4, 2, {97, 99, -1, -1}},
      {"overwriting up to memory 99", 98, true, 3, 2, {98, 99, -1}},
      {"the last memory alone", 99, false, 1, 1, {99}},
      {"more entries than memories", 0, false, 110, 96, {}},  // filled in below
      {"no entries", 10, false, 0, 86, {}},
      {"from memory 100: nowhere", 100, true, 2, 0, {-1, -1}},
      {"from memory -1: nowhere", -1, true, 2, 0, {-1, -1}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Too long to write out in the table: the 96 memories not in use in rising order, then 14
    // times -1 to bring the list to 110.
    if (c.entries == 110) {
      for (int m = 0; m < 100; ++m)
        if (m != 10 && m != 12 && m != 50 && m != 98) c.placed.push_back(m);
      c.placed.resize(110, -1);
    }
    ImportPlan plan;
    plan.fromMemory = c.fromMemory;
    plan.overwrite = c.overwrite;
    plan.satellite = 5;
    ChannelList list = ListWithMemoriesInUse();
    // A copy of the list before the import; the expected list is built from it, and the names are
    // compared with it at the end.
    const ChannelList before = list;
    EXPECT_EQ(editor::FittingCount(list, plan), c.fitting);

    const std::vector<ImportEntry> entries = Entries(c.entries);
    const editor::ImportOutcome outcome = editor::PlaceEntries(list, entries, plan);
    EXPECT_EQ(outcome.placed, c.placed);
    const int leftOut = static_cast<int>(std::count(c.placed.begin(), c.placed.end(), -1));
    EXPECT_EQ(outcome.LeftOut(), leftOut);
    // Ties the table's own columns together: as many entries are placed as there are entries or
    // room, whichever is less. A case written down wrongly shows itself here.
    EXPECT_EQ(c.entries - leftOut, std::min(c.entries, c.fitting));

    // Each placed entry is where the outcome says; every other memory is as it was.
    ChannelList expected = before;
    for (size_t i = 0; i < outcome.placed.size(); ++i)
      if (outcome.placed[i] >= 0)
        expected.SetMemory(outcome.placed[i], editor::MemoryFromEntry(entries[i], plan));
    for (int m = 0; m < ChannelList::kMemoryCount; ++m)
      EXPECT_TRUE(list.Memory(m) == expected.Memory(m)) << "memory " << m;
    // The plan has no satelliteName, so importing must leave all the names alone, even that of
    // satellite 5, which the placed memories now use.
    EXPECT_TRUE(list.Names() == before.Names());
  }
}

TEST(ImportEntries, NamesThePlansSatelliteWhenThePlanSaysSo) {
  struct Case {
    const char* what;
    // Without a value the slot keeps the name it has. That is not the same as an empty string,
    // which would be a name too.
    std::optional<std::string> name;
    int entries;
    std::string shown;  // satellite 3's name afterwards
  } cases[] = {
      {"a name", std::string("Hotbird"), 2, "Hotbird"},
      {"cut to 10", editor::ProposedSatelliteName("Eutelsat-10A-10.0E") + "more", 2, "Eutelsat-1"},
      {"no name: it stays", std::nullopt, 2, "Sat 3"},
      {"named even when no entry fits", std::string("Astra"), 0, "Astra"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ChannelList list;
    ImportPlan plan;
    plan.satellite = 3;
    plan.satelliteName = c.name;
    // The name is cut when it is set in the list: "Eutelsat-1" with "more" behind it has 14
    // characters, and the first 10 are stored. It is also set when there are no entries at all, as
    // the last case shows.
    const editor::ImportOutcome outcome = editor::PlaceEntries(list, Entries(c.entries), plan);
    EXPECT_EQ(list.Name(3), c.shown);
    for (int memory : outcome.placed)
      EXPECT_EQ(list.Memory(memory).satellite, 3);
    // Only the slot the plan names may change; the others must still have the names a new list
    // starts with.
    for (int i = 0; i < ChannelList::kNameCount; ++i) {
      if (i != 3) {
        EXPECT_EQ(list.Name(i), ChannelList::DefaultName(i));
      }
    }
  }
}

// A whole installed table into an empty list, as the import does it: the first 100 transponders
// the meter tunes fill the memories in the table's order, the rest are left out. The table is the
// installed one with the most satellite entries (counted from their texts), which holds more than
// a list does.
TEST(ImportEntries, AnInstalledTableIntoAnEmptyList) {
  editor::ScanTable largest;
  size_t most = 0;
  for (const editor::ScanTable& table : editor::InstalledScanTables()) {
    const size_t count = ReadTableText(table.path).entries.size();
    // With a strict comparison the first of several equally large tables stays, so the choice does
    // not waver between runs on the same machine.
    if (count > most) {
      most = count;
      largest = table;
    }
  }
  // Needed for two reasons: with no table found, largest would still be empty and could not be
  // read, and a table of 100 entries or fewer would not show that any are left out.
  ASSERT_GT(most, 100u) << "no installed table holds more than 100 entries";
  SCOPED_TRACE(largest.name);
  const ImportSource source = ReadDvbv5(largest.path);
  ASSERT_EQ(source.entries.size(), most);
  ChannelList list;
  ImportPlan plan;
  plan.satellite = 2;
  plan.satelliteName = editor::ProposedSatelliteName(largest.name);
  EXPECT_EQ(editor::FittingCount(list, plan), 100);
  const editor::ImportOutcome outcome = editor::PlaceEntries(list, source.entries, plan);
  // The loop below uses one index for both vectors, so their sizes have to agree first.
  ASSERT_EQ(outcome.placed.size(), source.entries.size());
  int memory = 0;
  for (size_t i = 0; i < source.entries.size(); ++i) {
    const ImportEntry& entry = source.entries[i];
    // Works out independently where each entry should go. The count moves on only after a placed
    // entry, so one the meter cannot tune leaves no gap: the next tunable entry gets the memory it
    // would have had.
    const bool placed = memory < 100 && editor::InstrumentTunes(entry.frequencyMHz);
    EXPECT_EQ(outcome.placed[i], placed ? memory : -1) << Shown(entry);
    if (!placed) continue;
    EXPECT_EQ(list.Memory(memory), editor::MemoryFromEntry(entry, plan)) << Shown(entry);
    EXPECT_EQ(editortest::Row(list, memory)[6], *plan.satelliteName);
    ++memory;
  }
  // Confirms that the list was really filled. A table with plenty of entries but fewer than 100
  // tunable ones would otherwise pass the loop without testing what happens at the end of the
  // list.
  EXPECT_EQ(memory, 100);
  // Counts both kinds together, those the meter does not tune and those that came after memory 99
  // was taken.
  EXPECT_EQ(outcome.LeftOut(), static_cast<int>(source.entries.size()) - 100);
}

// An entry the meter cannot tune is never placed: it is left out with why, and takes no memory.
// The Astra 1L table's 30 Ka-band transponders (18507 to 18774 MHz) are such entries; so is a
// DVBv5 FREQUENCY written in MHz (11362 kHz is 11 MHz) and a ZAP frequency in kHz.
TEST(ImportEntries, NeverPlacesAnEntryTheMeterCannotTune) {
  // The words that follow the frequency in the reason, shared by the made-up entries and the
  // table's.
  const std::string outside =
      " MHz is outside the bands a meter tunes (950 to 2150, 3400 to 4200 "
      "and 10700 to 12750 MHz)";
  // Each band is tested at its first and last MHz and one step outside them, which shows that the
  // limits belong to the bands. The last three lie far outside, as a wrong unit or Ka band would
  // put them.
  struct Case {
    int frequency;
    bool placed;
  } cases[] = {
      {949, false},  {950, true},    {2150, true},   {2151, false},  {3399, false},
      {3400, true},  {4200, true},   {4201, false},  {10699, false}, {10700, true},
      {12750, true}, {12751, false}, {18507, false}, {11, false},    {11836000, false},
  };
  std::vector<ImportEntry> entries;
  for (const Case& c : cases)
    entries.push_back(Entry(c.frequency, Polarisation::kHorizontal, "E", 1));
  ChannelList list;
  ImportPlan plan;
  const editor::ImportOutcome outcome = editor::PlaceEntries(list, entries, plan);
  int next = 0;
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].frequency);
    // The reason can be asked for before anything is placed, and must be the same as the one the
    // outcome gives afterwards. For an entry that can be placed both are empty.
    const std::string why = editor::UnplaceableReason(entries[i]);
    EXPECT_EQ(why, cases[i].placed ? "" : std::to_string(cases[i].frequency) + outside);
    // next moves on only for a tunable entry: 949 gives -1, 950 goes to memory 0, 2150 to 1, 2151
    // and 3399 give -1, and 3400 goes to 2. EXPECT_EQ evaluates its arguments once, so the
    // increment is sound here.
    EXPECT_EQ(outcome.placed[i], cases[i].placed ? next++ : -1);
    EXPECT_EQ(outcome.reasons[i], why);
  }
  // Six of the frequencies are tunable and take memories 0 to 5; from there on nothing may have
  // been written.
  for (int m = next; m < ChannelList::kMemoryCount; ++m)
    EXPECT_FALSE(list.Memory(m).filled) << m;

  // The installed Astra 1L table holds Ka-band transponders besides its Ku-band ones: those are
  // left out, whatever the table's version holds, and the others fill the memories from 0 on.
  const ImportSource astra = ReadDvbv5(kTables + "/Astra-1L-19.2E");
  ASSERT_FALSE(astra.entries.empty());
  ChannelList fresh;
  const editor::ImportOutcome table = editor::PlaceEntries(fresh, astra.entries, plan);
  int tunable = 0;
  for (size_t i = 0; i < astra.entries.size(); ++i) {
    // Only the upper end is compared, since this table's remaining entries are its Ku-band ones.
    // The loop takes them as tunable, and the check of the memories in use below would fail if one
    // were not.
    if (astra.entries[i].frequencyMHz <= 12750) {
      ++tunable;
      continue;
    }
    EXPECT_EQ(table.placed[i], -1) << astra.entries[i].frequencyMHz;
    EXPECT_EQ(table.reasons[i], std::to_string(astra.entries[i].frequencyMHz) + outside);
  }
  // If there were more tunable entries than memories, some would be left out for lack of room, and
  // neither the count nor the loop below would hold.
  ASSERT_LE(tunable, ChannelList::kMemoryCount);
  EXPECT_EQ(table.LeftOut(), static_cast<int>(astra.entries.size()) - tunable);
  for (int m = 0; m < ChannelList::kMemoryCount; ++m) {
    EXPECT_EQ(fresh.Memory(m).InUse(), m < tunable) << m;
    EXPECT_LE(fresh.Memory(m).frequency, 12750) << m;
  }
}

// A second import does not take satellite 0 with the first one's memories: the slot named for
// the table, else the one of its orbital position, else the first that no memory uses.
TEST(ProposeSatellite, TheSlotNamedForTheTableItsPositionOrAFreeOne) {
  // Slots 0 to 3 get a memory in use, and slot 4 has a name but no memory, which makes 4 the first
  // free one. It is tried only after the name and the orbital position have found nothing.
  ChannelList list;
  list.SetName(1, "Astra-19.2");  // named by an earlier import of Astra-19.2E
  list.SetName(2, "HotBird13E");
  list.SetName(3, "Thor 0.8W ");
  list.SetName(4, "Eutelsat 5");
  list.SetMemory(0, Filled(11000, "A", false, false, 1, 0));
  list.SetMemory(1, Filled(11000, "B", false, false, 1, 1));
  list.SetMemory(2, Filled(11000, "C", false, false, 1, 2));
  list.SetMemory(3, Filled(11000, "D", false, false, 1, 3));
  list.SetMemory(4, Filled(0, "Zero", false, false, 1, 5));  // not in use: satellite 5 is free
  using P = editor::SatelliteProposal;
  struct Case {
    const char* what;
    // name is the proposed slot name, already cut to 10 characters; source is the full table or
    // file name. Both are needed: "Astra-1L-1" has lost its position, which can still be read from
    // "Astra-1L-19.2E".
    std::string name, source;
    // Says which step found the slot. The satellite number alone would not tell, as slot 1 can be
    // reached by its name as well as by its position.
    P::How how;
    int satellite;
  } cases[] = {
      {"the slot of that name", "Astra-19.2", "Astra-19.2E", P::kNamed, 1},
      {"a name with blanks after it", "Thor 0.8W", "x", P::kNamed, 3},
      {"by the position in the name", "Astra-1L-1", "Astra-1L-19.2E", P::kPosition, 1},
      {"13.0E is 13E", "Hotbird-13", "Hotbird-13.0E", P::kPosition, 2},
      {"west", "Thor-5-0.8", "Thor-5-0.8W", P::kPosition, 3},
      {"east is not west", "Other-0.8", "Other-0.8E", P::kFree, 4},
      {"a number without point or letter is no position", "Eutelsat-5", "Eutelsat-5.0W", P::kFree,
       4},
      {"start-up names are no position", "Sat-9", "Sat-9.0E", P::kFree, 4},
      {"a file's name", "", "astra-19.2e.conf", P::kPosition, 1},
      {"no name, no position", "", "channels.conf", P::kFree, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const P proposal = editor::ProposeSatellite(list, c.name, c.source);
    EXPECT_EQ(proposal.how, c.how);
    EXPECT_EQ(proposal.satellite, c.satellite);
  }
  // Only memories in use are counted. Satellite 5 has one with frequency 0, so its count is 0.
  EXPECT_EQ(editor::MemoriesOnSatellite(list, 1), 1);
  EXPECT_EQ(editor::MemoriesOnSatellite(list, 5), 0);

  // Every slot in use and none fits: no proposal.
  for (int i = 0; i < ChannelList::kNameCount; ++i)
    list.SetMemory(10 + i, Filled(11000, "S", false, false, 1, i));
  // Ten more memories now occupy the slots that were free, so the last step finds nothing. The
  // line after it shows that a match by position does not need a free slot: importing the same
  // satellite again goes to the slot it already has.
  EXPECT_EQ(editor::ProposeSatellite(list, "", "channels.conf").how, P::kNone);
  EXPECT_EQ(editor::ProposeSatellite(list, "", "Astra-19.2E").how, P::kPosition);
}

// --- The installed tables
// -------------------------------------------------------------------------

TEST(InstalledScanTables, ListsTheRegularFilesOfTheFolderByName) {
  // The folder holds one of each kind of thing that could be met: plain files, a folder, a pipe, a
  // link to a file and a link to nothing. They are created out of order, so the sorted result
  // cannot come from the order of creation.
  TempDir dir;
  for (const char* name : {"b", "Astra-19.2E", "a"})
    TempDir::Write(dir.File(name), "[CHANNEL]\n");
  std::filesystem::create_directory(dir.File("folder"));
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink(dir.File("a"), dir.File("link"));
  std::filesystem::create_symlink(dir.File("gone"), dir.File("broken"));

  std::vector<std::string> listed;
  for (const editor::ScanTable& table : editor::InstalledScanTables(dir.Path())) {
    listed.push_back(table.name);
    EXPECT_EQ(table.path, dir.File(table.name));
  }
  // The order is by character code, with capitals before small letters, so "Astra-19.2E" comes
  // before "a". A link counts as what it points to: the one to a file is listed, the broken one is
  // not.
  EXPECT_EQ(listed, (std::vector<std::string>{"Astra-19.2E", "a", "b", "link"}));

  // A folder that cannot be listed gives no tables and no exception, so a machine without the
  // package simply has nothing to offer.
  EXPECT_TRUE(editor::InstalledScanTables(dir.File("missing")).empty());
  EXPECT_TRUE(editor::InstalledScanTables(dir.File("a")).empty());  // a file, not a folder
}

TEST(InstalledScanTables, ListsTheTablesOfDtvScanTables) {
  const std::vector<editor::ScanTable> tables = editor::InstalledScanTables();
  std::vector<std::string> names;
  for (const editor::ScanTable& table : tables) {
    names.push_back(table.name);
    EXPECT_EQ(table.path, kTables + "/" + table.name);
  }
  // The binary search below is only valid on a sorted list, so this has to be checked before it.
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  for (const char* table : {"Astra-19.2E", "Hotbird-13.0E", "Eutelsat-10A-10.0E"})
    EXPECT_TRUE(std::binary_search(names.begin(), names.end(), table)) << table;
  // A low bound and not an exact number, because the package may gain or lose tables. It still
  // catches a listing that stops early.
  EXPECT_GT(names.size(), 100u);
}

// The cut often takes the end of the position: "Hotbird-13.0E" keeps only "13", without the
// letter. That is why ProposeSatellite is given the table's full name as well.
TEST(ProposedSatelliteName, IsTheTablesNameCutToTen) {
  const std::pair<std::string, std::string> cases[] = {
      {"Astra-19.2E", "Astra-19.2"},
      {"Hotbird-13.0E", "Hotbird-13"},
      {"Thor-1W", "Thor-1W"},
      {"0123456789", "0123456789"},
      {"", ""},
  };
  for (const auto& [table, name] : cases)
    EXPECT_EQ(editor::ProposedSatelliteName(table), name) << table;
}

TEST(PolarisationLetter, IsTheLetterOrNone) {
  EXPECT_EQ(editor::PolarisationLetter(Polarisation::kHorizontal), 'H');
  EXPECT_EQ(editor::PolarisationLetter(Polarisation::kVertical), 'V');
  EXPECT_EQ(editor::PolarisationLetter(Polarisation::kLeft), 'L');
  EXPECT_EQ(editor::PolarisationLetter(Polarisation::kRight), 'R');
  // The NUL character stands for no letter. Code that builds text from the result has to test for
  // it first, as Shown does.
  EXPECT_EQ(editor::PolarisationLetter(Polarisation::kNone), 0);
}
