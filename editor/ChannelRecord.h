#pragma once

#include <string>
#include <string_view>

namespace editor {

class ChannelList;
class TextScanner;

// One channel memory as its seven fields travel in a channel list file and between the editor
// and the instrument: "%02d,%04d,%s,%d,%d,%05d,%d" out, "%d,%d,%10c,%d,%d,%d,%d" in.
struct ChannelRecord {
  int memory = 0;
  int frequency = 0;  // MHz; 0 is an empty memory
  std::string name;   // 10 characters
  int lnb18V = 0;     // not 0: 18 V
  int tone22k = 0;    // not 0: tone on
  int serviceId = 0;
  int satellite = 0;  // index into the SatelliteNameTable
};

// A name as a field of 10 characters: the text up to a zero byte, if any, filled with blanks
// to 10 characters or cut after 10.
std::string NameField(std::string_view text);

// A name's field as the channel list file holds it: NameField with each byte that a text file
// cannot carry as a blank. A CR is dropped and a Ctrl-Z ends the text when the file is read, and
// an LF would break the line; any one of them would cost the name and everything after it.
std::string FileNameField(std::string_view text);

// Reads the seven fields with "%d,%d,%10c,%d,%d,%d,%d". False as soon as one does not convert;
// `record` then holds whatever was converted before.
bool ScanChannelRecord(TextScanner& in, ChannelRecord& record);

// The record's seven fields through a printf format that takes them in order (memory, frequency,
// name, 18V, 22kHz, service ID, satellite), the name as its 10-character field.
std::string FormatChannelRecord(const char* format, const ChannelRecord& record);

// The fields as a channel list file line holds them: "%02d,%04d,%s,%d,%d,%05d,%d", the name as
// its FileNameField.
std::string FormatChannelFields(const ChannelRecord& record);

// The fields of memory n as they go into a file and to the instrument: the name as its
// 10-character field, the flags as 1 or 0. An empty memory has frequency 0.
ChannelRecord RecordOf(const ChannelList& list, int memory);

// Makes memory record.memory a filled memory with the record's fields: the name as it stands (up
// to a zero byte), 18 V and the tone for any flag other than 0, and the satellite index (0 when
// outside 0..9). A memory number outside 0..99 changes nothing and gives false.
bool ApplyRecord(const ChannelRecord& record, ChannelList& list);

}  // namespace editor
