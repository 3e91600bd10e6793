#pragma once

// A check of the channel list before it goes to the meter: warnings, never a refusal.

#include <string>
#include <string_view>
#include <vector>

#include "editor/model/ChannelList.h"
#include "platform/Wording.h"

namespace editor {

// One warning: the memory it is about (-1 for a satellite name) and what is wrong, for people
// ("Memory 3: service ID 70000 is not 0 to 65535"; its texts are marked for the windows, which
// show it translated).
struct ListWarning {
  int memory = -1;
  platform::Wording text;
};

// Looks at the memories in use and the satellite names:
// - two memories with the same frequency, polarisation (the 13/18 V flag) and satellite;
// - a tone that contradicts the frequency's band under the universal LNB rule (in the Ku band,
//   10700 to 12750 MHz: on from 11700 MHz up, off below);
// - a frequency outside the bands a satellite meter tunes (950 to 2150 MHz intermediate
//   frequency, 3400 to 4200 C band, 10700 to 12750 Ku band);
// - a service ID outside 0 to 65535 (a DVB service ID has 16 bits);
// - a channel or satellite name with bytes a .clf file cannot carry (CR, LF, Ctrl-Z);
// - a channel or satellite name with control characters, which Instrument Write refuses
//   (NamesWithControlCharacters).
// One warning per problem, in memory order, the satellite names last. Two memories that tune the
// same give a warning on the later one, which names the first.
std::vector<ListWarning> CheckList(const ChannelList& list);

// A name that holds control characters (0x00 to 0x1F and 0x7F). On the line to the instrument
// they are no text: XON and XOFF (0x11, 0x13) hold and release it, CR ends a command early and LF
// breaks the reply that a read gives back.
struct ControlCharacterName {
  int memory = -1;     // the memory whose channel name it is, or -1
  int satellite = -1;  // the satellite whose name it is, or -1
  std::string name;
  std::string bytes;  // each control character it holds, once, in the order they first appear
};
// The names that Instrument Write would send and that hold control characters: the channel names
// of the memories in use, in memory order, then the ten satellite names.
std::vector<ControlCharacterName> NamesWithControlCharacters(const ChannelList& list);
// "0x0d and 0x13": the bytes for a sentence.
platform::Wording ByteList(std::string_view bytes);
// Where the name is and what it holds, for people: "Memory 3: "Ab\x13cd" holds 0x13".
platform::Wording ControlCharacterWording(const ControlCharacterName& name);
std::string ControlCharacterText(const ControlCharacterName& name);
// What Instrument Write says when it refuses a list for these names (never empty): every name
// on a line of its own, at most `shown` of them, then how many more there are.
platform::Wording WriteRefusalWording(const std::vector<ControlCharacterName>& names, size_t shown);
std::string WriteRefusalText(const std::vector<ControlCharacterName>& names, size_t shown);

}  // namespace editor
