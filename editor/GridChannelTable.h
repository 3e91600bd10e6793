#pragma once

#include "editor/ChannelTable.h"
#include "platform/StringGrid.h"

namespace editor {

// The main window's grid seen as the channel table: its cells are the memories.
class GridChannelTable : public ChannelTable {
 public:
  explicit GridChannelTable(platform::StringGrid& grid) : grid_(grid) {}

  std::string Cells(int col, int row) const override { return grid_.Cells(col, row); }
  void SetCells(int col, int row, const std::string& text) override {
    grid_.SetCells(col, row, text);
  }

 private:
  platform::StringGrid& grid_;
};

}  // namespace editor
