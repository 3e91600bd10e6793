#pragma once

// The texts that the editor's grid shows for the channel list. They are derived from the list
// each time they are shown; nothing is ever read back from them.

#include <string>

namespace editor {

class ChannelList;

enum ChannelColumn {
  kColMemory = 0,  // the fixed column
  kColFreq,
  kColName,
  kColLnb,   // "18V" or "13V"
  kColTone,  // "On" or "Off"
  kColServiceId,
  kColSatellite,  // the name of the memory's satellite
  kColumnCount,
};

// The header texts, columns 0 to 6.
extern const char* const kColumnHeaders[kColumnCount];

// "Memory" texts of memory n: "%3d" for a filled memory, "%3d  Empty" for an empty one.
std::string MemoryText(int memory);
std::string EmptyMemoryText(int memory);

// What memory n shows in `column`. A filled memory: its number ("%3d"), its frequency and service
// ID in plain decimal, its name, "18V"/"13V", "On"/"Off" and its satellite's current name. An
// empty memory: "%3d  Empty" and six empty texts.
std::string CellText(const ChannelList& list, int memory, int column);

}  // namespace editor
