#include "editor/ChannelListFile.h"

#include "editor/ChannelList.h"
#include "editor/ChannelRecord.h"
#include "editor/TextScanner.h"
#include "instrument/Protocol.h"

namespace editor {

std::string WriteChannelList(const ChannelList& list) {
  std::string text;
  for (int i = 0; i < ChannelList::kNameCount; ++i)
    text += FileNameField(list.Name(i));
  text += '\n';
  for (int memory = 0; memory < ChannelList::kMemoryCount; ++memory) {
    if (!list.Memory(memory).InUse()) continue;
    text += FormatChannelFields(RecordOf(list, memory));
    text += '\n';
  }
  return text;
}

// Reading is a scanf-style pass over the text, so its limits are those of the patterns:
// - The names are the first 100 characters, whatever they are; a short first line is not
//   noticed and shifts everything after it. When the text ends within those 100 characters,
//   each name whose 10 characters were all there is taken and every other name gets its
//   start-up name "Sat %d".
// - Memory lines are read until one does not give all seven fields (a letter where a number
//   belongs, a name cut short by the end of the text); the lines before it stay applied, the
//   rest of the text is ignored.
// - A line whose memory number lies outside 0..99 has no row: it is skipped, nothing changes,
//   and reading goes on with the next line.
// - A satellite index outside 0..9 is taken as 0. Frequencies of 0 are applied like any other.
void ReadChannelList(std::string_view text, ChannelList& list) {
  for (int memory = 0; memory < ChannelList::kMemoryCount; ++memory)
    list.SetMemory(memory, EmptyMemory());
  TextScanner in(text);
  for (int i = 0; i < ChannelList::kNameCount; ++i) {
    std::string name;
    list.SetName(i, in.Chars(instrument::kNameLength, name) ? name : ChannelList::DefaultName(i));
  }
  ChannelRecord record;
  while (ScanChannelRecord(in, record))
    ApplyRecord(record, list);
}

}  // namespace editor
