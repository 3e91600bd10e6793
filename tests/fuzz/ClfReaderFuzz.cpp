// A channel list file of any bytes, read as "File > Load" reads it: the text-mode reader, then the
// list reader into the table. Besides the sanitizers' checks: the table holds what a loaded list
// can hold, and saving it and loading that again changes nothing more.

#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/ChannelTable.h"
#include "editor/LeadingNumber.h"
#include "support/ChannelListTables.h"
#include "support/FuzzCheck.h"

using editor::ChannelTable;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::ChannelListTables list;
  list.Load(std::string(reinterpret_cast<const char*>(data), size));

  for (int col = 0; col < ChannelTable::kColCount; ++col)
    FUZZ_CHECK(list.table.Cells(col, 0) == editor::kChannelTableHeaders[col]);
  for (int i = 0; i < editor::SatelliteNameTable::kCount; ++i)
    FUZZ_CHECK(list.names.Name(i).size() <= editor::SatelliteNameTable::kMaxLength);
  for (int m = 0; m < editor::MemorySatelliteIndex::kCount; ++m) {
    const std::string freq = list.Cell(ChannelTable::kColFreq, m);
    const int satellite = list.index.Get(m);
    if (freq.empty()) {  // not in the file: an empty row
      FUZZ_CHECK(list.Cell(ChannelTable::kColMemory, m) == editor::EmptyMemoryText(m));
      for (int col = ChannelTable::kColFreq; col < ChannelTable::kColCount; ++col)
        FUZZ_CHECK(list.Cell(col, m).empty());
      FUZZ_CHECK(satellite == 0);
      continue;
    }
    FUZZ_CHECK(list.Cell(ChannelTable::kColMemory, m) == editor::MemoryText(m));
    FUZZ_CHECK(freq == std::to_string(editor::LeadingNumber(freq)));
    const std::string serviceId = list.Cell(ChannelTable::kColServiceId, m);
    FUZZ_CHECK(serviceId == std::to_string(editor::LeadingNumber(serviceId)));
    const std::string lnb = list.Cell(ChannelTable::kColLnb, m);
    FUZZ_CHECK(lnb == "18V" || lnb == "13V");
    const std::string tone = list.Cell(ChannelTable::kColTone, m);
    FUZZ_CHECK(tone == "On" || tone == "Off");
    FUZZ_CHECK(list.Cell(ChannelTable::kColName, m).size() <=
               editor::SatelliteNameTable::kMaxLength);
    FUZZ_CHECK(satellite >= 0 && satellite < editor::SatelliteNameTable::kCount);
    FUZZ_CHECK(list.Cell(ChannelTable::kColSatellite, m) == list.names.Name(satellite));
  }

  // The first save normalises (names filled to 10 characters, numbers in plain decimal, rows of
  // frequency 0 left out); loading that save gives it back byte for byte.
  const std::string saved = list.Save();
  fuzzsupport::ChannelListTables again;
  again.Load(saved);
  FUZZ_CHECK(again.Save() == saved);
  return 0;
}
