// The check of the channel list before it goes to the meter: each kind of warning at its edges,
// their order, and a list that is fine.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "ChannelLists.h"
#include "editor/formats/ClfFile.h"
#include "editor/model/ListCheck.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"

using editor::ChannelList;
using editortest::Filled;

namespace {

using Warnings = std::vector<std::pair<int, std::string>>;

Warnings Check(const ChannelList& list) {
  Warnings warnings;
  for (const auto& w : editor::CheckList(list))
    warnings.emplace_back(w.memory, platform::Filled(w.text));
  return warnings;
}

// A memory that draws no warning of its own at `frequency` on the 18 V flag and satellite given:
// the tone as the universal LNB wants it.
editor::ChannelMemory Tuned(int frequency, bool lnb18V = false, int satellite = 0) {
  return Filled(frequency, "Ch", lnb18V, frequency >= 11700 && frequency <= 12750, 100, satellite);
}

const char* const kOutside =
    " MHz is outside the bands a meter tunes (950 to 2150, 3400 to 4200 and 10700 to 12750 MHz)";

TEST(CheckList, AListThatIsFineGivesNoWarning) {
  ChannelList worked;
  editor::ReadChannelList(platform::FromTextMode(testsupport::TempDir::Read(
                              std::string(TARVISK_TEST_DATA) + "/worked-example.clf")),
                          worked);
  EXPECT_EQ(Check(worked), Warnings{});

  ChannelList list;
  list.SetMemory(0, Filled(950, "IF low", false, true, 0, 0));  // the tone is free outside Ku
  list.SetMemory(1, Filled(2150, "IF high", true, false, 65535, 0));
  list.SetMemory(2, Filled(3400, "C low", false, true, 1, 1));
  list.SetMemory(3, Filled(4200, "C high", true, false, 1, 1));
  list.SetMemory(4, Filled(10700, "Ku low", false, false, 1, 2));
  list.SetMemory(5, Filled(12750, "Ku high", false, true, 1, 2));
  list.SetMemory(6, Filled(12750, "Other pol", true, true, 1, 2));
  list.SetMemory(7, Filled(12750, "Other sat", false, true, 1, 3));
  list.SetMemory(8, Filled(10700, "", false, false, 1, 3));
  list.SetMemory(9, Filled(0, "\r\n\x1a", true, true, -1, 2));  // not in use: not checked
  list.SetMemory(10, Filled(0, "\r\n\x1a", true, true, -1, 2));
  list.SetName(4, ",\"\xff Sat>");  // bytes a .clf and the line carry
  EXPECT_EQ(Check(list), Warnings{});
}

TEST(CheckList, WarnsOfAFrequencyOutsideTheBandsAMeterTunes) {
  const struct Case {
    int frequency;
    bool warned;
  } cases[] = {
      {949, true},   {950, false}, {2150, false},   {2151, true},   {3399, true},   {3400, false},
      {4200, false}, {4201, true}, {10699, true},   {10700, false}, {12750, false}, {12751, true},
      {3000, true},  {-5, true},   {INT_MAX, true}, {1550, false},  {11700, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frequency);
    ChannelList list;
    list.SetMemory(7, Tuned(c.frequency));
    const Warnings expected =
        c.warned ? Warnings{{7, "Memory 7: " + std::to_string(c.frequency) + kOutside}}
                 : Warnings{};
    EXPECT_EQ(Check(list), expected);
  }
}

// The universal LNB: in the Ku band the tone selects the high band, from 11700 MHz up.
TEST(CheckList, WarnsOfAToneTheUniversalLnbRuleContradicts) {
  const std::string kOnBelow = "; a universal LNB wants it off below 11700 MHz";
  const std::string kOffAbove = "; a universal LNB wants it on from 11700 MHz up";
  const struct Case {
    int frequency;
    bool toneOn;
    std::string warning;  // empty: none
  } cases[] = {
      {10700, false, ""},
      {10700, true, "Memory 3: the tone is on at 10700 MHz" + kOnBelow},
      {11699, false, ""},
      {11699, true, "Memory 3: the tone is on at 11699 MHz" + kOnBelow},
      {11700, false, "Memory 3: the tone is off at 11700 MHz" + kOffAbove},
      {11700, true, ""},
      {12750, false, "Memory 3: the tone is off at 12750 MHz" + kOffAbove},
      {12750, true, ""},
      // Outside the Ku band the rule says nothing.
      {3900, true, ""},
      {1550, true, ""},
      {10699, true, "Memory 3: 10699" + std::string(kOutside)},
      {12751, false, "Memory 3: 12751" + std::string(kOutside)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.frequency) + (c.toneOn ? " on" : " off"));
    ChannelList list;
    list.SetMemory(3, Filled(c.frequency, "T", true, c.toneOn, 1, 0));
    const Warnings expected = c.warning.empty() ? Warnings{} : Warnings{{3, c.warning}};
    EXPECT_EQ(Check(list), expected);
  }
}

// Two memories that tune the same: the warning is on the later one and names the first.
TEST(CheckList, WarnsOfMemoriesWithTheSameFrequencyPolarisationAndSatellite) {
  ChannelList list;
  list.SetMemory(3, Tuned(11778, true, 1));
  list.SetMemory(12, Filled(11778, "Other name", true, true, 999, 1));
  list.SetMemory(20, Tuned(11778, true, 1));
  list.SetMemory(30, Tuned(11778, false, 1));           // the other polarisation
  list.SetMemory(31, Tuned(11778, true, 2));            // another satellite
  list.SetMemory(32, Tuned(11779, true, 1));            // 1 MHz apart
  list.SetMemory(40, Tuned(11778, false, 1));           // the same as 30
  list.SetMemory(41, Filled(0, "", true, true, 1, 1));  // not in use, nor are the empty ones
  list.SetMemory(42, Filled(0, "", true, true, 1, 1));
  list.SetName(1, "Same");
  list.SetName(2, "Same");  // two satellites of one name are still two satellites
  const std::string same = ": the same frequency, polarisation and satellite as memory ";
  EXPECT_EQ(Check(list), (Warnings{{12, "Memory 12" + same + "3"},
                                   {20, "Memory 20" + same + "3"},
                                   {40, "Memory 40" + same + "30"}}));
}

TEST(CheckList, WarnsOfAServiceIdOutsideSixteenBits) {
  const struct Case {
    int serviceId;
    bool warned;
  } cases[] = {
      {0, false}, {65535, false}, {65536, true}, {-1, true}, {INT_MAX, true}, {INT_MIN, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.serviceId);
    ChannelList list;
    list.SetMemory(60, Filled(3900, "S", false, false, c.serviceId, 0));
    const Warnings expected =
        c.warned ? Warnings{{60, "Memory 60: service ID " + std::to_string(c.serviceId) +
                                     " is not 0 to 65535"}}
                 : Warnings{};
    EXPECT_EQ(Check(list), expected);
  }
}

// A .clf file saves CR, LF and Ctrl-Z as blanks, and Instrument Write refuses every control
// character: the names are warned of, channel names at their memory, satellite names after all
// memories.
TEST(CheckList, WarnsOfNamesWithBytesAClfFileCannotCarryOrTheLineMustNotSee) {
  const struct Case {
    std::string name;
    std::string clfBytes;      // empty: no warning of the file
    std::string controlBytes;  // empty: no warning of the write
  } cases[] = {
      {"AB\rCD", "CR", "character 0x0d"},
      {"AB\nCD", "LF", "character 0x0a"},
      {"\x1a"
       "AB",
       "Ctrl-Z", "character 0x1a"},
      {"\r\n", "CR and LF", "characters 0x0d and 0x0a"},
      {"\n\x1a\n", "LF and Ctrl-Z", "characters 0x0a and 0x1a"},
      {"\x1a\n\r\x1a", "CR, LF and Ctrl-Z", "characters 0x1a, 0x0a and 0x0d"},
      {"\t\x01\x7f\xff,\"", "", "characters 0x09, 0x01 and 0x7f"},
      {"\x13XOFF", "", "character 0x13"},
      {"\xff,\"~ >", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.controlBytes);
    ChannelList list;
    list.SetMemory(8, Filled(3900, c.name, false, false, 1, 0));
    list.SetName(6, c.name);
    std::vector<std::string> texts;
    if (!c.clfBytes.empty())
      texts.push_back("the name holds " + c.clfBytes + ", which a .clf file saves as blanks");
    if (!c.controlBytes.empty())
      texts.push_back("the name holds the control " + c.controlBytes +
                      ", which Instrument Write refuses");
    Warnings expected;
    for (const std::string& text : texts)
      expected.push_back({8, "Memory 8: " + text});
    for (const std::string& text : texts)
      expected.push_back({-1, "Satellite 6: " + text});
    EXPECT_EQ(Check(list), expected);
  }
}

// What Instrument Write refuses: the names it would send (channel names of memories in use,
// then the satellite names), each shown with its control characters; a message names at most
// so many and counts the rest.
TEST(CheckList, NamesWithControlCharactersAreThoseTheWriteWouldSend) {
  ChannelList list;
  list.SetMemory(9, Filled(3900, "B\x11", false, false, 1, 0));
  list.SetMemory(2, Filled(3900, std::string("A\x13") + "cd\x13", false, false, 1, 0));
  list.SetMemory(4, Filled(0, "\x13", false, false, 1, 0));  // not in use: never sent
  list.SetName(0, "S\r");
  const std::vector<editor::ControlCharacterName> names = editor::NamesWithControlCharacters(list);
  std::vector<std::string> texts;
  for (const auto& name : names)
    texts.push_back(editor::ControlCharacterText(name));
  EXPECT_EQ(texts, (std::vector<std::string>{"Memory 2: \"A\\x13cd\\x13\" holds 0x13",
                                             "Memory 9: \"B\\x11\" holds 0x11",
                                             "Satellite 0: \"S\\x0d\" holds 0x0d"}));

  const std::string head =
      "ERROR, Instrument Write refuses this list: names hold control characters, which upset "
      "the line to the instrument (XON and XOFF hold it, CR ends a command). Nothing was "
      "sent.\r\n";
  EXPECT_EQ(editor::WriteRefusalText(names, 20),
            head + "\r\n" + texts[0] + "\r\n" + texts[1] + "\r\n" + texts[2]);
  EXPECT_EQ(
      editor::WriteRefusalText(names, 1),
      head + "\r\n" + texts[0] + "\r\n... and 2 more names (Edit > Check List shows every one)");
  EXPECT_EQ(
      editor::WriteRefusalText({names[1]}, 20)
          .rfind("ERROR, Instrument Write refuses this list: a name holds control characters", 0),
      0u);
  EXPECT_TRUE(editor::NamesWithControlCharacters(ChannelList()).empty());
}

TEST(CheckList, GivesOneWarningPerProblemInMemoryOrderSatelliteNamesLast) {
  ChannelList list;
  list.SetName(0, "Zero\n");
  list.SetName(9, "Nine\r");
  list.SetMemory(50, Tuned(5000));
  // Every problem at once on memory 70, which tunes as memory 50 does (but the tone: outside the
  // Ku band it draws none).
  list.SetMemory(70, Filled(5000, "A\x1a", false, true, 70000, 0));
  list.SetMemory(71, Filled(11000, "Tone", false, true, 1, 0));
  list.SetMemory(5, Filled(99, "Low", false, false, 1, 0));
  list.SetMemory(6, Filled(0, "\n", false, true, 70000, 0));  // not in use
  EXPECT_EQ(Check(list),
            (Warnings{
                {5, "Memory 5: 99" + std::string(kOutside)},
                {50, "Memory 50: 5000" + std::string(kOutside)},
                {70, "Memory 70: the same frequency, polarisation and satellite as memory 50"},
                {70, "Memory 70: 5000" + std::string(kOutside)},
                {70, "Memory 70: service ID 70000 is not 0 to 65535"},
                {70, "Memory 70: the name holds Ctrl-Z, which a .clf file saves as blanks"},
                {70,
                 "Memory 70: the name holds the control character 0x1a, which Instrument Write "
                 "refuses"},
                {71,
                 "Memory 71: the tone is on at 11000 MHz; a universal LNB wants it off below "
                 "11700 MHz"},
                {-1, "Satellite 0: the name holds LF, which a .clf file saves as blanks"},
                {-1,
                 "Satellite 0: the name holds the control character 0x0a, which Instrument "
                 "Write refuses"},
                {-1, "Satellite 9: the name holds CR, which a .clf file saves as blanks"},
                {-1,
                 "Satellite 9: the name holds the control character 0x0d, which Instrument "
                 "Write refuses"},
            }));
}

}  // namespace
