// The edits a person makes to the channel list, without any window: what the memory dialog opens
// with, exchanging two memories, clearing one, sorting.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ChannelLists.h"
#include "editor/formats/ClfFile.h"
#include "editor/model/ListEdits.h"

using editor::ChannelList;
using editortest::Cells;
using editortest::EmptyRow;
using editortest::Filled;
using editortest::Row;

namespace {

// The dialog opens with what the grid shows, and picks the satellite by the name shown: the
// first satellite of that name, which for an empty memory (no name shown) is the first satellite
// whose name is empty, if any.
TEST(FieldsOf, AreTheTextsTheGridShowsAndTheFirstSatelliteOfTheNameShown) {
  ChannelList list;
  list.SetName(2, "Astra");
  list.SetName(5, "Astra");
  list.SetMemory(1, Filled(11000, "Five", true, false, 28, 5));
  list.SetMemory(2, Filled(0, "", false, true, -3, 9));
  list.SetMemory(3, editor::EmptyMemory(6));

  const editor::MemoryFields one = editor::FieldsOf(list, 1);
  EXPECT_EQ(one.frequency, "11000");
  EXPECT_EQ(one.name, "Five");
  EXPECT_EQ(one.serviceId, "28");
  EXPECT_TRUE(one.lnb18V);
  EXPECT_FALSE(one.toneOn);
  EXPECT_EQ(one.satellite, 2);  // the first "Astra"

  const editor::MemoryFields two = editor::FieldsOf(list, 2);
  EXPECT_EQ(two.frequency, "0");
  EXPECT_EQ(two.serviceId, "-3");
  EXPECT_TRUE(two.toneOn);
  EXPECT_EQ(two.satellite, 9);

  const editor::MemoryFields empty = editor::FieldsOf(list, 3);
  EXPECT_EQ(empty.frequency, "");
  EXPECT_EQ(empty.serviceId, "");
  EXPECT_FALSE(empty.lnb18V);
  EXPECT_FALSE(empty.toneOn);
  EXPECT_EQ(empty.satellite, 0);
  list.SetName(7, "");
  list.SetName(8, "");
  EXPECT_EQ(editor::FieldsOf(list, 3).satellite, 7);
}

TEST(ExchangeMemories, MovesTheMemoriesWithTheirSatellitesAndKeepsTheNumbers) {
  struct Case {
    int a, b;
    bool done;
  } cases[] = {
      {0, 1, true},      // the first memory down
      {99, 98, true},    // the last memory up
      {0, -1, false},    // the first memory up: nowhere to go
      {99, 100, false},  // the last memory down
      {5, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " with " + std::to_string(c.b));
    ChannelList list;
    list.SetMemory(0, Filled(11778, "First     ", true, true, 1001, 3));
    list.SetMemory(98, Filled(0, "Zero freq", false, false, 7, 6));  // not in use
    list.SetMemory(99, Filled(12750, "Last", false, false, 65535, 9));
    list.SetMemory(1, editor::EmptyMemory(4));  // an empty memory keeps the satellite it had
    const ChannelList before = list;

    EXPECT_EQ(editor::ExchangeMemories(list, c.a, c.b), c.done);
    if (!c.done) {
      EXPECT_TRUE(list == before);
      continue;
    }
    Cells movedA = Row(before, c.a);
    movedA[0] = editor::MemoryText(c.b) + movedA[0].substr(3);
    Cells movedB = Row(before, c.b);
    movedB[0] = editor::MemoryText(c.a) + movedB[0].substr(3);
    EXPECT_EQ(Row(list, c.b), movedA);
    EXPECT_EQ(list.Memory(c.b).satellite, before.Memory(c.a).satellite);
    EXPECT_EQ(Row(list, c.a), movedB);
    EXPECT_EQ(list.Memory(c.a).satellite, before.Memory(c.b).satellite);
  }

  // Spelled out once: the "Memory" texts keep their own numbers, "Empty" travels along.
  ChannelList list;
  list.SetMemory(0, Filled(11778, "First", true, true, 1001, 3));
  list.SetMemory(1, editor::EmptyMemory(4));
  ASSERT_TRUE(editor::ExchangeMemories(list, 0, 1));
  EXPECT_EQ(Row(list, 0), EmptyRow(0));
  EXPECT_EQ(list.Memory(0).satellite, 4);
  EXPECT_EQ(Row(list, 1), (Cells{"  1", "11778", "First", "18V", "On", "1001", "Sat 3"}));
  EXPECT_EQ(list.Memory(1).satellite, 3);
}

TEST(ClearMemory, LeavesTheMemoryAsALoadLeavesOneItsFileDoesNotMention) {
  ChannelList edited;
  edited.SetMemory(6, Filled(11000, "Six", false, false, 6, 1));
  edited.SetMemory(7, Filled(11778, "Seven", true, true, 77, 4));
  ChannelList loaded;  // from a file that mentions memory 6 but not memory 7
  loaded.SetMemory(7, Filled(11778, "Seven", true, true, 77, 4));
  editor::ReadChannelList(std::string(100, ' ') + "\n06,11000,Six       ,0,0,00006,1\n", loaded);

  editor::ClearMemory(edited, 7);
  EXPECT_TRUE(edited.Memory(7) == loaded.Memory(7));
  EXPECT_EQ(Row(edited, 7), EmptyRow(7));
  EXPECT_EQ(edited.Memory(7).satellite, 0);
  EXPECT_EQ(Row(edited, 6)[2], "Six");  // its neighbour stays

  const ChannelList before = edited;
  editor::ClearMemory(edited, 100);  // no such memory: nothing happens
  editor::ClearMemory(edited, -1);
  EXPECT_TRUE(edited == before);
}

// Memories with equal keys keep their order; memories that are not in use (empty, or frequency
// 0) follow the ones in use, in the order they had.
TEST(SortMemories, PutsTheMemoriesInUseFirstInOrderAndIsStable) {
  struct Source {
    int memory;
    editor::ChannelMemory value;
  };
  const std::vector<Source> sources = {
      {0, Filled(11000, "B", false, false, 1, 2)},
      {2, Filled(12000, "a", false, false, 2, 1)},
      {3, Filled(11000, "first equal", true, true, 3, 1)},
      {4, Filled(0, "zero", false, false, 4, 0)},  // loaded with frequency 0
      {5, Filled(11000, "second eq", false, true, 5, 1)},
      {6, Filled(11000, "b", false, false, 6, 2)},
      {8, editor::EmptyMemory(7)},  // an empty memory with a satellite
      {99, Filled(3000, "Last", false, false, 99, 0)},
  };
  struct Case {
    editor::SortOrder order;
    std::vector<int> inUse;  // the memories in use in their new order
  } cases[] = {
      {editor::SortOrder::kSatelliteThenFrequency, {99, 3, 5, 2, 0, 6}},
      // Letters without case: "B" and "b" are equal and keep their order.
      {editor::SortOrder::kName, {2, 0, 6, 3, 99, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.order == editor::SortOrder::kName ? "by name" : "by satellite");
    ChannelList list;
    for (const auto& s : sources)
      list.SetMemory(s.memory, s.value);
    const ChannelList before = list;
    editor::SortMemories(list, c.order);

    std::vector<int> order = c.inUse;
    for (int m = 0; m < 100; ++m) {
      const bool inUse = std::find(c.inUse.begin(), c.inUse.end(), m) != c.inUse.end();
      if (!inUse) order.push_back(m);
    }
    for (int to = 0; to < 100; ++to) {
      const int from = order[static_cast<size_t>(to)];
      EXPECT_TRUE(list.Memory(to) == before.Memory(from)) << "memory " << to << " from " << from;
    }
    EXPECT_EQ(Row(list, 0)[0], "  0");
    EXPECT_EQ(Row(list, 6), EmptyRow(6));  // memory 1, the first empty one
    EXPECT_EQ(Row(list, 7)[0], "  7");     // memory 4, frequency 0, came next
    EXPECT_EQ(Row(list, 7)[2], "zero");
    EXPECT_EQ(list.Memory(9).satellite, 7);  // memory 8 with its satellite, after memory 7

    // Sorting again changes nothing.
    const ChannelList sorted = list;
    editor::SortMemories(list, c.order);
    EXPECT_TRUE(list == sorted);
  }
}

}  // namespace
