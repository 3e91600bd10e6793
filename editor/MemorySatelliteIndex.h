#pragma once

#include <array>
#include <cstdint>

#include "instrument/Protocol.h"

namespace editor {

// For each of the 100 channel memories, the index (0..9) of its satellite in the
// SatelliteNameTable, one signed byte each. All 0 at start.
class MemorySatelliteIndex {
 public:
  static constexpr int kCount = instrument::kMemoryCount;

  // The entry of memory n; 0 for a memory number outside 0..99.
  int Get(int memory) const {
    return memory >= 0 && memory < kCount ? entries_[static_cast<size_t>(memory)] : 0;
  }
  // Memory numbers outside 0..99 are ignored.
  void Set(int memory, int satellite) {
    if (memory >= 0 && memory < kCount)
      entries_[static_cast<size_t>(memory)] = static_cast<int8_t>(satellite);
  }
  void Clear() { entries_.fill(0); }

 private:
  std::array<int8_t, kCount> entries_{};
};

}  // namespace editor
