#include "editor/ChannelRecord.h"

#include <cstdio>
#include <vector>

#include "editor/ChannelList.h"
#include "editor/TextScanner.h"
#include "instrument/Protocol.h"
#include "platform/TextFile.h"

namespace editor {
namespace {
// A cell text as the C string it stands for: up to its first zero byte.
std::string UpToZero(std::string_view text) {
  return std::string(text.substr(0, text.find('\0')));
}
}  // namespace

std::string NameField(std::string_view text) {
  std::string field = UpToZero(text);
  field.resize(instrument::kNameLength, ' ');
  return field;
}

std::string FileNameField(std::string_view text) {
  std::string field = NameField(text);
  for (char& c : field)
    if (c == '\r' || c == '\n' || c == platform::kCtrlZ) c = ' ';
  return field;
}

bool ScanChannelRecord(TextScanner& in, ChannelRecord& record) {
  return in.Int(record.memory) && in.Literal(',') && in.Int(record.frequency) && in.Literal(',') &&
         in.Chars(instrument::kNameLength, record.name) && in.Literal(',') &&
         in.Int(record.lnb18V) && in.Literal(',') && in.Int(record.tone22k) && in.Literal(',') &&
         in.Int(record.serviceId) && in.Literal(',') && in.Int(record.satellite);
}

std::string FormatChannelFields(const ChannelRecord& record) {
  ChannelRecord inFile = record;
  inFile.name = FileNameField(record.name);
  return FormatChannelRecord("%02d,%04d,%s,%d,%d,%05d,%d", inFile);
}

std::string FormatChannelRecord(const char* format, const ChannelRecord& record) {
  const std::string name = NameField(record.name);
  const int size = std::snprintf(nullptr, 0, format, record.memory, record.frequency, name.c_str(),
                                 record.lnb18V, record.tone22k, record.serviceId, record.satellite);
  std::vector<char> text(static_cast<size_t>(size) + 1);
  std::snprintf(text.data(), text.size(), format, record.memory, record.frequency, name.c_str(),
                record.lnb18V, record.tone22k, record.serviceId, record.satellite);
  return std::string(text.data(), static_cast<size_t>(size));
}

ChannelRecord RecordOf(const ChannelList& list, int memory) {
  const ChannelMemory& m = list.Memory(memory);
  ChannelRecord record;
  record.memory = memory;
  record.frequency = m.filled ? m.frequency : 0;
  record.name = NameField(m.name);
  record.lnb18V = m.lnb18V ? 1 : 0;
  record.tone22k = m.toneOn ? 1 : 0;
  record.serviceId = m.serviceId;
  record.satellite = m.satellite;
  return record;
}

bool ApplyRecord(const ChannelRecord& record, ChannelList& list) {
  if (!ChannelList::IsMemory(record.memory)) return false;
  ChannelMemory m;
  m.filled = true;
  m.frequency = record.frequency;
  m.name = UpToZero(record.name);
  m.lnb18V = record.lnb18V != 0;
  m.toneOn = record.tone22k != 0;
  m.serviceId = record.serviceId;
  m.satellite = ChannelList::IsSatellite(record.satellite) ? record.satellite : 0;
  list.SetMemory(record.memory, m);
  return true;
}

}  // namespace editor
