#include <gtest/gtest.h>

#include <climits>

#include "editor/model/LeadingNumber.h"

TEST(LeadingNumber, TakesSignAndLeadingDigitsAfterWhiteSpace) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {
      {"", 0},
      {"0", 0},
      {"3000", 3000},
      {"03000", 3000},  // leading zeros are digits
      {"12a", 12},      // whatever follows the digits is ignored
      {"3 000", 3},
      {"  42", 42},
      {"\t\n 7", 7},
      {"-12", -12},
      {"+8", 8},
      {"-", 0},
      {"- 5", 0},  // no blank between sign and digits
      {"abc", 0},
      {"18V", 18},
      {"x12", 0},
      {"1e3", 1},
      {"99999999999", INT_MAX},  // held at the ends of int
      {"-99999999999", INT_MIN},
      {"-2147483648", INT_MIN},
  };
  for (const auto& c : cases)
    EXPECT_EQ(editor::LeadingNumber(c.text), c.value) << '"' << c.text << '"';
}
