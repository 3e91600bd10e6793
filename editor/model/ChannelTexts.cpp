#include "editor/model/ChannelTexts.h"

#include <cstdio>

#include "editor/model/ChannelList.h"
#include "platform/Translatable.h"

namespace editor {

// The grid's column headers: the memory number, the frequency in MHz, the channel name, the LNB
// supply voltage, the 22 kHz tone, the service ID and the satellite's name.
const char* const kColumnHeaders[kColumnCount] = {
    TARVISK_TRANSLATABLE("ChannelColumns", "Memory"),
    //: Column header: the memory's frequency in MHz.
    TARVISK_TRANSLATABLE("ChannelColumns", "Freq"),
    TARVISK_TRANSLATABLE("ChannelColumns", "Channel name"),
    //: Column header: the LNB supply voltage, 13 V (vertical) or 18 V (horizontal).
    TARVISK_TRANSLATABLE("ChannelColumns", "13/18V"),
    //: Column header: the 22 kHz tone to the LNB, on or off.
    TARVISK_TRANSLATABLE("ChannelColumns", "22KHz"),
    TARVISK_TRANSLATABLE("ChannelColumns", "Service ID"),
    //: Column header: the name of the memory's satellite.
    TARVISK_TRANSLATABLE("ChannelColumns", "Satellite")};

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
