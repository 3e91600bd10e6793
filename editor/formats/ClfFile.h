#pragma once

// The channel list file (.clf): the ten satellite names, then one line per memory in use.
//
//   line 1: ten name fields of exactly 10 characters each (blank-filled), no separator
//   then:   "%02d,%04d,%s,%d,%d,%05d,%d" per memory whose frequency reads as not 0, in
//           ascending memory number: memory, frequency, name (10 characters), 18 V flag,
//           22 kHz flag, service ID, satellite index
//
// Both functions work on the text as a text-mode file holds it (line ends are "\n"; the caller
// turns them into CR LF on writing and drops the CR bytes on reading). Reading takes the text up
// to its first end-of-file mark (Ctrl-Z), as a text-mode read does, and looks past it only to see
// that nothing but blanks and line ends follow.

#include <string>
#include <string_view>

#include "instrument/ChannelRecord.h"
#include "platform/Wording.h"

namespace editor {

class ChannelList;

// The file's text for the list. A CR, LF or Ctrl-Z in a name is written as a blank
// (FileNameField), so that the file always loads back whole.
std::string WriteChannelList(const ChannelList& list);

// How far a reading got: whole, or the first line that cannot be read and why.
struct ClfRead {
  bool whole = true;
  int line = 0;  // the line that could not be read (the names are line 1)
  // "frequency '12l88' is not a number", "service ID 70000 is not 0 to 65535" (ReaderText.h:
  // English for the command line, translated in the windows)
  platform::Wording reason;
};

// Replaces the list with what `text` holds: every memory is emptied, with satellite 0, first, so
// a memory the file does not mention ends up empty. Reading stops at the first line that cannot
// be read; the list then holds what came before it (the names whose 10 characters were all on the
// names line, start-up names for the others; the memory lines before it), and the result says
// which line and why. A line cannot be read when
// - it is the names line and is not 100 characters long (blanks after them hold no data);
// - a field is missing or no number, or a number is too large for an int;
// - the memory number is not 0 to 99;
// - the frequency is not above 0, the service ID not 0 to 65535, the satellite not 0 to 9;
// - something other than blanks follows the satellite;
// - it holds the end-of-file mark (Ctrl-Z) and data follows the mark: a text-mode read would end
//   there and lose the memories after it.
// Lines of nothing but blanks hold no data and are passed over, wherever they are. The flags
// take any number: 0 is off, anything else on. The lines may come in any order; of two lines for
// one memory the later one counts.
ClfRead ReadChannelList(std::string_view text, ChannelList& list);

// A name's field as the channel list file holds it: its 10-character field (instrument::NameField)
// with each byte that a text file cannot carry as a blank. A CR is dropped and a Ctrl-Z ends the
// text when the file is read, and an LF would break the line; any one of them would cost the name
// and everything after it.
std::string FileNameField(std::string_view text);

// A memory's line as the file holds it: "%02d,%04d,%s,%d,%d,%05d,%d", the name as its
// FileNameField.
std::string FormatChannelFields(const instrument::ChannelRecord& record);

// The largest service ID a file (and the meter) keeps: a DVB service ID has 16 bits.
constexpr int kLargestServiceId = 65535;

}  // namespace editor
