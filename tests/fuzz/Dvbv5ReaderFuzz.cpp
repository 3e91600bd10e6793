// A text of any bytes read as a DVBv5 file through libdvbv5 (ReadDvbv5), and as File > Import
// reads any file (ReadImportFile: its format told apart by its text, then read as such; the
// bytes go into a file in memory for it). Besides the sanitizers' checks:
// - a text libdvbv5 cannot read gives why and nothing else;
// - each entry is a satellite entry the meter can take: a frequency, a service ID of 16 bits that
//   is not 0 where it has one, a name only with a service ID, in Latin-1 without a control
//   character and of at most 255 bytes; the entries and the problems that know their sections'
//   lines come in the file's order; each problem says why;
// - each entry becomes a memory the list can hold, and placing the entries into an empty list
//   fills as many memories as fit with those the meter can tune, and leaves the rest out with why;
// - File > Import reads a DVBv5 text to the same entries and problems, and hands back the file's
//   bytes.

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/formats/Dvbv5Reader.h"
#include "editor/formats/ImportFile.h"
#include "editor/model/ChannelList.h"
#include "editor/model/FieldText.h"
#include "editor/model/Placement.h"
#include "editor/model/TunableBands.h"
#include "support/FuzzCheck.h"
#include "support/MemoryFile.h"

namespace {

using editor::ImportEntry;
using editor::ReadProblem;
using editor::ReadResult;

bool SameEntry(const ImportEntry& a, const ImportEntry& b) {
  return a.frequencyMHz == b.frequencyMHz && a.polarisation == b.polarisation &&
         a.symbolRate == b.symbolRate && a.name == b.name && a.hasServiceId == b.hasServiceId &&
         a.serviceId == b.serviceId && a.line == b.line;
}

bool SameProblem(const ReadProblem& a, const ReadProblem& b) {
  return a.line == b.line && a.what == b.what && a.reason == b.reason;
}

void CheckEntries(const ReadResult<ImportEntry>& read) {
  int previousLine = 0;
  for (const ImportEntry& entry : read.entries) {
    FUZZ_CHECK(entry.frequencyMHz >= 0);
    FUZZ_CHECK(entry.symbolRate >= 0);
    FUZZ_CHECK(entry.serviceId >= 0 && entry.serviceId <= 65535);
    FUZZ_CHECK(entry.hasServiceId == (entry.serviceId != 0));
    FUZZ_CHECK(entry.hasServiceId || entry.name.empty());
    FUZZ_CHECK(entry.name.size() <= 255);
    FUZZ_CHECK(editor::ControlCharacterWording(entry.name).empty());
    FUZZ_CHECK(entry.line >= 0);
    if (entry.line > 0) {
      FUZZ_CHECK(entry.line > previousLine);
      previousLine = entry.line;
    }
  }
  previousLine = 0;
  for (const ReadProblem& problem : read.problems) {
    FUZZ_CHECK(!problem.reason.empty());
    FUZZ_CHECK(!problem.Where().empty());
    FUZZ_CHECK(problem.line >= 0);
    if (problem.line > 0) {
      FUZZ_CHECK(problem.line > previousLine);
      previousLine = problem.line;
    }
  }

  const editor::ImportPlan plan;
  for (const ImportEntry& entry : read.entries) {
    const editor::ChannelMemory memory = editor::MemoryFromEntry(entry, plan);
    FUZZ_CHECK(memory.filled && memory.frequency == entry.frequencyMHz);
    FUZZ_CHECK(memory.name.size() <= static_cast<size_t>(editor::ChannelList::kNameLength));
    FUZZ_CHECK(editor::ControlCharacterWording(memory.name).empty());
  }
  editor::ChannelList list;
  const editor::ImportOutcome outcome = editor::PlaceEntries(list, read.entries, plan);
  FUZZ_CHECK(outcome.placed.size() == read.entries.size());
  FUZZ_CHECK(outcome.reasons.size() == read.entries.size());
  const int placed = static_cast<int>(read.entries.size()) - outcome.LeftOut();
  const int tunable = static_cast<int>(
      std::count_if(read.entries.begin(), read.entries.end(),
                    [](const ImportEntry& e) { return editor::InstrumentTunes(e.frequencyMHz); }));
  FUZZ_CHECK(placed == std::min<int>(tunable, editor::ChannelList::kMemoryCount));
  for (size_t i = 0; i < outcome.placed.size(); ++i) {
    FUZZ_CHECK(outcome.reasons[i].empty() == (outcome.placed[i] >= 0));
    if (outcome.placed[i] >= 0) {
      FUZZ_CHECK(editor::InstrumentTunes(list.Memory(outcome.placed[i]).frequency));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const ReadResult<ImportEntry> read = editor::ReadDvbv5(text);
  if (read.failure.empty()) {
    CheckEntries(read);
  } else {
    FUZZ_CHECK(read.entries.empty() && read.problems.empty());
  }

  static fuzzsupport::MemoryFile input("dvbv5-reader-fuzz");
  input.Write(data, size);
  editor::ImportSource imported;
  std::string bytes, error;
  const bool importRead = editor::ReadImportFile(input.Path(), imported, bytes, error);
  FUZZ_CHECK(importRead == error.empty());
  if (importRead) {
    FUZZ_CHECK(bytes == text);
    FUZZ_CHECK(imported.format == editor::DetectFormat(text));
  }
  if (editor::DetectFormat(text) == editor::ImportFormat::kDvbv5) {
    FUZZ_CHECK(importRead == read.failure.empty());
    if (importRead) {
      FUZZ_CHECK(imported.entries.size() == read.entries.size());
      for (size_t i = 0; i < imported.entries.size() && i < read.entries.size(); ++i)
        FUZZ_CHECK(SameEntry(imported.entries[i], read.entries[i]));
      FUZZ_CHECK(imported.problems.size() == read.problems.size());
      for (size_t i = 0; i < imported.problems.size() && i < read.problems.size(); ++i)
        FUZZ_CHECK(SameProblem(imported.problems[i], read.problems[i]));
    }
  }
  return 0;
}
