#pragma once

// A check of the channel list before it goes to the meter: warnings, never a refusal.

#include <string>
#include <vector>

#include "editor/ChannelList.h"

namespace editor {

// One warning: the memory it is about (-1 for a satellite name) and what is wrong, for people.
struct ListWarning {
  int memory = -1;
  std::string text;
};

// Looks at the memories in use and the satellite names:
// - two memories with the same frequency, polarisation (the 13/18 V flag) and satellite;
// - a tone that contradicts the frequency's band under the universal LNB rule (in the Ku band,
//   10700 to 12750 MHz: on from 11700 MHz up, off below);
// - a frequency outside the bands a satellite meter tunes (950 to 2150 MHz intermediate
//   frequency, 3400 to 4200 C band, 10700 to 12750 Ku band);
// - a service ID outside 0 to 65535 (a DVB service ID has 16 bits);
// - a channel or satellite name with bytes a .clf file cannot carry (CR, LF, Ctrl-Z).
// One warning per problem, in memory order, the satellite names last. Two memories that tune the
// same give a warning on the later one, which names the first.
std::vector<ListWarning> CheckList(const ChannelList& list);

}  // namespace editor
