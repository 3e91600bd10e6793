#pragma once

#include <array>
#include <string>

#include "editor/model/ChannelList.h"
#include "editor/model/ChannelTexts.h"

namespace editortest {

// The seven texts the grid shows for a memory, "Memory" first.
using Cells = std::array<std::string, 7>;

inline Cells Row(const editor::ChannelList& list, int memory) {
  Cells cells;
  for (int col = 0; col < 7; ++col)
    cells[static_cast<size_t>(col)] = editor::CellText(list, memory, col);
  return cells;
}

inline Cells EmptyRow(int memory) {
  return {editor::EmptyMemoryText(memory), "", "", "", "", "", ""};
}

// A memory that holds a channel.
inline editor::ChannelMemory Filled(int frequency, const std::string& name, bool lnb18V,
                                    bool toneOn, int serviceId, int satellite) {
  editor::ChannelMemory memory;
  memory.filled = true;
  memory.frequency = frequency;
  memory.name = name;
  memory.lnb18V = lnb18V;
  memory.toneOn = toneOn;
  memory.serviceId = serviceId;
  memory.satellite = satellite;
  return memory;
}

}  // namespace editortest
