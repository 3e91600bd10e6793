#include "editor/ChannelTable.h"

#include <cstdio>

#include "editor/LeadingNumber.h"
#include "editor/MemorySatelliteIndex.h"
#include "editor/SatelliteNameTable.h"

namespace editor {

const char* const kChannelTableHeaders[ChannelTable::kColCount] = {
    "Memory", "Freq", "Channel name", "13/18V", "22KHz", "Service ID", "Satellite"};

std::string MemoryText(int memory) {
  char text[24];
  std::snprintf(text, sizeof text, "%3d", memory);
  return text;
}

std::string EmptyMemoryText(int memory) {
  return MemoryText(memory) + "  Empty";
}

void WriteHeaders(ChannelTable& table) {
  for (int col = 0; col < ChannelTable::kColCount; ++col)
    table.SetCells(col, 0, kChannelTableHeaders[col]);
}

void ClearMemoryRow(ChannelTable& table, int memory) {
  const int row = memory + 1;
  table.SetCells(ChannelTable::kColMemory, row, EmptyMemoryText(memory));
  for (int col = ChannelTable::kColFreq; col < ChannelTable::kColCount; ++col)
    table.SetCells(col, row, std::string());
}

void ClearChannelTable(ChannelTable& table, MemorySatelliteIndex& index) {
  for (int memory = 0; memory < MemorySatelliteIndex::kCount; ++memory) {
    ClearMemoryRow(table, memory);
    index.Set(memory, 0);
  }
}

bool MemoryInUse(const ChannelTable& table, int memory) {
  return LeadingNumber(table.Cells(ChannelTable::kColFreq, memory + 1)) != 0;
}

void RefreshSatelliteColumn(ChannelTable& table, const SatelliteNameTable& names,
                            const MemorySatelliteIndex& index) {
  for (int memory = 0; memory < MemorySatelliteIndex::kCount; ++memory) {
    if (MemoryInUse(table, memory))
      table.SetCells(ChannelTable::kColSatellite, memory + 1, names.Name(index.Get(memory)));
  }
}

}  // namespace editor
