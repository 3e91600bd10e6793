#include "editor/MemoryChannelTable.h"

namespace editor {
namespace {
bool Inside(int col, int row) {
  return col >= 0 && col < ChannelTable::kColCount && row >= 0 && row < ChannelTable::kRowCount;
}
}  // namespace

std::string MemoryChannelTable::Cells(int col, int row) const {
  return Inside(col, row) ? cells_[static_cast<size_t>(col)][static_cast<size_t>(row)]
                          : std::string();
}

void MemoryChannelTable::SetCells(int col, int row, const std::string& text) {
  if (Inside(col, row)) cells_[static_cast<size_t>(col)][static_cast<size_t>(row)] = text;
}

}  // namespace editor
