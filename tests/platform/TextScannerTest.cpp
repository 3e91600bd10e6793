#include <gtest/gtest.h>

#include <string>

#include "platform/TextScanner.h"

using platform::TextScanner;

TEST(TextScanner, IntSkipsWhiteSpaceAndNeedsADigit) {
  TextScanner in(" \r\n -7,+3,x");
  int a = 0, b = 0, c = 42;
  EXPECT_TRUE(in.Int(a));
  EXPECT_EQ(a, -7);
  EXPECT_TRUE(in.Literal(','));
  EXPECT_TRUE(in.Int(b));
  EXPECT_EQ(b, 3);
  EXPECT_TRUE(in.Literal(','));
  EXPECT_FALSE(in.Int(c));  // a letter: no conversion, the variable keeps its value
  EXPECT_EQ(c, 42);
  EXPECT_FALSE(TextScanner("").Int(c));
  EXPECT_FALSE(TextScanner("   ").Int(c));
}

TEST(TextScanner, OrdinaryCharactersSkipNothing) {
  TextScanner in("1 ,2");
  int a = 0;
  EXPECT_TRUE(in.Int(a));
  EXPECT_FALSE(in.Literal(','));  // the blank before the comma does not match
  EXPECT_FALSE(TextScanner("").Literal(','));
}

TEST(TextScanner, CharsTakeExactlyTheCountWhateverTheyAre) {
  const std::string text = std::string(" a,b\0\n cde", 10) + "XY";
  TextScanner in(text);
  std::string field;
  EXPECT_TRUE(in.Chars(10, field));
  EXPECT_EQ(field, text.substr(0, 10));  // blank, comma, zero byte and line end included
  std::string rest = "unchanged";
  EXPECT_FALSE(in.Chars(10, rest));  // only two characters left
  EXPECT_EQ(rest, "unchanged");
  EXPECT_TRUE(in.AtEnd());
}
