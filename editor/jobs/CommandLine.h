#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <string>
#include <vector>

#include "editor/jobs/InstrumentJob.h"
#include "editor/jobs/ListJob.h"

namespace editor {

// chanedit's command line: [OPTION]... [FILE]. It is read twice. The first time, before any
// application object exists (the window's needs a display): whether --help or --version is asked
// for, which are answered without a window, whether --save asks for a run without a window
// (ListJob), and whether the command line is usable at all (FirstReadingError), so that a wrong
// option is told without a display too. The window framework's own options (-platform and the
// like) are known to this reading, hidden from the summary. The second time in full, once the
// application has taken those options out.
class CommandLine {
 public:
  CommandLine();

  // The program's arguments as both readings take them. A file name is bytes: one that is not
  // UTF-8 is carried through unchanged (platform::FileNameToQString), and File() and the job's
  // names are those bytes again.
  static QStringList Arguments(int argc, char** argv);

  // The project's version ("1.0.0").
  static const char* Version();

  // The first reading: true when the arguments (the program's name first) ask for --help or
  // --version. Other options may still be the window framework's and are not judged yet.
  bool AsksForInfo(const QStringList& arguments);
  // After the first reading: false, with `error` saying why, for an option that neither the
  // program nor the window framework knows, an option without its value, or more than one file.
  bool FirstReadingFine(std::string& error) const;
  // The summary's first line: "Usage: chanedit [options] [FILE]".
  std::string UsageLine() const;
  // What to print for --help or --version.
  std::string InfoText() const;
  // After the first reading: whether the arguments ask for a run without a window (--save, any
  // of the import or fill options, --positions, --check, --read, --write or --diff).
  bool RunsWithoutWindow() const;
  // After the first reading: whether that run is one with the instrument (--read, --write or
  // --diff).
  bool UsesInstrument() const;

  // The second reading, of the arguments the application left (its own options taken out of
  // argv). False, with `error` saying why, for an unknown option or more than one file.
  bool Parse(const QStringList& arguments, std::string& error);
  // The channel list file to load at start; empty when none was given.
  std::string File() const;
  // After a Parse: the trace file, from --trace or else TARVISK_TRACE; empty for none.
  std::string TraceFile() const;
  // After a Parse of arguments that ask for a run without a window: the job. False, with `error`,
  // for options that do not go together or values out of range (an import option without
  // --import, no --save, a memory outside 0..99, a satellite outside 0..9, an LNB that is not
  // universal, single or cband, a --fill that is no position or whose count is not 1 to 100,
  // --check without a FILE).
  bool Job(ListJob& job, std::string& error) const;
  // After a Parse of arguments with --read, --write or --diff: the job. False, with `error`, for
  // options that do not go together (two of them, --read or --write with FILE, --diff without,
  // any of them with --save or the import options, --yes without --write, --port alone).
  bool Job(InstrumentJob& job, std::string& error) const;

 private:
  QCommandLineParser parser_;
  QCommandLineOption help_;
  QCommandLineOption version_;
  QCommandLineOption import_;
  QCommandLineOption toMemory_;
  QCommandLineOption overwrite_;
  QCommandLineOption satellite_;
  QCommandLineOption satelliteName_;
  QCommandLineOption lnb_;
  QCommandLineOption save_;
  QCommandLineOption port_;
  QCommandLineOption read_;
  QCommandLineOption write_;
  QCommandLineOption yes_;
  QCommandLineOption fill_;
  QCommandLineOption nameSlots_;
  QCommandLineOption source_;
  QCommandLineOption positions_;
  QCommandLineOption check_;
  QCommandLineOption diff_;
  QCommandLineOption trace_;
  std::vector<QCommandLineOption> windowOptions_;  // the window framework's, hidden
  bool firstReadingParsed_ = false;
  std::string firstReadingError_;
};

}  // namespace editor
