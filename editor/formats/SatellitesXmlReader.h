#pragma once

// The satellites.xml of set-top boxes (Enigma2, Neutrino): satellites by orbital position, each
// with its transponders,
//   <satellites>
//     <sat name="Astra 1KR/1L/1M/1N (19.2E)" flags="0" position="192">
//       <transponder frequency="11494000" symbol_rate="22000000" polarization="0" .../>
// with the position in tenths of a degree (negative: west), the frequency in kHz, the symbol
// rate in symbols per second and the polarization 0 (horizontal), 1 (vertical), 2 (left) or 3
// (right).

#include <string_view>

#include "editor/formats/ReadResult.h"
#include "editor/model/ImportEntry.h"

namespace editor {

// Whether a text reads as a satellites.xml: XML whose first element is <satellites>.
bool IsSatellitesXmlText(std::string_view text);

// Every transponder of every <sat>, in file order, with the satellite's name as its `satellite`
// and its position. A transponder that does not read is a problem with its line and why: no
// frequency or one that is no number, a frequency too low to be kHz, a polarization that is not 0
// to 3, a symbol rate that is no number, a satellite whose position is not -1800 to 1800, a
// transponder of a cable or terrestrial list (<cable>, <terrestrial>). XML that stops being
// well-formed ends the reading there with a problem at that line; a text that is no XML, or whose
// root is not <satellites>, gives the `failure`.
ReadResult<ImportEntry> ReadSatellitesXml(std::string_view text);

}  // namespace editor
