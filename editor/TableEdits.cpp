#include "editor/TableEdits.h"

#include <algorithm>
#include <vector>

#include "editor/ChannelDocument.h"
#include "editor/ChannelTable.h"
#include "editor/LeadingNumber.h"
#include "editor/MemoryRow.h"
#include "editor/MemorySatelliteIndex.h"

namespace editor {
namespace {

bool IsMemory(int memory) {
  return memory >= 0 && memory < MemorySatelliteIndex::kCount;
}

// ASCII letters without case; every other byte (Latin-1 letters included) as it is.
unsigned char Folded(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

bool NameBefore(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Folded(x) < Folded(y); });
}

}  // namespace

void StoreMemoryFields(const ChannelDocument& doc, int memory, const MemoryFields& fields) {
  if (!IsMemory(memory)) return;
  ChannelTable& table = doc.table;
  const int row = memory + 1;
  const int frequency = LeadingNumber(fields.frequency);
  if (frequency < MemoryFields::kEmptyBelow) {
    ClearMemoryRow(table, memory);  // the satellite index stays as it was
    return;
  }
  table.SetCells(ChannelTable::kColMemory, row, MemoryText(memory));
  table.SetCells(ChannelTable::kColFreq, row, std::to_string(frequency));
  table.SetCells(ChannelTable::kColName, row, fields.name.substr(0, 10));
  int serviceId = LeadingNumber(fields.serviceId);
  if (serviceId > MemoryFields::kServiceIdCeiling) serviceId = 0;
  table.SetCells(ChannelTable::kColServiceId, row, std::to_string(serviceId));
  table.SetCells(ChannelTable::kColLnb, row, fields.lnb18V ? "18V" : "13V");
  table.SetCells(ChannelTable::kColTone, row, fields.toneOn ? "On" : "Off");
  doc.index.Set(memory, fields.satellite);
  table.SetCells(ChannelTable::kColSatellite, row, doc.names.Name(fields.satellite));
}

void StoreSatelliteNames(const ChannelDocument& doc,
                         const std::array<std::string, SatelliteNameTable::kCount>& names) {
  for (int i = 0; i < SatelliteNameTable::kCount; ++i)
    doc.names.SetName(i, names[static_cast<size_t>(i)]);
  RefreshSatelliteColumn(doc.table, doc.names, doc.index);
}

bool ExchangeMemories(const ChannelDocument& doc, int a, int b) {
  if (!IsMemory(a) || !IsMemory(b) || a == b) return false;
  const MemoryRow rowA = TakeMemoryRow(doc, a);
  const MemoryRow rowB = TakeMemoryRow(doc, b);
  PutMemoryRow(doc, a, RenumberedRow(rowB, b, a));
  PutMemoryRow(doc, b, RenumberedRow(rowA, a, b));
  return true;
}

void ClearMemory(const ChannelDocument& doc, int memory) {
  if (!IsMemory(memory)) return;
  ClearMemoryRow(doc.table, memory);
  doc.index.Set(memory, 0);
}

void SortMemories(const ChannelDocument& doc, SortOrder order) {
  std::vector<MemoryRow> rows;
  std::vector<int> inUse, empty;
  for (int memory = 0; memory < MemorySatelliteIndex::kCount; ++memory) {
    rows.push_back(TakeMemoryRow(doc, memory));
    (MemoryInUse(doc.table, memory) ? inUse : empty).push_back(memory);
  }
  auto before = [&](int a, int b) {
    const MemoryRow& x = rows[static_cast<size_t>(a)];
    const MemoryRow& y = rows[static_cast<size_t>(b)];
    if (order == SortOrder::kName)
      return NameBefore(x.cells[ChannelTable::kColName], y.cells[ChannelTable::kColName]);
    if (x.satellite != y.satellite) return x.satellite < y.satellite;
    return LeadingNumber(x.cells[ChannelTable::kColFreq]) <
           LeadingNumber(y.cells[ChannelTable::kColFreq]);
  };
  std::stable_sort(inUse.begin(), inUse.end(), before);
  inUse.insert(inUse.end(), empty.begin(), empty.end());
  for (int to = 0; to < MemorySatelliteIndex::kCount; ++to) {
    const int from = inUse[static_cast<size_t>(to)];
    PutMemoryRow(doc, to, RenumberedRow(rows[static_cast<size_t>(from)], from, to));
  }
}

}  // namespace editor
