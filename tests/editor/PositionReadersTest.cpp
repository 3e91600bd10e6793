// The readers of transponder lists that say where each transponder is: satellites.xml (the
// position in tenths, west negative; kHz; polarization 0 to 3), VDR's channels.conf (MHz; the
// polarisation among the parameters; the source "S19.2E"; service names and IDs) and Kaffeine's
// scanfile.dvb (sections by table name; kHz). Each over a small fixture of its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/formats/ReadResult.h"
#include "editor/formats/SatellitesXmlReader.h"
#include "editor/formats/ScanfileReader.h"
#include "editor/formats/VdrReader.h"
#include "editor/model/ImportEntry.h"
#include "editor/model/OrbitalPosition.h"
#include "support/TempDir.h"

using editor::ImportEntry;
using editor::ReadProblem;
using editor::ReadResult;
using testsupport::TempDir;

namespace {

// Reads one import fixture whole. The expectations below count lines within these files, so adding
// or removing a line in a fixture shifts every "line N" after it.
std::string Fixture(const std::string& name) {
  return TempDir::Read(std::string(TARVISK_TEST_DATA) + "/import/" + name);
}

// "line 5 19.2E 'Astra 1KR/1L/1M/1N (19.2E)' 11494 H 22000000 '' none"
std::string Shown(const ImportEntry& entry) {
  // A letter of 0 means the entry has no polarisation. It has to be turned into "-" here, because
  // a string built from it would carry a NUL character into the compared text.
  const char letter = editor::PolarisationLetter(entry.polarisation);
  // A missing position prints as "-" and a missing service ID as "none", so neither can be
  // mistaken for a real 0. The symbol rate has no such flag: a source that gives none shows 0.
  return "line " + std::to_string(entry.line) + " " +
         (entry.hasPosition ? editor::PositionText(entry.positionTenths) : "-") + " '" +
         entry.satellite + "' " + std::to_string(entry.frequencyMHz) + " " +
         (letter ? std::string(1, letter) : "-") + " " + std::to_string(entry.symbolRate) + " '" +
         entry.name + "' " + (entry.hasServiceId ? std::to_string(entry.serviceId) : "none");
}

std::vector<std::string> Shown(const ReadResult<ImportEntry>& read) {
  std::vector<std::string> lines;
  for (const ImportEntry& entry : read.entries)
    lines.push_back(Shown(entry));
  for (const ReadProblem& problem : read.problems)
    lines.push_back(problem.Where() + ": " + platform::Filled(problem.reason));
  // The line is added only when there is a failure, so an expected list without "failure:" also
  // asserts that the input as a whole was accepted.
  if (!read.failure.empty()) lines.push_back("failure: " + read.failure);
  return lines;
}

}  // namespace

TEST(ReadSatellitesXml, MapsPositionPolarisationAndUnits) {
  EXPECT_EQ(
      Shown(editor::ReadSatellitesXml(Fixture("satellites.xml"))),
      (std::vector<std::string>{
          "line 5 19.2E 'Astra 1KR/1L/1M/1N (19.2E)' 10744 H 22000000 '' none",
          "line 6 19.2E 'Astra 1KR/1L/1M/1N (19.2E)' 11494 H 22000000 '' none",  // kHz rounded
          "line 7 19.2E 'Astra 1KR/1L/1M/1N (19.2E)' 12603 V 22000000 '' none",
          // Read; outside the meter's bands, so never placed (UnplaceableReason).
          "line 8 19.2E 'Astra 1KR/1L/1M/1N (19.2E)' 19700 V 27500000 '' none",
          "line 13 42.0E 'T\xFCrksat 42.0E' 11054 V 30000000 '' none",  // UTF-8 to Latin-1
          "line 16 30.0W 'Hispasat 30.0W' 10730 L 27500000 '' none",
          "line 17 30.0W 'Hispasat 30.0W' 12015 R 0 '' none",
          "line 9 <sat Astra 1KR/1L/1M/1N (19.2E)> 11494: frequency 11494 is too low for kHz: MHz "
          "written where kHz belong",
          "line 10 <sat Astra 1KR/1L/1M/1N (19.2E)> 11220000: polarization '7' is not 0, 1, 2 or 3",
          "line 20 <sat Nowhere> 11000000: its satellite's position 'east' is not tenths of a "
          "degree from -1800 to 1800",
      }));
}

TEST(ReadSatellitesXml, RefusesWhatIsNoSatellitesXmlAndKeepsWhatCameBeforeBrokenXml) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> read;
  } cases[] = {
      {"another root",
       "<cables><cable name=\"x\"/></cables>",
       {"failure: its first element is <cables>, not <satellites>"}},
      {"no XML",
       "<satellites <sat",
       {"failure: it is no XML that reads (line 1: Expected '>' or '/', but got '<'.)"}},
      {"cut short after a transponder",
       "<satellites>\n<sat name=\"A\" position=\"130\">\n<transponder frequency=\"11000000\" "
       "polarization=\"1\"/>\n<transponder frequ",
       {"line 3 13.0E 'A' 11000 V 0 '' none",
        "line 4: the XML stops being readable here (Premature end of document.), the rest is not "
        "read"}},
      {"a cable list beside",
       "<satellites><cable name=\"K\"><transponder frequency=\"346000\"/>"
       "</cable></satellites>",
       {"line 1 <cable> 346000: <cable>, not a satellite entry"}},
      {"a position beyond 180 degrees",
       "<satellites><sat name=\"B\" position=\"3550\"><transponder frequency=\"11000000\" "
       "polarization=\"0\"/></sat></satellites>",
       {"line 1 <sat B> 11000000: its satellite's position '3550' is not tenths of a degree from "
        "-1800 to 1800"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Shown(editor::ReadSatellitesXml(c.text)), c.read) << c.what;
}

TEST(ReadVdr, MapsNamesServiceIdsSourcesAndParameters) {
  EXPECT_EQ(Shown(editor::ReadVdr(Fixture("channels-vdr.conf"))),
            (std::vector<std::string>{
                "line 2 19.2E '' 11494 H 22000000 'Erste Eins HD' 10301",
                "line 3 19.2E '' 12603 V 22000000 'Zweite:Kanal' 10302",  // '|' is ':'
                "line 5 19.2E '' 19700 H 27500000 'Oben Ka' 10303",
                // kHz where MHz belong: read as written, never placed.
                "line 6 19.2E '' 11494000 H 22000000 'In kHz' 10304",
                "line 7 30.0W '' 10730 L 27500000 'West Links' 7",
                "line 8 0.8W '' 10872 V 24500000 'Thor Drei' 33",
                "line 9: cable (source C), not a satellite entry",
                "line 10: terrestrial (source T), not a satellite entry",
                "line 11: parameters 'C34M2' give no polarisation (H, V, L or R)",
            }));
}

// Each row varies one part of an otherwise good line. The symbol rate is written in thousands, so
// 22000 reads as 22000000, and an empty one reads as 0. Polarisation letters are taken in either
// case: "rc23" gives R.
TEST(ReadVdr, TakesALineOnlyWhenEveryFieldReads) {
  // The last six of the 13 fields; the third of them is the service ID, 10301. The rows that test
  // the service ID or the number of fields write their ending out instead.
  const std::string tail = ":0:0:10301:1:1019:0";
  struct Case {
    std::string line;
    std::string read;
  } cases[] = {
      {"A:11494:HC23M5S1:S19.2E:22000:1:2" + tail, "line 1 19.2E '' 11494 H 22000000 'A' 10301"},
      {"A:11494:rc23:S13E:22000:1:2" + tail, "line 1 13.0E '' 11494 R 22000000 'A' 10301"},
      {"A:11494:H:S19.2E::1:2" + tail, "line 1 19.2E '' 11494 H 0 'A' 10301"},
      {"A:11494:H:S19.2E:22000:1:2:0:0:70000:1:1:0", "line 1: service ID '70000' is above 65535"},
      {"A:abc:H:S19.2E:22000:1:2" + tail, "line 1: frequency 'abc' is not a number"},
      {"A:0:H:S19.2E:22000:1:2" + tail, "line 1: frequency 0"},
      {"A:11494:H:S190E:22000:1:2" + tail, "line 1: source 'S190E' gives no orbital position"},
      {"A:11494:H-1:S19.2E:22000:1:2" + tail, "line 1: parameters 'H-1' do not read"},
      {"A:11494:H:S19.2E:22000:1:2:0:0:10301:1:1019", "line 1: 12 fields, not 13"},
      {"A\x01:11494:H:S19.2E:22000:1:2" + tail,
       "line 1: name 'A\\x01' holds the control character 0x01"},
  };
  for (const auto& c : cases) {
    // Comparing with a list of exactly one text asserts that a line gives either an entry or a
    // problem, never both and never nothing.
    const std::vector<std::string> read = Shown(editor::ReadVdr(c.line));
    EXPECT_EQ(read, std::vector<std::string>{c.read}) << c.line;
  }
}

// The section name supplies both the position and the satellite: "Astra-1KR-19.2E" gives 19.2E,
// while the satellite text keeps the whole name, position included.
TEST(ReadScanfile, MapsSectionsUnitsAndPolarisation) {
  const std::string text = Fixture("scanfile.dvb");
  EXPECT_EQ(Shown(editor::ReadScanfile(text)),
            (std::vector<std::string>{
                "line 9 19.2E 'Astra-1KR-19.2E' 11494 H 22000000 '' none",
                "line 10 19.2E 'Astra-1KR-19.2E' 12603 V 22000000 '' none",
                "line 12 19.2E 'Astra-1KR-19.2E' 19700 V 27500000 '' none",
                "line 14 0.8W 'Thor-5-0.8W' 10872 V 24500000 '' none",
                "line 15 0.8W 'Thor-5-0.8W' 11216 L 24500000 '' none",
                "line 6 [dvb-c/xx-Kabel]: cable (DVB-C), not a satellite entry",
                "line 11 [dvb-s/Astra-1KR-19.2E]: frequency 11494 is too low for kHz: MHz written "
                "where kHz belong",
                "line 16 [dvb-s/Thor-5-0.8W]: polarisation 'X' is not H, V, L or R",
                "line 18 [dvb-t/xx-Berlin]: terrestrial (DVB-T), not a satellite entry",
            }));
  EXPECT_EQ(editor::ScanfileDate(text), "2024-03-01");
  // A text without a date line gives an empty date, not an error.
  EXPECT_EQ(editor::ScanfileDate("[dvb-s/A-1.0E]\nS 11000000 H 1\n"), "");
  EXPECT_EQ(Shown(editor::ReadScanfile("S 11000000 H 1\n[dvb-s/B]\nT 1 2 3\nS 12000000 V\n")),
            (std::vector<std::string>{
                "line 1: outside any section",
                "line 3 [dvb-s/B]: first word 'T' is neither S nor S2",
                "line 4 [dvb-s/B]: 3 words, not at least 4",
            }));
}

// Positions are tenths of a degree, west negative, from -1800 to 1800, both ends included. The
// text needs its E or W, in either case, and takes no sign, since the letter carries the
// direction. The decimal is optional, but a point must be followed by exactly one digit.
TEST(OrbitalPosition, ReadsAndWritesPositionsAndFindsThemInNames) {
  struct Case {
    const char* text;
    bool reads;
    int tenths;
  } texts[] = {
      {"19.2E", true, 192},    {"13E", true, 130},   {"0.8W", true, -8},   {"30w", true, -300},
      {"180.0W", true, -1800}, {"180.1E", false, 0}, {"19.25E", false, 0}, {"E", false, 0},
      {"19.2", false, 0},      {"-5E", false, 0},    {"1234E", false, 0},  {"13.E", false, 0},
  };
  for (const auto& c : texts) {
    int tenths = 0;
    EXPECT_EQ(editor::ReadPositionText(c.text, tenths), c.reads) << c.text;
    // The value is compared only after a successful read; what a refused text leaves in tenths is
    // not laid down here.
    if (c.reads) {
      EXPECT_EQ(tenths, c.tenths) << c.text;
    }
  }
  // The written form has its decimal even when it is 0, so "13E" reads as 130 and comes back as
  // "13.0E". For -8 the whole degrees are 0, so the W has to come from the sign of the full value.
  EXPECT_EQ(editor::PositionText(192), "19.2E");
  EXPECT_EQ(editor::PositionText(-8), "0.8W");
  EXPECT_EQ(editor::PositionText(130), "13.0E");

  struct Name {
    const char* name;
    bool has;
    int tenths;
    // What remains once the position and the separator before it are cut off. Only the last
    // separator counts, "-" or "_": "AMC9_C-83.0W" keeps its underscore and "Intelsat-901-27.5W"
    // its first hyphen. That hyphen is no minus sign, as "Astra-19.2E" gives 192.
    const char* satellite;
  } names[] = {
      {"Astra-1KR-19.2E", true, 192, "Astra-1KR"},
      {"Thor-5-0.8W", true, -8, "Thor-5"},
      {"Eutelsat5_5.0W", true, -50, "Eutelsat5"},
      {"AMC9_C-83.0W", true, -830, "AMC9_C"},
      {"Astra-19.2E", true, 192, "Astra"},
      {"Intelsat-901-27.5W", true, -275, "Intelsat-901"},
      {"NoPosition", false, 0, "NoPosition"},
  };
  for (const auto& c : names) {
    int tenths = 0;
    EXPECT_EQ(editor::PositionOfName(c.name, tenths), c.has) << c.name;
    if (c.has) {
      EXPECT_EQ(tenths, c.tenths) << c.name;
    }
    // Checked for names without a position too: such a name must come back whole.
    EXPECT_EQ(editor::SatelliteOfName(c.name), c.satellite) << c.name;
  }
}
