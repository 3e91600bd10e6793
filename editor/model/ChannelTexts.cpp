#include "editor/model/ChannelTexts.h"

#include <cstdio>

#include "editor/model/ChannelList.h"

namespace editor {

const char* const kColumnHeaders[kColumnCount] = {"Memory", "Freq",       "Channel name", "13/18V",
                                                  "22KHz",  "Service ID", "Satellite"};

std::string MemoryText(int memory) {
  char text[24];
  std::snprintf(text, sizeof text, "%3d", memory);
  return text;
}

std::string EmptyMemoryText(int memory) {
  return MemoryText(memory) + "  Empty";
}

std::string CellText(const ChannelList& list, int memory, int column) {
  const ChannelMemory& m = list.Memory(memory);
  if (column == kColMemory) return m.filled ? MemoryText(memory) : EmptyMemoryText(memory);
  if (!m.filled) return std::string();
  switch (column) {
    case kColFreq:
      return std::to_string(m.frequency);
    case kColName:
      return m.name;
    case kColLnb:
      return m.lnb18V ? "18V" : "13V";
    case kColTone:
      return m.toneOn ? "On" : "Off";
    case kColServiceId:
      return std::to_string(m.serviceId);
    case kColSatellite:
      return list.Name(m.satellite);
    default:
      return std::string();
  }
}

}  // namespace editor
