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
  bool loaderSilent = false;       // the instrument's loader never answers
  bool loaderNoPrompt = false;     // the loader answers, but never with its prompt ">" last
  bool loaderLost = false;         // the loader goes silent once it has been found
  bool ispSilent = false;          // the T/T2 module's ISP bootloader never answers
  bool ispBadChecksum = false;     // the ISP bootloader refuses the checksum of the data
  bool ispCompareError = false;    // the ISP bootloader reports a compare error
};

// Adds one fault given as a word of the command line: "silence", "no-prompt", "chatter",
// "six-fields=NN", "renumber=NN:MM" (MM may be any number, 100 or -1 as well) or
// "satellite=NN:S" (S may be any number, 12 or -1 as well), "dvb-no-prompt", "dvb-no-success",
// "loader-silent", "loader-no-prompt", "loader-lost", "isp-silent", "isp-bad-checksum",
// "isp-compare-error". NN is a memory number 0..99.
// False, with the reason in `error`, for anything else.
bool AddFault(const std::string& word, Faults& faults, std::string& error);

}  // namespace sim
