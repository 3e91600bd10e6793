#pragma once

#include <array>
#include <string>

#include "editor/ChannelDocument.h"
#include "editor/ChannelTable.h"
#include "editor/MemoryChannelTable.h"
#include "editor/MemorySatelliteIndex.h"
#include "editor/SatelliteNameTable.h"

namespace editortest {

// The seven cells of a memory's row, "Memory" first.
using Cells = std::array<std::string, 7>;

// What the editor keeps of a channel list, without a window: the table (headers written, every
// memory empty), the satellite names, the satellite index, and the document the edits work on.
struct ChannelTables {
  editor::MemoryChannelTable table;
  editor::SatelliteNameTable names;
  editor::MemorySatelliteIndex index;
  editor::ChannelDocument doc{table, names, index};

  ChannelTables() {
    editor::WriteHeaders(table);
    editor::ClearChannelTable(table, index);
  }
  ChannelTables(const ChannelTables&) = delete;  // doc refers to this object's own tables
  ChannelTables& operator=(const ChannelTables&) = delete;
  // Sets the cells of a memory and its satellite index as the windows would.
  void Fill(int memory, const Cells& cells, int satellite) {
    for (int col = 0; col < 7; ++col)
      table.SetCells(col, memory + 1, cells[col]);
    index.Set(memory, satellite);
  }
  Cells Row(int memory) const {
    Cells cells;
    for (int col = 0; col < 7; ++col)
      cells[col] = table.Cells(col, memory + 1);
    return cells;
  }
};

}  // namespace editortest
