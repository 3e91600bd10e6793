// A channel table built from the input (any cell texts, names and satellite indexes, as a person
// can type them), saved as "File > Save" writes it and loaded back as "File > Load" reads it: the
// loaded list must be the saved one as far as the file format carries it.
//
// What the format carries of each part:
// - a satellite name: its first 10 characters up to a zero byte, filled with blanks to 10;
// - a memory: only when its Freq cell reads as a number other than 0 (else the memory comes back
//   empty, satellite index 0); then Freq and Service ID as the numbers they start with, the
//   name like a satellite name, 18 V only for the exact text "18V", the tone only for "On", the
//   satellite index when it lies in 0..9 (else 0). The "Memory" and Satellite cells are not
//   saved: they come back as the memory number and the name of the satellite.
//
// CR, LF and Ctrl-Z inside a name would break the file's lines (a text-mode read drops a CR and
// ends at a Ctrl-Z; a LF starts a new line), so the writer saves each of them as a blank: the
// loaded name shows a blank for each.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/ChannelRecord.h"
#include "editor/ChannelTable.h"
#include "editor/LeadingNumber.h"
#include "support/ChannelListTables.h"
#include "support/FuzzCheck.h"

using editor::ChannelTable;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  fuzzsupport::ChannelListTables saved;
  for (int i = 0; i < editor::SatelliteNameTable::kCount && in.ConsumeBool(); ++i)
    saved.names.SetName(i, in.ConsumeRandomLengthString(16));
  while (in.remaining_bytes() > 0) {
    const int memory = in.ConsumeIntegralInRange(0, editor::MemorySatelliteIndex::kCount - 1);
    for (int col = ChannelTable::kColMemory; col < ChannelTable::kColCount; ++col)
      saved.table.SetCells(col, memory + 1, in.ConsumeRandomLengthString(16));
    saved.index.Set(memory, in.ConsumeIntegral<int8_t>());
  }

  const std::string file = saved.Save();
  fuzzsupport::ChannelListTables loaded;
  loaded.Load(file);

  for (int i = 0; i < editor::SatelliteNameTable::kCount; ++i)
    FUZZ_CHECK(loaded.names.Name(i) == editor::FileNameField(saved.names.Name(i)));
  bool indexesInRange = true;
  for (int m = 0; m < editor::MemorySatelliteIndex::kCount; ++m) {
    const int frequency = editor::LeadingNumber(saved.Cell(ChannelTable::kColFreq, m));
    if (frequency == 0) {
      FUZZ_CHECK(loaded.Cell(ChannelTable::kColMemory, m) == editor::EmptyMemoryText(m));
      for (int col = ChannelTable::kColFreq; col < ChannelTable::kColCount; ++col)
        FUZZ_CHECK(loaded.Cell(col, m).empty());
      FUZZ_CHECK(loaded.index.Get(m) == 0);
      continue;
    }
    const bool inRange =
        saved.index.Get(m) >= 0 && saved.index.Get(m) < editor::SatelliteNameTable::kCount;
    indexesInRange = indexesInRange && inRange;
    const int satellite = inRange ? saved.index.Get(m) : 0;
    FUZZ_CHECK(loaded.Cell(ChannelTable::kColMemory, m) == editor::MemoryText(m));
    FUZZ_CHECK(loaded.Cell(ChannelTable::kColFreq, m) == std::to_string(frequency));
    FUZZ_CHECK(loaded.Cell(ChannelTable::kColName, m) ==
               editor::FileNameField(saved.Cell(ChannelTable::kColName, m)));
    FUZZ_CHECK(loaded.Cell(ChannelTable::kColLnb, m) ==
               (saved.Cell(ChannelTable::kColLnb, m) == "18V" ? "18V" : "13V"));
    FUZZ_CHECK(loaded.Cell(ChannelTable::kColTone, m) ==
               (saved.Cell(ChannelTable::kColTone, m) == "On" ? "On" : "Off"));
    FUZZ_CHECK(loaded.Cell(ChannelTable::kColServiceId, m) ==
               std::to_string(editor::LeadingNumber(saved.Cell(ChannelTable::kColServiceId, m))));
    FUZZ_CHECK(loaded.index.Get(m) == satellite);
    FUZZ_CHECK(loaded.Cell(ChannelTable::kColSatellite, m) == loaded.names.Name(satellite));
  }
  // With every satellite index in 0..9 (the windows set no other), what was loaded is saved as
  // the same bytes; otherwise the index written differs.
  FUZZ_CHECK((loaded.Save() == file) == indexesInRange);
  return 0;
}
