#pragma once

#include <string>
#include <string_view>

#include "editor/ChannelListFile.h"
#include "editor/ChannelTable.h"
#include "editor/MemoryChannelTable.h"
#include "editor/MemorySatelliteIndex.h"
#include "editor/SatelliteNameTable.h"
#include "platform/TextFile.h"

namespace fuzzsupport {

// What the editor keeps of a channel list, without a window: the table (headers written, every
// memory empty), the satellite names and the satellite index; saved and loaded through the
// text-mode file as the File menu does it.
struct ChannelListTables {
  editor::MemoryChannelTable table;
  editor::SatelliteNameTable names;
  editor::MemorySatelliteIndex index;

  ChannelListTables() {
    editor::WriteHeaders(table);
    editor::ClearChannelTable(table, index);
  }
  // The bytes "File > Save" writes.
  std::string Save() const {
    return platform::ToTextMode(editor::WriteChannelList(table, names, index));
  }
  // "File > Load" of a file holding `raw`.
  void Load(std::string_view raw) {
    editor::ReadChannelList(platform::FromTextMode(raw), table, names, index);
  }
  std::string Cell(int col, int memory) const { return table.Cells(col, memory + 1); }
};

}  // namespace fuzzsupport
