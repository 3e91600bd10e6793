// A text of any bytes, told apart by its format and read as a scanfile.dvb. Besides the
// sanitizers' checks:
// - the entries and the problems are in the text's order, each problem with its line and why;
// - each entry has a frequency of at least 950 MHz (kHz read as kHz), a polarisation, no service,
//   and the position its section's name ends in when it has one;
// - the date is one line's text at most.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/formats/ImportFile.h"
#include "editor/formats/ScanfileReader.h"
#include "editor/model/OrbitalPosition.h"
#include "support/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)editor::DetectFormat(text);
  (void)editor::IsScanfileText(text);

  const editor::ReadResult<editor::ImportEntry> read = editor::ReadScanfile(text);
  FUZZ_CHECK(read.failure.empty());
  int previous = 0;
  for (const editor::ReadProblem& problem : read.problems) {
    FUZZ_CHECK(problem.line > previous);
    FUZZ_CHECK(!problem.reason.empty());
    previous = problem.line;
  }
  previous = 0;
  for (const editor::ImportEntry& entry : read.entries) {
    FUZZ_CHECK(entry.line > previous);
    previous = entry.line;
    FUZZ_CHECK(entry.frequencyMHz >= 950);
    FUZZ_CHECK(entry.polarisation != editor::Polarisation::kNone);
    FUZZ_CHECK(!entry.hasServiceId && entry.name.empty());
    int tenths = 0;
    FUZZ_CHECK(entry.hasPosition == editor::PositionOfName(entry.satellite, tenths));
    if (entry.hasPosition) {
      FUZZ_CHECK(entry.positionTenths == tenths);
    }
  }
  const std::string date = editor::ScanfileDate(text);
  FUZZ_CHECK(date.find('\n') == std::string::npos);
  return 0;
}
