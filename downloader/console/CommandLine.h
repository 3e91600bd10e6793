#pragma once

#include <QCommandLineParser>
#include <string>
#include <vector>

#include "downloader/transfers/Variant.h"

namespace downloader {

// The downloader's command line: whether it opens the window or runs one transfer without a
// window, on which port, with which file, and how to answer its questions. It is read before
// anything needs a display, so that a command line that cannot run is refused (with its usage)
// on a machine without one too.
//
// The arguments are taken as the bytes they are: a file or device name that is no valid UTF-8
// reaches the transfer unchanged.
class CommandLine {
 public:
  enum class Transfer { kNone, kHex, kDvb, kTt2, kChannelTables };

  // The program's arguments as bytes, its name first.
  static std::vector<std::string> Arguments(int argc, char** argv);

  // Parses the arguments, the program's name first. `channelLists` is the program's channel
  // tables transfer; a program without it (fwbasic) refuses --channel-tables.
  CommandLine(const std::vector<std::string>& arguments, const ExtraTransfer* channelLists);

  // True when the arguments hold nothing but the Qt toolkit's own options of a window
  // (-platform NAME, -style NAME, -reverse, ...), or nothing at all: the window opens, and the
  // toolkit takes those options. Anything else is a command line without a window, one that
  // runs or one that is refused.
  bool OpensWindow() const { return window_; }

  // Why the command line cannot be run, empty when it can (or when it asks for help or the
  // version only).
  const std::string& Error() const { return error_; }
  bool Help() const { return help_; }
  bool Version() const { return version_; }
  // The summary that --help prints, the program called `program`.
  std::string HelpText(const std::string& program) const;
  // Its first line: "Usage: fwsend [options] [FILE]".
  std::string UsageLine(const std::string& program) const;

  Transfer Which() const { return transfer_; }
  const std::string& Port() const { return port_; }
  // The file the transfer sends: as given, or the transfer's default in the working folder.
  const std::string& File() const { return file_; }
  bool Yes() const { return yes_; }
  bool Quiet() const { return quiet_; }
  // The trace file: --trace FILE, or else the environment variable TARVISK_TRACE; empty for none.
  const std::string& Trace() const { return trace_; }

 private:
  void Check(const ExtraTransfer* channelLists);

  QCommandLineParser parser_;
  bool window_ = false;
  std::string error_;
  bool help_ = false;
  bool version_ = false;
  Transfer transfer_ = Transfer::kNone;
  std::string port_;
  std::string file_;
  bool yes_ = false;
  bool quiet_ = false;
  std::string trace_;
};

}  // namespace downloader
