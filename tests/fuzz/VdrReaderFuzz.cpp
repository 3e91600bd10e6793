// A text of any bytes, told apart by its format and read as a VDR channels.conf. Besides the
// sanitizers' checks:
// - every line that is neither blank, a comment nor a group line is either an entry or a problem,
//   never both and never left out, the problems in the text's order, each with why;
// - each entry has a frequency, a polarisation, a service ID of 16 bits, a position within 180
//   degrees, a name in Latin-1 without a control character;
// - the entries go into the catalogue by their positions, and a fill of each position places
//   only transponders the meter tunes, each memory once.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "editor/formats/ImportFile.h"
#include "editor/formats/VdrReader.h"
#include "editor/model/ChannelList.h"
#include "editor/model/FieldText.h"
#include "editor/model/FillByPosition.h"
#include "editor/model/OrbitalPosition.h"
#include "editor/model/TransponderCatalogue.h"
#include "editor/model/TunableBands.h"
#include "support/FuzzCheck.h"

namespace {

// The lines VDR reads: with something besides blanks, not starting with '#', ':' or '@' after
// the blanks.
int ChannelLines(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int count = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t first = line.find_first_not_of(" \t");
    if (first != std::string_view::npos && line[first] != '#' && line[first] != ':' &&
        line[first] != '@')
      ++count;
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)editor::DetectFormat(text);

  const editor::ReadResult<editor::ImportEntry> read = editor::ReadVdr(text);
  FUZZ_CHECK(read.failure.empty());
  FUZZ_CHECK(static_cast<int>(read.entries.size() + read.problems.size()) == ChannelLines(text));
  int previous = 0;
  for (const editor::ReadProblem& problem : read.problems) {
    FUZZ_CHECK(problem.line > previous);
    FUZZ_CHECK(!problem.reason.empty());
    previous = problem.line;
  }
  for (const editor::ImportEntry& entry : read.entries) {
    FUZZ_CHECK(entry.frequencyMHz > 0);
    FUZZ_CHECK(entry.polarisation != editor::Polarisation::kNone);
    FUZZ_CHECK(entry.hasServiceId && entry.serviceId >= 0 && entry.serviceId <= 65535);
    FUZZ_CHECK(entry.hasPosition);
    FUZZ_CHECK(entry.positionTenths >= -editor::kLargestPositionTenths &&
               entry.positionTenths <= editor::kLargestPositionTenths);
    FUZZ_CHECK(editor::ControlCharacterWording(entry.name).empty());
    FUZZ_CHECK(entry.line >= 1);
  }

  editor::TransponderCatalogue catalogue;
  FUZZ_CHECK(catalogue.AddPlaced({"fuzz", ""}, read.entries) == 0);
  for (const auto& [tenths, position] : catalogue.Positions()) {
    editor::FillRequest request;
    request.positions.push_back(editor::FillPosition());
    request.positions.back().tenths = tenths;
    const editor::FillPlan plan = editor::PlanFill(editor::ChannelList(), catalogue, request);
    std::set<int> memories;
    for (const editor::FillPlacement& placement : plan.placements) {
      FUZZ_CHECK(editor::InstrumentTunes(placement.value.frequency));
      FUZZ_CHECK(memories.insert(placement.memory).second);
      FUZZ_CHECK(placement.value.name.size() <=
                 static_cast<size_t>(editor::ChannelList::kNameLength));
    }
    FUZZ_CHECK(plan.Ok() == !plan.placements.empty());
  }
  return 0;
}
