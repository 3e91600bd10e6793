#pragma once

// The instrument's channel-memory commands as the editor sends them, and the data of its
// replies. Every reply starts with kReplySkip bytes that carry nothing; the data follows them,
// and the prompt ends the reply.

#include <array>
#include <string>
#include <string_view>

#include "instrument/Protocol.h"

namespace instrument {

struct ChannelRecord;

// The ten satellite names as a reply gives them, 0 to 9.
using NameFields = std::array<std::string, kNameCount>;

// "GC%02d\r": asks for memory n.
std::string GetChannelCommand(int memory);
// "WS%02d", the name as a field of exactly 10 characters (blank-filled or cut), "\r": 15 bytes.
std::string WriteNameCommand(int index, std::string_view name);
// "WC%02d,%04d,%s,%d,%d,%05d,%d\r" with the record's fields, the name as its 10-character field.
std::string WriteChannelCommand(const ChannelRecord& record);
// "WD%02d\r": empties memory n.
std::string DeleteChannelCommand(int memory);

// The data of a reply: its bytes from the fifth on (empty when there are no more than four).
std::string_view ReplyData(std::string_view reply);

// Reads the reply data of "GS" as ten names of 10 characters, names 0 to 9 in order, each taken
// as it stands (trailing blanks stay). Reading stops where the data runs out: the names it could
// not read in full keep what they were. Returns the number of names read.
int ScanNameReply(std::string_view data, NameFields& names);

// Reads the reply data of "GC" with "%d,%d,%10c,%d,%d,%d,%d". False as soon as a field does not
// convert; `record` then holds what was converted before.
bool ScanChannelReply(std::string_view data, ChannelRecord& record);

}  // namespace instrument
