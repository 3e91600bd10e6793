#include "editor/ChannelCommands.h"

#include <cstdio>

#include "editor/ChannelList.h"
#include "editor/ChannelRecord.h"
#include "editor/TextScanner.h"
#include "instrument/Protocol.h"

namespace editor {
namespace {
// A command word followed by a memory or name number in two digits, as the formats give it.
std::string WithNumber(const char* format, int number) {
  char text[32];
  std::snprintf(text, sizeof text, format, number);
  return text;
}
}  // namespace

std::string GetChannelCommand(int memory) {
  return WithNumber(instrument::kGetChannelFormat, memory);
}

std::string WriteNameCommand(int index, std::string_view name) {
  return WithNumber(instrument::kWriteNameFormat, index) + NameField(name) + '\r';
}

std::string WriteChannelCommand(const ChannelRecord& record) {
  return FormatChannelRecord(instrument::kWriteChannelFormat, record);
}

std::string DeleteChannelCommand(int memory) {
  return WithNumber(instrument::kDeleteChannelFormat, memory);
}

std::string_view ReplyData(std::string_view reply) {
  const size_t skip = instrument::kReplySkip;
  return reply.size() > skip ? reply.substr(skip) : std::string_view();
}

int ScanNameReply(std::string_view data, ChannelList& list) {
  TextScanner in(data);
  int read = 0;
  std::string name;
  while (read < ChannelList::kNameCount && in.Chars(instrument::kNameLength, name))
    list.SetName(read++, name);
  return read;
}

bool ScanChannelReply(std::string_view data, ChannelRecord& record) {
  TextScanner in(data);
  return ScanChannelRecord(in, record);
}

}  // namespace editor
