#include "editor/model/TunableBands.h"

namespace editor {
namespace {
struct Band {
  int low, high;
};
constexpr Band kBands[] = {{950, 2150}, {3400, 4200}, {10700, 12750}};
}  // namespace

bool InstrumentTunes(int frequencyMHz) {
  for (const Band& band : kBands)
    if (frequencyMHz >= band.low && frequencyMHz <= band.high) return true;
  return false;
}

std::string OutsideBandsText(int frequencyMHz) {
  return std::to_string(frequencyMHz) +
         " MHz is outside the bands a meter tunes (950 to 2150, 3400 to 4200 and 10700 to 12750 "
         "MHz)";
}

}  // namespace editor
