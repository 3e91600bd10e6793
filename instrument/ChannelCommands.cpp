/*
 * Builds the command strings for channel memories and names, and takes replies apart. A reply goes
 * through ReplyData first; the two scanning functions expect only the data it returns.
 */
#include "instrument/ChannelCommands.h"

#include <cstdio>

#include "instrument/ChannelRecord.h"
#include "instrument/Protocol.h"
#include "platform/TextScanner.h"

namespace instrument {
namespace {
// A command word followed by a memory or name number in two digits, as the formats give it.
std::string WithNumber(const char* format, int number) {
  char text[32];
  // The format must take exactly one int; with %02d, memory 7 becomes "07".
  std::snprintf(text, sizeof text, format, number);
  return text;
}
}  // namespace

std::string GetChannelCommand(int memory) {
  return WithNumber(kGetChannelFormat, memory);
}

std::string WriteNameCommand(int index, std::string_view name) {
  return WithNumber(kWriteNameFormat, index) + NameField(name) + '\r';
}

std::string WriteChannelCommand(const ChannelRecord& record) {
  return FormatChannelRecord(kWriteChannelFormat, record);
}

std::string DeleteChannelCommand(int memory) {
  return WithNumber(kDeleteChannelFormat, memory);
}

std::string_view ReplyData(std::string_view reply) {
  const size_t skip = kReplySkip;
  // The view points into the reply's own bytes, so these must outlive it.
  return reply.size() > skip ? reply.substr(skip) : std::string_view();
}

int ScanNameReply(std::string_view data, NameFields& names) {
  platform::TextScanner in(data);
  int read = 0;
  std::string name;
  // Each name is read into a temporary first, so an incomplete one changes nothing: 34 characters
  // fill names 0 to 2 and return 3.
  while (read < kNameCount && in.Chars(kNameLength, name))
    names[static_cast<size_t>(read++)] = name;
  return read;
}

bool ScanChannelReply(std::string_view data, ChannelRecord& record) {
  platform::TextScanner in(data);
  return ScanChannelRecord(in, record);
}

}  // namespace instrument
