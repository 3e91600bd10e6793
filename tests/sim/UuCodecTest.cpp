// The uuencoding of the ISP bootloader's data lines.

#include "sim/UuCodec.h"

#include <gtest/gtest.h>

#include <string>

using sim::UuDecodeLine;
using sim::UuEncodeLine;

TEST(UuCodec, EncodesGroupsOfThreeBytesWithZeroBitsAsBackquote) {
  struct Case {
    std::string bytes;
    std::string line;
  } cases[] = {
      {std::string("\x14\x0F\xA8", 3), "#%`^H"},
      // Four bytes: the last group is padded with two zero bytes.
      {std::string("\x14\x0F\xA8\x17", 4), "$%`^H%P``"},
      {std::string("\xFF", 1), "!_P``"},
      {std::string(3, '\0'), "#````"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UuEncodeLine(c.bytes), c.line);
    std::string decoded;
    EXPECT_TRUE(UuDecodeLine(c.line, decoded)) << c.line;
    EXPECT_EQ(decoded, c.bytes) << c.line;
  }
}

TEST(UuCodec, AFullLineOfFortyFiveBytesRoundTripsEveryByteValue) {
  for (int first = 0; first < 256; first += 45) {
    std::string bytes;
    for (int i = 0; i < 45; ++i)
      bytes.push_back(static_cast<char>((first + i) & 0xFF));
    const std::string line = UuEncodeLine(bytes);
    EXPECT_EQ(line.size(), 61u);
    EXPECT_EQ(line[0], 'M');
    std::string decoded;
    ASSERT_TRUE(UuDecodeLine(line, decoded));
    EXPECT_EQ(decoded, bytes);
  }
}

TEST(UuCodec, DecodingTakesBlanksAsZeroBitsAndRefusesWhatIsNoLine) {
  std::string decoded;
  EXPECT_TRUE(UuDecodeLine("#    ", decoded));  // blanks stand for zero bits as well
  EXPECT_EQ(decoded, std::string(3, '\0'));

  for (const char* line : {
           "",          // nothing
           "`",         // a count of 0
           " ",         // a count of 0, the other way
           "N",         // 46 bytes: more than a line holds
           "#%`^",      // too short for its count
           "#%`^HH",    // too long for its count
           "#%`^h",     // a character beyond 0x60
           "#%`^\x1F",  // a character below 0x20
       }) {
    EXPECT_FALSE(UuDecodeLine(line, decoded)) << '"' << line << '"';
  }
}
