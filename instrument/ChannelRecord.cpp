#include "instrument/ChannelRecord.h"

#include <cstdio>
#include <vector>

#include "instrument/Protocol.h"
#include "platform/TextScanner.h"

namespace instrument {

std::string UpToZero(std::string_view text) {
  return std::string(text.substr(0, text.find('\0')));
}

std::string NameField(std::string_view text) {
  std::string field = UpToZero(text);
  field.resize(kNameLength, ' ');
  return field;
}

bool ScanChannelRecord(platform::TextScanner& in, ChannelRecord& record) {
  return in.Int(record.memory) && in.Literal(',') && in.Int(record.frequency) && in.Literal(',') &&
         in.Chars(kNameLength, record.name) && in.Literal(',') && in.Int(record.lnb18V) &&
         in.Literal(',') && in.Int(record.tone22k) && in.Literal(',') && in.Int(record.serviceId) &&
         in.Literal(',') && in.Int(record.satellite);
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

}  // namespace instrument
