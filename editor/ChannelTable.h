#pragma once

#include <string>

namespace editor {

class MemorySatelliteIndex;
class SatelliteNameTable;

// The channel table as the editor keeps it: 7 columns of text cells and 101 rows, row 0 the
// headers, rows 1 to 100 the channel memories 0 to 99. The cell texts are the memories; there
// is no other copy of them. The main window's grid is one implementation, MemoryChannelTable
// another.
class ChannelTable {
 public:
  static constexpr int kColCount = 7;
  static constexpr int kRowCount = 101;
  enum Column {
    kColMemory = 0,  // display only, never read back
    kColFreq,
    kColName,
    kColLnb,   // "18V" or "13V"
    kColTone,  // "On" or "Off"
    kColServiceId,
    kColSatellite,  // a display copy of the satellite's name
  };

  virtual ~ChannelTable() = default;
  virtual std::string Cells(int col, int row) const = 0;
  virtual void SetCells(int col, int row, const std::string& text) = 0;
};

// The header texts of row 0, columns 0 to 6.
extern const char* const kChannelTableHeaders[ChannelTable::kColCount];

// "Memory" cell texts of memory n: "%3d" for a memory in use, "%3d  Empty" for an empty one.
std::string MemoryText(int memory);
std::string EmptyMemoryText(int memory);

void WriteHeaders(ChannelTable& table);
// Empties memory n: its "Memory" cell shows the number and Empty, the six others are empty.
// Its satellite index is not touched.
void ClearMemoryRow(ChannelTable& table, int memory);
// Empties all 100 memories and sets every satellite index to 0; the header row stays.
void ClearChannelTable(ChannelTable& table, MemorySatelliteIndex& index);

// A memory is in use when its Freq cell reads as a number other than 0.
bool MemoryInUse(const ChannelTable& table, int memory);

// Gives the Satellite cell of every memory in use the current name of its satellite; the cells
// of empty memories are left as they are.
void RefreshSatelliteColumn(ChannelTable& table, const SatelliteNameTable& names,
                            const MemorySatelliteIndex& index);

}  // namespace editor
