// A reply of any bytes to "GS" and to "GC", read as Instrument Read reads them: the data from the
// fifth byte on, scanned as ten names or as the seven fields of a memory, and a memory applied to
// the channel list. Besides the sanitizers' checks: the names read are the data's 10-character
// pieces, a memory read is written to a file and read again as itself, and a memory in the list
// is sent back by Instrument Write as it was read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/formats/ClfFile.h"
#include "editor/model/ChannelList.h"
#include "editor/model/MemoryRecord.h"
#include "instrument/ChannelCommands.h"
#include "platform/TextScanner.h"
#include "support/FuzzCheck.h"

namespace {

using editor::ChannelList;
using instrument::ChannelRecord;

constexpr size_t kNameLength = ChannelList::kNameLength;

std::string UpToZero(std::string_view text) {
  return std::string(text.substr(0, text.find('\0')));
}

bool operator==(const ChannelRecord& a, const ChannelRecord& b) {
  return a.memory == b.memory && a.frequency == b.frequency && a.name == b.name &&
         a.lnb18V == b.lnb18V && a.tone22k == b.tone22k && a.serviceId == b.serviceId &&
         a.satellite == b.satellite;
}

void NameReply(std::string_view data) {
  ChannelList names;
  instrument::NameFields fields;
  const int read = instrument::ScanNameReply(data, fields);
  editor::ApplyNames(fields, read, names);
  FUZZ_CHECK(static_cast<size_t>(read) == std::min<size_t>(data.size() / kNameLength, 10));
  for (int i = 0; i < ChannelList::kNameCount; ++i)
    FUZZ_CHECK(names.Name(i) == (i < read ? UpToZero(data.substr(i * kNameLength, kNameLength))
                                          : ChannelList::DefaultName(i)));
}

void ChannelReply(std::string_view data) {
  ChannelRecord record;
  if (!instrument::ScanChannelReply(data, record)) return;
  FUZZ_CHECK(record.name.size() == kNameLength);

  // Formatted for the file and read again: the same fields, the name as the file holds it (up to
  // a zero byte, a blank for each CR, LF and Ctrl-Z).
  ChannelRecord expected = record;
  expected.name = editor::FileNameField(record.name);
  const std::string fields = editor::FormatChannelFields(record);
  platform::TextScanner in(fields);
  ChannelRecord again;
  FUZZ_CHECK(instrument::ScanChannelRecord(in, again) && in.AtEnd());
  FUZZ_CHECK(again == expected);

  // Into the list (Instrument Read) and out again (Instrument Write).
  ChannelList list;
  const bool applied = editor::ApplyRecord(record, list);
  FUZZ_CHECK(applied == ChannelList::IsMemory(record.memory));
  if (!applied) return;
  expected.name = instrument::NameField(record.name);
  expected.lnb18V = record.lnb18V != 0 ? 1 : 0;
  expected.tone22k = record.tone22k != 0 ? 1 : 0;
  expected.satellite = ChannelList::IsSatellite(record.satellite) ? record.satellite : 0;
  FUZZ_CHECK(editor::RecordOf(list, record.memory) == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view reply(reinterpret_cast<const char*>(data), size);
  const std::string_view replyData = instrument::ReplyData(reply);
  FUZZ_CHECK(replyData == (size > 4 ? reply.substr(4) : std::string_view()));
  NameReply(replyData);
  ChannelReply(replyData);
  return 0;
}
