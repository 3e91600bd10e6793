// A text of any bytes pasted into the list, as Paste reads the clipboard: in the editor's own
// format (ReadMemoriesText), and as CSV the way a spreadsheet copies it (ReadMemoriesCsv: with or
// without the header line, its fields separated by commas, or by tabs when the first line holds
// one). Besides the sanitizers' checks:
// - a read succeeds exactly when it gives memories and says nothing, and a failed one gives none
//   and says why;
// - the memories read are what the list holds: names of at most 10 characters without a control
//   character, satellites 0..9; those read from CSV are in use, with a frequency above 0 and a
//   service ID of 16 bits;
// - the editor's own format reads back what it writes of the memories read;
// - CSV without its header reads as the same text with the header put before it (the header the
//   reader adds: with the text's own separator);
// - pasted at a memory, the memories fill those from there on as far as the list goes, in order,
//   and nothing else changes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/formats/CsvFile.h"
#include "editor/formats/MemoryClipboard.h"
#include "editor/model/ChannelList.h"
#include "editor/model/FieldText.h"
#include "support/FuzzCheck.h"

namespace {

using editor::ChannelList;
using editor::ChannelMemory;

void CheckMemories(const std::vector<ChannelMemory>& memories) {
  for (const ChannelMemory& memory : memories) {
    FUZZ_CHECK(memory.name.size() <= static_cast<size_t>(ChannelList::kNameLength));
    FUZZ_CHECK(editor::ControlCharacterWording(memory.name).empty());
    FUZZ_CHECK(ChannelList::IsSatellite(memory.satellite));
  }
}

// Pastes at `at` into a list of one filled memory in each place, and checks what changed.
void CheckPaste(const std::vector<ChannelMemory>& memories, int at) {
  ChannelList list;
  for (int m = 0; m < ChannelList::kMemoryCount; ++m) {
    ChannelMemory before = editor::EmptyMemory(0);
    before.filled = true;
    before.frequency = 10000 + m;
    list.SetMemory(m, before);
  }
  const ChannelList before = list;
  const int put = editor::PasteMemories(list, at, memories);
  FUZZ_CHECK(put ==
             std::min<int>(static_cast<int>(memories.size()), ChannelList::kMemoryCount - at));
  for (int m = 0; m < ChannelList::kMemoryCount; ++m) {
    if (m >= at && m < at + put) {
      FUZZ_CHECK(list.Memory(m) == memories[static_cast<size_t>(m - at)]);
    } else {
      FUZZ_CHECK(list.Memory(m) == before.Memory(m));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const int at = size > 0 ? data[0] % ChannelList::kMemoryCount : 0;

  // The editor's own format.
  std::vector<ChannelMemory> own;
  platform::Wording why;
  const bool ownRead = editor::ReadMemoriesText(text, own, why);
  FUZZ_CHECK(ownRead == why.empty());
  if (ownRead) {
    FUZZ_CHECK(own.size() <= static_cast<size_t>(ChannelList::kMemoryCount));
    CheckMemories(own);
    ChannelList list;
    std::vector<int> numbers;
    for (size_t i = 0; i < own.size(); ++i) {
      list.SetMemory(static_cast<int>(i), own[i]);
      numbers.push_back(static_cast<int>(i));
    }
    std::vector<ChannelMemory> back;
    FUZZ_CHECK(editor::ReadMemoriesText(editor::MemoriesText(list, numbers), back));
    FUZZ_CHECK(back == own);
    CheckPaste(own, at);
  } else {
    FUZZ_CHECK(own.empty());
  }

  // CSV, as a spreadsheet copies it.
  std::vector<ChannelMemory> rows;
  const bool csvRead = editor::ReadMemoriesCsv(text, rows, why);
  FUZZ_CHECK(csvRead == why.empty());
  FUZZ_CHECK(csvRead == !rows.empty());
  if (csvRead) {
    CheckMemories(rows);
    for (const ChannelMemory& memory : rows) {
      FUZZ_CHECK(memory.filled && memory.frequency > 0);
      FUZZ_CHECK(memory.serviceId >= 0 && memory.serviceId <= 65535);
    }
    CheckPaste(rows, at);
  }

  // The header, with the text's own separator, put before a text that has none reads the same.
  const std::string_view bom = "\xEF\xBB\xBF";
  const std::string_view firstLine = text.substr(0, text.find('\n'));
  if (text.substr(0, bom.size()) != bom) {
    const char separator = firstLine.find('\t') != std::string_view::npos ? '\t' : ',';
    std::string header = editor::kCsvHeader;
    for (char& c : header)
      if (c == ',') c = separator;
    if (firstLine.substr(0, header.size()) != header) {
      std::vector<ChannelMemory> withHeader;
      platform::Wording whyWithHeader;
      const bool read =
          editor::ReadMemoriesCsv(header + "\r\n" + std::string(text), withHeader, whyWithHeader);
      FUZZ_CHECK(read == csvRead);
      FUZZ_CHECK(withHeader == rows);
    }
  }
  return 0;
}
