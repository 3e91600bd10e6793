/*
 * Tests a frequency against a short table of bands and words the message for one outside them.
 */
#include "editor/model/TunableBands.h"

#include "platform/Translatable.h"

namespace editor {
namespace {
struct Band {
  int low, high;
};
// The message below repeats these limits, and BandOf in the transponder catalogue relies on 2150
// and 4200 as upper ends, so a change here must be made there too.
constexpr Band kBands[] = {{950, 2150}, {3400, 4200}, {10700, 12750}};
}  // namespace

bool InstrumentTunes(int frequencyMHz) {
  for (const Band& band : kBands)
    if (frequencyMHz >= band.low && frequencyMHz <= band.high) return true;
  return false;
}

std::string OutsideBandsText(int frequencyMHz) {
  return platform::Filled(OutsideBandsWording(frequencyMHz));
}

platform::Wording OutsideBandsWording(int frequencyMHz) {
  return platform::Marked(
      "TunableBands",
      TARVISK_TRANSLATABLE("TunableBands",
                           "%1 MHz is outside the bands a meter tunes (950 to 2150, 3400 to 4200 "
                           "and 10700 to 12750 MHz)"),
      {std::to_string(frequencyMHz)});
}

}  // namespace editor
