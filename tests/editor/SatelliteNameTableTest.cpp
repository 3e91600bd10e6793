#include <gtest/gtest.h>

#include <string>

#include "editor/SatelliteNameTable.h"

using editor::SatelliteNameTable;

TEST(SatelliteNameTable, StartsWithSatNumbers) {
  SatelliteNameTable names;
  for (int i = 0; i < SatelliteNameTable::kCount; ++i)
    EXPECT_EQ(names.Name(i), "Sat " + std::to_string(i));
}

TEST(SatelliteNameTable, KeepsAtMostTenCharactersAsGiven) {
  struct Case {
    std::string given, kept;
  } cases[] = {
      {"Orbit East", "Orbit East"},
      {"Astra 19.2E", "Astra 19.2"},  // cut after 10
      {"Hot  ", "Hot  "},             // trailing blanks stay
      {"", ""},
      {std::string("ab\0cd", 5), "ab"},  // a zero byte ends the name
  };
  SatelliteNameTable names;
  for (const auto& c : cases) {
    names.SetName(3, c.given);
    EXPECT_EQ(names.Name(3), c.kept) << c.given;
  }
  EXPECT_EQ(names.Name(2), "Sat 2");  // neighbours untouched
  EXPECT_EQ(names.Name(4), "Sat 4");
  names.SetName(10, "outside");  // ignored
  EXPECT_EQ(names.Name(10), "");
  EXPECT_EQ(names.Name(-1), "");
}
