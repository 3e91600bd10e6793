/*
 * Checks the text form of a channel list in both directions: what saving writes for a list, and
 * what loading leaves in a list after a whole or a damaged text. Lists go in and out through a
 * small wrapper, and the results are compared as grid rows, satellite indexes and names against
 * literals or fixture files. Texts in memory end their lines with a bare LF; the text-mode
 * conversions come in where a file's bytes are compared, loaded or imitated. Every test builds its
 * own lists, so the tests do not depend on their order.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ChannelLists.h"
#include "editor/formats/ClfFile.h"
#include "editor/model/MemoryRecord.h"
#include "instrument/ChannelCommands.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"

using editortest::Cells;
using editortest::EmptyRow;
using editortest::Filled;

namespace {

// One list together with the calls the tests make on it. Reading works on the same list that Fill
// and SetName prepared, so a test can put data in first and see whether loading clears it.
struct Tables {
  editor::ChannelList list;
  std::string Write() const { return editor::WriteChannelList(list); }
  // The result has two parts: the returned ClfRead says whether the text was read whole and, if
  // not, at which line and why, while the list itself holds what was read up to there. Tests of
  // damaged text must check both.
  editor::ClfRead Read(const std::string& text) { return editor::ReadChannelList(text, list); }
  // The last cell is the satellite's name looked up in the list, not its index. Two satellites may
  // bear the same name, and an empty memory shows none, so tests that care about the index compare
  // Memory(m).satellite as well.
  Cells Row(int memory) const { return editortest::Row(list, memory); }
  void Fill(int memory, const editor::ChannelMemory& m) { list.SetMemory(memory, m); }
};

// Gives the file's bytes with their CR LF line ends, as the byte-for-byte comparison needs. Pass
// them through platform::FromTextMode before handing them to Read.
std::string Fixture(const std::string& name) {
  return testsupport::TempDir::Read(std::string(TARVISK_TEST_DATA) + "/" + name);
}

// Builds the first line of a file: each name takes exactly 10 characters with no separator, so ten
// names make 100 characters and the LF makes 101. The count of names is not checked; a vector of
// another size gives a line of the wrong length.
std::string NameLine(const std::vector<std::string>& names) {
  std::string line;
  // Adding ten blanks first makes substr both fill and cut: "Sat 0" gets five blanks, and a name
  // of 13 characters loses its last three.
  for (const auto& n : names)
    line += (n + "          ").substr(0, 10);
  return line + "\n";
}

// The names as a new list holds them, without trailing blanks. Names loaded from a file come back
// filled to 10, so a case must choose between this and Padded: the unpadded form marks a name that
// the text did not supply.
std::vector<std::string> DefaultNames() {
  std::vector<std::string> names;
  for (int i = 0; i < 10; ++i)
    names.push_back("Sat " + std::to_string(i));
  return names;
}

// Takes the vector by value, so the caller's names stay as they were and the filled copy is
// returned.
std::vector<std::string> Padded(std::vector<std::string> names) {
  for (auto& n : names)
    n = (n + "          ").substr(0, 10);
  return names;
}

}  // namespace

// The fixture is checked from both sides: loaded and saved again, and rebuilt from typed values.
// The second half would catch a writer that only works on names already filled by loading.
TEST(ChannelListFile, WorkedExampleLoadsAndSavesByteForByte) {
  const std::string raw = Fixture("worked-example.clf");
  // Stops here on an empty fixture, so that the failure points at the test data and not at the
  // dozen comparisons below.
  ASSERT_FALSE(raw.empty());

  Tables loaded;
  EXPECT_TRUE(loaded.Read(platform::FromTextMode(raw)).whole);
  std::vector<std::string> names = Padded(DefaultNames());
  names[1] = "Orbit East";
  names[2] = "Orbit West";
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(loaded.list.Name(i), names[i]) << i;
  EXPECT_EQ(loaded.Row(0),
            (Cells{"  0", "11778", "Channel 1 ", "13V", "On", "1001", "Orbit East"}));
  EXPECT_EQ(loaded.Row(3), (Cells{"  3", "3900", "C Test    ", "18V", "Off", "7", "Sat 0     "}));
  EXPECT_EQ(loaded.Row(12),
            (Cells{" 12", "12750", "Demo, one ", "18V", "On", "65535", "Orbit West"}));
  // The row above shows only the name "Orbit East"; this pins the index 1 that the file's last
  // field gives.
  EXPECT_EQ(loaded.list.Memory(0).satellite, 1);
  EXPECT_EQ(loaded.list.Memory(12).satellite, 2);
  EXPECT_EQ(loaded.Row(1), EmptyRow(1));
  EXPECT_EQ(platform::ToTextMode(loaded.Write()), raw);

  // The same list typed in by hand (no trailing blanks) is saved as the same bytes.
  Tables typed;
  typed.list.SetName(1, "Orbit East");
  typed.list.SetName(2, "Orbit West");
  typed.Fill(0, Filled(11778, "Channel 1", false, true, 1001, 1));
  typed.Fill(3, Filled(3900, "C Test", true, false, 7, 0));
  typed.Fill(12, Filled(12750, "Demo, one", true, true, 65535, 2));
  EXPECT_EQ(platform::ToTextMode(typed.Write()), raw);
}

// Widths are minimums for numbers and exact for names. Frequency 950 becomes 0950 and -5 becomes
// -005, the sign counting as one of the four places, while service ID 123456 keeps all six digits.
// Only frequency 0 and an empty memory leave no line; a negative frequency does get one, though
// reading refuses it.
TEST(ChannelListFile, WritesEachMemoryInUseAsItsLine) {
  struct Case {
    const char* what;
    editor::ChannelMemory memory;  // memory 7
    std::string line;              // empty: the memory is not written
  } cases[] = {
      // clang-format off
      {"four digits at least",  Filled(950, "ABCDE", true, true, 28, 3),     "07,0950,ABCDE     ,1,1,00028,3"},
      {"five digits",           Filled(12750, "N", false, false, 1, 0),      "07,12750,N         ,0,0,00001,0"},
      {"frequency 0",           Filled(0, "X", true, true, 1, 0),            ""},
      {"empty",                 editor::EmptyMemory(4),                       ""},
      {"a minus sign",          Filled(-5, "X", false, false, 1, 0),         "07,-005,X         ,0,0,00001,0"},
      {"ten characters",        Filled(3000, "ABCDEFGHIJKLM", false, false, 1, 0),
                                                                              "07,3000,ABCDEFGHIJ,0,0,00001,0"},
      {"a % is a character",    Filled(3000, "%d%s%n", false, false, 1, 0),  "07,3000,%d%s%n    ,0,0,00001,0"},
      {"no name",               Filled(3000, "", false, false, 1, 0),        "07,3000,          ,0,0,00001,0"},
      {"service ID 0",          Filled(3000, "X", false, false, 0, 0),       "07,3000,X         ,0,0,00000,0"},
      {"six digits",            Filled(3000, "X", false, false, 123456, 0),  "07,3000,X         ,0,0,123456,0"},
      // clang-format on
  };
  const std::string nameLine = NameLine(DefaultNames());
  for (const auto& c : cases) {
    Tables t;
    t.Fill(7, c.memory);
    // The names line is expected in every case, so a memory that is not written must leave that
    // line alone, with no blank line after it.
    EXPECT_EQ(t.Write(), nameLine + (c.line.empty() ? "" : c.line + "\n")) << c.what;
  }
}

// Ten names of 10 characters and one LF give the 101. Name 4 therefore starts at offset 40, and
// offset 100 is the line end, which becomes two bytes in text mode.
TEST(ChannelListFile, AnEmptyTableIsTheNameLineAlone) {
  Tables t;
  t.list.SetName(4, "Hot Bird");
  const std::string text = t.Write();
  EXPECT_EQ(text.size(), 101u);
  EXPECT_EQ(text.substr(40, 10), "Hot Bird  ");
  EXPECT_EQ(platform::ToTextMode(text).substr(100), "\r\n");
}

// Commas inside names are the hard part here: the reader must take a name by its width of 10 and
// not look for the next comma, or memory 41 would fall apart into extra fields.
TEST(ChannelListFile, RoundTripKeepsMemoriesIndexesAndNames) {
  Tables saved;
  saved.list.SetName(0, "Astra");
  saved.list.SetName(9, "A, b ,c  d");
  saved.Fill(0, Filled(10714, "Das Erste", false, true, 28106, 9));
  saved.Fill(41, Filled(11494, ", , , , ,", true, false, 17, 4));
  saved.Fill(99, Filled(3000, "Tail  ", false, true, 65535, 0));
  saved.Fill(50, Filled(0, "gone", true, true, 1, 5));  // frequency 0: not saved
  const std::string text = saved.Write();

  Tables loaded;
  // Old data in a memory for which the text has no line: loading must empty it, not merely leave
  // it alone.
  loaded.Fill(50, Filled(12000, "old", true, true, 1, 5));
  EXPECT_TRUE(loaded.Read(text).whole);
  EXPECT_EQ(loaded.list.Name(0), "Astra     ");  // names come back filled to 10
  EXPECT_EQ(loaded.list.Name(9), "A, b ,c  d");
  EXPECT_EQ(loaded.Row(0),
            (Cells{"  0", "10714", "Das Erste ", "13V", "On", "28106", "A, b ,c  d"}));
  EXPECT_EQ(loaded.Row(41),
            (Cells{" 41", "11494", ", , , , , ", "18V", "Off", "17", "Sat 4     "}));
  EXPECT_EQ(loaded.Row(99),
            (Cells{" 99", "3000", "Tail      ", "13V", "On", "65535", "Astra     "}));
  EXPECT_EQ(loaded.Row(50), EmptyRow(50));
  EXPECT_EQ(loaded.list.Memory(0).satellite, 9);
  EXPECT_EQ(loaded.list.Memory(41).satellite, 4);
  // Saving wrote no line for memory 50, so its satellite 5 is lost and the index falls back to 0.
  EXPECT_EQ(loaded.list.Memory(50).satellite, 0);
  // The loaded names now carry trailing blanks, as "Astra     " does, yet the text is the same
  // because writing fills "Astra" to the same 10 characters.
  EXPECT_EQ(loaded.Write(), text);  // and saving again changes nothing
}

// What a whole text gives, and what a text gives up to its first line that cannot be read; each
// case starts from a list with data in it, which the reading replaces.
TEST(ChannelListFile, ReadsWhatTheTextHoldsUpToTheFirstLineThatCannotBeRead) {
  // One memory expected after reading. The satellite index stands beside the cells because the
  // cells hold only the name it leads to.
  struct Shown {
    int memory;
    Cells cells;
    int satellite;
  };
  struct Case {
    const char* what;
    std::string text;  // as a text-mode read gives it
    std::vector<std::string> names;
    std::vector<Shown> rows;  // every other memory must come out empty
    int badLine;              // 0: read whole
    std::string reason;
  };
  const std::vector<std::string> padded = Padded(DefaultNames());
  std::vector<std::string> zeroNamed = padded;
  zeroNamed[0] = "Zero      ";
  // The fixture lacks the five blanks after "Sat 9", so 95 characters are left. Names 0 to 8 are
  // complete and are taken; name 9 has only 5 of its 10.
  std::vector<std::string> nineShort = Padded(DefaultNames());
  nineShort[1] = "Orbit East";
  nineShort[2] = "Orbit West";
  nineShort[9] = "Sat 9";  // not all there: the start-up name
  // With 23 characters the text holds two whole names and 3 characters of a third. The two are
  // taken, and names 2 to 9 stay at their start-up form without trailing blanks.
  std::vector<std::string> partial = DefaultNames();
  partial[0] = "Alpha     ";
  partial[1] = "Beta      ";
  // What the memory line in head must give. Failing cases expect this row too, since a bad line
  // does not undo the lines before it.
  const Shown first = {1, {"  1", "3900", "First     ", "18V", "Off", "7", "Sat 0     "}, 0};
  const std::string head = NameLine(padded) + "01,3900,First     ,1,0,00007,0\n";
  const std::string names = "the satellite names line is ";

  // Blanks are accepted before a number and at the end of the line, but "3900 " before a comma is
  // refused. In the name field a leading blank belongs to the ten characters. An end-of-file mark
  // cuts its line, so "Tw" counts as 2 of 10 characters; when data follows the mark, a line
  // complete before it still counts. In the 10 MB case the field has 10485760 sevens and an x; 40
  // characters are quoted, which leaves 10485721.
  const Case cases[] = {
      // Read whole.
      {"only the name line", NameLine(zeroNamed), zeroNamed, {}, 0, ""},
      {"any flag other than 0 is set",
       NameLine(padded) + "03,3900,Flags     ,2,-1,00007,9\n",
       padded,
       {{3, {"  3", "3900", "Flags     ", "18V", "On", "7", "Sat 9     "}, 9}},
       0,
       ""},
      {"bare LF, blanks before numbers, a blank that starts the name, blanks at the end",
       NameLine(padded) + "04, 3900, Name     ,1, 0,\t 7, 1 \t\n",
       padded,
       {{4, {"  4", "3900", " Name     ", "18V", "Off", "7", "Sat 1     "}, 1}},
       0,
       ""},
      {"any order, the later line wins",
       NameLine(padded) + "09,3900,A         ,0,0,1,0\n02,4000,B         ,0,0,2,0\n"
                          "09,5000,C         ,0,0,3,0\n",
       padded,
       {{2, {"  2", "4000", "B         ", "13V", "Off", "2", "Sat 0     "}, 0},
        {9, {"  9", "5000", "C         ", "13V", "Off", "3", "Sat 0     "}, 0}},
       0,
       ""},
      {"blank lines and blanks after the names hold no data",
       std::string(NameLine(padded)).insert(100, "   ") + "\n  \n" +
           "01,3900,First     ,1,0,00007,0\n\t\n\n",
       padded,
       {first},
       0,
       ""},
      {"the last line without its line end",
       head.substr(0, head.size() - 1),
       padded,
       {first},
       0,
       ""},
      {"an end-of-file mark after the last line, and blanks, line ends and marks after it",
       head + "\x1a\n \t\n\x1a\x1a",
       padded,
       {first},
       0,
       ""},
      {"the largest numbers each field takes",
       NameLine(padded) + "99,2147483647,Big       ,1,1,65535,9\n00,+1,Small     ,0,0,0,0\n",
       padded,
       {{0, {"  0", "1", "Small     ", "13V", "Off", "0", "Sat 0     "}, 0},
        {99, {" 99", "2147483647", "Big       ", "18V", "On", "65535", "Sat 9     "}, 9}},
       0,
       ""},

      // The names line.
      {"empty text: start-up names",
       "",
       DefaultNames(),
       {},
       1,
       names + "0 characters long, not 100"},
      {"a names line of one character",
       "A\n",
       DefaultNames(),
       {},
       1,
       names + "1 character long, not 100"},
      {"text ends within the names",
       platform::FromTextMode(Fixture("shorter-than-names.clf")),
       partial,
       {},
       1,
       names + "23 characters long, not 100"},
      {"a short first line (its trailing blanks taken off by an editor)",
       platform::FromTextMode(Fixture("short-first-line.clf")),
       nineShort,
       {},
       1,
       names + "95 characters long, not 100"},
      {"text after the names",
       NameLine(padded).insert(100, "x"),
       padded,
       {},
       1,
       names + "101 characters long, not 100"},

      // A memory line.
      {"a typo in a number: the lines before it stay",
       platform::FromTextMode(Fixture("stops-at-bad-line.clf")),
       padded,
       {first},
       3,
       "service ID '0x12a' is not a number"},
      {"a line of six fields",
       head + "02,3900,Six       ,1,0,7\n02,4000,Later     ,0,0,1,0\n",
       padded,
       {first},
       3,
       "the line ends after the service ID: the satellite is missing"},
      {"a name cut short by the end",
       head + "02,3900,Abc",
       padded,
       {first},
       3,
       "the name is cut short by the end of the line: 3 of 10 characters"},
      {"a name of 11 characters",
       head + "02,3900,Eleven char,0,0,1,0\n",
       padded,
       {first},
       3,
       "no comma after the 10 characters of the name"},
      {"a line split in two",
       head + "04,3900,Name      ,1,0,7,\n1\n",
       padded,
       {first},
       3,
       "the satellite is missing"},
      {"text after the satellite",
       head + "02,3900,Two       ,0,0,1,0 x\n",
       padded,
       {first},
       3,
       "satellite '0 x' is not a number"},
      {"a blank before a comma",
       head + "02,3900 ,Two       ,0,0,1,0\n",
       padded,
       {first},
       3,
       "frequency '3900 ' is not a number"},
      {"a memory number outside 0..99",
       platform::FromTextMode(Fixture("memory-out-of-range.clf")),
       padded,
       {{4, {"  4", "3900", "Before    ", "18V", "Off", "7", "Sat 3     "}, 3}},
       3,
       "memory 100 is not 0 to 99"},
      {"an end-of-file mark with memory lines after it: those a text-mode read would lose",
       head + "\x1a\n02,3900,Lost      ,0,0,1,0\n",
       padded,
       {first},
       3,
       "an end-of-file mark (Ctrl+Z) ends the text here, and lines with data follow it"},
      {"an end-of-file mark at the end of a memory line with more after it",
       head + "02,3900,Two       ,0,0,1,0\x1a\n05,3900,Lost      ,0,0,1,0\n",
       padded,
       {first, {2, {"  2", "3900", "Two       ", "13V", "Off", "1", "Sat 0     "}, 0}},
       3,
       "an end-of-file mark (Ctrl+Z) ends the text here, and lines with data follow it"},
      {"an end-of-file mark inside a memory line",
       head + "02,3900,Tw\x1ao       ,0,0,1,0\n",
       padded,
       {first},
       3,
       "the name is cut short by the end of the line: 2 of 10 characters"},
      {"memory -1",
       head + "-1,3900,Two       ,0,0,1,0\n",
       padded,
       {first},
       3,
       "memory -1 is not 0 to 99"},
      {"frequency 0",
       head + "05,0000,Zero freq ,1,1,00005,2\n",
       padded,
       {first},
       3,
       "frequency 0 is not above 0"},
      {"a negative frequency",
       head + "05,-005,Minus     ,1,1,00005,2\n",
       padded,
       {first},
       3,
       "frequency -5 is not above 0"},
      {"a frequency too large for an int",
       head + "05,2147483648,Big       ,1,1,5,2\n",
       padded,
       {first},
       3,
       "frequency '2147483648' is too large"},
      {"service ID 70000",
       head + "05,3900,Sid       ,1,1,70000,2\n",
       padded,
       {first},
       3,
       "service ID 70000 is not 0 to 65535"},
      {"service ID -5",
       head + "05,3900,Sid       ,1,1,-0005,2\n",
       padded,
       {first},
       3,
       "service ID -5 is not 0 to 65535"},
      {"satellite 12",
       head + "05,3900,Sat       ,0,0,1,12\n",
       padded,
       {first},
       3,
       "satellite 12 is not 0 to 9"},
      {"satellite -1",
       head + "05,3900,Sat       ,0,0,1,-1\n",
       padded,
       {first},
       3,
       "satellite -1 is not 0 to 9"},
      {"a flag too large for an int",
       head + "05,3900,Flag      ,99999999999,0,1,0\n",
       padded,
       {first},
       3,
       "13/18V flag '99999999999' is too large"},
      {"a field missing",
       head + "05,,Empty     ,0,0,1,0\n",
       padded,
       {first},
       3,
       "the frequency is missing"},
      {"a field of 10 MB is quoted in part",
       head + "05,3900,Long      ," + std::string(10 << 20, '7') + "x,0,1,0\n",
       padded,
       {first},
       3,
       "13/18V flag '" + std::string(40, '7') +
           "...' (10485721 more characters) is not a "
           "number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Tables t;
    // Leftovers would show in three places: no case expects memory 50 filled or name 3 as
    // "Previous", and cases that load memory 4 expect other data and a satellite other than 8.
    // Even an empty text must clear them all.
    t.Fill(50, Filled(12000, "old", true, true, 1, 7));
    t.Fill(4, Filled(11000, "older", true, true, 1, 8));
    t.list.SetName(3, "Previous");
    const editor::ClfRead read = t.Read(c.text);
    EXPECT_EQ(read.whole, c.badLine == 0);
    EXPECT_EQ(read.line, c.badLine);
    // The platform:: prefix matters: plain Filled is the editortest helper that makes a channel
    // memory.
    EXPECT_EQ(platform::Filled(read.reason), c.reason);
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(t.list.Name(i), c.names[i]) << "name " << i;
    // Starts from a hundred empty memories and then puts in the rows the case names, so a memory
    // filled by mistake fails as surely as one that is missing.
    std::vector<Cells> expected(100);
    std::vector<int> satellites(100, 0);
    for (int m = 0; m < 100; ++m)
      expected[m] = EmptyRow(m);
    for (const auto& r : c.rows) {
      expected[r.memory] = r.cells;
      satellites[r.memory] = r.satellite;
    }
    for (int m = 0; m < 100; ++m) {
      EXPECT_EQ(t.Row(m), expected[m]) << "memory " << m;
      // The row of an empty memory does not show its satellite, so an old index left behind would
      // pass the row check and is caught only here.
      EXPECT_EQ(t.list.Memory(m).satellite, satellites[m]) << "memory " << m;
    }
  }
}

// A name read from the meter may hold any byte. CR and Ctrl-Z do not survive a text-mode read,
// and an LF would break the line in two: in the file each of them is a blank, so that the file
// loads back whole. The list, and the commands sent to the meter, keep the name as it is.
TEST(ChannelListFile, BytesTheTextFormatCannotCarryAreSavedAsBlanks) {
  // Each byte that cannot be saved becomes one blank, so positions and the width of 10 hold:
  // "\r\nX\x1aY" starts as two blanks, X, a blank, Y. The Ctrl-Z literal is split in two because C
  // and D are hex digits and would otherwise be read as part of the \x escape.
  struct Case {
    const char* what;
    std::string name, saved;  // as the list holds it, and as the file holds it
  } cases[] = {
      {"CR", "AB\rCD", "AB CD     "},
      {"LF", "AB\nCD", "AB CD     "},
      {"Ctrl-Z",
       "AB\x1a"
       "CD",
       "AB CD     "},
      {"all three, at both ends", "\r\nX\x1aY\n\n\r\r\x1a", "  X Y     "},
      {"every other byte as it stands", "\t,%s\x7f\xff\x01", "\t,%s\x7f\xff\x01   "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Tables t;
    t.list.SetName(2, c.name);
    t.Fill(5, Filled(3900, "Before", false, false, 1, 0));
    t.Fill(6, Filled(11778, c.name, true, true, 28, 2));
    t.Fill(7, Filled(12000, "After", false, true, 3, 9));
    const std::string text = t.Write();

    std::vector<std::string> names = DefaultNames();
    names[2] = c.saved;
    EXPECT_EQ(text, NameLine(names) + "05,3900,Before    ,0,0,00001,0\n06,11778," + c.saved +
                        ",1,1,00028,2\n07,12000,After     ,0,1,00003,9\n");
    // The list and the meter's commands are not changed by saving.
    EXPECT_EQ(t.list.Name(2), c.name);
    EXPECT_EQ(t.list.Memory(6).name, c.name);
    // Filled to 10 but with its control bytes kept, unlike c.saved: the replacement by blanks
    // belongs to the file alone, and the two commands below must carry the original bytes.
    const std::string asItIs = Padded({c.name})[0];
    EXPECT_EQ(instrument::WriteNameCommand(2, t.list.Name(2)), "WS02" + asItIs + "\r");
    EXPECT_EQ(instrument::WriteChannelCommand(editor::RecordOf(t.list, 6)),
              "WC06,11778," + asItIs + ",1,1,00028,2\r");

    // Through the file's bytes and back: every memory, the one after it as well.
    Tables loaded;
    // Goes through both text-mode conversions, since a stray CR or Ctrl-Z would do its harm there
    // and could go unnoticed if the text were handed straight back to the reader.
    EXPECT_TRUE(loaded.Read(platform::FromTextMode(platform::ToTextMode(text))).whole);
    const std::vector<std::string> padded = Padded(names);
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(loaded.list.Name(i), padded[i]) << i;
    EXPECT_EQ(loaded.Row(5), (Cells{"  5", "3900", "Before    ", "13V", "Off", "1", padded[0]}));
    EXPECT_EQ(loaded.Row(6), (Cells{"  6", "11778", c.saved, "18V", "On", "28", c.saved}));
    EXPECT_EQ(loaded.Row(7), (Cells{"  7", "12000", "After     ", "13V", "On", "3", padded[9]}));
    // The blanks that stand for the lost bytes are now ordinary characters of the name, so a
    // second save gives the same text.
    EXPECT_EQ(loaded.Write(), text);
  }
}
