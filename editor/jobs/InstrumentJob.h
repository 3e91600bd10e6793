#pragma once

#include <cstdio>
#include <string>

namespace editor {

// What chanedit does with the instrument without a window:
//   chanedit [--port COMn|DEVICE] --read OUT
//   chanedit [--port COMn|DEVICE] --write LIST [--yes]
//   chanedit LIST --diff [--port COMn|DEVICE]
// The read saves the instrument's list as OUT (CSV for a name ending in .csv, else a channel list
// file). The write is Instrument Write made safe: the instrument's list kept in the backups
// folder, the differences listed, a question on the terminal (or --yes), the write, the read back.
// The diff reads the instrument's list and prints what the write of LIST would change, a line per
// memory or name, and writes nothing (no backup either).
struct InstrumentJob {
  enum class Kind { kRead, kWrite, kDiff };
  Kind kind = Kind::kRead;
  std::string port;  // "COM1".."COM8" or a device; empty: the search through COM1 to COM8
  std::string file;  // OUT of the read, LIST of the write or the diff
  bool yes = false;  // the write's question answered yes
};

// The exit statuses, as the downloaders have them.
constexpr int kInstrumentJobDone = 0;
constexpr int kInstrumentJobAnsweredNo = 1;
// Also: a question without a terminal and without --yes, a list whose names hold control
// characters, and a line trace that could not be written whole.
constexpr int kInstrumentJobBadUsageOrFile = 2;
constexpr int kInstrumentJobPortOrLine = 3;  // the port cannot be used, or the line failed
constexpr int kInstrumentJobNoAnswer = 4;    // not found, silent, or a reply that cannot be read
constexpr int kInstrumentJobVerifyFailed = 5;

// Runs the job on an event loop of its own (an application object must exist; no display is
// needed). Messages go to `messages` as lines starting "chanedit: "; the write's question reads
// its answer from `answers` when `answersFromTerminal`. The diff's lines go to `out`.
int RunInstrumentJob(const InstrumentJob& job, std::FILE* messages, std::FILE* answers,
                     bool answersFromTerminal, std::FILE* out = stdout);

}  // namespace editor
