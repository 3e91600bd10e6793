#pragma once

// What every reader of a file format gives, whatever the format: the file's text in; what it took
// and what it could not take out, each with the line it starts on. The import's readers (DVBv5,
// ZAP), CSV and any reader added later have this shape; telling the formats apart and placing
// what was read are done apart from reading (ImportFile.h, editor/model/Placement.h).

#include <string>
#include <vector>

#include "platform/Wording.h"

namespace editor {

// A piece of a file that a reader did not take, and why.
struct ReadProblem {
  int line = 0;      // the line it starts on (the first line is 1); 0 when not known
  std::string what;  // how the file names it, beyond its line ("[CH25: RTL] 506000000"); or ""
  // "terrestrial (DVB-T), not a satellite entry", "no frequency", ... (ReaderText.h: English for
  // the command line, translated in the windows)
  platform::Wording reason;
  // Where it is, for people: "line 12 [CH25: RTL] 506000000", "line 4", "[CHANNEL] 11362000".
  // `lineOffset` is taken from the line number (1 for a text read with a header put before it).
  std::string Where(int lineOffset = 0) const;
  platform::Wording WhereWording(int lineOffset = 0) const;
};

template <typename Entry>
struct ReadResult {
  std::vector<Entry> entries;         // in file order
  std::vector<ReadProblem> problems;  // in file order
  // Why the text as a whole cannot be read in this format ("it has a line libdvbv5 does not
  // read"); empty when it can. Nothing is in `entries` then.
  std::string failure;
};

// A problem as a message lists it: "line 3: frequency 'abc' is not a number".
platform::Wording ProblemLine(const ReadProblem& problem, int lineOffset = 0);

// The problems as a message lists them (ProblemLine): at most the first 20, then how many more
// there are ("and 12 more").
std::vector<platform::Wording> ProblemLines(const std::vector<ReadProblem>& problems,
                                            int lineOffset = 0);

}  // namespace editor
