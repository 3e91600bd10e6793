// The catalogue by orbital position (several tables at one position merged, C band apart, only
// what the meter tunes) and the fill's choice: how many, over the LNB's four states and across
// the band, only what the LNB receives, no transponder twice, the slot rule, the memories.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ChannelLists.h"
#include "editor/formats/CatalogueSources.h"
#include "editor/formats/ImportFile.h"
#include "editor/formats/ScanTables.h"
#include "editor/model/ChannelList.h"
#include "editor/model/FillByPosition.h"
#include "editor/model/OrbitalPosition.h"
#include "editor/model/TransponderCatalogue.h"
#include "editor/model/TunableBands.h"
#include "support/TempDir.h"

using editor::Band;
using editor::ChannelList;
using editor::FillPlan;
using editor::FillPosition;
using editor::FillRequest;
using editor::ImportEntry;
using editor::LnbProfile;
using editor::Polarisation;
using editor::TransponderCatalogue;
using editortest::Filled;
using testsupport::TempDir;

namespace {

// The fields not set here keep the defaults of ImportEntry. The symbol rate is the same for each
// entry, so frequency and polarisation alone tell the test transponders apart.
ImportEntry Transponder(int frequencyMHz, Polarisation polarisation) {
  ImportEntry entry;
  entry.frequencyMHz = frequencyMHz;
  entry.polarisation = polarisation;
  entry.symbolRate = 27500000;
  return entry;
}

// 19.2E: six transponders in each of the four states of a universal LNB, three C-band ones of
// each polarisation, one in the Ka band. 13.0E: four, all horizontal and high. 5.0W: C band only.
TransponderCatalogue TestCatalogue() {
  TransponderCatalogue catalogue;
  std::vector<ImportEntry> astra;
  // The steps are chosen so that the expected frequencies can be worked out by hand. Low vertical
  // runs 10714, 10874 ... 11514, low horizontal 10729 ... 11529, high vertical 11720 ... 12720 and
  // high horizontal 11739 ... 12739. The cases below name entries by their index i: the lowest is
  // i = 0, the middle i = 3, the highest i = 5. A changed step or count breaks those strings.
  for (int i = 0; i < 6; ++i) {
    astra.push_back(Transponder(10714 + 160 * i, Polarisation::kVertical));
    astra.push_back(Transponder(10729 + 160 * i, Polarisation::kHorizontal));
    astra.push_back(Transponder(11720 + 200 * i, Polarisation::kVertical));
    astra.push_back(Transponder(11739 + 200 * i, Polarisation::kHorizontal));
  }
  // No LNB profile can use this one. It must not count towards what the position offers, so a
  // universal LNB still finds exactly 4 x 6 = 24 transponders at 19.2E.
  astra.push_back(Transponder(19700, Polarisation::kVertical));
  // Positions are in tenths of a degree, east positive and west negative: 192 is 19.2E and -50 is
  // 5.0W.
  catalogue.Add(192, "Astra-1KR", {"tables", "2024-01-01"}, astra);
  // A second table at 192, so one position holds both a Ku and a C band. The fill has to pick the
  // band by the LNB profile, and a C-band LNB finds 3 right and 3 left, 6 in all.
  catalogue.Add(192, "Astra_C", {"tables", "2024-01-01"},
                {Transponder(3700, Polarisation::kRight), Transponder(3800, Polarisation::kRight),
                 Transponder(3900, Polarisation::kRight), Transponder(3710, Polarisation::kLeft),
                 Transponder(3810, Polarisation::kLeft), Transponder(3910, Polarisation::kLeft)});
  // All four lie in the high band and share a polarisation, so three of the four states of a
  // universal LNB are empty here. The fill must take its whole count from the remaining state.
  catalogue.Add(
      130, "Hotbird", {"tables", "2024-01-01"},
      {Transponder(11804, Polarisation::kHorizontal), Transponder(12000, Polarisation::kHorizontal),
       Transponder(12200, Polarisation::kHorizontal),
       Transponder(12500, Polarisation::kHorizontal)});
  catalogue.Add(-50, "Sat_C", {"tables", "2024-01-01"},
                {Transponder(3650, Polarisation::kRight), Transponder(3750, Polarisation::kLeft),
                 Transponder(4000, Polarisation::kRight), Transponder(4100, Polarisation::kLeft)});
  return catalogue;
}

// A count of 0 asks for no fixed number: the position then takes what the other positions leave
// free, up to what it has. The slot choice is left at its default, which lets the plan find a
// satellite slot itself.
FillPosition At(int tenths, int count = 0, LnbProfile lnb = LnbProfile::kUniversal) {
  FillPosition position;
  position.tenths = tenths;
  position.count = count;
  position.lnb = lnb;
  return position;
}

// A placement as "10714 13V off", by memory.
std::vector<std::string> Placed(const FillPlan& plan) {
  // The lines follow the plan's own order and are not sorted here, so comparing them also checks
  // the order of the memories. A plan without placements gives an empty list, which is what the
  // error cases expect.
  std::vector<std::string> lines;
  for (const auto& placement : plan.placements)
    lines.push_back(
        std::to_string(placement.memory) + ": " + std::to_string(placement.value.frequency) +
        (placement.value.lnb18V ? " 18V" : " 13V") + (placement.value.toneOn ? " on" : " off"));
  return lines;
}

}  // namespace

TEST(PlanFill, ChoosesHowManyOverTheStatesAndAcrossTheBand) {
  const TransponderCatalogue catalogue = TestCatalogue();
  // With a count of 8, each of the four states gets 8 / 4 = 2, taken from the ends: i = 0 and i =
  // 5. With 3, the first three states get one each, the middle one: 10714 + 3 x 160 = 11194, 10729
  // + 480 = 11209 and 11720 + 3 x 200 = 12320. The chosen transponders are then laid into the
  // memories by rising frequency, not state by state. Right-hand polarisation is received at 13 V
  // and left-hand at 18 V.
  struct Case {
    const char* what;
    std::vector<FillPosition> positions;
    std::vector<std::string> placed;  // empty: an error
    std::string error;
  } cases[] = {
      {"two of each state: the lowest and the highest",
       {At(192, 8)},
       {"0: 10714 13V off", "1: 10729 18V off", "2: 11514 13V off", "3: 11529 18V off",
        "4: 11720 13V on", "5: 11739 18V on", "6: 12720 13V on", "7: 12739 18V on"},
       ""},
      {"three: one in each of the first three states, the middle",
       {At(192, 3)},
       {"0: 11194 13V off", "1: 11209 18V off", "2: 12320 13V on"},
       ""},
      {"only the states the position has",
       {At(130, 4)},
       {"0: 11804 18V on", "1: 12000 18V on", "2: 12200 18V on", "3: 12500 18V on"},
       ""},
      {"more than the position has",
       {At(130, 5)},
       {},
       "13.0E has 4 transponders that a universal LNB receives, not 5"},
      {"the C band with a C-band LNB, no tone",
       {At(-50, 4, LnbProfile::kCBand)},
       {"0: 3650 13V off", "1: 3750 18V off", "2: 4000 13V off", "3: 4100 18V off"},
       ""},
      {"no Ku band at the position",
       {At(-50, 0)},
       {},
       "5.0W has no transponder that a universal LNB receives"},
      {"a single LNB receives the high band only, no tone",
       {At(192, 4, LnbProfile::kSingle)},
       {"0: 11720 13V off", "1: 11739 18V off", "2: 12720 13V off", "3: 12739 18V off"},
       ""},
      {"the C band of a position with both",
       {At(192, 2, LnbProfile::kCBand)},
       {"0: 3800 13V off", "1: 3810 18V off"},
       ""},
      {"a position not in the catalogue", {At(193)}, {}, "19.3E is not in the catalogue"},
      {"a position twice", {At(192, 1), At(192, 1)}, {}, "19.2E is asked for twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FillRequest request;
    request.positions = c.positions;
    // An empty channel list leaves all memories free, so the expected numbering starts at memory 0
    // and has no gaps.
    const FillPlan plan = editor::PlanFill(ChannelList(), catalogue, request);
    EXPECT_EQ(plan.error, c.error);
    EXPECT_EQ(Placed(plan), c.placed);
  }
}

// Whatever is asked: only tunable transponders the LNB receives, none twice, the states shared
// evenly as far as the position has them.
TEST(PlanFill, NeverPlacesATransponderTwiceOrOneTheLnbDoesNotReceive) {
  const TransponderCatalogue catalogue = TestCatalogue();
  // The same position is used for the three profiles because it has both bands; a plan that
  // ignored the profile would show a wrong band or a wrong limit.
  for (const LnbProfile lnb : {LnbProfile::kUniversal, LnbProfile::kSingle, LnbProfile::kCBand})
    for (int count = 1; count <= 24; ++count) {
      FillRequest request;
      request.positions = {At(192, count, lnb)};
      const FillPlan plan = editor::PlanFill(ChannelList(), catalogue, request);
      // The plan gives the number of receivable transponders per position, in request order. It is
      // read only from a plan that succeeded.
      const int available = plan.Ok() ? plan.available[0] : 0;
      // The limits follow from the test catalogue: 4 states x 6 for the universal LNB, the 2
      // high-band states x 6 for the single one, and 3 + 3 in the C band. Asking for more must
      // fail instead of giving a shorter fill. The limits have to change together with
      // TestCatalogue.
      if (count > (lnb == LnbProfile::kUniversal ? 24 : lnb == LnbProfile::kSingle ? 12 : 6)) {
        EXPECT_FALSE(plan.Ok()) << count;
        continue;
      }
      ASSERT_TRUE(plan.Ok()) << plan.error;
      ASSERT_EQ(static_cast<int>(plan.placements.size()), std::min(count, available));
      // Frequency alone is not enough as the key: two transponders may share a frequency on
      // different polarisations, and the voltage tells them apart.
      std::set<std::pair<int, bool>> seen;
      // Indexed by voltage, then tone, with false as 0 and true as 1: perState[1][0] counts the 18
      // V, tone off placements.
      int perState[2][2] = {};
      for (const auto& placement : plan.placements) {
        EXPECT_TRUE(editor::ProfileReceives(lnb, placement.value.frequency));
        EXPECT_TRUE(editor::InstrumentTunes(placement.value.frequency));
        EXPECT_TRUE(seen.insert({placement.value.frequency, placement.value.lnb18V}).second);
        ++perState[placement.value.lnb18V][placement.value.toneOn];
      }
      // The single and the C-band LNB are switched by voltage only, without the tone, so they have
      // two states, not four.
      const int states = lnb == LnbProfile::kUniversal ? 4 : 2;
      // States with no placement are skipped, since two of the four cells stay empty for an LNB
      // without a tone. For the others the share is the count divided by the states, rounded up or
      // down. With 7 over 4 states the bounds are (7 + 3) / 4 = 2 and 7 / 4 = 1, as in 2, 2, 2, 1.
      for (auto& volts : perState)
        for (int inState : volts)
          if (inState > 0) {
            EXPECT_LE(inState, (count + states - 1) / states) << count;
            EXPECT_GE(inState, count / states) << count;
          }
    }
}

// A position without a count gets the memories the counted ones leave, limited by what it has.
// With 11 free, 13.0E can use only 4, so 19.2E takes the other 7; if 13.0E asks for 2, 19.2E gets
// 9.
TEST(PlanFill, SharesTheFreeMemoriesAndGoesToTheEmptyOnesFromTheStart) {
  const TransponderCatalogue catalogue = TestCatalogue();
  ChannelList list;
  // Memories 0 to 89 are filled except 5, which leaves 5 and 90 to 99: the 11 empty memories the
  // cases count on. The lone gap at 5 shows that a fill uses a hole before it goes on at 90.
  for (int m = 0; m < 90; ++m)
    if (m != 5) list.SetMemory(m, Filled(11000 + m, "Kept", false, false, 0, 0));
  struct Case {
    const char* what;
    std::vector<FillPosition> positions;
    // Memories below the start are not touched. From 89, which is in use, 10 empty ones remain and
    // the first is 90. With overwriting from 80, the 20 memories 80 to 99 all count, whether in
    // use or not, and they are the limit because 19.2E could supply 24.
    int fromMemory;
    bool overwrite;
    std::vector<int> counts;  // per position; empty: an error
    // Checked only when the plan places something, so the 0 in the error cases has no meaning.
    int firstMemory;
    std::string error;
  } cases[] = {
      {"11 free, shared", {At(192), At(130)}, 0, false, {7, 4}, 5, ""},
      {"11 free, one counted", {At(192), At(130, 2)}, 0, false, {9, 2}, 5, ""},
      {"from a start", {At(192)}, 89, false, {10}, 90, ""},
      {"overwriting from a start", {At(192)}, 80, true, {20}, 80, ""},
      {"more than free",
       {At(192, 10), At(130, 2)},
       0,
       false,
       {},
       0,
       "the fill asks for 12 memories; there are 11 empty memories from memory 0 up"},
      {"none left for a position",
       {At(192, 11), At(130)},
       0,
       false,
       {},
       0,
       "13.0E gets no memory: there are 11 empty memories from memory 0 up, all asked for"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FillRequest request;
    request.positions = c.positions;
    request.fromMemory = c.fromMemory;
    request.overwrite = c.overwrite;
    const FillPlan plan = editor::PlanFill(list, catalogue, request);
    EXPECT_EQ(plan.error, c.error);
    // One counter per requested position when the case should succeed, none when it should fail,
    // so that an error case compares two empty vectors.
    std::vector<int> counts(c.counts.empty() ? 0 : c.positions.size());
    for (const auto& placement : plan.placements) {
      // The position of a placement is its index in the request, not the orbital position in
      // tenths.
      ++counts[placement.position];
      if (!c.overwrite) {
        EXPECT_FALSE(list.Memory(placement.memory).InUse());
      }
      // Each placement carries the old content of its memory. The list is still unchanged at this
      // point, because planning only reads it and ApplyFill does the writing, so all cases can
      // share one list.
      EXPECT_EQ(placement.before, list.Memory(placement.memory));
    }
    EXPECT_EQ(counts, c.counts);
    if (!plan.placements.empty()) {
      EXPECT_EQ(plan.placements.front().memory, c.firstMemory);
    }
    // In memory order, each memory once.
    for (size_t i = 1; i < plan.placements.size(); ++i)
      EXPECT_LT(plan.placements[i - 1].memory, plan.placements[i].memory);
  }
}

// The order of preference is a slot whose name shows the position, even if in use, then a free
// slot with its default name, then a free slot with another name, and else an error. Names come
// out ten characters long: "19.2E Astra-1KR" becomes "19.2E Astr", and "Astra 19.2E" becomes
// "Astra 19.2", which still counts as showing 19.2E. "HotBird13E" shows 13.0E without its decimal.
TEST(PlanFill, TakesTheSlotThatShowsThePositionElseAFreeOneNamedForIt) {
  const TransponderCatalogue catalogue = TestCatalogue();
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::string>> names;  // slot, name
    std::vector<int> usedSlots;                      // slots a memory uses
    std::vector<FillPosition> positions;
    // One string for each position, in the order of the request, not in the order of the slots.
    std::vector<std::string> slotsChosen;  // "slot name renamed?"; empty: an error
    std::string error;
  } cases[] = {
      {"the slot that shows it, in use",
       {{3, "Astra 19.2E"}},
       {0, 3},
       {At(192, 1)},
       {"3 'Astra 19.2' kept"},
       ""},
      {"a free slot, named position first", {}, {0}, {At(192, 1)}, {"1 '19.2E Astr' named"}, ""},
      {"a free slot with its default name before one a person named",
       {{1, "My Dish"}},
       {0},
       {At(192, 1)},
       {"2 '19.2E Astr' named"},
       ""},
      {"a free slot a person named when it is the only one free",
       {{9, "My Dish"}},
       {0, 1, 2, 3, 4, 5, 6, 7, 8},
       {At(192, 1)},
       {"9 '19.2E Astr' named"},
       ""},
      {"every slot in use, none shows it",
       {},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
       {At(192, 1)},
       {},
       "no satellite slot is free for 19.2E: every one is in use and none shows the position; "
       "choose one"},
      {"two positions, two slots",
       {{4, "HotBird13E"}},
       {},
       {At(192, 1), At(130, 1)},
       {"0 '19.2E Astr' named", "4 'HotBird13E' kept"},
       ""},
      {"west is not east", {{0, "Sat 19.2W"}}, {0}, {At(192, 1)}, {"1 '19.2E Astr' named"}, ""},
      {"names as a channel list file holds them, blank-filled: the default name still first",
       {{0, "Sat 0     "},
        {1, "My Dish   "},
        {2, "Sat 2     "},
        {3, "Sat 3     "},
        {4, "Sat 4     "},
        {5, "Sat 5     "},
        {6, "Sat 6     "},
        {7, "Sat 7     "},
        {8, "Sat 8     "},
        {9, "Sat 9     "}},
       {0},
       {At(192, 1)},
       {"2 '19.2E Astr' named"},
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ChannelList list;
    // Slots not named here keep their default name, "Sat " and the slot number, which is what
    // marks them as not named by a person.
    for (const auto& [slot, name] : c.names)
      list.SetName(slot, name);
    // A slot is in use when a memory refers to it, whatever its name is. The memories 90 to 99 are
    // taken for this so that the start of the list stays free for the fill.
    for (const int slot : c.usedSlots)
      list.SetMemory(90 + slot, Filled(12000 + slot, "Used", false, true, 0, slot));
    FillRequest request;
    request.positions = c.positions;
    const FillPlan plan = editor::PlanFill(list, catalogue, request);
    EXPECT_EQ(plan.error, c.error);
    std::vector<std::string> slotsChosen;
    for (const auto& slot : plan.slotsChosen)
      slotsChosen.push_back(std::to_string(slot.satellite) + " '" + slot.name + "' " +
                            (slot.renamed ? "named" : "kept"));
    EXPECT_EQ(slotsChosen, c.slotsChosen);
    // A fill is only right if its memories point to the slot picked for their own position; with
    // two positions a mix-up would show here.
    for (const auto& placement : plan.placements)
      EXPECT_EQ(placement.value.satellite, plan.slotsChosen[placement.position].satellite);
  }

  // A slot the user chooses: renamed only when free or when asked to.
  ChannelList list;
  // Memory 0 puts slot 2 in use, and the name of that slot does not show 19.2E. The automatic
  // choice would pass it over, but an explicit choice is accepted.
  list.SetMemory(0, Filled(12000, "Used", false, true, 0, 2));
  // Since slot 2 is in use, its name may change only on request: without it "Sat 2" stays, with it
  // the slot becomes "19.2E Astr".
  for (const bool rename : {false, true}) {
    FillRequest request;
    request.positions = {At(192, 1)};
    request.positions[0].satellite = 2;
    request.positions[0].renameSlot = rename;
    const FillPlan plan = editor::PlanFill(list, catalogue, request);
    ASSERT_TRUE(plan.Ok()) << plan.error;
    EXPECT_EQ(plan.slotsChosen[0].satellite, 2);
    EXPECT_EQ(plan.slotsChosen[0].renamed, rename);
    // The plan is applied to a copy, so the second round starts again from a list in which slot 2
    // still has its default name.
    ChannelList filled = list;
    editor::ApplyFill(filled, plan);
    EXPECT_EQ(filled.Name(2), rename ? "19.2E Astr" : "Sat 2");
    // Memory 0 is in use, so the single transponder lands in memory 1, the first empty one.
    EXPECT_EQ(filled.Memory(1), plan.placements[0].value);
  }
}

// The slot's name: the position, then the first satellite name that can go to the meter.
TEST(PlanFill, NamesASlotWithoutAControlCharacter) {
  editor::CataloguePosition position;
  position.tenths = 777;
  // A satellite name with a control character is passed over as a whole, not stripped, and the
  // next one is tried. If none is left, the position stands alone with no blank after it. The
  // literals with \x13 are split in two because a following "b" is a hex digit and would be read
  // as part of the escape.
  const struct {
    std::vector<std::string> satellites;
    std::string name;
  } cases[] = {
      {{}, "77.7E"},
      {{"Good"}, "77.7E Good"},
      {{"A\x13"
        "b",
        "Good"},
       "77.7E Good"},
      {{"A\x13"
        "b"},
       "77.7E"},
      {{"Bad\x7f"}, "77.7E"},
  };
  for (const auto& c : cases) {
    position.satellites = c.satellites;
    EXPECT_EQ(editor::SlotNameFor(position), c.name);
  }
}

// --- The catalogue

TEST(TransponderCatalogue, MergesTheTablesOfAPositionAndKeepsTheCBandApart) {
  TempDir dir;
  // Writes one scan table. Frequencies are given in kHz, while the catalogue works in MHz, so
  // 11494000 is shown as 11494. The orbital position is not in the text: it comes from the end of
  // the file name.
  const auto table = [&dir](const std::string& name,
                            const std::vector<std::tuple<int, const char*>>& entries) {
    std::string text;
    for (const auto& [kHz, polarisation] : entries)
      text += "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = " + std::to_string(kHz) +
              "\n\tPOLARIZATION = " + polarisation + "\n\tSYMBOL_RATE = 27500000\n\n";
    TempDir::Write(dir.File(name), text);
  };
  // 20185 MHz is beyond what the meter tunes, so it must end up in leftOut and not among the
  // transponders.
  table("Astra-1KR-19.2E",
        {{11494000, "HORIZONTAL"}, {11523000, "VERTICAL"}, {20185000, "VERTICAL"}});
  // The same transponders a MHz or two away, and one of another polarisation.
  table("Astra-1L-19.2E", {{11495000, "HORIZONTAL"},
                           {11521000, "VERTICAL"},
                           {11523000, "HORIZONTAL"},
                           {11526000, "VERTICAL"}});
  // Two C-band entries 1 MHz apart with the same polarisation, which merge into one, so the C band
  // counts 1.
  table("Astra_C-19.2E", {{3700000, "RIGHT"}, {3701000, "RIGHT"}});
  table("Thor-5-0.8W", {{10872000, "VERTICAL"}});
  // A table whose name ends in no position is left out without a problem being reported.
  table("NoPosition", {{11000000, "VERTICAL"}});

  std::vector<std::string> problems;
  // Pointing the installed sources at the temporary folder and the test data keeps the result
  // independent of the tables on the machine that runs the test.
  editor::InstalledSources installed;
  installed.tablesFolder = dir.Path();
  installed.scanfile = std::string(TARVISK_TEST_DATA) + "/import/scanfile.dvb";
  const TransponderCatalogue catalogue = editor::BuildCatalogue(
      {std::string(TARVISK_TEST_DATA) + "/import/satellites.xml"}, problems, installed);
  EXPECT_EQ(problems, std::vector<std::string>{});

  const editor::CataloguePosition* astra = catalogue.Find(192);
  ASSERT_NE(astra, nullptr);
  std::vector<std::string> shown;
  for (const ImportEntry& entry : astra->transponders)
    shown.push_back(std::to_string(entry.frequencyMHz) +
                    std::string(1, editor::PolarisationLetter(entry.polarisation)));
  // Sorted by frequency, then by the polarisation letter. 11495H merges into 11494H and 11521V
  // into 11523V, but 11526V is 3 MHz from 11523V and stays on its own. 11523H and 11523V stay
  // apart because the polarisation differs. 10744H and 12603V are in none of the tables above:
  // they come from the XML or the scanfile.
  EXPECT_EQ(shown, (std::vector<std::string>{"3700R", "10744H", "11494H", "11523H", "11523V",
                                             "11526V", "12603V"}));
  EXPECT_EQ(astra->Count(Band::kC), 1);
  EXPECT_EQ(astra->Count(Band::kKu), 6);
  EXPECT_EQ(astra->leftOut.size(), 3u);  // 20185 of a table, 19700 of the XML and of the scanfile
  // The names are sorted and come from several sources. A table gives its file name without the
  // position, so "Astra-1L-19.2E" is listed as "Astra-1L".
  EXPECT_EQ(astra->satellites,
            (std::vector<std::string>{"Astra 1KR/1L/1M/1N (19.2E)", "Astra-1KR", "Astra-1KR-19.2E",
                                      "Astra-1L", "Astra_C"}));
  // Sources are kept in the order of their paths, wherever the checkout and the temporary
  // folder are.
  std::map<std::string, std::string> dates;
  // Collecting the dates by path makes this comparison independent of the order of the sources,
  // which is checked on its own below.
  for (const editor::CatalogueSource& source : astra->sources)
    dates[source.path] = source.date;
  EXPECT_EQ(dates,
            (std::map<std::string, std::string>{
                {dir.Path(), editor::FileDate(dir.File("Astra-1L-19.2E"))},
                {std::string(TARVISK_TEST_DATA) + "/import/satellites.xml",
                 editor::FileDate(std::string(TARVISK_TEST_DATA) + "/import/satellites.xml")},
                {installed.scanfile, "2024-03-01"}}));  // the scanfile's own date
  EXPECT_TRUE(std::is_sorted(astra->sources.begin(), astra->sources.end(),
                             [](const editor::CatalogueSource& a,
                                const editor::CatalogueSource& b) { return a.path < b.path; }));

  const editor::CataloguePosition* thor = catalogue.Find(-8);
  ASSERT_NE(thor, nullptr);
  EXPECT_EQ(thor->transponders.size(), 2u);  // the table's 10872 V and the scanfile's 11216 L
  EXPECT_NE(catalogue.Find(-300), nullptr);  // from the XML only
  // 0 is a valid position, 0.0 degrees, so a table without a position must not be filed there by
  // default.
  EXPECT_EQ(catalogue.Find(0), nullptr);
}

TEST(TransponderCatalogue, ReadsEveryInstalledTable) {
  std::vector<std::string> problems;
  // With no sources passed for the third argument, the catalogue is built from what is installed,
  // so this test needs scan tables on the machine.
  const TransponderCatalogue catalogue = editor::BuildCatalogue({}, problems);
  EXPECT_EQ(problems, std::vector<std::string>{});
  const std::vector<editor::ScanTable> tables = editor::InstalledScanTables();
  EXPECT_GT(catalogue.SourceCount(), 0);
  EXPECT_LE(catalogue.SourceCount(), static_cast<int>(tables.size()));
  const editor::CataloguePosition* astra = catalogue.Find(192);
  ASSERT_NE(astra, nullptr);
  // The tables of 19.2E (Astra-19.2E, Astra-1KR-19.2E, -1L-, ... as the installed version has
  // them) overlap: their Ku-band transponders merged are at least the largest table's and at most
  // all of them.
  size_t largest = 0, sum = 0;
  for (const editor::ScanTable& table : tables) {
    // The length has to be tested first: for a name shorter than six characters, size() - 6 would
    // wrap round to a huge offset and compare would throw.
    if (table.name.size() < 6 || table.name.compare(table.name.size() - 6, 6, "-19.2E") != 0)
      continue;
    editor::ImportSource source;
    std::string text, error;
    ASSERT_TRUE(editor::ReadImportFile(table.path, source, text, error)) << error;
    // A set, so that an entry repeated within one table is counted once and does not raise the
    // lower bound.
    std::set<std::pair<int, Polarisation>> ku;
    for (const ImportEntry& entry : source.entries)
      if (entry.frequencyMHz >= 10700 && entry.frequencyMHz <= 12750)
        ku.insert({entry.frequencyMHz, entry.polarisation});
    largest = std::max(largest, ku.size());
    sum += ku.size();
  }
  // Without a Ku-band table at 19.2E the lower bound would be 0 and would prove nothing, so the
  // test stops here.
  ASSERT_GT(largest, 0u);
  EXPECT_GE(astra->Count(Band::kKu), static_cast<int>(largest));
  EXPECT_LE(astra->Count(Band::kKu), static_cast<int>(sum));
  for (const ImportEntry& entry : astra->transponders)
    EXPECT_TRUE(editor::InstrumentTunes(entry.frequencyMHz));
  // A C-band table is the C band of its position.
  const editor::CataloguePosition* amc9 = catalogue.Find(-830);
  ASSERT_NE(amc9, nullptr);
  EXPECT_GT(amc9->Count(Band::kC), 0);
  // Comparing addresses shows that both calls return the same object, not two equal catalogues.
  EXPECT_EQ(&editor::InstalledCatalogue(), &editor::InstalledCatalogue());
}

TEST(AddSourceFile, PlacesByTheFileOrItsNameOrSaysWhyNot) {
  TempDir dir;
  // The same content is written under two names, so the name alone decides whether the file can be
  // placed: "Mine-13.0E" ends in a position and "mine.zap" does not.
  TempDir::Write(dir.File("Mine-13.0E"),
                 TempDir::Read(std::string(TARVISK_TEST_DATA) + "/import/channels.zap"));
  TempDir::Write(dir.File("mine.zap"),
                 TempDir::Read(std::string(TARVISK_TEST_DATA) + "/import/channels.zap"));
  // Only the header row, with no memories: the file must still be refused as a channel list and
  // not as an empty list of transponders.
  TempDir::Write(dir.File("list.csv"),
                 "memory,frequency,name,lnb,tone,service_id,satellite,satellite_name\n");
  TransponderCatalogue catalogue;
  std::string error;
  EXPECT_TRUE(editor::AddSourceFile(catalogue, dir.File("Mine-13.0E"), error)) << error;
  ASSERT_NE(catalogue.Find(130), nullptr);
  EXPECT_FALSE(catalogue.Find(130)->transponders.empty());
  EXPECT_EQ(catalogue.Find(130)->transponders.front().hasServiceId, true);  // names and IDs kept
  EXPECT_FALSE(editor::AddSourceFile(catalogue, dir.File("mine.zap"), error));
  // The error string is reused from call to call and compared in full, so each failing call has to
  // replace the text, not add to it.
  EXPECT_EQ(error, dir.File("mine.zap") +
                       " says no orbital position, and its name ends in none (\"Astra-19.2E\")");
  EXPECT_FALSE(editor::AddSourceFile(catalogue, dir.File("list.csv"), error));
  EXPECT_EQ(error, dir.File("list.csv") + " is a channel list (CSV), not a list of transponders");
  EXPECT_FALSE(editor::AddSourceFile(catalogue, dir.File("missing"), error));
  // The end of the message is the operating system's own text for a file that does not exist.
  EXPECT_EQ(error, "cannot read " + dir.File("missing") + ": No such file or directory");
}
