#include "sim/Transcript.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

using sim::Transcript;

TEST(Transcript, EscapesBytesReadably) {
  struct Case {
    std::string bytes, text;
  } cases[] = {
      {"GC07\r", "GC07\\r"},
      {"\r\n>", "\\r\\n>"},
      {"\x13\x11\x1b", "\\x13\\x11\\x1B"},
      {std::string("\0\x7f\xff", 3), "\\x00\\x7F\\xFF"},
      {"a\\b\"c", "a\\\\b\\\"c"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Transcript::Escape(c.bytes), c.text);
}

TEST(Transcript, FormatsOneLinePerPieceWithTimeAndSide) {
  Transcript log;
  log.Record(Transcript::Direction::kFromProgram, "GS\r");
  log.Record(Transcript::Direction::kToProgram, "GS\r\n");
  log.Record(Transcript::Direction::kToProgram, "");  // nothing crossed: no entry
  log.Record(Transcript::Direction::kFromProgram, "\x13");
  std::istringstream text(log.Format());
  const std::regex line(R"re( *(\d+\.\d{6}) (program   |instrument) "(.*)")re");
  const char* expected[][2] = {
      {"program   ", "GS\\r"}, {"instrument", "GS\\r\\n"}, {"program   ", "\\x13"}};
  std::string row;
  double previous = 0;
  for (const auto& e : expected) {
    ASSERT_TRUE(std::getline(text, row));
    std::smatch m;
    ASSERT_TRUE(std::regex_match(row, m, line)) << row;
    EXPECT_EQ(m[2], e[0]);
    EXPECT_EQ(m[3], e[1]);
    const double seconds = std::stod(m[1]);
    EXPECT_GE(seconds, previous);
    previous = seconds;
  }
  EXPECT_FALSE(std::getline(text, row));
  EXPECT_EQ(log.Received(), "GS\r\x13");
  EXPECT_EQ(log.Sent(), "GS\r\n");
}
