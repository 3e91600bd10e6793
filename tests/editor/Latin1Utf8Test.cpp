// The list's Latin-1 text and the UTF-8 of the files other programs read and write.

#include <gtest/gtest.h>

#include <string>

#include "editor/model/Latin1Utf8.h"

namespace {

// Checks two ways of turning UTF-8 into Latin-1 against tables of byte strings. The strict pair,
// Utf8FromLatin1 and Latin1FromUtf8, must bring back every byte value unchanged, and
// Latin1FromUtf8 answers false with a problem text when the input has no Latin-1 form.
// ImportedName has no way to fail: it puts a question mark where the strict conversion would
// refuse. The tests share no state, so their order does not matter.
TEST(Latin1Utf8, EachLatin1CharacterIsItsUtf8AndComesBack) {
  struct Case {
    const char* what;
    // These are std::string so that a row can hold a zero byte, given with an explicit length. The
    // sharp s rows split their literals because a hex escape would otherwise take the following e
    // as another digit.
    std::string latin1, utf8;
  } cases[] = {
      {"ASCII as it is", "Sat 1, \"x\"\r\n", "Sat 1, \"x\"\r\n"},
      {"control bytes as they are", std::string("\x01\x1a\x7f\0", 4),
       std::string("\x01\x1a\x7f\0", 4)},
      {"e acute", "Caf\xe9", "Caf\xc3\xa9"},
      {"sharp s",
       "Stra\xdf"
       "e",
       "Stra\xc3\x9f"
       "e"},
      {"the first and the last of the upper half", "\x80\xff", "\xc2\x80\xc3\xbf"},
      {"no-break space", "\xa0", "\xc2\xa0"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(editor::Utf8FromLatin1(c.latin1), c.utf8);
    // Both start filled, so the checks below show that a success replaces the old text and clears
    // the old problem instead of appending or leaving them.
    std::string latin1 = "left over", problem = "left over";
    EXPECT_TRUE(editor::Latin1FromUtf8(c.utf8, latin1, problem));
    EXPECT_EQ(latin1, c.latin1);
    EXPECT_EQ(problem, "");
  }
  // Every byte value, one after the other.
  std::string all;
  // The counter is an int because an 8-bit one could never reach 256 and the loop would not end.
  for (int b = 0; b < 256; ++b)
    all += static_cast<char>(b);
  std::string back, problem;
  ASSERT_TRUE(editor::Latin1FromUtf8(editor::Utf8FromLatin1(all), back, problem)) << problem;
  EXPECT_EQ(back, all);
}

// Two kinds of refusal are told apart. A well-formed character above U+00FF is reported by its
// code point: E2 82 AC carries the bits 2, 02 and 2C, which make U+20AC. Malformed bytes all get
// the same fixed text.
TEST(Latin1Utf8, RefusesWhatIsNotUtf8OrBeyondLatin1) {
  const std::string kNotUtf8 = "not UTF-8";
  struct Case {
    const char* what;
    std::string utf8, problem;
  } cases[] = {
      {"euro sign", "5 \xe2\x82\xac", "a character Latin-1 cannot hold (U+20AC)"},
      {"the first character beyond", "\xc4\x80", "a character Latin-1 cannot hold (U+0100)"},
      {"four bytes", "\xf0\x9f\x93\xa1", "a character Latin-1 cannot hold (U+1F4E1)"},
      {"the last character", "\xf4\x8f\xbf\xbf", "a character Latin-1 cannot hold (U+10FFFF)"},
      {"a Latin-1 byte as it stands", "Caf\xe9", kNotUtf8},
      {"a continuation byte alone", "\xa9", kNotUtf8},
      {"cut short at the end", "Caf\xc3", kNotUtf8},
      {"cut short by ASCII",
       "\xc3"
       "A",
       kNotUtf8},
      {"three bytes cut short", "\xe2\x82", kNotUtf8},
      {"overlong ASCII", "\xc0\xa0", kNotUtf8},
      {"overlong e acute", "\xc1\xa9", kNotUtf8},
      {"overlong in three bytes", "\xe0\x83\xa9", kNotUtf8},
      {"overlong in four bytes", "\xf0\x80\x83\xa9", kNotUtf8},
      {"a surrogate", "\xed\xa0\x80", kNotUtf8},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", kNotUtf8},
      {"a byte no character starts with", "\xf5\x80\x80\x80", kNotUtf8},
      {"0xFF", "\xff", kNotUtf8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string latin1, problem;
    EXPECT_FALSE(editor::Latin1FromUtf8(c.utf8, latin1, problem));
    EXPECT_EQ(problem, c.problem);
  }
}

}  // namespace

// A well-formed character beyond Latin-1 becomes one question mark however many bytes it has,
// while malformed input gives one for each byte that fails. Decoding resumes at the very next
// byte: in C3 C3 A9 the first C3 is replaced and C3 A9 still gives E9. A zero byte is replaced
// too, though Latin1FromUtf8 keeps it.
TEST(ImportedName, IsTheUtf8NameInLatin1) {
  struct Case {
    const char* what;
    std::string utf8, latin1;
  } cases[] = {
      // clang-format off
      {"ASCII",                        "Erste Eins HD",          "Erste Eins HD"},
      {"a zero byte",                  std::string("a\0b", 3),   "a?b"},
      {"e acute",                      "Caf\xC3\xA9",            "Caf\xE9"},
      {"the first two-byte character", "\xC2\x80",               "\x80"},
      {"y diaeresis, the last",        "\xC3\xBF",               "\xFF"},
      {"U+0100, the first beyond",     "\xC4\x80",               "?"},
      {"Greek",                        "\xCE\x95\xCE\xA1\xCE\xA4", "???"},
      {"euro sign",                    "5 \xE2\x82\xAC",         "5 ?"},
      {"four bytes",                   "\xF0\x9F\x93\xBA TV",    "? TV"},
      {"U+10FFFF",                     "\xF4\x8F\xBF\xBF",       "?"},
      {"a continuation byte alone",    "a\x80z",                 "a?z"},
      {"Latin-1 bytes, not UTF-8",     "Caf\xE9 Z\xFCrich",      "Caf? Z?rich"},
      {"cut short at the end",         "ab\xE2\x82",             "ab??"},
      {"cut short before ASCII",       "\xE2\x82Z",              "??Z"},
      {"a lead byte before a lead byte", "\xC3\xC3\xA9",         "?\xE9"},
      {"overlong slash",               "\xC0\xAF",               "??"},
      {"overlong three bytes",         "\xE0\x80\xAF",           "???"},
      {"a surrogate",                  "\xED\xA0\x80",           "???"},
      {"beyond U+10FFFF",              "\xF4\x90\x80\x80",       "????"},
      {"F8 and FF",                    "\xF8\xFF",               "??"},
      // clang-format on
  };
  for (const auto& c : cases)
    EXPECT_EQ(editor::ImportedName(c.utf8), c.latin1) << c.what;
}
