// The channel list itself: what it starts with, what it keeps of a memory or a name, and the
// texts the grid derives from it.

#include <gtest/gtest.h>

#include <string>

#include "ChannelLists.h"

using editor::ChannelList;
using editortest::Cells;
using editortest::EmptyRow;
using editortest::Filled;
using editortest::Row;

namespace {

TEST(ChannelList, StartsWithEmptyMemoriesOnSatelliteZeroAndSatNumbers) {
  const ChannelList list;
  for (int i = 0; i < ChannelList::kNameCount; ++i)
    EXPECT_EQ(list.Name(i), "Sat " + std::to_string(i));
  for (int m = 0; m < ChannelList::kMemoryCount; ++m) {
    EXPECT_EQ(Row(list, m), EmptyRow(m));
    EXPECT_EQ(list.Memory(m).satellite, 0);
  }
  EXPECT_EQ(Row(list, 0)[0], "  0  Empty");
  EXPECT_EQ(Row(list, 99)[0], " 99  Empty");
}

TEST(ChannelList, KeepsAtMostTenCharactersOfANameAsGiven) {
  struct Case {
    std::string given, kept;
  } cases[] = {
      {"Orbit East", "Orbit East"},
      {"Astra 19.2E", "Astra 19.2"},  // cut after 10
      {"Hot  ", "Hot  "},             // trailing blanks stay
      {"", ""},
      {std::string("ab\0cd", 5), "ab"},  // a zero byte ends the name
  };
  for (const auto& c : cases) {
    ChannelList list;
    list.SetName(3, c.given);
    EXPECT_EQ(list.Name(3), c.kept) << c.given;
    list.SetMemory(3, Filled(11000, c.given, false, false, 1, 0));
    EXPECT_EQ(list.Memory(3).name, c.kept) << c.given;  // a channel name the same way
    EXPECT_EQ(list.Name(2), "Sat 2");                   // neighbours untouched
    EXPECT_EQ(list.Name(4), "Sat 4");
  }
  ChannelList list;
  const ChannelList before = list;
  list.SetName(10, "outside");  // ignored
  list.SetName(-1, "outside");
  list.SetMemory(100, Filled(11000, "outside", false, false, 1, 0));
  list.SetMemory(-1, Filled(11000, "outside", false, false, 1, 0));
  EXPECT_TRUE(list == before);
  EXPECT_EQ(list.Name(10), "");
  EXPECT_EQ(Row(list, 100), Cells({"100  Empty", "", "", "", "", "", ""}));
}

TEST(ChannelList, AnEmptyMemoryKeepsOnlyItsSatelliteAndAnUnknownSatelliteIsZero) {
  ChannelList list;
  editor::ChannelMemory empty = Filled(11778, "Gone", true, true, 5, 7);
  empty.filled = false;
  list.SetMemory(4, empty);
  EXPECT_TRUE(list.Memory(4) == editor::EmptyMemory(7));
  EXPECT_EQ(Row(list, 4), EmptyRow(4));
  for (int satellite : {10, -1}) {
    list.SetMemory(5, Filled(11778, "X", false, false, 1, satellite));
    EXPECT_EQ(list.Memory(5).satellite, 0) << satellite;
  }
}

// Every text is made from the list when it is shown: the Satellite column follows the names.
TEST(ChannelList, TheGridTextsOfAFilledMemory) {
  struct Case {
    editor::ChannelMemory memory;
    Cells cells;  // memory 7
  } cases[] = {
      {Filled(11778, "Channel 1 ", false, true, 1001, 1),
       {"  7", "11778", "Channel 1 ", "13V", "On", "1001", "Orbit East"}},
      {Filled(3900, "", true, false, 0, 0), {"  7", "3900", "", "18V", "Off", "0", "Sat 0"}},
      {Filled(0, "Zero freq", true, true, -12, 9),  // a file may say 0: shown, not in use
       {"  7", "0", "Zero freq", "18V", "On", "-12", "Sat 9"}},
      {Filled(-5, "%d, %s", false, false, 123456, 2),
       {"  7", "-5", "%d, %s", "13V", "Off", "123456", ""}},
  };
  for (const auto& c : cases) {
    ChannelList list;
    list.SetName(1, "Orbit East");
    list.SetName(2, "");
    list.SetMemory(7, c.memory);
    EXPECT_EQ(Row(list, 7), c.cells) << c.memory.name;
    EXPECT_EQ(list.Memory(7).InUse(), c.memory.frequency != 0) << c.memory.name;
  }
  ChannelList list;
  list.SetMemory(7, Filled(11778, "X", false, false, 1, 4));
  list.SetName(4, "Hot Bird");
  EXPECT_EQ(editor::CellText(list, 7, editor::kColSatellite), "Hot Bird");
}

}  // namespace
