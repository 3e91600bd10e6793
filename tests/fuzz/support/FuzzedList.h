#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include "editor/model/ChannelList.h"

namespace fuzzsupport {

// A channel list of any names and memories the list can hold, taken from the input: some of the
// names, then memories until the input is used up (any frequency, name, flags, service ID, and a
// satellite index one or two outside 0..9 too).
inline editor::ChannelList ConsumeChannelList(FuzzedDataProvider& in) {
  using editor::ChannelList;
  ChannelList list;
  for (int i = 0; i < ChannelList::kNameCount && in.ConsumeBool(); ++i)
    list.SetName(i, in.ConsumeRandomLengthString(16));
  while (in.remaining_bytes() > 0) {
    const int memory = in.ConsumeIntegralInRange(0, ChannelList::kMemoryCount - 1);
    editor::ChannelMemory value;
    value.filled = in.ConsumeBool();
    value.frequency = in.ConsumeIntegral<int>();
    value.name = in.ConsumeRandomLengthString(16);
    value.lnb18V = in.ConsumeBool();
    value.toneOn = in.ConsumeBool();
    value.serviceId = in.ConsumeIntegral<int>();
    value.satellite = in.ConsumeIntegralInRange(-2, ChannelList::kNameCount + 1);
    list.SetMemory(memory, value);
  }
  return list;
}

}  // namespace fuzzsupport
