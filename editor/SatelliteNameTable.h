#pragma once

#include <string>

#include "instrument/Protocol.h"

namespace editor {

// The instrument's ten satellite names. Each lives in a fixed slot of 16 bytes as a
// zero-terminated text; the eleventh byte of a slot is always its terminator, so no name is
// ever longer than 10 characters. A name may hold blanks, also at its end.
class SatelliteNameTable {
 public:
  static constexpr int kCount = instrument::kNameCount;
  static constexpr int kMaxLength = instrument::kNameLength;
  static constexpr int kSlotSize = 16;

  // Starts with the names "Sat 0" to "Sat 9".
  SatelliteNameTable();

  // The start-up name of satellite i: "Sat %d" with i.
  static std::string DefaultName(int i);
  void Reset();

  // The name of satellite i (up to its terminator); empty for an index outside 0..9.
  std::string Name(int i) const;
  // Stores at most the first 10 characters; a zero byte ends the name where it stands.
  // Indexes outside 0..9 are ignored.
  void SetName(int i, const std::string& name);

 private:
  char slots_[kCount][kSlotSize];
};

}  // namespace editor
