#include "editor/ChannelListFile.h"

#include "editor/ChannelRecord.h"
#include "editor/ChannelTable.h"
#include "editor/MemorySatelliteIndex.h"
#include "editor/SatelliteNameTable.h"
#include "editor/TextScanner.h"
#include "instrument/Protocol.h"

namespace editor {

std::string WriteChannelList(const ChannelTable& table, const SatelliteNameTable& names,
                             const MemorySatelliteIndex& index) {
  std::string text;
  for (int i = 0; i < SatelliteNameTable::kCount; ++i)
    text += FileNameField(names.Name(i));
  text += '\n';
  for (int memory = 0; memory < MemorySatelliteIndex::kCount; ++memory) {
    const ChannelRecord record = RecordFromTable(table, index, memory);
    if (record.frequency == 0) continue;
    text += FormatChannelFields(record);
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
void ReadChannelList(std::string_view text, ChannelTable& table, SatelliteNameTable& names,
                     MemorySatelliteIndex& index) {
  ClearChannelTable(table, index);
  TextScanner in(text);
  for (int i = 0; i < SatelliteNameTable::kCount; ++i) {
    std::string name;
    names.SetName(
        i, in.Chars(instrument::kNameLength, name) ? name : SatelliteNameTable::DefaultName(i));
  }
  ChannelRecord record;
  while (ScanChannelRecord(in, record))
    ApplyRecordToTable(record, table, names, index);
}

}  // namespace editor
