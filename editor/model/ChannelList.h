#pragma once

#include <array>
#include <string>
#include <string_view>

#include "instrument/Protocol.h"

namespace editor {

// The ten satellite names, 0 to 9.
using SatelliteNames = std::array<std::string, instrument::kNameCount>;

// One of the instrument's 100 channel memories as the editor keeps it.
struct ChannelMemory {
  // Whether the memory holds a channel. An empty one shows only its number and "Empty"; of its
  // fields it keeps nothing but its satellite.
  bool filled = false;
  int frequency = 0;  // MHz. A filled memory may hold 0 (a file can say so); it is then not in use
  std::string name;   // as typed or read: at most 10 characters, blanks kept
  bool lnb18V = false;
  bool toneOn = false;
  int serviceId = 0;
  int satellite = 0;  // 0..9, the index of its satellite's name

  // In use: the memory goes into a file and to the instrument, and a sort puts it first.
  bool InUse() const { return filled && frequency != 0; }

  bool operator==(const ChannelMemory& other) const {
    return filled == other.filled && frequency == other.frequency && name == other.name &&
           lnb18V == other.lnb18V && toneOn == other.toneOn && serviceId == other.serviceId &&
           satellite == other.satellite;
  }
  bool operator!=(const ChannelMemory& other) const { return !(*this == other); }
};

// The channel list: the instrument's 100 channel memories and its 10 satellite names. It is the
// editor's only store of them; the grid, the dialogs, the file, the instrument transfers and the
// undo history all go through it.
class ChannelList {
 public:
  static constexpr int kMemoryCount = instrument::kMemoryCount;
  static constexpr int kNameCount = instrument::kNameCount;
  static constexpr int kNameLength = instrument::kNameLength;

  // 100 empty memories with satellite 0, and the names "Sat 0" to "Sat 9".
  ChannelList();

  static bool IsMemory(int memory) { return memory >= 0 && memory < kMemoryCount; }
  static bool IsSatellite(int index) { return index >= 0 && index < kNameCount; }
  // The start-up name of satellite i: "Sat %d" with i.
  static std::string DefaultName(int i);

  // Memory n, 0..99 (an empty memory for any other number).
  const ChannelMemory& Memory(int memory) const;
  // Memory numbers outside 0..99 are ignored. The memory is kept as a memory can be: a name up
  // to its first zero byte and at most 10 characters, a satellite outside 0..9 as 0, and an
  // empty memory with nothing but its satellite.
  void SetMemory(int memory, ChannelMemory value);

  // The name of satellite i (empty for an index outside 0..9).
  const std::string& Name(int i) const;
  // Keeps the name up to its first zero byte, at most 10 characters. Indexes outside 0..9 are
  // ignored.
  void SetName(int i, std::string_view name);

  SatelliteNames Names() const { return names_; }

  bool operator==(const ChannelList& other) const {
    return memories_ == other.memories_ && names_ == other.names_;
  }
  bool operator!=(const ChannelList& other) const { return !(*this == other); }

 private:
  std::array<ChannelMemory, kMemoryCount> memories_;
  SatelliteNames names_;
};

// A memory without a channel that keeps `satellite`.
ChannelMemory EmptyMemory(int satellite = 0);

}  // namespace editor
