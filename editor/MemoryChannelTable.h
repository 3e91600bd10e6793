#pragma once

#include <array>
#include <string>

#include "editor/ChannelTable.h"

namespace editor {

// A channel table held in plain strings, for work without a window. Cells outside the table
// read as empty and ignore writes, as the grid's do.
class MemoryChannelTable : public ChannelTable {
 public:
  std::string Cells(int col, int row) const override;
  void SetCells(int col, int row, const std::string& text) override;

 private:
  std::array<std::array<std::string, kRowCount>, kColCount> cells_;
};

}  // namespace editor
