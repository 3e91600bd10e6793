#pragma once

// How entries read from a file become channel memories: where they go, what they become, the
// satellite slot they get. Reading them is the readers' work (editor/formats/).

#include <optional>
#include <string>
#include <vector>

#include "editor/model/ChannelList.h"
#include "editor/model/ImportEntry.h"

namespace editor {

enum class LnbRule {
  kUniversal,  // vertical or right: 13 V; horizontal or left: 18 V; 22 kHz from 11700 MHz up
  kSingle,     // the voltage as above; the tone always off
};

// Where the entries go and what they become.
struct ImportPlan {
  int fromMemory = 0;      // 0..99
  bool overwrite = false;  // every memory from fromMemory up; else only the empty ones from there
  int satellite = 0;       // 0..9
  std::optional<std::string> satelliteName;  // the slot's new name (cut to 10), if any
  LnbRule lnb = LnbRule::kUniversal;
};

// The name an entry without a service's name gets: its frequency in MHz and polarisation
// letter ("11494 H"); the frequency alone without a polarisation.
std::string TransponderName(const ImportEntry& entry);

// The memory an entry becomes: the frequency; 18 V for horizontal or left, else 13 V; the tone
// by the LNB rule; the entry's name, or without one its TransponderName ("%d %c", "11362 H"; "%d"
// without a polarisation), cut to 10 characters; the service ID, else 0; the plan's satellite.
ChannelMemory MemoryFromEntry(const ImportEntry& entry, const ImportPlan& plan);

// How many entries the plan can place in `list`: the memories from plan.fromMemory up that it
// would fill (the empty ones, or all of them when overwriting).
int FittingCount(const ChannelList& list, const ImportPlan& plan);

struct ImportOutcome {
  std::vector<int> placed;  // for each entry, in order: the memory it went to, or -1 (left out)
  std::vector<std::string> reasons;  // for each entry left out, why; "" for those placed
  int LeftOut() const;
};

// The reason of an entry that finds no memory left, which the windows translate.
extern const char kNoMemoryLeft[];

// Places the entries in file order, each in the next memory the plan allows (from
// plan.fromMemory up: the empty ones, skipping those in use; or every one when overwriting);
// entries that find no memory ("no memory left for it") and those that are never placed
// (UnplaceableReason) are left out. Names the plan's satellite when the plan says so.
ImportOutcome PlaceEntries(ChannelList& list, const std::vector<ImportEntry>& entries,
                           const ImportPlan& plan);

// The satellite slot an import is proposed to go to, so that a second import does not take
// satellite 0 with the first one's memories:
// - kNamed: the slot already named `name` (trailing blanks aside), the one an earlier import of
//   the table named;
// - kPosition: else a slot whose name gives the orbital position that `source` (a scan table's or
//   a file's name, "Astra-1L-19.2E") ends in: "Astra 19.2", "19.2E", "Hot Bird 13E" for 13.0E; a
//   number without a point or a direction letter ("Sat 9") is none;
// - kFree: else the first slot that no memory in use has;
// - kNone: every slot is in use and none fits; `satellite` is then 0.
struct SatelliteProposal {
  enum How { kNamed, kPosition, kFree, kNone };
  How how = kNone;
  int satellite = 0;
};
SatelliteProposal ProposeSatellite(const ChannelList& list, const std::string& name,
                                   const std::string& source);

// Whether a satellite name shows the orbital position `tenths` (east positive): a number with a
// point or a direction letter that agrees ("Astra 19.2", "19.2E", "Hot Bird 13E" for 13.0E; not
// "Sat 9", not "19.2W" for 19.2E).
bool NameShowsPosition(const std::string& name, int tenths);

// How many memories in use are on satellite i: those that show its name.
int MemoriesOnSatellite(const ChannelList& list, int satellite);

}  // namespace editor
