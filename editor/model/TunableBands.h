#pragma once

// The bands a satellite meter tunes, in MHz, both ends included: 950 to 2150 (the intermediate
// frequency after the LNB), 3400 to 4200 (C band) and 10700 to 12750 (Ku band). Check List warns
// about a memory outside them; an import never places an entry outside them.

#include <string>

#include "platform/Wording.h"

namespace editor {

bool InstrumentTunes(int frequencyMHz);

// "18507 MHz is outside the bands a meter tunes (950 to 2150, 3400 to 4200 and 10700 to 12750
// MHz)": the text, and the wording a window translates.
std::string OutsideBandsText(int frequencyMHz);
platform::Wording OutsideBandsWording(int frequencyMHz);

}  // namespace editor
