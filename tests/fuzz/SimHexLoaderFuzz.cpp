// The virtual instrument's own loader (.hex firmware) as it has the line after a power cycle,
// fed a program's side of the line (pauses as SimHarness::Play reads them; a pause ends a
// download's text). Besides the sanitizers' checks: each report the loader ends a download with
// is read by the downloader as exactly its report line, a fault as an error and anything else as
// information, and only a download without a fault is kept as the instrument's firmware.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "downloader/transfers/LoaderExchange.h"
#include "sim/HexLoader.h"
#include "sim/ModuleRegistry.h"
#include "support/FuzzCheck.h"
#include "support/SimHarness.h"

using downloader::LoaderReport;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::SimHarness line(sim::kHexLoader);
  int programmed = 0;
  line.Play(std::string_view(reinterpret_cast<const char*>(data), size),
            [&](std::string_view sent) {
              // The loader says nothing between "Y" and its report, so what it sent during the
              // pause is all the downloader has received since its last block.
              const int now = line.Flash().Programmed("instrument");
              if (line.ActiveModule() != sim::kHexLoader || sent.empty()) {
                FUZZ_CHECK(now == programmed);
                return;
              }
              const LoaderReport report = downloader::ReadLoaderReport(sent);
              const std::string done = std::string(sim::HexLoader::kDoneStatus) + ">";
              const std::string fault = std::string(sim::HexLoader::kFaultStatus) + ">";
              if (report.kind == LoaderReport::Kind::kInfo) {
                FUZZ_CHECK(sent == "\r\n" + report.text + done);
                FUZZ_CHECK(now == programmed + 1);
              } else {
                FUZZ_CHECK(report.kind == LoaderReport::Kind::kError);
                FUZZ_CHECK(sent == "\r\n" + report.text + fault);
                FUZZ_CHECK(now == programmed);
              }
              programmed = now;
            });
  return 0;
}
