#pragma once

#include <array>
#include <mutex>
#include <string>

#include "instrument/Protocol.h"

namespace sim {

// One of the instrument's channel memories. A memory is empty when its frequency is 0.
struct ChannelMemory {
  int frequency = 0;                                             // MHz
  std::string name = std::string(instrument::kNameLength, ' ');  // always 10 characters
  int v18 = 0;                                                   // 13/18V flag: not 0 means 18 V
  int tone22 = 0;  // 22kHz flag: not 0 means the tone is on
  int serviceId = 0;
  int satellite = 0;  // index into the satellite names; kept as given, even outside 0..9

  bool operator==(const ChannelMemory& other) const;
  bool operator!=(const ChannelMemory& other) const { return !(*this == other); }
};

// What the instrument keeps: 100 channel memories and 10 satellite names of 10 characters.
// Safe to use from any thread: the virtual instrument's thread changes it while tests and the
// program read it or load another list into it.
class ChannelStore {
 public:
  using Names = std::array<std::string, instrument::kNameCount>;
  using Memories = std::array<ChannelMemory, instrument::kMemoryCount>;

  // Starts with the demo list.
  ChannelStore();

  // A text padded with blanks or cut to the 10 characters of a name.
  static std::string FitName(const std::string& text);

  // A small list that looks like a real one: a few satellites and channels (names made up).
  static Names DemoNames();
  static Memories DemoMemories();

  std::string Name(int index) const;  // empty outside 0..9
  Names AllNames() const;
  // False (and nothing changes) for an index outside 0..9. The name is fitted to 10 characters.
  bool SetName(int index, const std::string& name);

  ChannelMemory Memory(int number) const;  // an empty memory outside 0..99
  Memories AllMemories() const;
  // False (and nothing changes) for a number outside 0..99. The name is fitted to 10 characters.
  bool SetMemory(int number, const ChannelMemory& memory);
  bool Delete(int number);

  // Replaces the whole list at once, for instance with one read from a channel list file.
  void Replace(const Names& names, const Memories& memories);

 private:
  mutable std::mutex mutex_;
  Names names_;
  Memories memories_;
};

}  // namespace sim
