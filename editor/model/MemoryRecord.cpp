/*
 * Converts between a channel memory and the record that carries its fields. RecordOf builds a
 * record from the list; ApplyRecord and ApplyNames store received values into it, checking the
 * indexes on the way.
 */
#include "editor/model/MemoryRecord.h"

#include "editor/model/ChannelList.h"

namespace editor {

instrument::ChannelRecord RecordOf(const ChannelList& list, int memory) {
  const ChannelMemory& m = list.Memory(memory);
  instrument::ChannelRecord record;
  record.memory = memory;
  record.frequency = m.filled ? m.frequency : 0;
  record.name = instrument::NameField(m.name);
  record.lnb18V = m.lnb18V ? 1 : 0;
  record.tone22k = m.toneOn ? 1 : 0;
  record.serviceId = m.serviceId;
  record.satellite = m.satellite;
  return record;
}

bool ApplyRecord(const instrument::ChannelRecord& record, ChannelList& list) {
  if (!ChannelList::IsMemory(record.memory)) return false;
  ChannelMemory m;
  // Filled whatever the frequency is: the record of an empty memory, applied again, gives a filled
  // memory with frequency 0.
  m.filled = true;
  m.frequency = record.frequency;
  m.name = instrument::UpToZero(record.name);
  m.lnb18V = record.lnb18V != 0;
  m.toneOn = record.tone22k != 0;
  m.serviceId = record.serviceId;
  m.satellite = ChannelList::IsSatellite(record.satellite) ? record.satellite : 0;
  list.SetMemory(record.memory, m);
  return true;
}

// A count above the number of satellites is cut off there.
void ApplyNames(const instrument::NameFields& names, int count, ChannelList& list) {
  for (int i = 0; i < count && i < ChannelList::kNameCount; ++i)
    list.SetName(i, names[static_cast<size_t>(i)]);
}

}  // namespace editor
