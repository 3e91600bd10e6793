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
  int forgetMemory = -1;           // WC and WD of this memory are answered but not stored
  int forgetName = -1;             // WS of this satellite name (0..9) is answered but not stored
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
  // The line itself, counted in bytes from the program since the instrument started (flow
  // control bytes included; the first bytes of the transcript): -1 for never.
  long hangUpAfter = -1;  // once this many have come the line hangs up, as a pulled cable: the
                          // device is gone, the program's writes fail (0: dead from the start)
  long stallAfter = -1;   // once this many have come the instrument holds the line with XOFF and
                          // takes no byte more, until the fault is taken back (0: from the
                          // program's first byte, which is not taken)
  long pauseAfter = -1;   // once this many have come the instrument takes no byte more and
                          // answers nothing, without holding the line: the program's bytes wait
                          // in the line until the fault is taken back, and are then answered,
                          // late (0: from the start)
};

// Adds one fault given as a word of the command line: "silence", "no-prompt", "chatter",
// "six-fields=NN", "forget=NN", "forget-name=S", "renumber=NN:MM" (MM may be any number, 100 or -1
// as well) or "satellite=NN:S" (S may be any number, 12 or -1 as well), "dvb-no-prompt",
// "dvb-no-success", "loader-silent", "loader-no-prompt", "loader-lost", "isp-silent",
// "isp-bad-checksum", "isp-compare-error", "hang-up=N", "stall=N", "pause=N". NN is a memory number
// 0..99, S in forget-name a satellite name's number 0..9, N a count of bytes (0 or more). False,
// with the reason in `error`, for anything else.
bool AddFault(const std::string& word, Faults& faults, std::string& error);

}  // namespace sim
