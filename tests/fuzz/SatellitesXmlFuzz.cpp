// A text of any bytes, told apart by its format and read as a satellites.xml. Besides the
// sanitizers' checks:
// - a text that cannot be read at all gives its failure and nothing else;
// - each entry has a frequency of at least 950 MHz, a polarisation, no service, and a position
//   within 180 degrees; the problems each say why;
// - the entries go into the catalogue, which keeps each transponder once and only what the meter
//   tunes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "editor/formats/ImportFile.h"
#include "editor/formats/SatellitesXmlReader.h"
#include "editor/model/OrbitalPosition.h"
#include "editor/model/TransponderCatalogue.h"
#include "editor/model/TunableBands.h"
#include "support/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)editor::DetectFormat(text);

  const editor::ReadResult<editor::ImportEntry> read = editor::ReadSatellitesXml(text);
  if (!read.failure.empty()) {
    FUZZ_CHECK(read.entries.empty() && read.problems.empty());
  }
  for (const editor::ReadProblem& problem : read.problems)
    FUZZ_CHECK(!problem.reason.empty());
  for (const editor::ImportEntry& entry : read.entries) {
    FUZZ_CHECK(entry.frequencyMHz >= 950);
    FUZZ_CHECK(entry.polarisation != editor::Polarisation::kNone);
    FUZZ_CHECK(!entry.hasServiceId);
    FUZZ_CHECK(entry.hasPosition);
    FUZZ_CHECK(entry.positionTenths >= -editor::kLargestPositionTenths &&
               entry.positionTenths <= editor::kLargestPositionTenths);
  }

  editor::TransponderCatalogue catalogue;
  FUZZ_CHECK(catalogue.AddPlaced({"fuzz", ""}, read.entries) == 0);
  size_t kept = 0;
  for (const auto& [tenths, position] : catalogue.Positions()) {
    kept += position.transponders.size() + position.leftOut.size();
    for (size_t i = 0; i < position.transponders.size(); ++i) {
      const editor::ImportEntry& entry = position.transponders[i];
      FUZZ_CHECK(editor::InstrumentTunes(entry.frequencyMHz));
      for (size_t j = i + 1; j < position.transponders.size(); ++j) {
        const editor::ImportEntry& other = position.transponders[j];
        FUZZ_CHECK(other.polarisation != entry.polarisation ||
                   std::abs(other.frequencyMHz - entry.frequencyMHz) > editor::kSameTransponderMHz);
      }
    }
  }
  FUZZ_CHECK(kept <= read.entries.size());
  return 0;
}
