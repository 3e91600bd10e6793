#include "editor/SatelliteNameTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace editor {

SatelliteNameTable::SatelliteNameTable() {
  Reset();
}

std::string SatelliteNameTable::DefaultName(int i) {
  char text[kSlotSize];
  std::snprintf(text, sizeof text, "Sat %d", i);
  return text;
}

void SatelliteNameTable::Reset() {
  for (int i = 0; i < kCount; ++i)
    SetName(i, DefaultName(i));
}

std::string SatelliteNameTable::Name(int i) const {
  if (i < 0 || i >= kCount) return std::string();
  return std::string(slots_[i]);
}

void SatelliteNameTable::SetName(int i, const std::string& name) {
  if (i < 0 || i >= kCount) return;
  std::memset(slots_[i], 0, kSlotSize);
  std::memcpy(slots_[i], name.data(), std::min<size_t>(name.size(), kMaxLength));
}

}  // namespace editor
