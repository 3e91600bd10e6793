// The DVB module's loader as it has the line after "SX\r", fed a program's side of the line
// (pauses as SimHarness::Play reads them): the wake-up, the frame's header and stuffed image,
// the reset word, and whatever else comes. The sanitizers and the harness's rules of the module
// interface do the checking.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sim/ModuleRegistry.h"
#include "support/SimHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::SimHarness line(sim::kDvbLoader);
  line.Play(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
