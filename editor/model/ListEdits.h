#pragma once

// The changes a person makes to the channel list, as plain functions over it: storing the memory
// dialog and the satellite names dialog, exchanging two memories, clearing one, sorting. The undo
// history records each of them as one step (ListEditCommand).

#include <array>
#include <string>
#include <string_view>

#include "editor/model/ChannelList.h"
#include "platform/Wording.h"

namespace editor {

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

// The fields the memory dialog opens with for memory n: the Freq, Channel name and Service ID
// texts as the grid shows them, "18V(H)" when it shows "18V", "On" when it shows "On", and the
// first satellite whose name equals the name the grid shows (0 when none does).
MemoryFields FieldsOf(const ChannelList& list, int memory);

// Stores the fields into memory n. A frequency (its leading number) below 3000 empties the
// memory and leaves its satellite alone. Otherwise the memory holds the frequency, the first 10
// characters of the name, the service ID (0 above 65536), the two flags and the satellite.
void StoreMemoryFields(ChannelList& list, int memory, const MemoryFields& fields);

// A frequency typed into the grid's Freq cell, as the memory dialog's field would hold it. A
// whole number of MHz (blanks around it, leading zeros) from 3000 up is taken; 0, or nothing,
// empties the memory as the dialog does. Anything else is refused, with why for people: a text
// that is no number ("1O994", "11,5e3", "-5"), one too large for an int, and a number from 1 to
// 2999, which the dialog would quietly turn into an empty memory.
bool ReadTypedFrequency(std::string_view typed, std::string& frequency, platform::Wording& why);

// Stores the ten names as typed (each cut to 10 characters). Every memory shows its satellite's
// new name from then on.
void StoreSatelliteNames(ChannelList& list, const SatelliteNames& names);

// Exchanges memories a and b, satellites included. False (and nothing changes) when either lies
// outside 0..99 or a == b.
bool ExchangeMemories(ChannelList& list, int a, int b);

// Makes memory n empty as a load leaves a memory its file does not mention: satellite 0.
void ClearMemory(ChannelList& list, int memory);

enum class SortOrder {
  kSatelliteThenFrequency,  // by satellite index, then by frequency
  kName,                    // by channel name, letters compared without case
};

// Puts the memories in use first, in memories 0, 1, 2 ... in the given order, and the others
// (empty, or filled with frequency 0) after them in the order they had. Memories with equal keys
// keep their order. Each memory moves with its satellite.
void SortMemories(ChannelList& list, SortOrder order);

}  // namespace editor
