// A channel list built from the input (any names and memories the list can hold), written as CSV
// and read back: a list is written as a CSV the reader takes whole unless a memory in use holds
// what no CSV brings in (a frequency below 0, a service ID outside 0..65535, a control character
// in its name or its satellite's), and then the reader refuses it. The rows put back into the
// same list change nothing, so that the list saves as the same .clf file. Put into a fresh list,
// they give the memories in use and the names of their satellites.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/formats/ClfFile.h"
#include "editor/formats/CsvFile.h"
#include "editor/model/FieldText.h"
#include "support/FuzzCheck.h"
#include "support/FuzzedList.h"

using editor::ChannelList;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const ChannelList list = fuzzsupport::ConsumeChannelList(in);

  bool carried = true;
  for (int m = 0; m < ChannelList::kMemoryCount; ++m) {
    const editor::ChannelMemory& memory = list.Memory(m);
    if (memory.InUse() && (memory.frequency < 0 || memory.serviceId < 0 ||
                           memory.serviceId > editor::kLargestServiceId ||
                           !editor::ControlCharacterWording(memory.name).empty() ||
                           !editor::ControlCharacterWording(list.Name(memory.satellite)).empty()))
      carried = false;
  }

  const std::string csv = editor::WriteCsv(list);
  const editor::ReadResult<editor::CsvRow> read = editor::ReadCsv(csv);
  const std::vector<editor::CsvRow>& rows = read.entries;
  FUZZ_CHECK(read.problems.empty() == carried);
  if (!carried) return 0;

  // One row per memory in use, in memory order.
  size_t next = 0;
  for (int m = 0; m < ChannelList::kMemoryCount; ++m) {
    if (!list.Memory(m).InUse()) continue;
    FUZZ_CHECK(next < rows.size() && rows[next].memory == m);
    ++next;
  }
  FUZZ_CHECK(next == rows.size());

  ChannelList back = list;
  editor::ApplyCsv(back, rows);
  FUZZ_CHECK(back == list);
  FUZZ_CHECK(editor::WriteChannelList(back) == editor::WriteChannelList(list));

  ChannelList fresh;
  editor::ApplyCsv(fresh, rows);
  for (int m = 0; m < ChannelList::kMemoryCount; ++m) {
    if (!list.Memory(m).InUse()) continue;
    FUZZ_CHECK(fresh.Memory(m) == list.Memory(m));
    FUZZ_CHECK(fresh.Name(fresh.Memory(m).satellite) == list.Name(list.Memory(m).satellite));
  }
  FUZZ_CHECK(editor::WriteCsv(fresh) == csv);
  return 0;
}
