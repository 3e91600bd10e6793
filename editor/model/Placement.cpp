/*
 * Turns entries read from a file into channel memories and picks the satellite slot they go to.
 * ProposeSatellite suggests the slot; the plan then carries it to PlaceEntries, which walks the
 * entries and the memories side by side and builds each memory with MemoryFromEntry. FittingCount
 * and PlaceEntries ask the same test, Takes, so a count made beforehand agrees with the memories
 * the placing would use. PlaceEntries is the one function here that changes the list.
 */
#include "editor/model/Placement.h"

#include <algorithm>

#include "editor/model/FieldText.h"
#include "editor/model/OrbitalPosition.h"
#include "platform/Translatable.h"

namespace editor {

//: Why an entry of the import finds no memory: the memories from the chosen one up are taken.
const char kNoMemoryLeft[] = TARVISK_TRANSLATABLE("Placement", "no memory left for it");

namespace {

// Whether the plan puts an entry into `memory`. A memory not in use (empty, or filled with
// frequency 0, which goes neither into a file nor to the meter) counts as empty.
bool Takes(const ChannelList& list, int memory, const ImportPlan& plan) {
  return plan.overwrite || !list.Memory(memory).InUse();
}

}  // namespace

std::string TransponderName(const ImportEntry& entry) {
  std::string name = std::to_string(entry.frequencyMHz);
  if (const char letter = PolarisationLetter(entry.polarisation)) name += std::string(" ") + letter;
  return name;
}

ChannelMemory MemoryFromEntry(const ImportEntry& entry, const ImportPlan& plan) {
  ChannelMemory memory;
  memory.filled = true;
  memory.frequency = entry.frequencyMHz;
  memory.lnb18V =
      entry.polarisation == Polarisation::kHorizontal || entry.polarisation == Polarisation::kLeft;
  // Under the universal rule 11700 MHz has the tone on and 11699 has it off, whatever the
  // polarisation.
  memory.toneOn = plan.lnb == LnbRule::kUniversal && entry.frequencyMHz >= 11700;
  memory.name = entry.name.empty() ? TransponderName(entry) : entry.name;
  // The minimum lets resize shorten but not lengthen: on its own it would pad a short name with
  // NUL characters.
  memory.name.resize(std::min(memory.name.size(), size_t{ChannelList::kNameLength}));
  memory.serviceId = entry.hasServiceId ? entry.serviceId : 0;
  memory.satellite = plan.satellite;
  return memory;
}

// Counts memories, not entries: entries that UnplaceableReason rejects take up none of them.
int FittingCount(const ChannelList& list, const ImportPlan& plan) {
  if (!ChannelList::IsMemory(plan.fromMemory)) return 0;
  int count = 0;
  for (int memory = plan.fromMemory; memory < ChannelList::kMemoryCount; ++memory)
    if (Takes(list, memory, plan)) ++count;
  return count;
}

int ImportOutcome::LeftOut() const {
  return static_cast<int>(std::count(placed.begin(), placed.end(), -1));
}

ImportOutcome PlaceEntries(ChannelList& list, const std::vector<ImportEntry>& entries,
                           const ImportPlan& plan) {
  ImportOutcome outcome;
  // A start outside the list begins at its end, so the placeable entries are left out for want of
  // memory, as FittingCount's 0 says.
  int next = ChannelList::IsMemory(plan.fromMemory) ? plan.fromMemory : ChannelList::kMemoryCount;
  for (const ImportEntry& entry : entries) {
    // Checked before a memory is looked for, so a rejected entry uses none up and the next entry
    // gets it.
    if (std::string why = UnplaceableReason(entry); !why.empty()) {
      outcome.placed.push_back(-1);
      outcome.reasons.push_back(std::move(why));
      continue;
    }
    // With memories 0 and 2 in use, a start at 0 and no overwriting, the first two entries go to 1
    // and 3.
    while (next < ChannelList::kMemoryCount && !Takes(list, next, plan))
      ++next;
    // The loop goes on when the list is full, because `placed` and `reasons` must get one item for
    // each entry.
    if (next == ChannelList::kMemoryCount) {
      outcome.placed.push_back(-1);
      outcome.reasons.push_back(kNoMemoryLeft);
      continue;
    }
    list.SetMemory(next, MemoryFromEntry(entry, plan));
    // Stepping on at once keeps the next entry off this memory, which matters most when
    // overwriting, where Takes accepts memories in use.
    outcome.placed.push_back(next++);
    outcome.reasons.emplace_back();
  }
  // The slot is named even when no entry found a memory.
  if (plan.satelliteName) list.SetName(plan.satellite, *plan.satelliteName);
  return outcome;
}

// Compares size and direction apart: -8 looks for 8 tenths and 'W'. A number with a point but no
// letter fits either direction, so "Thor 0.8" shows both 8 and -8.
bool NameShowsPosition(const std::string& name, int tenths) {
  const char direction = tenths < 0 ? 'W' : 'E';
  const int magnitude = tenths < 0 ? -tenths : tenths;
  for (const OrbitalPosition& p : Positions(name))
    if (p.tenths == magnitude && (p.pointed || p.direction != 0) &&
        (p.direction == 0 || p.direction == direction))
      return true;
  return false;
}

int MemoriesOnSatellite(const ChannelList& list, int satellite) {
  int count = 0;
  for (int memory = 0; memory < ChannelList::kMemoryCount; ++memory)
    if (list.Memory(memory).InUse() && list.Memory(memory).satellite == satellite) ++count;
  return count;
}

SatelliteProposal ProposeSatellite(const ChannelList& list, const std::string& name,
                                   const std::string& source) {
  // An empty name must not be searched for, since it would match a slot whose name is blank.
  const std::string_view wanted = WithoutTrailingBlanks(name);
  if (!wanted.empty())
    for (int i = 0; i < ChannelList::kNameCount; ++i)
      if (WithoutTrailingBlanks(list.Name(i)) == wanted) return {SatelliteProposal::kNamed, i};

  // The source's position: the last number with its direction ("...-19.2E").
  const std::vector<OrbitalPosition> given = Positions(source);
  // Searched from the back, so that in "Astra-1L-19.2E" the position 192 is found and not a number
  // of the satellite's own name.
  const auto at = std::find_if(given.rbegin(), given.rend(),
                               [](const OrbitalPosition& p) { return p.direction != 0; });
  if (at != given.rend()) {
    const int tenths = at->direction == 'W' ? -at->tenths : at->tenths;
    for (int i = 0; i < ChannelList::kNameCount; ++i) {
      // A slot that still has its default name is passed over, so that a number in that name is
      // not taken for a position.
      if (list.Name(i) == ChannelList::DefaultName(i)) continue;
      if (NameShowsPosition(list.Name(i), tenths)) return {SatelliteProposal::kPosition, i};
    }
  }
  // Free means without memories in use; the slot may still have a name from before.
  for (int i = 0; i < ChannelList::kNameCount; ++i)
    if (MemoriesOnSatellite(list, i) == 0) return {SatelliteProposal::kFree, i};
  return {SatelliteProposal::kNone, 0};
}

}  // namespace editor
