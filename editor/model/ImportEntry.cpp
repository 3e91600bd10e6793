/*
 * Turns polarisations into letters and back, words an entry for messages, and decides by its
 * frequency alone whether an entry can be placed.
 */
#include "editor/model/ImportEntry.h"

#include "editor/model/TunableBands.h"

namespace editor {

char PolarisationLetter(Polarisation polarisation) {
  switch (polarisation) {
    case Polarisation::kHorizontal:
      return 'H';
    case Polarisation::kVertical:
      return 'V';
    case Polarisation::kLeft:
      return 'L';
    case Polarisation::kRight:
      return 'R';
    case Polarisation::kNone:
      break;
  }
  // The zero tests as false, which is how EntryText leaves the letter out.
  return 0;
}

Polarisation PolarisationOfLetter(char letter) {
  switch (letter) {
    case 'h':
    case 'H':
      return Polarisation::kHorizontal;
    case 'v':
    case 'V':
      return Polarisation::kVertical;
    case 'l':
    case 'L':
      return Polarisation::kLeft;
    case 'r':
    case 'R':
      return Polarisation::kRight;
  }
  // An unknown letter is not reported as an error, so a caller that must refuse it has to test for
  // kNone.
  return Polarisation::kNone;
}

// Callers use the empty string as the sign that the entry can be placed.
std::string UnplaceableReason(const ImportEntry& entry) {
  return InstrumentTunes(entry.frequencyMHz) ? std::string() : OutsideBandsText(entry.frequencyMHz);
}

std::string EntryText(const ImportEntry& entry) {
  std::string text = std::to_string(entry.frequencyMHz) + " MHz";
  if (const char letter = PolarisationLetter(entry.polarisation)) text += std::string(" ") + letter;
  if (!entry.name.empty()) text += " \"" + entry.name + "\"";
  if (entry.line > 0) text += " (line " + std::to_string(entry.line) + ")";
  return text;
}

}  // namespace editor
