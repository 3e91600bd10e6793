#pragma once

#include <array>
#include <string>

#include "editor/ChannelTable.h"

namespace editor {

struct ChannelDocument;

// One channel memory as the editor keeps it: the seven cells of its row and its satellite
// index.
struct MemoryRow {
  std::array<std::string, ChannelTable::kColCount> cells;
  int satellite = 0;

  bool operator==(const MemoryRow& other) const {
    return cells == other.cells && satellite == other.satellite;
  }
  bool operator!=(const MemoryRow& other) const { return !(*this == other); }
};

// The row of memory n (grid row n + 1) and its satellite index.
MemoryRow TakeMemoryRow(const ChannelDocument& doc, int memory);
// Gives memory n these cells and this satellite index. Memory numbers outside 0..99 are ignored.
void PutMemoryRow(const ChannelDocument& doc, int memory, const MemoryRow& row);

// The row as memory `to` holds it when it moves there from memory `from`: the number at the
// start of its "Memory" cell becomes `to`'s ("%3d"), the rest of that cell (such as "  Empty")
// stays. A "Memory" cell that does not start with `from`'s number is left as it is.
MemoryRow RenumberedRow(MemoryRow row, int from, int to);

}  // namespace editor
