// The channel list as CSV: what is written, what is read and what is refused, and the round trip
// from a channel list file through CSV and back.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ChannelLists.h"
#include "editor/formats/ClfFile.h"
#include "editor/formats/CsvFile.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"

using editor::ChannelList;
using editor::CsvRow;
using editortest::Filled;

namespace {

// The header row with its CR LF, the start of most texts below. Tests that need LF alone, or no
// line end at all, build on editor::kCsvHeader instead.
const std::string kHeader = std::string(editor::kCsvHeader) + "\r\n";

// Gives the content of a test data file, not its path, so the result can be compared directly with
// what the writers produce.
std::string Fixture(const std::string& name) {
  return testsupport::TempDir::Read(std::string(TARVISK_TEST_DATA) + "/" + name);
}

// Reads the .clf fixture anew on each call, so a test may change its copy without touching
// another's. FromTextMode has to run before the parser, just as ClfBytes runs ToTextMode after the
// writer.
ChannelList WorkedExample() {
  ChannelList list;
  editor::ReadChannelList(platform::FromTextMode(Fixture("worked-example.clf")), list);
  return list;
}

// The bytes "File > Save" writes for the list.
std::string ClfBytes(const ChannelList& list) {
  // WriteChannelList gives the list as text. Only after ToTextMode can it be compared byte for
  // byte with a .clf fixture.
  return platform::ToTextMode(editor::WriteChannelList(list));
}

// A row as its parts, so that rows compare and print.
using RowParts = std::tuple<int, bool, int, std::string, bool, bool, int, int, std::string>;

// The order here has to follow RowParts by hand. lnb18V and toneOn are both bool, serviceId and
// satellite both int, so swapping such a pair would still compile.
RowParts Parts(const CsvRow& row) {
  const editor::ChannelMemory& v = row.value;
  return {row.memory, v.filled,    v.frequency, v.name,           v.lnb18V,
          v.toneOn,   v.serviceId, v.satellite, row.satelliteName};
}

// The parts of the row for memory n that holds `value` on a satellite of that name.
RowParts Parts(int memory, const editor::ChannelMemory& value, const std::string& satelliteName) {
  // Goes through the other overload rather than building the tuple itself, so expected rows and
  // rows that were read are always laid out in the same order.
  CsvRow row;
  row.memory = memory;
  row.value = value;
  row.satelliteName = satelliteName;
  return Parts(row);
}

// What ReadCsv gives for a text.
struct Reading {
  // True when nothing was reported. It says nothing about rows: the header alone is good and gives
  // none.
  bool good = false;
  std::vector<RowParts> rows;
  std::vector<std::pair<int, std::string>> problems;
  // The rows as ReadCsv gave them, kept beside their parts because ApplyCsv takes CsvRow and not
  // tuples.
  std::vector<CsvRow> rawRows;
};

Reading Read(const std::string& text) {
  Reading reading;
  const editor::ReadResult<CsvRow> read = editor::ReadCsv(text);
  reading.good = read.problems.empty();
  reading.rawRows = read.entries;
  for (const auto& row : reading.rawRows)
    reading.rows.push_back(Parts(row));
  // platform::Filled, which turns a reason into its text, is a different function from the Filled
  // of editortest that builds a memory; the qualifier is what tells them apart here.
  for (const auto& p : read.problems)
    reading.problems.emplace_back(p.line, platform::Filled(p.reason));
  return reading;
}

TEST(CsvFile, WritesTheHeaderAndOneRowPerMemoryInUse) {
  // The worked example as its CSV fixture: names as the list holds them, blanks and all.
  ChannelList list = WorkedExample();
  const std::string expected = Fixture("worked-example.csv");
  // The fixture is also the start of the longer text expected further down, so the test stops here
  // if nothing was read.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(editor::WriteCsv(list), expected);

  // Memories not in use are left out; numbers are plain decimal, whatever their size.
  list.SetMemory(5, Filled(0, "Zero", true, true, 1, 4));  // filled, frequency 0
  // Neither this memory nor memory 5 gets a row. Memory 5 has its filled flag set, so the flag
  // alone does not decide: a frequency of 0 means not in use.
  list.SetMemory(6, editor::EmptyMemory(7));
  // Memory 99 is set before memory 40, yet its row is expected last: rows follow the memory
  // number, not the order of the calls. The negative numbers show that WriteCsv writes values
  // ReadCsv would refuse.
  list.SetMemory(99, Filled(INT_MIN, "", false, false, INT_MAX, 9));
  list.SetMemory(40, Filled(-5, "x", false, true, -3, 0));
  // The new rows can simply be appended because the example's memories all lie below 40. The
  // default satellite names are padded to ten characters, and their trailing blanks are why they
  // stand in quotes.
  EXPECT_EQ(editor::WriteCsv(list), expected + "40,-5,x,13V,On,-3,0,\"Sat 0     \"\r\n" +
                                        "99,-2147483648,,13V,Off,2147483647,9,\"Sat 9     \"\r\n");

  // A list with no memory in use still gives the header line, without which ReadCsv would refuse
  // the text.
  EXPECT_EQ(editor::WriteCsv(ChannelList()), kHeader);
}

// Names may hold any byte (a meter's memory can). A field is quoted only where it must be or a
// spreadsheet would trim it, and reading gives every byte back, but for a control character,
// which no name from a text source brings in.
TEST(CsvFile, QuotesEveryAwkwardNameAndReadsItBackExactly) {
  // Each name is used both as channel name and as satellite name, so one case checks the quoting
  // of both columns. Where a hex escape is followed by letters such as CD, the literal is split in
  // two, since C++ would otherwise read those letters as further digits of the escape.
  struct Case {
    const char* what;
    std::string name;          // Latin-1, as the list holds it
    std::string field;         // as the CSV holds it
    // Only the first control character of a name is reported: a name ending in CR LF is refused
    // for 0x0D, and the one starting with LF for 0x0A.
    std::string refused = "";  // why reading refuses it; empty: read back
  } cases[] = {
      {"plain", "Astra", "Astra"},
      {"a blank inside", "Das Erste", "Das Erste"},
      {"empty", "", ""},
      {"a comma", "Demo, one", "\"Demo, one\""},
      {"only commas", ",,,", "\",,,\""},
      {"quotes", "say \"hi\"", "\"say \"\"hi\"\"\""},
      {"one quote", "\"", "\"\"\"\""},
      {"a CR", "AB\rCD", "\"AB\rCD\"", "0x0D"},
      {"an LF", "AB\nCD", "\"AB\nCD\"", "0x0A"},
      {"CR LF at the end", "AB\r\n", "\"AB\r\n\"", "0x0D"},
      {"LF CR", "\n\r", "\"\n\r\"", "0x0A"},
      {"a leading blank", " Lead", "\" Lead\""},
      {"trailing blanks", "Trail     ", "\"Trail     \""},
      {"only blanks", "          ", "\"          \""},
      {"a trailing tab", "Tab\t", "\"Tab\t\"", "0x09"},
      {"a Ctrl-Z as it is",
       "AB\x1a"
       "CD",
       "AB\x1a"
       "CD",
       "0x1A"},
      {"XOFF", "AB\x13", "AB\x13", "0x13"},
      {"other control bytes", "\x01\x7f", "\x01\x7f", "0x01"},
      {"DEL", "A\x7f", "A\x7f", "0x7F"},
      {"Latin-1 letters as UTF-8", "Caf\xe9 Stra\xdf", "Caf\xc3\xa9 Stra\xc3\x9f"},
      {"UTF-8 in quotes", "\xe9,\xff", "\"\xc3\xa9,\xc3\xbf\""},
      {"everything at once", "\" ,\r\n\x1a\xe9\" ", "\"\"\" ,\r\n\x1a\xc3\xa9\"\" \"", "0x0D"},
      {"everything but control characters", "\" ,\xe9\" ", "\"\"\" ,\xc3\xa9\"\" \""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ChannelList list;
    // Name 3 belongs to the satellite that memory 5 is put on in the next line. With another index
    // the row would end in a default name instead of the one under test.
    list.SetName(3, c.name);
    list.SetMemory(5, Filled(3900, c.name, false, false, 1, 3));
    const std::string text = editor::WriteCsv(list);
    EXPECT_EQ(text, kHeader + "5,3900," + c.field + ",13V,Off,1,3," + c.field + "\r\n");

    const Reading read = Read(text);
    EXPECT_EQ(read.good, c.refused.empty());
    if (!c.refused.empty()) {
      // Both name and satellite_name hold the bad character, but one problem is expected: a row is
      // reported once, and name is looked at before satellite_name.
      EXPECT_EQ(read.problems, (std::vector<std::pair<int, std::string>>{
                                   {2, "name holds the control character " + c.refused}}));
      continue;
    }
    EXPECT_EQ(read.problems, (std::vector<std::pair<int, std::string>>{}));
    // The names must come back without padding or trimming. The empty name and the one of ten
    // blanks are separate cases for that reason.
    EXPECT_EQ(read.rows,
              (std::vector<RowParts>{Parts(5, Filled(3900, c.name, false, false, 1, 3), c.name)}));
  }
}

TEST(CsvFile, ReadsWhatRfc4180Allows) {
  // The same row as text and as the parts it must give: 18V becomes true for lnb18V, Off becomes
  // false for toneOn. Most cases vary only what surrounds it.
  const std::string row5 = "5,3900,Five,18V,Off,7,1,Orbit\r\n";
  const RowParts five = Parts(5, Filled(3900, "Five", true, false, 7, 1), "Orbit");
  struct Case {
    const char* what;
    std::string text;
    std::vector<RowParts> rows;
  };
  // Blank lines are accepted only after the last row; between two rows one is an error, as the
  // next test shows. Numbers may carry a sign, so +1 reads as 1 and -0 as 0. The length limit
  // counts characters and not bytes: the last case has a name of ten characters in thirteen bytes.
  const Case cases[] = {
      {"the header alone", kHeader, {}},
      {"the header without its line end", editor::kCsvHeader, {}},
      {"CR LF", kHeader + row5, {five}},
      {"LF alone", std::string(editor::kCsvHeader) + "\n5,3900,Five,18V,Off,7,1,Orbit\n", {five}},
      {"the last line without its line end", kHeader + "5,3900,Five,18V,Off,7,1,Orbit", {five}},
      {"blank lines at the end", kHeader + row5 + "\r\n\n  \r\n\t\n", {five}},
      {"a byte order mark before the header", "\xef\xbb\xbf" + kHeader + row5, {five}},
      {"every field in quotes, the header's too",
       "\"memory\",\"frequency\",\"name\",\"lnb\",\"tone\",\"service_id\",\"satellite\","
       "\"satellite_name\"\r\n\"5\",\"3900\",\"Five\",\"18V\",\"Off\",\"7\",\"1\",\"Orbit\"\r\n",
       {five}},
      {"a quoted name with commas and quotes, the next row after it",
       kHeader + "6,11778,\"Two, \"\"and\"\"\",13V,On,28,2,\",Orbit,\"\r\n" + row5,
       {Parts(6, Filled(11778, "Two, \"and\"", false, true, 28, 2), ",Orbit,"), five}},
      {"doubled quotes and an empty quoted name",
       kHeader + "1,3900,\"\"\"A\"\"\",13V,Off,1,0,\"\"\r\n",
       {Parts(1, Filled(3900, "\"A\"", false, false, 1, 0), "")}},
      {"signs, the smallest and largest numbers",
       kHeader + "0,+1,One,13V,Off,-0,9,Nine\r\n99,2147483647,,18V,On,+65535,9,Nine\r\n",
       {Parts(0, Filled(1, "One", false, false, 0, 9), "Nine"),
        Parts(99, Filled(INT_MAX, "", true, true, 65535, 9), "Nine")}},
      {"rows in any order, in the order given",
       kHeader + "9,4000,B,13V,Off,2,0,Sat 0\r\n2,3000,A,13V,Off,1,0,Sat 0\r\n",
       {Parts(9, Filled(4000, "B", false, false, 2, 0), "Sat 0"),
        Parts(2, Filled(3000, "A", false, false, 1, 0), "Sat 0")}},
      {"UTF-8 names, ten characters each",
       kHeader + "4,3900,\xc3\xa9\xc3\x9f\xc3\xbf"
                 "ABCDEFG,13V,Off,1,2,Stra\xc3\x9f"
                 "e 19\r\n",
       {Parts(4,
              Filled(3900,
                     "\xe9\xdf\xff"
                     "ABCDEFG",
                     false, false, 1, 2),
              "Stra\xdf"
              "e 19")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Reading read = Read(c.text);
    EXPECT_TRUE(read.good);
    // Repeats what good says, but on failure this one prints the lines and reasons.
    EXPECT_EQ(read.problems, (std::vector<std::pair<int, std::string>>{}));
    EXPECT_EQ(read.rows, c.rows);
  }
}

// Every bad row is reported with the line it starts on and why; with any of them, no row is
// taken, not even the good ones.
TEST(CsvFile, ReportsEveryBadRowWithItsLineAndTakesNone) {
  const std::string text = kHeader +
                           /* 2 */
                           "2,3900,Good,13V,Off,1,0,Sat 0\r\n"
                           /* 3 */
                           "3,3900,\"Over\r\n"
                           /* 4 */
                           "two\",13V,Off,1,1,Sat 1\r\n"
                           /* 5 */
                           "5,3900,Seven,13V,Off,1,0\r\n"
                           /* 6 */
                           "6,3900,Nine,13V,Off,1,0,Sat 0,\r\n"
                           /* 7 */
                           "\r\n"
                           /* 8 */
                           "abc,3900,A,13V,Off,1,0,Sat 0\r\n"
                           /* 9 */
                           "100,3900,A,13V,Off,1,0,Sat 0\r\n"
                           /* 10 */
                           "-1,3900,A,13V,Off,1,0,Sat 0\r\n"
                           /* 11 */
                           "11,12a,A,13V,Off,1,0,Sat 0\r\n"
                           /* 12 */
                           "12, 3900,A,13V,Off,1,0,Sat 0\r\n"
                           /* 13 */
                           "13,,A,13V,Off,1,0,Sat 0\r\n"
                           /* 14 */
                           "14,99999999999,A,13V,Off,1,0,Sat 0\r\n"
                           /* 15 */
                           "15,+,A,13V,Off,1,0,Sat 0\r\n"
                           /* 16 */
                           "16,3900,A,12V,Off,1,0,Sat 0\r\n"
                           /* 17 */
                           "17,3900,A,18v,Off,1,0,Sat 0\r\n"
                           /* 18 */
                           "18,3900,A,18V,on,1,0,Sat 0\r\n"
                           /* 19 */
                           "19,3900,A,18V,On,1.5,0,Sat 0\r\n"
                           /* 20 */
                           "20,3900,A,18V,On,1,10,Sat 0\r\n"
                           /* 21 */
                           "21,3900,A,18V,On,1,x,Sat 0\r\n"
                           /* 22 */
                           "22,3900,ABCDEFGHIJK,18V,On,1,0,Sat 0\r\n"
                           /* 23 */
                           "23,3900,A,18V,On,1,4,\"Sat 4      \"\r\n"
                           /* 24 */
                           "24,3900,5 \xe2\x82\xac,18V,On,1,0,Sat 0\r\n"
                           /* 25 */
                           "25,3900,A,18V,On,1,0,Sat \xff\r\n"
                           /* 26 */ "26,3900,\"A" +
                           std::string(1, '\0') +
                           "B\",18V,On,1,0,Sat 0\r\n"
                           /* 27 */
                           "2,4000,Again,13V,Off,1,0,Sat 0\r\n"
                           /* 28 */
                           "28,3900,A,13V,Off,1,1,Other\r\n"
                           /* 29 */
                           "29,3900,ab\"c,13V,Off,1,0,Sat 0\r\n"
                           /* 30 */
                           "30,3900,\"ab\"c,13V,Off,1,0,Sat 0\r\n"
                           /* 31 */
                           "31,3900,ab\rc,13V,Off,1,0,Sat 0\r\n"
                           /* 32 */
                           "11,3900,A,13V,Off,1,0,Sat 0\r\n"
                           /* 33 */
                           "33,3900,A,13V,Off,1,0,Sat 0\r\n"
                           /* 34 */
                           "34,0,A,13V,Off,1,0,Sat 0\r\n"
                           /* 35 */
                           "35,-5,A,13V,Off,1,0,Sat 0\r\n"
                           /* 36 */
                           "36,3900,A,13V,Off,70000,0,Sat 0\r\n"
                           /* 37 */
                           "37,3900,A,13V,Off,-5,0,Sat 0\r\n"
                           /* 38 */
                           "38,3900,\"Ov\r\n"
                           /* 39 */
                           "line\",13V,Off,1,0,Sat 0\r\n"
                           /* 40 */
                           "40,3900,X\x13Y,13V,Off,1,0,Sat 0\r\n"
                           /* 41 */
                           "41,3900,A,13V,Off,1,5,\"\tFive\"\r\n"
                           /* 42 */
                           "42,3900,A,13V,Off,1,6,Six\x7f\r\n"
                           /* 43 */
                           "43,3900," +
                           std::string(1000, 'L') +
                           ",13V,Off,1,0,Sat 0\r\n"
                           /* 44 */
                           "44,3900,\"Never closed,13V,Off,1,0,Sat 0\r\n"
                           /* 45 */ "45,3900,A,13V,Off,1,0,Sat 0\r\n";
  const std::vector<std::pair<int, std::string>> expected = {
      {3, "name holds the control character 0x0D"},
      {5, "7 fields, not 8"},
      {6, "9 fields, not 8"},
      {7, "an empty line"},
      {8, "memory 'abc' is not a number"},
      {9, "memory 100 is not 0 to 99"},
      {10, "memory -1 is not 0 to 99"},
      {11, "frequency '12a' is not a number"},
      {12, "frequency ' 3900' is not a number"},
      {13, "frequency '' is not a number"},
      {14, "frequency '99999999999' is too large"},
      {15, "frequency '+' is not a number"},
      {16, "lnb '12V' is neither 13V nor 18V"},
      {17, "lnb '18v' is neither 13V nor 18V"},
      {18, "tone 'on' is neither On nor Off"},
      {19, "service_id '1.5' is not a number"},
      {20, "satellite 10 is not 0 to 9"},
      {21, "satellite 'x' is not a number"},
      {22, "name 'ABCDEFGHIJK' is longer than 10 characters"},
      {23, "satellite_name 'Sat 4      ' is longer than 10 characters"},
      {24, "name: a character Latin-1 cannot hold (U+20AC)"},
      {25, "satellite_name: not UTF-8"},
      {26, "name holds the control character 0x00"},
      {27, "memory 2 is on line 2 already"},
      {28, "satellite 1 is named 'Sat 1' on line 3, not 'Other'"},
      {29, "a quote inside a field without quotes"},
      {30, "text after a closing quote"},
      {31, "a CR that ends no line, outside quotes"},
      // Memory 11's row on line 11 is bad, but it names memory 11 all the same.
      {32, "memory 11 is on line 11 already"},
      {34, "frequency 0 is not above 0 (an empty memory has no row)"},
      {35, "frequency -5 is not above 0"},
      {36, "service_id 70000 is not 0 to 65535"},
      {37, "service_id -5 is not 0 to 65535"},
      {38, "name holds the control character 0x0D"},
      {40, "name holds the control character 0x13"},
      {41, "satellite_name holds the control character 0x09"},
      {42, "satellite_name holds the control character 0x7F"},
      {43, "name '" + std::string(40, 'L') +
               "...' (960 more characters) is longer than 10 "
               "characters"},
      // The open quote takes the rest of the text into the name; its row is the last one.
      {44, "a quote left open at the end of the text"},
  };
  const Reading read = Read(text);
  EXPECT_FALSE(read.good);
  EXPECT_EQ(read.problems, expected);
  EXPECT_TRUE(read.rawRows.empty());
}

TEST(CsvFile, RefusesATextWithoutTheHeader) {
  const std::string row = "5,3900,Five,18V,Off,7,1,Orbit\r\n";
  // Held as a std::string so that the cases can join it to literals with +.
  const std::string header = editor::kCsvHeader;
  const struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"a byte order mark alone", "\xef\xbb\xbf"},
      {"an empty first line", "\r\n" + header + "\r\n" + row},
      {"a row first", row + header + "\r\n"},
      {"a field missing", "memory,frequency,name,lnb,tone,service_id,satellite\r\n" + row},
      {"a field more", header + ",extra\r\n" + row},
      {"in capitals",
       "MEMORY,FREQUENCY,NAME,LNB,TONE,SERVICE_ID,SATELLITE,SATELLITE_NAME\r\n" + row},
      {"blanks after commas",
       "memory, frequency, name, lnb, tone, service_id, satellite, satellite_name\r\n" + row},
      {"a quote left open", "\"" + header + "\r\n" + row},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Reading read = Read(c.text);
    EXPECT_FALSE(read.good);
    EXPECT_EQ(read.problems, (std::vector<std::pair<int, std::string>>{
                                 {1, "the first line is not the header " + header}}));
    EXPECT_TRUE(read.rawRows.empty());
  }
}

// A satellite has one name: the first row that names it decides, every later row that gives it
// another name is bad (and rows that agree with the first are good).
TEST(CsvFile, RowsThatRenameASatelliteAreBadFromTheSecondOn) {
  const std::string text = kHeader +
                           /* 2 */
                           "1,3900,A,13V,Off,1,4,Astra\r\n"
                           /* 3 */
                           "2,3900,B,13V,Off,1,4,Astra \r\n"
                           /* 4 */
                           "3,3900,C,13V,Off,1,4,Astra\r\n"
                           /* 5 */
                           "4,3900,D,13V,Off,1,4,Hotbird\r\n"
                           /* 6 */ "5,3900,E,13V,Off,1,5,Astra\r\n";
  const Reading read = Read(text);
  EXPECT_FALSE(read.good);
  EXPECT_EQ(read.problems, (std::vector<std::pair<int, std::string>>{
                               {3, "satellite 4 is named 'Astra' on line 2, not 'Astra '"},
                               {5, "satellite 4 is named 'Astra' on line 2, not 'Hotbird'"}}));
}

// A list from a .clf file through CSV and back is the same list, and saves as the same .clf.
TEST(CsvFile, RoundTripThroughCsvGivesTheSameListAndTheSameClf) {
  ChannelList awkward;
  // Every byte but the control characters, which no CSV brings in (ReadCsv refuses them).
  const std::string names[] = {"Demo, one", "say \"hi\"", "AB\",\"CD", "\xa0\xa0",
                               " lead",     "trail    ",  "",          "\xe9\xdf\xff\x80",
                               "\",\"",     "          "};
  // Fills memories 1, 11, up to 91 and 2, 12, up to 92. The index 9 - i and the array of ten names
  // both rely on kNameCount being 10.
  for (int i = 0; i < ChannelList::kNameCount; ++i) {
    awkward.SetName(i, names[i]);
    // Putting a memory on satellite i gives each satellite a row, and a satellite's name travels
    // in the CSV only with a row. The remainders cover all four pairs of LNB and tone: i = 0 sets
    // both, 1 neither, 2 only 18V, 3 only the tone.
    awkward.SetMemory(i * 10 + 1, Filled(3900 + i, names[i], i % 2 == 0, i % 3 == 0, i, i));
    awkward.SetMemory(i * 10 + 2, Filled(11000 + i, names[9 - i], true, true, 65535, 9 - i));
  }
  awkward.SetMemory(55, Filled(0, "Zero", true, true, 5, 3));  // not in use: no row
  // An empty memory keeps a satellite of its own, here 6, which no row carries.
  awkward.SetMemory(56, editor::EmptyMemory(6));
  // These two hold the smallest and largest frequency, service ID and satellite that ReadCsv
  // accepts.
  awkward.SetMemory(98, Filled(1, "min", false, false, 0, 0));
  awkward.SetMemory(99, Filled(INT_MAX, "max", true, true, 65535, 9));

  const struct Case {
    const char* what;
    ChannelList list;
  } cases[] = {
      {"the worked example", WorkedExample()},
      {"names of every awkward kind", awkward},
      {"no memory in use", ChannelList()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string csv = editor::WriteCsv(c.list);
    const editor::ReadResult<CsvRow> read = editor::ReadCsv(csv);
    // The message is built only when the assertion fails, so front() is not called on an empty
    // list of problems.
    ASSERT_TRUE(read.problems.empty()) << platform::Filled(read.problems.front().reason);
    const std::vector<CsvRow>& rows = read.entries;

    // Starts from the original and not from an empty list, because the CSV leaves out memories not
    // in use and names no row mentions. ApplyCsv keeps those, which is what makes full equality
    // possible, memory 55 included.
    ChannelList back = c.list;
    editor::ApplyCsv(back, rows);
    EXPECT_TRUE(back == c.list);
    EXPECT_EQ(ClfBytes(back), ClfBytes(c.list));
    EXPECT_EQ(editor::WriteCsv(back), csv);

    // Over a fresh list the memories in use come back as they were.
    ChannelList fresh;
    // Here nothing but the rows can supply the values, so a field that ApplyCsv failed to set
    // would show, which it could not over a copy of the original.
    editor::ApplyCsv(fresh, rows);
    for (int m = 0; m < ChannelList::kMemoryCount; ++m) {
      // The others may differ: the satellite of an empty memory, or a filled memory with frequency
      // 0, is not in the CSV.
      if (c.list.Memory(m).InUse()) {
        EXPECT_TRUE(fresh.Memory(m) == c.list.Memory(m)) << m;
      }
    }
    // Equal text also proves that the names of the satellites in use came back, since each row
    // ends in one.
    EXPECT_EQ(editor::WriteCsv(fresh), csv);
  }
  // The worked example saves as its own file again.
  ChannelList back = WorkedExample();
  // Reads the CSV fixture itself rather than freshly written text, which ties the two fixture
  // files to each other.
  const editor::ReadResult<CsvRow> read = editor::ReadCsv(Fixture("worked-example.csv"));
  ASSERT_TRUE(read.problems.empty());
  editor::ApplyCsv(back, read.entries);
  EXPECT_EQ(ClfBytes(back), Fixture("worked-example.clf"));
}

TEST(ApplyCsv, ReplacesTheMemoriesAndNamesTheRowsNameAndLeavesTheRestAlone) {
  ChannelList list;
  list.SetName(2, "Keep");
  list.SetName(5, "Old");
  // Memories 1 and 7 both start on satellite 2. The rows move only memory 7 to satellite 5, so the
  // name Keep and memory 1 have to survive.
  list.SetMemory(1, Filled(11778, "One", true, true, 1, 2));
  list.SetMemory(2, Filled(0, "Zero", true, false, 2, 5));  // filled, not in use
  list.SetMemory(3, editor::EmptyMemory(4));
  list.SetMemory(7, Filled(12000, "Seven", true, true, 7, 2));

  // Both rows give satellite 5 the same name; two different names would be refused before ApplyCsv
  // is reached.
  const Reading read = Read(kHeader + "7,3900,New,13V,Off,70,5,New name\r\n" +
                            "8,11000,Eight,18V,On,80,5,New name\r\n");
  ASSERT_TRUE(read.good);

  // Copied before ApplyCsv runs, so that the later comparison covers all memories and names, not
  // only those the rows touch.
  ChannelList expected = list;
  expected.SetMemory(7, Filled(3900, "New", false, false, 70, 5));
  expected.SetMemory(8, Filled(11000, "Eight", true, true, 80, 5));
  // Names belong to satellites, not to memories, so memory 2, which has no row but is also on
  // satellite 5, now shows the new name while its own values stay.
  expected.SetName(5, "New name");

  editor::ApplyCsv(list, read.rawRows);
  EXPECT_TRUE(list == expected);
  EXPECT_TRUE(list.Memory(2) == Filled(0, "Zero", true, false, 2, 5));  // no row: as it was
  EXPECT_EQ(list.Memory(3).satellite, 4);

  // No rows means no change. It does not empty the list, as a reader might expect of a CSV holding
  // only the header.
  editor::ApplyCsv(list, {});
  EXPECT_TRUE(list == expected);
}

}  // namespace
