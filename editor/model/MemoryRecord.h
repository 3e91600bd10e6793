#pragma once

// A channel memory of the list as the record its seven fields travel in (to and from the
// instrument, and in the channel list file), and back.

#include "instrument/ChannelCommands.h"
#include "instrument/ChannelRecord.h"

namespace editor {

class ChannelList;

// The fields of memory n as they go into a file and to the instrument: the name as its
// 10-character field, the flags as 1 or 0. An empty memory has frequency 0.
instrument::ChannelRecord RecordOf(const ChannelList& list, int memory);

// Makes memory record.memory a filled memory with the record's fields: the name as it stands (up
// to a zero byte), 18 V and the tone for any flag other than 0, and the satellite index (0 when
// outside 0..9). A memory number outside 0..99 changes nothing and gives false.
bool ApplyRecord(const instrument::ChannelRecord& record, ChannelList& list);

// Gives satellites 0 to count - 1 the names a reply gave them (each up to a zero byte, at most 10
// characters); the others keep theirs.
void ApplyNames(const instrument::NameFields& names, int count, ChannelList& list);

}  // namespace editor
