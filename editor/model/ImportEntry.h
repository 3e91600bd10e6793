#pragma once

// A satellite transponder or channel as a file of the DVB world gives it, before it is placed
// into a memory (Placement.h).

#include <string>

namespace editor {

enum class Polarisation { kNone, kHorizontal, kVertical, kLeft, kRight };

// 'H', 'V', 'L', 'R'; 0 for none.
char PolarisationLetter(Polarisation polarisation);
// The polarisation of 'H', 'V', 'L' or 'R' in either case; kNone for any other character.
Polarisation PolarisationOfLetter(char letter);

struct ImportEntry {
  int frequencyMHz = 0;  // rounded to the nearest MHz (DVBv5 gives kHz), or as the file says (ZAP)
  Polarisation polarisation = Polarisation::kNone;
  int symbolRate = 0;  // symbols per second; 0 when the file gives none
  std::string name;    // the service's name in Latin-1 ('?' for a character Latin-1 lacks);
                       // empty when the file names no service (a transponder table)
  bool hasServiceId = false;
  int serviceId = 0;
  int line = 0;  // the line of the file it starts on (its section's in DVBv5); 0 when not known
  // Where the file puts it, when the file says so (satellites.xml, VDR's source "S19.2E", the
  // sections of a scanfile.dvb): the orbital position in tenths of a degree, east positive and
  // west negative, and the satellite or section it is listed under ("Astra 1KR/1L (19.2E)").
  bool hasPosition = false;
  int positionTenths = 0;
  std::string satellite;  // Latin-1, as `name`; empty when the file gives none
};

// An entry as a message names it: its frequency and polarisation, its name if it has one, and its
// line ("11494 MHz H \"Das Erste\" (line 3)").
std::string EntryText(const ImportEntry& entry);

// Why an entry is never placed ("18507 MHz is outside the bands a meter tunes (...)"), or "" when
// it can be: an entry whose frequency the instrument cannot tune (InstrumentTunes) would give a
// memory that finds nothing; a frequency in MHz where kHz belong, or the reverse, gives one.
std::string UnplaceableReason(const ImportEntry& entry);

}  // namespace editor
