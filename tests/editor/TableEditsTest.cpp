// The edits a person makes to the channel document, without any window: exchanging two
// memories, clearing one, sorting.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "ChannelTables.h"
#include "editor/ChannelListFile.h"
#include "editor/ChannelTable.h"
#include "editor/TableEdits.h"
#include "editor/TableSnapshot.h"

using editortest::Cells;

namespace {

struct Document : editortest::ChannelTables {
  editor::TableSnapshot Snapshot() const { return editor::TableSnapshot::Of(doc); }
};

Cells Empty(int memory) {
  return {editor::EmptyMemoryText(memory), "", "", "", "", "", ""};
}

TEST(ExchangeMemories, MovesEveryCellAndTheSatelliteAndKeepsTheNumbers) {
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
    Document d;
    d.Fill(0, {"  0", "11778", "First     ", "18V", "On", "1001", "Sat 3"}, 3);
    d.Fill(98, {" 98", "0", "Zero freq", "13V", "Off", "7", "kept"}, 6);  // not in use
    d.Fill(99, {" 99", "12750", "Last", "13V", "Off", "65535", "Sat 9"}, 9);
    d.index.Set(1, 4);  // an empty memory keeps the index the dialog left
    const editor::TableSnapshot before = d.Snapshot();
    const Cells rowA = d.Row(c.a);
    const int satA = d.index.Get(c.a);
    const Cells rowB = d.Row(c.b);
    const int satB = d.index.Get(c.b);

    EXPECT_EQ(editor::ExchangeMemories(d.doc, c.a, c.b), c.done);
    if (!c.done) {
      EXPECT_TRUE(d.Snapshot() == before);
      continue;
    }
    Cells movedA = rowA;
    movedA[0] = editor::MemoryText(c.b) + rowA[0].substr(3);
    Cells movedB = rowB;
    movedB[0] = editor::MemoryText(c.a) + rowB[0].substr(3);
    EXPECT_EQ(d.Row(c.b), movedA);
    EXPECT_EQ(d.index.Get(c.b), satA);
    EXPECT_EQ(d.Row(c.a), movedB);
    EXPECT_EQ(d.index.Get(c.a), satB);
  }

  // Spelled out once: the "Memory" cells keep their own numbers, "Empty" travels along.
  Document d;
  d.Fill(0, {"  0", "11778", "First", "18V", "On", "1001", "Sat 3"}, 3);
  d.index.Set(1, 4);
  ASSERT_TRUE(editor::ExchangeMemories(d.doc, 0, 1));
  EXPECT_EQ(d.Row(0), Empty(0));
  EXPECT_EQ(d.index.Get(0), 4);
  EXPECT_EQ(d.Row(1), (Cells{"  1", "11778", "First", "18V", "On", "1001", "Sat 3"}));
  EXPECT_EQ(d.index.Get(1), 3);
  EXPECT_EQ(d.table.Cells(0, 0), "Memory");  // the header row stays
}

TEST(ClearMemory, LeavesTheMemoryAsALoadLeavesOneItsFileDoesNotMention) {
  Document edited;
  edited.Fill(6, {"  6", "11000", "Six", "13V", "Off", "6", "Sat 1"}, 1);
  edited.Fill(7, {"  7", "11778", "Seven", "18V", "On", "77", "Sat 4"}, 4);
  Document loaded;  // from a file that mentions memory 6 but not memory 7
  loaded.Fill(7, {"  7", "11778", "Seven", "18V", "On", "77", "Sat 4"}, 4);
  editor::ReadChannelList(std::string(100, ' ') + "\n06,11000,Six       ,0,0,00006,1\n",
                          loaded.table, loaded.names, loaded.index);

  editor::ClearMemory(edited.doc, 7);
  EXPECT_EQ(edited.Row(7), loaded.Row(7));
  EXPECT_EQ(edited.index.Get(7), loaded.index.Get(7));
  EXPECT_EQ(edited.Row(7), Empty(7));
  EXPECT_EQ(edited.index.Get(7), 0);
  EXPECT_EQ(edited.Row(6)[2], "Six");  // its neighbour stays

  const editor::TableSnapshot before = edited.Snapshot();
  editor::ClearMemory(edited.doc, 100);  // no such memory: nothing happens
  editor::ClearMemory(edited.doc, -1);
  EXPECT_TRUE(edited.Snapshot() == before);
  EXPECT_EQ(edited.table.Cells(0, 0), "Memory");
}

// Memories with equal keys keep their order; memories whose frequency reads as 0 count as
// empty and follow the ones in use, in the order they had.
TEST(SortMemories, PutsTheMemoriesInUseFirstInOrderAndIsStable) {
  struct Source {
    int memory;
    Cells cells;
    int satellite;
  };
  const std::vector<Source> sources = {
      {0, {"  0", "11000", "B", "13V", "Off", "1", "Sat 2"}, 2},
      {2, {"  2", "12000", "a", "13V", "Off", "2", "Sat 1"}, 1},
      {3, {"  3", "11000", "first equal", "18V", "On", "3", "Sat 1"}, 1},
      {4, {"  4", "0", "zero", "13V", "Off", "4", "Sat 0"}, 0},  // loaded with frequency 0
      {5, {"  5", "11000", "second eq", "13V", "On", "5", "Sat 1"}, 1},
      {6, {"  6", "11000abc", "b", "13V", "Off", "6", "Sat 2"}, 2},  // reads as 11000
      {8, {"  8  Empty", "", "", "", "", "", ""}, 7},  // an empty memory with an index
      {99, {" 99", "3000", "Last", "13V", "Off", "99", "Sat 0"}, 0},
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
    Document d;
    for (const auto& s : sources)
      d.Fill(s.memory, s.cells, s.satellite);
    const editor::TableSnapshot before = d.Snapshot();
    editor::SortMemories(d.doc, c.order);

    std::vector<int> order = c.inUse;
    for (int m = 0; m < 100; ++m) {
      const bool inUse = std::find(c.inUse.begin(), c.inUse.end(), m) != c.inUse.end();
      if (!inUse) order.push_back(m);
    }
    for (int to = 0; to < 100; ++to) {
      const int from = order[static_cast<size_t>(to)];
      Cells expected = before.Row(from).cells;
      const std::string number = editor::MemoryText(to);
      expected[0] = number + expected[0].substr(3);
      EXPECT_EQ(d.Row(to), expected) << "memory " << to << " from " << from;
      EXPECT_EQ(d.index.Get(to), before.Row(from).satellite) << "memory " << to;
    }
    EXPECT_EQ(d.Row(0)[0], "  0");
    EXPECT_EQ(d.Row(6), Empty(6));  // memory 1, the first empty one
    EXPECT_EQ(d.Row(7)[0], "  7");  // memory 4, frequency 0, came next
    EXPECT_EQ(d.Row(7)[2], "zero");
    EXPECT_EQ(d.index.Get(9), 7);  // memory 8 with its index, after memory 7

    // Sorting again changes nothing.
    const editor::TableSnapshot sorted = d.Snapshot();
    editor::SortMemories(d.doc, c.order);
    EXPECT_TRUE(d.Snapshot() == sorted);
  }
}

}  // namespace
