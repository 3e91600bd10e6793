#pragma once

#include <map>
#include <string>

namespace sim {

// Misbehaviour on request, to see how the programs cope. The virtual instrument takes a new set
// at any time, even while it runs (VirtualInstrument::SetFaults).
struct Faults {
  bool silence = false;            // deaf and mute: takes no byte, answers nothing
  bool noPrompt = false;           // replies come without their closing prompt ">"
  bool chatter = false;            // an endless stream of text, whatever the program sends
  int sixFieldsMemory = -1;        // GC of this memory answers with six fields (no satellite)
  std::map<int, int> replyNumber;  // GC of memory k answers as memory replyNumber[k]
  std::map<int, int> satellite;    // GC of memory k reports satellite index satellite[k]
  bool dvbNoPrompt = false;        // the DVB module's loader never shows its prompt "#"
  bool dvbNoSuccess = false;       // the DVB module never reports a successful flashing
};

// Adds one fault given as a word of the command line: "silence", "no-prompt", "chatter",
// "six-fields=NN", "renumber=NN:MM" (MM may be any number, 100 or -1 as well) or
// "satellite=NN:S" (S may be any number, 12 or -1 as well), "dvb-no-prompt", "dvb-no-success".
// NN is a memory number 0..99.
// False, with the reason in `error`, for anything else.
bool AddFault(const std::string& word, Faults& faults, std::string& error);

}  // namespace sim
