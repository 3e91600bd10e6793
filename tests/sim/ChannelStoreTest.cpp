#include "sim/ChannelStore.h"

#include <gtest/gtest.h>

using sim::ChannelMemory;
using sim::ChannelStore;

TEST(ChannelStore, NamesAreAlwaysTenCharacters) {
  struct Case {
    std::string given, kept;
  } cases[] = {
      {"", "          "},
      {"Sat 1", "Sat 1     "},
      {"Exactly 10", "Exactly 10"},
      {"Longer than ten", "Longer tha"},
      {std::string("a\0\xff", 3), std::string("a\0\xff       ", 10)},  // bytes kept as they are
  };
  for (const Case& c : cases) {
    ChannelStore store;
    EXPECT_EQ(ChannelStore::FitName(c.given), c.kept);
    ASSERT_TRUE(store.SetName(9, c.given));
    EXPECT_EQ(store.Name(9), c.kept);
    ASSERT_TRUE(store.SetMemory(50, ChannelMemory{11111, c.given, 0, 0, 1, 0}));
    EXPECT_EQ(store.Memory(50).name, c.kept);
  }
}

TEST(ChannelStore, RefusesNumbersOutsideItsTables) {
  ChannelStore store;
  const ChannelMemory memory{11111, "Outside", 1, 1, 1, 1};
  for (int number : {-1, 100, 123}) {
    EXPECT_FALSE(store.SetMemory(number, memory)) << number;
    EXPECT_FALSE(store.Delete(number)) << number;
    EXPECT_EQ(store.Memory(number), ChannelMemory()) << number;
  }
  for (int index : {-1, 10}) {
    EXPECT_FALSE(store.SetName(index, "Outside")) << index;
    EXPECT_EQ(store.Name(index), "") << index;
  }
  EXPECT_EQ(store.AllMemories(), ChannelStore::DemoMemories());
  EXPECT_EQ(store.AllNames(), ChannelStore::DemoNames());
}

TEST(ChannelStore, TheDemoListLooksLikeAnInstruments) {
  const ChannelStore::Names names = ChannelStore::DemoNames();
  const ChannelStore::Memories memories = ChannelStore::DemoMemories();
  int filled = 0;
  for (const auto& name : names)
    EXPECT_EQ(name.size(), 10u);
  for (const ChannelMemory& m : memories) {
    EXPECT_EQ(m.name.size(), 10u);
    if (m.frequency == 0) continue;
    ++filled;
    EXPECT_GE(m.frequency, 3000);  // the editor takes lower frequencies for empty memories
    EXPECT_GE(m.satellite, 0);
    EXPECT_LT(m.satellite, 10);
  }
  EXPECT_GE(filled, 5);
  EXPECT_EQ(memories[4].frequency, 0);  // with gaps
}

TEST(ChannelStore, ReplaceLoadsAWholeList) {
  ChannelStore store;
  ChannelStore::Names names;
  ChannelStore::Memories memories;
  names[0] = "Only one";
  memories[99] = ChannelMemory{12000, "Last", 1, 0, 42, 0};
  store.Replace(names, memories);
  EXPECT_EQ(store.Name(0), "Only one  ");
  EXPECT_EQ(store.Name(1), "          ");
  EXPECT_EQ(store.Memory(0), ChannelMemory());
  EXPECT_EQ(store.Memory(99), (ChannelMemory{12000, "Last      ", 1, 0, 42, 0}));
}
