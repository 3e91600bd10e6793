#pragma once

// The changes a person makes to the channel document, as plain functions over it: storing the
// memory dialog and the satellite names dialog, exchanging two memories, clearing one, sorting.
// The undo history records each of them as one step (TableEditCommand).

#include <array>
#include <string>

#include "editor/SatelliteNameTable.h"

namespace editor {

struct ChannelDocument;

// The memory dialog's fields as they stand when it is left.
struct MemoryFields {
  static constexpr int kEmptyBelow = 3000;         // frequencies below this empty the memory
  static constexpr int kServiceIdCeiling = 65536;  // service IDs above this are stored as 0

  std::string frequency;  // "RF Frequency", as typed
  std::string name;       // "Channel name", as typed
  std::string serviceId;  // "Service ID", as typed
  bool lnb18V = false;    // "18V(H)" rather than "13V(V)"
  bool toneOn = false;    // "On" rather than "Off"
  int satellite = 0;      // the satellite picked (0 when none is)
};

// Stores the fields into memory n. A frequency (its leading number) below 3000 empties the
// memory and leaves its satellite index alone. Otherwise the row gets the bare number, the
// frequency in plain decimal, the first 10 characters of the name, the service ID in plain
// decimal (0 above 65536), "13V"/"18V", "Off"/"On", and the satellite index and its name.
void StoreMemoryFields(const ChannelDocument& doc, int memory, const MemoryFields& fields);

// Stores the ten names as typed (each cut to 10 characters) and gives the Satellite cell of
// every memory in use its satellite's new name.
void StoreSatelliteNames(const ChannelDocument& doc,
                         const std::array<std::string, SatelliteNameTable::kCount>& names);

// Exchanges memories a and b: all cells and the satellite index, the "Memory" cells keeping
// their own numbers. False (and nothing changes) when either lies outside 0..99 or a == b.
bool ExchangeMemories(const ChannelDocument& doc, int a, int b);

// Makes memory n empty as a load leaves a memory its file does not mention: the number and
// Empty, six empty cells, satellite index 0.
void ClearMemory(const ChannelDocument& doc, int memory);

enum class SortOrder {
  kSatelliteThenFrequency,  // by satellite index, then by frequency
  kName,                    // by channel name, letters compared without case
};

// Puts the memories in use (frequency not 0) first, in memories 0, 1, 2 ... in the given order,
// and the empty ones after them in the order they had. Memories with equal keys keep their
// order. Each memory moves with all its cells and its satellite index; "Memory" cells are
// renumbered.
void SortMemories(const ChannelDocument& doc, SortOrder order);

}  // namespace editor
