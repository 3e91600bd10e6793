// A text of any bytes, told apart by its format and read as a ZAP channels.conf. Besides the
// sanitizers' checks:
// - every line that is neither blank nor a comment is either an entry or a skipped line, never
//   both and never left out, and the skipped lines say which line and why, in the text's order;
// - each entry has a frequency, a polarisation, a name in Latin-1 without a control character,
//   and a service ID of 16 bits;
// - each entry becomes a memory the list can hold, and placing the entries into an empty list
//   fills as many memories as fit with those the meter can tune, and leaves the rest out with
//   why.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/formats/ImportFile.h"
#include "editor/formats/ZapReader.h"
#include "editor/model/ChannelList.h"
#include "editor/model/FieldText.h"
#include "editor/model/Placement.h"
#include "editor/model/TunableBands.h"
#include "support/FuzzCheck.h"

namespace {

// The lines ZAP reads: those with something besides blanks (spaces and tabs; one CR before the
// LF ends the line), not starting with '#' after the blanks.
int SignificantLines(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int count = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // one CR, before the LF
    const size_t first = line.find_first_not_of(" \t");
    if (first != std::string_view::npos && line[first] != '#') ++count;
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)editor::DetectFormat(text);

  const editor::ReadResult<editor::ImportEntry> source = editor::ReadZap(text);
  FUZZ_CHECK(static_cast<int>(source.entries.size() + source.problems.size()) ==
             SignificantLines(text));
  int previous = 0;
  for (const editor::ReadProblem& skipped : source.problems) {
    FUZZ_CHECK(skipped.Where().rfind("line ", 0) == 0);
    const int line = skipped.line;
    FUZZ_CHECK(line > previous);
    FUZZ_CHECK(!skipped.reason.empty());
    previous = line;
  }

  const editor::ImportPlan plan;
  for (const editor::ImportEntry& entry : source.entries) {
    FUZZ_CHECK(entry.frequencyMHz > 0);
    FUZZ_CHECK(entry.polarisation != editor::Polarisation::kNone);
    FUZZ_CHECK(entry.hasServiceId && entry.serviceId >= 0 && entry.serviceId <= 65535);
    FUZZ_CHECK(entry.symbolRate >= 0);
    const editor::ChannelMemory memory = editor::MemoryFromEntry(entry, plan);
    FUZZ_CHECK(memory.filled && memory.frequency == entry.frequencyMHz);
    FUZZ_CHECK(memory.name.size() <= static_cast<size_t>(editor::ChannelList::kNameLength));
    FUZZ_CHECK(editor::ControlCharacterWording(memory.name).empty());
    FUZZ_CHECK(entry.line >= 1);
  }

  editor::ChannelList list;
  const editor::ImportOutcome outcome = editor::PlaceEntries(list, source.entries, plan);
  FUZZ_CHECK(outcome.placed.size() == source.entries.size());
  const int placed = static_cast<int>(source.entries.size()) - outcome.LeftOut();
  const int tunable = static_cast<int>(std::count_if(
      source.entries.begin(), source.entries.end(),
      [](const editor::ImportEntry& e) { return editor::InstrumentTunes(e.frequencyMHz); }));
  FUZZ_CHECK(placed == std::min<int>(tunable, editor::ChannelList::kMemoryCount));
  FUZZ_CHECK(outcome.reasons.size() == source.entries.size());
  for (size_t i = 0; i < outcome.placed.size(); ++i) {
    FUZZ_CHECK(outcome.reasons[i].empty() == (outcome.placed[i] >= 0));
    if (outcome.placed[i] >= 0) {
      FUZZ_CHECK(editor::InstrumentTunes(list.Memory(outcome.placed[i]).frequency));
    }
  }
  return 0;
}
