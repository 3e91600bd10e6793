#pragma once

#include <array>
#include <string>

#include "editor/MemoryRow.h"
#include "editor/MemorySatelliteIndex.h"
#include "editor/SatelliteNameTable.h"

namespace editor {

struct ChannelDocument;

// A copy of everything a channel document holds except the header row: the 100 memory rows
// with their satellite indexes, and the 10 satellite names. Two snapshots are equal when the
// document did not change between them.
class TableSnapshot {
 public:
  static TableSnapshot Of(const ChannelDocument& doc);

  const MemoryRow& Row(int memory) const { return rows_[static_cast<size_t>(memory)]; }
  const std::string& Name(int i) const { return names_[static_cast<size_t>(i)]; }

  bool operator==(const TableSnapshot& other) const {
    return rows_ == other.rows_ && names_ == other.names_;
  }
  bool operator!=(const TableSnapshot& other) const { return !(*this == other); }

 private:
  std::array<MemoryRow, MemorySatelliteIndex::kCount> rows_;
  std::array<std::string, SatelliteNameTable::kCount> names_;
};

}  // namespace editor
