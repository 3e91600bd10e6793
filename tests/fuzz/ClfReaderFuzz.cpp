// A channel list file of any bytes, read as "File > Load" reads it: the text-mode reader, then the
// list reader. Besides the sanitizers' checks: a reading that stops names a line of the text and
// a reason; the list holds what a loaded list can hold (frequencies above 0, service IDs of 16
// bits), the grid's texts of it are what the file said, and saving it and loading that again
// reads whole and changes nothing more.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/TextFile.h"

#include "editor/model/ChannelTexts.h"
#include "support/ChannelListTables.h"
#include "support/FuzzCheck.h"

using editor::ChannelList;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::ChannelListTables file;
  const std::string raw(reinterpret_cast<const char*>(data), size);
  const editor::ClfRead read = file.Load(raw);
  const ChannelList& list = file.list;
  if (!read.whole) {
    const std::string text = platform::FromTextMode(raw);
    FUZZ_CHECK(read.line >= 1 &&
               read.line <= 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')));
    FUZZ_CHECK(!read.reason.empty());
  } else {
    FUZZ_CHECK(read.line == 0 && read.reason.empty());
  }

  for (int i = 0; i < ChannelList::kNameCount; ++i)
    FUZZ_CHECK(list.Name(i).size() <= static_cast<size_t>(ChannelList::kNameLength));
  for (int m = 0; m < ChannelList::kMemoryCount; ++m) {
    const editor::ChannelMemory& memory = list.Memory(m);
    if (!memory.filled) {  // not in the file: an empty row on satellite 0
      FUZZ_CHECK(memory == editor::EmptyMemory(0));
      FUZZ_CHECK(editor::CellText(list, m, editor::kColMemory) == editor::EmptyMemoryText(m));
      for (int col = editor::kColFreq; col < editor::kColumnCount; ++col)
        FUZZ_CHECK(editor::CellText(list, m, col).empty());
      continue;
    }
    FUZZ_CHECK(editor::CellText(list, m, editor::kColMemory) == editor::MemoryText(m));
    FUZZ_CHECK(editor::CellText(list, m, editor::kColFreq) == std::to_string(memory.frequency));
    FUZZ_CHECK(memory.name.size() == static_cast<size_t>(ChannelList::kNameLength) ||
               memory.name.find('\0') == std::string::npos);
    FUZZ_CHECK(memory.name.size() <= static_cast<size_t>(ChannelList::kNameLength));
    FUZZ_CHECK(ChannelList::IsSatellite(memory.satellite));
    FUZZ_CHECK(memory.frequency > 0);
    FUZZ_CHECK(memory.serviceId >= 0 && memory.serviceId <= editor::kLargestServiceId);
    FUZZ_CHECK(editor::CellText(list, m, editor::kColSatellite) == list.Name(memory.satellite));
  }

  // The first save normalises (names filled to 10 characters, memories of frequency 0 left out);
  // loading that save gives it back byte for byte.
  const std::string saved = file.Save();
  fuzzsupport::ChannelListTables again;
  FUZZ_CHECK(again.Load(saved).whole);
  FUZZ_CHECK(again.Save() == saved);
  return 0;
}
