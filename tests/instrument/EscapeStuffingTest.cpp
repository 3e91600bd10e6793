/*
 * Checks the byte stuffing in both directions, with a table of short cases and then with all 256
 * byte values. Each of 0x11, 0x13 and 0x1B becomes 0x1B, 0x10 and the value less 0x10, and feeding
 * the result back byte by byte must restore the source.
 */
#include <gtest/gtest.h>

#include <string>

#include "instrument/EscapeStuffing.h"

namespace {

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values)
    s.push_back(static_cast<char>(v));
  return s;
}

std::string Unstuff(const std::string& wire) {
  instrument::Unstuffer u;
  std::string out;
  for (char c : wire) {
    uint8_t b;
    // `b` is uninitialised and read only when Feed returns true, as an escape's three bytes yield
    // one.
    if (u.Feed(static_cast<uint8_t>(c), b)) out.push_back(static_cast<char>(b));
  }
  // Nothing may be left pending, or the text would have ended inside an escape.
  EXPECT_FALSE(u.Pending());
  return out;
}

}  // namespace

TEST(EscapeStuffing, EscapesExactlyXonXoffAndEscape) {
  struct Case {
    std::string source, wire;
  } cases[] = {
      {Bytes({0x41, 0x11, 0x42}), Bytes({0x41, 0x1B, 0x10, 0x01, 0x42})},
      {Bytes({0x13}), Bytes({0x1B, 0x10, 0x03})},
      {Bytes({0x1B}), Bytes({0x1B, 0x10, 0x0B})},
      {Bytes({0x10}), Bytes({0x10})},  // the parts of an escape are plain bytes alone
      {Bytes({0x01, 0x03, 0x0B, 0x00, 0xFF}), Bytes({0x01, 0x03, 0x0B, 0x00, 0xFF})},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(instrument::Stuff(c.source), c.wire);
    EXPECT_EQ(Unstuff(c.wire), c.source);
  }
}

TEST(EscapeStuffing, EveryByteValueSurvivesAndNoSpecialByteFollowsAnEscape) {
  std::string all;
  for (int v = 0; v < 256; ++v)
    all.push_back(static_cast<char>(v));
  const std::string wire = instrument::Stuff(all);
  // Three of the 256 values grow by two bytes each, which makes 262.
  EXPECT_EQ(wire.size(), 256u + 2 * 3);
  for (size_t i = 0; i < wire.size(); ++i) {
    const auto b = static_cast<uint8_t>(wire[i]);
    if (b == 0x1B) {
      i += 2;  // the two parts of an escape are never special themselves
      EXPECT_FALSE(instrument::NeedsEscape(static_cast<uint8_t>(wire[i - 1])));
      EXPECT_FALSE(instrument::NeedsEscape(static_cast<uint8_t>(wire[i])));
    } else {
      EXPECT_FALSE(instrument::NeedsEscape(b)) << i;
    }
  }
  EXPECT_EQ(Unstuff(wire), all);
}
