/*
 * Stores the memories and satellite names, bringing each value into shape on the way in. SetMemory
 * and SetName ignore an index out of range, while Memory and Name answer one with an empty value.
 */
#include "editor/model/ChannelList.h"

#include <cstdio>

namespace editor {
namespace {
// A text as the C string it stands for, at most `limit` characters of it.
std::string Fitted(std::string_view text, size_t limit) {
  return std::string(text.substr(0, text.find('\0')).substr(0, limit));
}
}  // namespace

ChannelMemory EmptyMemory(int satellite) {
  ChannelMemory memory;
  memory.satellite = satellite;
  return memory;
}

ChannelList::ChannelList() {
  for (int i = 0; i < kNameCount; ++i)
    names_[static_cast<size_t>(i)] = DefaultName(i);
}

std::string ChannelList::DefaultName(int i) {
  char text[16];
  std::snprintf(text, sizeof text, "Sat %d", i);
  return text;
}

const ChannelMemory& ChannelList::Memory(int memory) const {
  // Static, so that the reference returned for a bad number stays valid after the call.
  static const ChannelMemory kNone;
  return IsMemory(memory) ? memories_[static_cast<size_t>(memory)] : kNone;
}

void ChannelList::SetMemory(int memory, ChannelMemory value) {
  if (!IsMemory(memory)) return;
  // The satellite is put in range first because EmptyMemory carries it over: an unfilled memory
  // with satellite 12 ends up empty with satellite 0.
  if (!IsSatellite(value.satellite)) value.satellite = 0;
  if (!value.filled) value = EmptyMemory(value.satellite);
  value.name = Fitted(value.name, kNameLength);
  memories_[static_cast<size_t>(memory)] = std::move(value);
}

const std::string& ChannelList::Name(int i) const {
  static const std::string kNone;
  return IsSatellite(i) ? names_[static_cast<size_t>(i)] : kNone;
}

void ChannelList::SetName(int i, std::string_view name) {
  if (IsSatellite(i)) names_[static_cast<size_t>(i)] = Fitted(name, kNameLength);
}

}  // namespace editor
