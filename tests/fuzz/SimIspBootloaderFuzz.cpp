// The T/T2 module's ISP bootloader as it has the line after "Sx\r", fed a program's side of the
// line (pauses as SimHarness::Play reads them): synchronisation, commands, uuencoded data and
// checksums, the reset word. Besides the sanitizers' checks and the harness's rules of the module
// interface: the flash the module leaves in the instrument is always the part's whole flash.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "sim/IspBootloader.h"
#include "sim/ModuleRegistry.h"
#include "support/FuzzCheck.h"
#include "support/SimHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::SimHarness line(sim::kIspBootloader);
  line.Play(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string flash = line.Flash().Image(sim::IspBootloader::kFlashPart);
  FUZZ_CHECK(flash.empty() || flash.size() == sim::IspBootloader::kFlashSize);
  return 0;
}
