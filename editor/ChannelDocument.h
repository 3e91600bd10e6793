#pragma once

namespace editor {

class ChannelTable;
class MemorySatelliteIndex;
class SatelliteNameTable;

// What the editor edits as one whole: the cells of the channel table, the satellite names and
// each memory's satellite index. It refers to the three; it owns none of them.
struct ChannelDocument {
  ChannelTable& table;
  SatelliteNameTable& names;
  MemorySatelliteIndex& index;
};

}  // namespace editor
