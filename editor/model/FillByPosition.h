#pragma once

// Filling the meter by orbital position: for each position a dish sees, a number of memories
// with transponders of that position that the LNB receives, chosen to check every state of the
// LNB (13 V and 18 V, tone off and on) across each band, on a satellite slot that shows the
// position. A plan first (memory by memory, for a preview), then applied in one step.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/ChannelList.h"
#include "editor/model/ImportEntry.h"
#include "editor/model/TransponderCatalogue.h"
#include "platform/Wording.h"

namespace editor {

// The LNB in front of the meter:
// - kUniversal: local oscillators 9750 and 10600 MHz, the 22 kHz tone from 11700 MHz up; receives
//   the Ku band, 10700 to 12750 MHz;
// - kSingle: one oscillator at 10750 MHz, no tone; receives 11700 to 12750 MHz (an intermediate
//   frequency of 950 to 2000 MHz);
// - kCBand: one oscillator at 5150 MHz, no tone; receives the C band, 3400 to 4200 MHz.
enum class LnbProfile { kUniversal, kSingle, kCBand };
const char* LnbProfileName(LnbProfile profile);  // "universal", "single", "cband"
bool ReadLnbProfile(std::string_view text, LnbProfile& profile);
bool ProfileReceives(LnbProfile profile, int frequencyMHz);

// One position to fill.
struct FillPosition {
  int tenths = 0;  // east positive, west negative
  int count = 0;   // memories; 0: a share of the free memories (FillRequest)
  LnbProfile lnb = LnbProfile::kUniversal;
  // The slot chosen by the user; unless told, the slot rule chooses (PlanFill).
  std::optional<int> satellite;
  // With `satellite`: name it for the position even when memories use it.
  bool renameSlot = false;
};

struct FillRequest {
  std::vector<FillPosition> positions;
  int fromMemory = 0;      // the memories from here up
  bool overwrite = false;  // every memory from fromMemory up; else only the empty ones
};

// What goes into one memory.
struct FillPlacement {
  int memory = 0;
  ChannelMemory value;   // what it will hold
  ChannelMemory before;  // what it holds now
  size_t position = 0;   // the index of its position in the request
  ImportEntry entry;     // the transponder (with its service, where the source has one)
};

// The slot of one position.
struct FillSlot {
  int satellite = 0;
  std::string name;            // the name it will have
  bool renamed = false;        // whether the fill gives it that name
  bool shownPosition = false;  // whether its name already showed the position
};

struct FillPlan {
  std::string error;                      // why the fill cannot be made; nothing else is then set
  platform::Wording errorWording;         // the same, for a window to translate
  std::vector<FillPlacement> placements;  // by memory
  std::vector<FillSlot> slotsChosen;      // one per position of the request, in its order
  std::vector<int> available;             // per position: the transponders the LNB receives
  std::vector<int> untunable;    // per position: the sources' entries the meter does not tune
  std::vector<int> notReceived;  // per position: the transponders the LNB does not receive
  bool Ok() const { return error.empty(); }
};

// The transponders of a position that the LNB receives (all of them tunable), by frequency.
std::vector<ImportEntry> FillCandidates(const CataloguePosition& position, LnbProfile lnb);

// `count` of the candidates (all of them when there are no more): shared as evenly as they allow
// over the LNB's states (13 V and 18 V; with a universal LNB each with the tone off and on), and
// within each state spread from the lowest frequency to the highest. By frequency.
std::vector<ImportEntry> ChooseTransponders(const std::vector<ImportEntry>& candidates,
                                            LnbProfile lnb, int count);

// The slot name for a position: the position first, then the satellite ("19.2E Astr"), cut to 10.
std::string SlotNameFor(const CataloguePosition& position);

// The plan for `request` over `list`:
// - every position must be in the catalogue with a transponder its LNB receives, and be asked for
//   once;
// - counts: each position's own, else the free memories (from fromMemory up; all of them when
//   overwriting) less those the others ask for, shared evenly over the positions without a count
//   (no more than each has); a count above what a position has, or counts above the free
//   memories, or a position left with none, is an error;
// - slots: the one chosen; else the slot whose name shows the position; else a slot that no
//   memory uses (one with its default name first), given the position's name (SlotNameFor). A
//   slot that memories use is renamed only when the user chose it and asked for it; with no slot
//   left the plan is an error that says to choose one;
// - memories: the empty ones from fromMemory up (every one when overwriting), position after
//   position in the request's order, each position's transponders by frequency.
// Errors say so for people ("13.5E is not in the catalogue", "19.2E has 85 transponders that a
// universal LNB receives, not 90", ...).
FillPlan PlanFill(const ChannelList& list, const TransponderCatalogue& catalogue,
                  const FillRequest& request);

// Puts the plan's memories and slot names into the list.
void ApplyFill(ChannelList& list, const FillPlan& plan);

// One line for people: "placed 20 memories: 19.2E 10 (memories 0 to 9, satellite 0 \"19.2E
// Astr\" named so), 13.0E 10 (memories 10 to 12 and 14 to 20, satellite 1 \"13.0E Hotb\" named
// so); left out 30 that the meter does not tune and 4 that the LNB does not receive" (or "left
// out none").
std::string FillSummary(const FillRequest& request, const FillPlan& plan);

}  // namespace editor
