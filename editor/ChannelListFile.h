#pragma once

// The channel list file (.clf): the ten satellite names, then one line per memory in use.
//
//   line 1: ten name fields of exactly 10 characters each (blank-filled), no separator
//   then:   "%02d,%04d,%s,%d,%d,%05d,%d" per memory whose frequency reads as not 0, in
//           ascending memory number: memory, frequency, name (10 characters), 18 V flag,
//           22 kHz flag, service ID, satellite index
//
// Both functions work on the text as a text-mode file holds it (line ends are "\n"; the caller
// turns them into CR LF on writing and drops the CR bytes on reading).

#include <string>
#include <string_view>

namespace editor {

class ChannelList;

// The file's text for the list. A CR, LF or Ctrl-Z in a name is written as a blank
// (FileNameField), so that the file always loads back whole.
std::string WriteChannelList(const ChannelList& list);

// Replaces the list with what `text` holds: every memory is emptied, with satellite 0, first, so
// a memory the file does not mention ends up empty.
void ReadChannelList(std::string_view text, ChannelList& list);

}  // namespace editor
