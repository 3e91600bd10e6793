// The memories on the clipboard without a window: the CSV text and the editor's own format that
// Copy puts there, and what Paste reads back and where it puts it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChannelLists.h"
#include "editor/formats/CsvFile.h"
#include "editor/formats/MemoryClipboard.h"
#include "platform/Wording.h"

using editor::ChannelList;
using editor::ChannelMemory;
using editortest::Filled;

namespace {

ChannelList Sample() {
  ChannelList list;
  list.SetName(2, "Astra");
  list.SetMemory(3, Filled(11778, "Three     ", true, true, 1001, 2));
  list.SetMemory(4, editor::EmptyMemory(7));
  list.SetMemory(5, Filled(0, "Zero freq", false, false, 7, 6));  // filled, not in use
  list.SetMemory(6, Filled(12603, "Six, \"6\"", false, true, 65535, 2));
  list.SetMemory(7, Filled(3900, "Seven", false, false, 1, 0));
  return list;
}

// CSV takes the memories in use among those copied, as a CSV file of them would.
TEST(MemoriesCsv, IsTheCsvFileOfTheCopiedMemoriesInUse) {
  const ChannelList list = Sample();
  EXPECT_EQ(editor::MemoriesCsv(list, {3, 4, 5, 6}),
            std::string(editor::kCsvHeader) +
                "\r\n"
                "3,11778,\"Three     \",18V,On,1001,2,Astra\r\n"
                "6,12603,\"Six, \"\"6\"\"\",13V,On,65535,2,Astra\r\n");
  EXPECT_EQ(editor::MemoriesCsv(list, {4}), std::string(editor::kCsvHeader) + "\r\n");
}

// The editor's own format keeps every memory copied, empty ones and frequency 0 included, in the
// order copied.
TEST(MemoriesText, KeepsEveryMemoryExactly) {
  const ChannelList list = Sample();
  const std::vector<int> copied = {3, 4, 5, 6, 7};
  std::vector<ChannelMemory> read;
  ASSERT_TRUE(editor::ReadMemoriesText(editor::MemoriesText(list, copied), read));
  ASSERT_EQ(read.size(), copied.size());
  for (size_t i = 0; i < copied.size(); ++i)
    EXPECT_EQ(read[i], list.Memory(copied[i])) << i;
  EXPECT_EQ(read[1].satellite, 7);  // the empty memory keeps its satellite

  // Latin-1 bytes in a name survive.
  ChannelList latin;
  latin.SetMemory(0, Filled(11000, "Caf\xe9 \xfc", false, false, 1, 1));
  ASSERT_TRUE(editor::ReadMemoriesText(editor::MemoriesText(latin, {0}), read));
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].name, "Caf\xe9 \xfc");
}

TEST(MemoriesText, RefusesWhatItDidNotWrite) {
  const char* texts[] = {
      "",
      "tarvisk-memories 2\n1,11000,0,0,1,0,41\n",
      "memory,frequency\n",
      "tarvisk-memories 1\n1,11000,0,0,1,0\n",      // a field short
      "tarvisk-memories 1\n1,11000,0,0,1,10,41\n",  // satellite 10
      "tarvisk-memories 1\n1,11000,2,0,1,0,41\n",   // 18V neither 0 nor 1
      "tarvisk-memories 1\n1,1x000,0,0,1,0,41\n",   // a frequency that is no number
      "tarvisk-memories 1\n1,11000,0,0,1,0,4\n",    // half a byte
      "tarvisk-memories 1\n1,11000,0,0,1,0,4142434445464748494a4b\n",  // 11 characters
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    std::vector<ChannelMemory> read = {ChannelMemory()};
    EXPECT_FALSE(editor::ReadMemoriesText(text, read));
    EXPECT_TRUE(read.empty());
  }

  // A name with a control character, which a list loaded from a .clf may hold, does not come in
  // by a paste; why says which.
  ChannelList list;
  list.SetMemory(0, Filled(11000, "Fine", false, false, 1, 1));
  list.SetMemory(1, Filled(11000, "XOFF\x13", false, false, 1, 1));
  std::vector<ChannelMemory> read = {ChannelMemory()};
  platform::Wording why;
  EXPECT_FALSE(editor::ReadMemoriesText(editor::MemoriesText(list, {0, 1}), read, why));
  EXPECT_TRUE(read.empty());
  EXPECT_EQ(platform::Filled(why),
            "The memories on the clipboard are refused: the name of the memory on line 3 holds "
            "the control character 0x13.");
  EXPECT_TRUE(editor::ReadMemoriesText(editor::MemoriesText(list, {0}), read, why));
  EXPECT_EQ(platform::Filled(why), "");
}

// A spreadsheet's cells: with the header or without, separated by commas or tabs, in the order
// of the text whatever their memory numbers.
TEST(ReadMemoriesCsv, TakesRowsWithOrWithoutTheHeaderCommasOrTabs) {
  const std::vector<ChannelMemory> expected = {Filled(11778, "One", true, false, 5, 2),
                                               Filled(3900, "Two  ", false, true, 7, 0)};
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"the CSV file's text",
       std::string(editor::kCsvHeader) +
           "\r\n9,11778,One,18V,Off,5,2,Astra\r\n1,3900,\"Two  \",13V,On,7,0,Sat 0\r\n"},
      {"without the header", "9,11778,One,18V,Off,5,2,Astra\n1,3900,\"Two  \",13V,On,7,0,Sat 0"},
      {"with a byte order mark",
       "\xEF\xBB\xBF" + std::string(editor::kCsvHeader) +
           "\n9,11778,One,18V,Off,5,2,Astra\n1,3900,Two  ,13V,On,7,0,Sat 0\n"},
      {"tabs", "9\t11778\tOne\t18V\tOff\t5\t2\tAstra\n1\t3900\tTwo  \t13V\tOn\t7\t0\tSat 0\n"},
      {"tabs with the header",
       "memory\tfrequency\tname\tlnb\ttone\tservice_id\tsatellite\tsatellite_name\r\n"
       "9\t11778\tOne\t18V\tOff\t5\t2\tAstra\r\n1\t3900\tTwo  \t13V\tOn\t7\t0\tSat 0\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ChannelMemory> read;
    platform::Wording why;
    EXPECT_TRUE(editor::ReadMemoriesCsv(c.text, read, why)) << platform::Filled(why);
    EXPECT_EQ(read, expected);
    EXPECT_EQ(platform::Filled(why), "");
  }
}

TEST(ReadMemoriesCsv, SaysWhyTextIsNotMemories) {
  struct Case {
    std::string text;
    std::string why;
  } cases[] = {
      {"hello", "The text is not memories as CSV:\r\nline 1: 1 field, not 8"},
      {"", "The text holds no memory."},
      {std::string(editor::kCsvHeader) + "\r\n", "The text holds no memory."},
      {"1,11000,A,18V,Off,5,0,S\n2,abc,B,18V,Off,5,0,S\n3,11000,C,12V,Off,5,0,S\n",
       "The text is not memories as CSV:\r\nline 2: frequency 'abc' is not a number\r\n"
       "line 3: lnb '12V' is neither 13V nor 18V"},
      {std::string(editor::kCsvHeader) + "\nx\ny\nz\nw\n",
       "The text is not memories as CSV:\r\nline 2: 1 field, not 8\r\nline 3: 1 field, not 8\r\n"
       "line 4: 1 field, not 8\r\n(and 1 more)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<ChannelMemory> read;
    platform::Wording why;
    EXPECT_FALSE(editor::ReadMemoriesCsv(c.text, read, why));
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(platform::Filled(why), c.why);
  }
}

// What comes back from the text Copy wrote is what was copied.
TEST(ReadMemoriesCsv, ReadsWhatCopyWrote) {
  const ChannelList list = Sample();
  std::vector<ChannelMemory> read;
  platform::Wording why;
  ASSERT_TRUE(editor::ReadMemoriesCsv(editor::MemoriesCsv(list, {3, 6, 7}), read, why))
      << platform::Filled(why);
  EXPECT_EQ(read, (std::vector<ChannelMemory>{list.Memory(3), list.Memory(6), list.Memory(7)}));
}

TEST(PasteMemories, OverwritesFromTheMemoryOnAndLeavesOutWhatDoesNotFit) {
  const std::vector<ChannelMemory> three = {Filled(11000, "A", false, false, 1, 1),
                                            editor::EmptyMemory(4),
                                            Filled(12000, "C", true, true, 3, 3)};
  struct Case {
    int at;
    int put;
  } cases[] = {{0, 3}, {50, 3}, {97, 3}, {98, 2}, {99, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    ChannelList list = Sample();
    const ChannelList before = list;
    EXPECT_EQ(editor::PasteMemories(list, c.at, three), c.put);
    for (int memory = 0; memory < ChannelList::kMemoryCount; ++memory) {
      const int i = memory - c.at;
      if (i >= 0 && i < c.put)
        EXPECT_EQ(list.Memory(memory), three[static_cast<size_t>(i)]) << memory;
      else
        EXPECT_EQ(list.Memory(memory), before.Memory(memory)) << memory;
    }
    EXPECT_EQ(list.Names(), before.Names());  // the satellite names stay
  }
}

}  // namespace
