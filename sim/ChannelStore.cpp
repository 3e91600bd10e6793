#include "ChannelStore.h"

namespace sim {
namespace {
bool IsName(int index) {
  return index >= 0 && index < instrument::kNameCount;
}
bool IsMemory(int number) {
  return number >= 0 && number < instrument::kMemoryCount;
}
}  // namespace

bool ChannelMemory::operator==(const ChannelMemory& o) const {
  return frequency == o.frequency && name == o.name && v18 == o.v18 && tone22 == o.tone22 &&
         serviceId == o.serviceId && satellite == o.satellite;
}

ChannelStore::ChannelStore() : names_(DemoNames()), memories_(DemoMemories()) {}

std::string ChannelStore::FitName(const std::string& text) {
  std::string name = text.substr(0, instrument::kNameLength);
  name.resize(instrument::kNameLength, ' ');
  return name;
}

ChannelStore::Names ChannelStore::DemoNames() {
  Names names = {"Nordsat 5E", "Polaris 9E", "Corvus 13E", "Meridn 28E", "Zephyr 42E",
                 "Sat 5",      "Sat 6",      "Sat 7",      "Sat 8",      "Sat 9"};
  for (auto& name : names)
    name = FitName(name);
  return names;
}

ChannelStore::Memories ChannelStore::DemoMemories() {
  // Horizontal transponders need 18 V, the upper Ku band the 22 kHz tone; one C band channel.
  struct Demo {
    int number;
    ChannelMemory memory;
  };
  const Demo demo[] = {
      {0, {11034, "Nordic TV", 0, 0, 1001, 0}},   {1, {11954, "Fjord HD", 1, 1, 1102, 0}},
      {2, {12188, "Polar News", 1, 1, 2203, 1}},  {3, {3900, "C Test", 1, 0, 7, 4}},
      {5, {10992, "Corvo Uno", 0, 0, 305, 2}},    {10, {12597, "Meridian 1", 0, 1, 4410, 3}},
      {42, {11470, "Zephyr Kid", 1, 0, 8042, 4}}, {99, {12722, "Last Slot", 1, 1, 65535, 1}},
  };
  Memories memories;
  for (const Demo& d : demo) {
    memories[d.number] = d.memory;
    memories[d.number].name = FitName(d.memory.name);
  }
  return memories;
}

std::string ChannelStore::Name(int index) const {
  if (!IsName(index)) return std::string();
  std::lock_guard<std::mutex> lock(mutex_);
  return names_[index];
}

ChannelStore::Names ChannelStore::AllNames() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return names_;
}

bool ChannelStore::SetName(int index, const std::string& name) {
  if (!IsName(index)) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  names_[index] = FitName(name);
  return true;
}

ChannelMemory ChannelStore::Memory(int number) const {
  if (!IsMemory(number)) return ChannelMemory();
  std::lock_guard<std::mutex> lock(mutex_);
  return memories_[number];
}

ChannelStore::Memories ChannelStore::AllMemories() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return memories_;
}

bool ChannelStore::SetMemory(int number, const ChannelMemory& memory) {
  if (!IsMemory(number)) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  memories_[number] = memory;
  memories_[number].name = FitName(memory.name);
  return true;
}

bool ChannelStore::Delete(int number) {
  return SetMemory(number, ChannelMemory());
}

void ChannelStore::Replace(const Names& names, const Memories& memories) {
  Names fittedNames;
  Memories fittedMemories = memories;
  for (size_t i = 0; i < names.size(); ++i)
    fittedNames[i] = FitName(names[i]);
  for (auto& memory : fittedMemories)
    memory.name = FitName(memory.name);
  std::lock_guard<std::mutex> lock(mutex_);
  names_ = fittedNames;
  memories_ = fittedMemories;
}

}  // namespace sim
