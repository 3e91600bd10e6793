/*
 * Plans a fill of the channel list's memories with transponders of the requested positions, and
 * carries it out as a separate step. PlanFill checks the request against the catalogue, settles
 * how many memories each position gets, picks a satellite slot for each, then pairs transponders
 * with memories; the list is const to it. ApplyFill writes a finished plan into the list, and
 * FillSummary words it from the same request the plan was made for. The plan's per-position
 * vectors run parallel to the request's positions, and a placement carries its index into them. A
 * step that fails returns a plan holding its error alone.
 */
#include "editor/model/FillByPosition.h"

#include <algorithm>
#include <array>
#include <set>

#include "editor/model/FieldText.h"
#include "editor/model/OrbitalPosition.h"
#include "editor/model/Placement.h"
#include "platform/Translatable.h"

namespace editor {
namespace {

// The boundary belongs to the upper half: with a universal LNB 11700 needs the tone, 11699 does
// not.
constexpr int kToneFromMHz = 11700;
// With a single or C band LNB the two tone states stay empty, and ChooseTransponders passes over
// them.
constexpr int kStateCount = 4;

// The LNB state a transponder needs: 13 V or 18 V, and with a universal LNB the tone. Numbered so
// that the states are taken in turn: 13 V, 18 V, 13 V with the tone, 18 V with the tone.
int StateOf(const ImportEntry& entry, LnbProfile lnb) {
  const bool high = lnb == LnbProfile::kUniversal && entry.frequencyMHz >= kToneFromMHz;
  // Vertical, right and no polarisation at all count as 13 V.
  const bool volts18 =
      entry.polarisation == Polarisation::kHorizontal || entry.polarisation == Polarisation::kLeft;
  // The result indexes the state lists in ChooseTransponders, so it must stay below kStateCount.
  // With a universal LNB, 11800 MHz horizontal gives 2 + 1 = 3.
  return (high ? 2 : 0) + (volts18 ? 1 : 0);
}

// Polarisation breaks a tie in the order of its enumerators, so two transponders on one frequency
// still come out in a fixed order.
bool ByFrequency(const ImportEntry& a, const ImportEntry& b) {
  return a.frequencyMHz != b.frequencyMHz ? a.frequencyMHz < b.frequencyMHz
                                          : a.polarisation < b.polarisation;
}

// PlanFill counts the free memories and later places into them with this same test; if the two
// differed, the counts would no longer fit the memories.
bool Takes(const ChannelList& list, int memory, const FillRequest& request) {
  return request.overwrite || !list.Memory(memory).InUse();
}

// "memories 0 to 9", "memory 5", "memories 2 to 4 and 6 to 9": the memories, in ascending order,
// as runs.
std::string MemoryRuns(const std::vector<int>& memories) {
  std::vector<std::string> runs;
  // Each pass takes one run: j moves on while the next memory is one higher, then i jumps past it.
  // For 2, 3, 4, 6 the first run ends at j = 2 ("2 to 4") and the second is "6" alone, which gives
  // "memories 2 to 4 and 6".
  for (size_t i = 0; i < memories.size();) {
    size_t j = i;
    while (j + 1 < memories.size() && memories[j + 1] == memories[j] + 1)
      ++j;
    runs.push_back(i == j ? std::to_string(memories[i])
                          : std::to_string(memories[i]) + " to " + std::to_string(memories[j]));
    i = j + 1;
  }
  std::string text = memories.size() == 1 ? "memory " : "memories ";
  for (size_t k = 0; k < runs.size(); ++k)
    text += (k == 0 ? "" : k + 1 == runs.size() ? " and " : ", ") + runs[k];
  return text;
}

// A sentence of the fill's, marked for the translators.
platform::Wording Said(const char* text, std::vector<platform::WordingArg> args = {}) {
  return platform::Marked("FillByPosition", text, std::move(args));
}

// Starts from a fresh plan, so whatever PlanFill had gathered before the error is dropped. The
// plain text is filled in before the wording is moved away.
FillPlan Failed(platform::Wording why) {
  FillPlan plan;
  plan.error = platform::Filled(why);
  plan.errorWording = std::move(why);
  return plan;
}

// A sentence about a position and what its LNB receives, in the words of the profile.
platform::Wording NoTransponder(LnbProfile lnb, const std::string& where) {
  switch (lnb) {
    case LnbProfile::kSingle:
      return Said(TARVISK_TRANSLATABLE("FillByPosition",
                                       "%1 has no transponder that a single LNB receives"),
                  {where});
    case LnbProfile::kCBand:
      return Said(
          TARVISK_TRANSLATABLE("FillByPosition", "%1 has no transponder that a cband LNB receives"),
          {where});
    // Leaves the switch for the return below it, so that the function returns a wording on every
    // path.
    case LnbProfile::kUniversal:
      break;
  }
  return Said(
      TARVISK_TRANSLATABLE("FillByPosition", "%1 has no transponder that a universal LNB receives"),
      {where});
}

// Here %1 is the position, %2 what it has and %3 what was asked for; the three sentences share one
// argument list, so they must keep that numbering.
platform::Wording TooFew(LnbProfile lnb, const std::string& where, size_t has, int asked) {
  std::vector<platform::WordingArg> args{where, std::to_string(has), std::to_string(asked)};
  switch (lnb) {
    case LnbProfile::kSingle:
      return Said(TARVISK_TRANSLATABLE("FillByPosition",
                                       "%1 has %2 transponders that a single LNB receives, not %3"),
                  args);
    case LnbProfile::kCBand:
      return Said(TARVISK_TRANSLATABLE("FillByPosition",
                                       "%1 has %2 transponders that a cband LNB receives, not %3"),
                  args);
    case LnbProfile::kUniversal:
      break;
  }
  return Said(TARVISK_TRANSLATABLE("FillByPosition",
                                   "%1 has %2 transponders that a universal LNB receives, not %3"),
              args);
}

}  // namespace

const char* LnbProfileName(LnbProfile profile) {
  switch (profile) {
    case LnbProfile::kUniversal:
      return "universal";
    case LnbProfile::kSingle:
      return "single";
    case LnbProfile::kCBand:
      return "cband";
  }
  return "";
}

// The match is exact, case included: "Universal" is refused. On false, profile keeps its earlier
// value. A new profile has to join the list in this loop as well as the switch in LnbProfileName.
bool ReadLnbProfile(std::string_view text, LnbProfile& profile) {
  for (const LnbProfile known : {LnbProfile::kUniversal, LnbProfile::kSingle, LnbProfile::kCBand})
    if (text == LnbProfileName(known)) {
      profile = known;
      return true;
    }
  return false;
}

// Both ends of each range count as received, so 11700 MHz suits a universal and a single LNB
// alike.
bool ProfileReceives(LnbProfile profile, int frequencyMHz) {
  switch (profile) {
    case LnbProfile::kUniversal:
      return frequencyMHz >= 10700 && frequencyMHz <= 12750;
    case LnbProfile::kSingle:
      return frequencyMHz >= 11700 && frequencyMHz <= 12750;
    case LnbProfile::kCBand:
      return frequencyMHz >= 3400 && frequencyMHz <= 4200;
  }
  return false;
}

// Filters without sorting: the result keeps the order of position.transponders. PlanFill uses its
// size as the most memories the position can get.
std::vector<ImportEntry> FillCandidates(const CataloguePosition& position, LnbProfile lnb) {
  std::vector<ImportEntry> candidates;
  for (const ImportEntry& entry : position.transponders)
    if (ProfileReceives(lnb, entry.frequencyMHz) && UnplaceableReason(entry).empty())
      candidates.push_back(entry);
  return candidates;
}

std::vector<ImportEntry> ChooseTransponders(const std::vector<ImportEntry>& candidates,
                                            LnbProfile lnb, int count) {
  // The lists point into candidates, which spares copying entries while sorting; the entries are
  // copied when chosen.
  std::array<std::vector<const ImportEntry*>, kStateCount> states;
  for (const ImportEntry& entry : candidates)
    states[static_cast<size_t>(StateOf(entry, lnb))].push_back(&entry);
  for (auto& state : states)
    std::stable_sort(state.begin(), state.end(), [](const ImportEntry* a, const ImportEntry* b) {
      return ByFrequency(*a, *b);
    });

  // One memory to each state in turn, while it has transponders left.
  std::array<size_t, kStateCount> quota{};
  // The cap at the number of candidates makes the loop below end: while left is above 0, some
  // state still has a transponder to give. A count of zero or less chooses nothing.
  int left = std::min(count, static_cast<int>(candidates.size()));
  while (left > 0)
    for (size_t s = 0; s < states.size() && left > 0; ++s)
      if (quota[s] < states[s].size()) {
        // With 5 transponders in the first state, 1 in the second and a count of 4, the first
        // round gives 1 and 1, and the next two rounds give to the first state alone: 3 and 1.
        ++quota[s];
        --left;
      }

  // Within a state, from the lowest frequency to the highest at even steps (one: the middle).
  std::vector<ImportEntry> chosen;
  for (size_t s = 0; s < states.size(); ++s) {
    const size_t n = states[s].size(), q = quota[s];
    // With n = 10 and q = 4 the indexes are 0, 3, 6 and 9. As q never exceeds n, the step is at
    // least 1 and no transponder is picked twice. A quota of 1 needs its own case, since q - 1
    // would divide by zero.
    for (size_t i = 0; i < q; ++i)
      chosen.push_back(*states[s][q == 1 ? n / 2 : i * (n - 1) / (q - 1)]);
  }
  // The entries were gathered state by state; this merges the states into one run by frequency.
  std::sort(chosen.begin(), chosen.end(), ByFrequency);
  return chosen;
}

// When no satellite name is usable, the position stands alone. The cut can fall inside the
// satellite's name, and a shorter name is not padded.
std::string SlotNameFor(const CataloguePosition& position) {
  std::string name = PositionText(position.tenths);
  // The first satellite name that can go to the meter: a control character in a name would
  // upset the line.
  for (const std::string& satellite : position.satellites)
    if (ControlCharacterWording(satellite).empty()) {
      name += " " + satellite;
      break;
    }
  name.resize(std::min(name.size(), size_t{ChannelList::kNameLength}));
  return name;
}

// The order of the stages matters: the counts need each position's candidates, and the memories
// need both the counts and the slots.
FillPlan PlanFill(const ChannelList& list, const TransponderCatalogue& catalogue,
                  const FillRequest& request) {
  if (request.positions.empty())
    return Failed(Said(TARVISK_TRANSLATABLE("FillByPosition", "no position to fill"), {}));
  if (!ChannelList::IsMemory(request.fromMemory))
    return Failed(Said(TARVISK_TRANSLATABLE("FillByPosition", "memory %1 is not 0 to 99"),
                       {std::to_string(request.fromMemory)}));
  const size_t n = request.positions.size();
  std::vector<const CataloguePosition*> found(n);
  std::vector<std::vector<ImportEntry>> candidates(n);
  FillPlan plan;
  for (size_t i = 0; i < n; ++i) {
    const FillPosition& asked = request.positions[i];
    const std::string where = PositionText(asked.tenths);
    // The same position may appear twice with different LNBs; what is refused is the pair of
    // position and LNB repeated.
    for (size_t j = 0; j < i; ++j)
      if (request.positions[j].tenths == asked.tenths && request.positions[j].lnb == asked.lnb)
        return Failed(
            Said(TARVISK_TRANSLATABLE("FillByPosition", "%1 is asked for twice"), {where}));
    found[i] = catalogue.Find(asked.tenths);
    if (!found[i])
      return Failed(
          {TARVISK_TRANSLATABLE("FillByPosition", "%1 is not in the catalogue"), {where}});
    candidates[i] = FillCandidates(*found[i], asked.lnb);
    // Checked before the sharing, where a position without candidates would end with 0 memories
    // and be blamed on a lack of free ones.
    if (candidates[i].empty()) return Failed(NoTransponder(asked.lnb, where));
    // A negative count would lower the sum of the counts asked for and so hide a shortage of
    // memories.
    if (asked.count < 0)
      return Failed(Said(TARVISK_TRANSLATABLE("FillByPosition", "%1: a count of %2 memories"),
                         {where, std::to_string(asked.count)}));
    if (asked.count > static_cast<int>(candidates[i].size()))
      return Failed(TooFew(asked.lnb, where, candidates[i].size(), asked.count));
    if (asked.satellite && (*asked.satellite < 0 || *asked.satellite >= ChannelList::kNameCount))
      return Failed(Said(TARVISK_TRANSLATABLE("FillByPosition", "satellite %1 is not 0 to 9"),
                         {std::to_string(*asked.satellite)}));
    // These three grow together, once per position, so that index i means the same position as in
    // the request.
    plan.available.push_back(static_cast<int>(candidates[i].size()));
    plan.untunable.push_back(static_cast<int>(found[i]->leftOut.size()));
    plan.notReceived.push_back(
        static_cast<int>(found[i]->transponders.size() - candidates[i].size()));
  }

  // The counts: each position's own; the free memories left shared over the others.
  int free = 0;
  // Runs to the end of the memories, not just to the first used one: gaps between used memories
  // count too.
  for (int m = request.fromMemory; m < ChannelList::kMemoryCount; ++m)
    if (Takes(list, m, request)) ++free;
  std::vector<int> counts(n);
  int asked = 0;
  // A count of 0 is copied as it is and marks the position for a share in the loop below.
  for (size_t i = 0; i < n; ++i)
    asked += counts[i] = request.positions[i].count;
  const std::string freeCount = std::to_string(free), from = std::to_string(request.fromMemory);
  if (asked > free)
    return Failed(
        {request.overwrite
             ? TARVISK_TRANSLATABLE("FillByPosition",
                                    "the fill asks for %1 memories; there are %2 memories from "
                                    "memory %3 up")
             : TARVISK_TRANSLATABLE("FillByPosition",
                                    "the fill asks for %1 memories; there are %2 empty memories "
                                    "from memory %3 up"),
         {std::to_string(asked), freeCount, from}});
  // Deals the rest out one memory per round, earlier positions first. With 6 left and two
  // positions that have 2 and 20 candidates, they end with 2 and 4. A round that gives nothing
  // ends the loop although memories remain, as each position then has all it can use.
  for (int rest = free - asked, given = 1; rest > 0 && given > 0;) {
    given = 0;
    for (size_t i = 0; i < n && rest > 0; ++i)
      if (request.positions[i].count == 0 && counts[i] < static_cast<int>(candidates[i].size())) {
        ++counts[i];
        --rest;
        ++given;
      }
  }
  // A 0 can remain only for a position without its own count, when the memories ran out before its
  // turn.
  for (size_t i = 0; i < n; ++i)
    if (counts[i] == 0)
      return Failed(
          {request.overwrite
               ? TARVISK_TRANSLATABLE("FillByPosition",
                                      "%1 gets no memory: there are %2 memories from memory %3 "
                                      "up, all asked for")
               : TARVISK_TRANSLATABLE("FillByPosition",
                                      "%1 gets no memory: there are %2 empty memories from "
                                      "memory %3 up, all asked for"),
           {PositionText(request.positions[i].tenths), freeCount, from}});

  // The slots.
  std::set<int> claimed;
  // Slots are settled in the request's order, and claimed holds those taken by earlier positions.
  for (size_t i = 0; i < n; ++i) {
    const FillPosition& position = request.positions[i];
    FillSlot slot;
    const std::string wanted = SlotNameFor(*found[i]);
    if (position.satellite) {
      slot.satellite = *position.satellite;
      slot.shownPosition = NameShowsPosition(list.Name(slot.satellite), position.tenths);
      // A name that already shows the position stays. Otherwise the slot is renamed if the user
      // asked for it or no memory uses it, unless an earlier position of this request has claimed
      // it.
      slot.renamed = !slot.shownPosition &&
                     (position.renameSlot || MemoriesOnSatellite(list, slot.satellite) == 0) &&
                     claimed.count(slot.satellite) == 0;
    } else {
      int chosen = -1;
      // First choice: the lowest unclaimed slot whose name shows the position, even when memories
      // already use it.
      for (int s = 0; s < ChannelList::kNameCount && chosen < 0; ++s)
        if (!claimed.count(s) && NameShowsPosition(list.Name(s), position.tenths)) chosen = s;
      // Must be taken before the next search, which also sets chosen, but to a slot whose name
      // does not show the position.
      slot.shownPosition = chosen >= 0;
      // Two passes over the slots no memory uses: first those still under their default name, then
      // those with another name, so that a name someone gave is replaced last.
      for (const bool defaultNameOnly : {true, false})
        for (int s = 0; s < ChannelList::kNameCount && chosen < 0; ++s)
          if (!claimed.count(s) && MemoriesOnSatellite(list, s) == 0 &&
              (!defaultNameOnly ||
               WithoutTrailingBlanks(list.Name(s)) == ChannelList::DefaultName(s)))
            chosen = s;
      if (chosen < 0)
        return Failed(Said(TARVISK_TRANSLATABLE("FillByPosition",
                                                "no satellite slot is free for %1: every one is in "
                                                "use and none shows the position; choose one"),
                           {PositionText(position.tenths)}));
      slot.satellite = chosen;
      slot.renamed = !slot.shownPosition;
    }
    // An unrenamed slot carries the list's present name, so that FillSummary can show it either
    // way.
    slot.name = slot.renamed ? wanted : list.Name(slot.satellite);
    claimed.insert(slot.satellite);
    plan.slotsChosen.push_back(slot);
  }

  // The memories.
  int next = request.fromMemory;
  // next is not reset between positions: each one goes on after the last memory of the one before.
  for (size_t i = 0; i < n; ++i) {
    ImportPlan placing;
    placing.satellite = plan.slotsChosen[i].satellite;
    // C band shares the rule of the single LNB, as neither switches bands with a tone.
    placing.lnb =
        request.positions[i].lnb == LnbProfile::kUniversal ? LnbRule::kUniversal : LnbRule::kSingle;
    for (const ImportEntry& entry :
         ChooseTransponders(candidates[i], request.positions[i].lnb, counts[i])) {
      // Steps over memories in use unless the request overwrites. With 3 in use and next at 3, the
      // entry goes to 4.
      while (next < ChannelList::kMemoryCount && !Takes(list, next, request))
        ++next;
      if (next == ChannelList::kMemoryCount) break;  // cannot be: the counts fit
      FillPlacement placement;
      placement.memory = next;
      placement.before = list.Memory(next);
      placement.value = MemoryFromEntry(entry, placing);
      // FillSummary groups the memories by this index.
      placement.position = i;
      placement.entry = entry;
      plan.placements.push_back(std::move(placement));
      ++next;
    }
  }
  return plan;
}

// A failed plan leaves the list untouched. The values are written without comparing them with the
// before of each placement, so the list should not have changed since PlanFill read it.
void ApplyFill(ChannelList& list, const FillPlan& plan) {
  if (!plan.Ok()) return;
  for (const FillPlacement& placement : plan.placements)
    list.SetMemory(placement.memory, placement.value);
  for (const FillSlot& slot : plan.slotsChosen)
    if (slot.renamed) list.SetName(slot.satellite, slot.name);
}

// A failed plan has empty vectors, so the error must be returned before they are indexed.
std::string FillSummary(const FillRequest& request, const FillPlan& plan) {
  if (!plan.Ok()) return plan.error;
  std::string text = "placed " + std::to_string(plan.placements.size()) + " memories:";
  int untunable = 0, notReceived = 0;
  for (size_t i = 0; i < request.positions.size(); ++i) {
    std::vector<int> memories;
    // Placements were made in ascending memory order, which is what MemoryRuns needs to find its
    // runs.
    for (const FillPlacement& placement : plan.placements)
      if (placement.position == i) memories.push_back(placement.memory);
    text += std::string(i == 0 ? " " : ", ") + PositionText(request.positions[i].tenths) + " " +
            std::to_string(memories.size()) + " (" + MemoryRuns(memories) + ", satellite " +
            std::to_string(plan.slotsChosen[i].satellite) + " \"" + plan.slotsChosen[i].name +
            "\"" + (plan.slotsChosen[i].renamed ? " named so" : "") + ")";
    untunable += plan.untunable[i];
    notReceived += plan.notReceived[i];
  }
  if (untunable == 0 && notReceived == 0) return text + "; left out none";
  text += "; left out ";
  if (untunable > 0) text += std::to_string(untunable) + " that the meter does not tune";
  // The joining word appears only when both parts do; the case of neither has returned above.
  if (untunable > 0 && notReceived > 0) text += " and ";
  if (notReceived > 0) text += std::to_string(notReceived) + " that the LNB does not receive";
  return text;
}

}  // namespace editor
