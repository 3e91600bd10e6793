#include "editor/ChannelRecord.h"

#include <cstdio>
#include <vector>

#include "editor/ChannelTable.h"
#include "editor/LeadingNumber.h"
#include "editor/MemorySatelliteIndex.h"
#include "editor/SatelliteNameTable.h"
#include "editor/TextScanner.h"
#include "instrument/Protocol.h"
#include "platform/TextFile.h"

namespace editor {
namespace {
// A cell text as the C string it stands for: up to its first zero byte.
std::string UpToZero(std::string_view text) {
  return std::string(text.substr(0, text.find('\0')));
}
}  // namespace

std::string NameField(std::string_view text) {
  std::string field = UpToZero(text);
  field.resize(instrument::kNameLength, ' ');
  return field;
}

std::string FileNameField(std::string_view text) {
  std::string field = NameField(text);
  for (char& c : field)
    if (c == '\r' || c == '\n' || c == platform::kCtrlZ) c = ' ';
  return field;
}

bool ScanChannelRecord(TextScanner& in, ChannelRecord& record) {
  return in.Int(record.memory) && in.Literal(',') && in.Int(record.frequency) && in.Literal(',') &&
         in.Chars(instrument::kNameLength, record.name) && in.Literal(',') &&
         in.Int(record.lnb18V) && in.Literal(',') && in.Int(record.tone22k) && in.Literal(',') &&
         in.Int(record.serviceId) && in.Literal(',') && in.Int(record.satellite);
}

std::string FormatChannelFields(const ChannelRecord& record) {
  ChannelRecord inFile = record;
  inFile.name = FileNameField(record.name);
  return FormatChannelRecord("%02d,%04d,%s,%d,%d,%05d,%d", inFile);
}

std::string FormatChannelRecord(const char* format, const ChannelRecord& record) {
  const std::string name = NameField(record.name);
  const int size = std::snprintf(nullptr, 0, format, record.memory, record.frequency, name.c_str(),
                                 record.lnb18V, record.tone22k, record.serviceId, record.satellite);
  std::vector<char> text(static_cast<size_t>(size) + 1);
  std::snprintf(text.data(), text.size(), format, record.memory, record.frequency, name.c_str(),
                record.lnb18V, record.tone22k, record.serviceId, record.satellite);
  return std::string(text.data(), static_cast<size_t>(size));
}

ChannelRecord RecordFromTable(const ChannelTable& table, const MemorySatelliteIndex& index,
                              int memory) {
  const int row = memory + 1;
  ChannelRecord record;
  record.memory = memory;
  record.frequency = LeadingNumber(table.Cells(ChannelTable::kColFreq, row));
  record.name = NameField(table.Cells(ChannelTable::kColName, row));
  record.lnb18V = table.Cells(ChannelTable::kColLnb, row) == "18V" ? 1 : 0;
  record.tone22k = table.Cells(ChannelTable::kColTone, row) == "On" ? 1 : 0;
  record.serviceId = LeadingNumber(table.Cells(ChannelTable::kColServiceId, row));
  record.satellite = index.Get(memory);
  return record;
}

bool ApplyRecordToTable(const ChannelRecord& record, ChannelTable& table,
                        const SatelliteNameTable& names, MemorySatelliteIndex& index) {
  if (record.memory < 0 || record.memory >= MemorySatelliteIndex::kCount) return false;
  const int row = record.memory + 1;
  table.SetCells(ChannelTable::kColFreq, row, std::to_string(record.frequency));
  table.SetCells(ChannelTable::kColName, row, UpToZero(record.name));
  table.SetCells(ChannelTable::kColLnb, row, record.lnb18V != 0 ? "18V" : "13V");
  table.SetCells(ChannelTable::kColTone, row, record.tone22k != 0 ? "On" : "Off");
  table.SetCells(ChannelTable::kColServiceId, row, std::to_string(record.serviceId));
  const bool known = record.satellite >= 0 && record.satellite < SatelliteNameTable::kCount;
  const int satellite = known ? record.satellite : 0;
  index.Set(record.memory, satellite);
  table.SetCells(ChannelTable::kColSatellite, row, names.Name(satellite));
  table.SetCells(ChannelTable::kColMemory, row, MemoryText(record.memory));
  return true;
}

}  // namespace editor
