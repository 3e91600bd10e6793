#include "editor/MemoryRow.h"

#include "editor/ChannelDocument.h"
#include "editor/MemorySatelliteIndex.h"

namespace editor {

MemoryRow TakeMemoryRow(const ChannelDocument& doc, int memory) {
  MemoryRow row;
  for (int col = 0; col < ChannelTable::kColCount; ++col)
    row.cells[static_cast<size_t>(col)] = doc.table.Cells(col, memory + 1);
  row.satellite = doc.index.Get(memory);
  return row;
}

void PutMemoryRow(const ChannelDocument& doc, int memory, const MemoryRow& row) {
  if (memory < 0 || memory >= MemorySatelliteIndex::kCount) return;
  for (int col = 0; col < ChannelTable::kColCount; ++col)
    doc.table.SetCells(col, memory + 1, row.cells[static_cast<size_t>(col)]);
  doc.index.Set(memory, row.satellite);
}

MemoryRow RenumberedRow(MemoryRow row, int from, int to) {
  std::string& number = row.cells[ChannelTable::kColMemory];
  const std::string old = MemoryText(from);
  if (number.compare(0, old.size(), old) == 0) number = MemoryText(to) + number.substr(old.size());
  return row;
}

}  // namespace editor
