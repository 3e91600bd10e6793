#pragma once

#include <string>
#include <string_view>

namespace platform {
class TextScanner;
}

namespace instrument {

// One channel memory as its seven fields travel between the programs and the instrument (and in
// the editor's channel list file): "%02d,%04d,%s,%d,%d,%05d,%d" out, "%d,%d,%10c,%d,%d,%d,%d" in.
struct ChannelRecord {
  int memory = 0;
  int frequency = 0;  // MHz; 0 is an empty memory
  std::string name;   // 10 characters
  int lnb18V = 0;     // not 0: 18 V
  int tone22k = 0;    // not 0: tone on
  int serviceId = 0;
  int satellite = 0;  // index into the satellite names
};

// A name as a field of 10 characters: the text up to a zero byte, if any, filled with blanks
// to 10 characters or cut after 10.
std::string NameField(std::string_view text);

// The text up to its first zero byte, as the C string it stands for.
std::string UpToZero(std::string_view text);

// Reads the seven fields with "%d,%d,%10c,%d,%d,%d,%d". False as soon as one does not convert;
// `record` then holds whatever was converted before.
bool ScanChannelRecord(platform::TextScanner& in, ChannelRecord& record);

// The record's seven fields through a printf format that takes them in order (memory, frequency,
// name, 18V, 22kHz, service ID, satellite), the name as its 10-character field.
std::string FormatChannelRecord(const char* format, const ChannelRecord& record);

}  // namespace instrument
