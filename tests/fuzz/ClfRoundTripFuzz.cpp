// A channel list built from the input (any names and memories the list can hold), saved as
// "File > Save" writes it and loaded back as "File > Load" reads it: the loaded list must be the
// saved one as far as the file format carries it.
//
// What the format carries of each part:
// - a satellite name: its characters filled with blanks to 10;
// - a memory: only when it is in use (filled, frequency not 0; else it comes back empty on
//   satellite 0); then all of it, its name like a satellite name.
//
// CR, LF and Ctrl-Z inside a name would break the file's lines (a text-mode read drops a CR and
// ends at a Ctrl-Z; a LF starts a new line), so the writer saves each of them as a blank: the
// loaded name shows a blank for each.
//
// A memory in use with a frequency below 0 or a service ID outside 0..65535 (which a list may
// hold: a service ID typed into the memory dialog) is written, but its line is refused on
// loading: the reading stops at the line of the first such memory, with the memories before it
// loaded.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/formats/ClfFile.h"
#include "editor/model/MemoryRecord.h"
#include "support/ChannelListTables.h"
#include "support/FuzzCheck.h"
#include "support/FuzzedList.h"

using editor::ChannelList;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  fuzzsupport::ChannelListTables saved;
  saved.list = fuzzsupport::ConsumeChannelList(in);

  const std::string file = saved.Save();
  fuzzsupport::ChannelListTables loaded;
  const editor::ClfRead read = loaded.Load(file);

  // The line of the first memory in use that a file cannot give back, and the last memory read.
  int line = 1, badLine = 0, lastRead = ChannelList::kMemoryCount - 1;
  for (int m = 0; m < ChannelList::kMemoryCount && badLine == 0; ++m) {
    const editor::ChannelMemory& memory = saved.list.Memory(m);
    if (!memory.InUse()) continue;
    ++line;
    if (memory.frequency < 0 || memory.serviceId < 0 ||
        memory.serviceId > editor::kLargestServiceId) {
      badLine = line;
      lastRead = m - 1;
    }
  }
  FUZZ_CHECK(read.whole == (badLine == 0));
  FUZZ_CHECK(read.line == badLine);

  for (int i = 0; i < ChannelList::kNameCount; ++i)
    FUZZ_CHECK(loaded.list.Name(i) == editor::FileNameField(saved.list.Name(i)));
  for (int m = 0; m < ChannelList::kMemoryCount; ++m) {
    const editor::ChannelMemory& before = saved.list.Memory(m);
    const editor::ChannelMemory& after = loaded.list.Memory(m);
    if (!before.InUse() || m > lastRead) {
      FUZZ_CHECK(after == editor::EmptyMemory(0));
      continue;
    }
    editor::ChannelMemory expected = before;
    expected.name = editor::FileNameField(before.name);
    FUZZ_CHECK(after == expected);
  }
  // What was loaded whole is saved as the same bytes.
  if (read.whole) FUZZ_CHECK(loaded.Save() == file);
  return 0;
}
