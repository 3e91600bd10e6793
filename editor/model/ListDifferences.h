#pragma once

// What Instrument Write changes in the instrument: the list the instrument holds after a write,
// the differences between two lists, and the lines that show them to people.

#include <string>
#include <vector>

#include "editor/model/ChannelList.h"

namespace editor {

// The list as the instrument holds it once `list` has been written, and as a read of the
// instrument then gives it: each name as its 10-character field (blank-filled), each memory in
// use as its record (the name as its 10-character field), every other memory empty.
ChannelList AsInstrumentHolds(const ChannelList& list);

// Where two lists differ: the satellite names and the memories, each in ascending order.
struct ListDifferences {
  std::vector<int> names;
  std::vector<int> memories;
  bool Empty() const { return names.empty() && memories.empty(); }
};
ListDifferences Differences(const ChannelList& a, const ChannelList& b);

// A memory as one line of text, its fields as the grid shows them and apart by " | "
// ("11494 | Das Erste  | 18V | Off | 10301 | Astra 19.2"), or "Empty".
std::string MemoryLine(const ChannelList& list, int memory);
// The line of an empty memory, which the windows translate.
extern const char kEmptyMemoryLine[];

// One line per difference, names first: "Name 2: 'Sat 2     ' -> 'Astra 19.2'",
// "Memory 5: Empty -> 11494 | Das Erste  | 18V | Off | 10301 | Astra 19.2".
std::vector<std::string> DifferenceLines(const ChannelList& from, const ChannelList& to,
                                         const ListDifferences& differences);

// "3, 17 and 42": the numbers for a sentence.
std::string NumberList(const std::vector<int>& numbers);

// What a verify that found `mismatch` says: "ERROR, Verify failed: the instrument does not hold
// what was written in memories 3 and 17 and names 2."
std::string VerifyFailedMessage(const ListDifferences& mismatch);

}  // namespace editor
