#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <string>

#include "downloader/Variant.h"

namespace downloader {

// The downloader's command line: which transfer to run without a window, on which port, with
// which file, and how to answer its questions. Qt's own options of the window (-platform ...)
// are no part of it: a command line that names none of the options here opens the window.
class CommandLine {
 public:
  enum class Transfer { kNone, kHex, kDvb, kTt2, kChannelTables };

  // True when one of the arguments after the program's name names an option of the command line
  // (a transfer, --port, --yes, --quiet, --help, --version), so that no window is to be built.
  static bool AsksForConsole(int argc, char** argv);

  // Parses the arguments, the program's name first. `channelLists` is the program's channel
  // tables transfer; a program without it (fwbasic) refuses --channel-tables.
  CommandLine(const QStringList& arguments, const ExtraTransfer* channelLists);

  // Why the command line cannot be run, empty when it can (or when it asks for help or the
  // version only).
  const std::string& Error() const { return error_; }
  bool Help() const { return help_; }
  bool Version() const { return version_; }
  // The summary that --help prints, the program called `program`.
  std::string HelpText(const std::string& program) const;

  Transfer Which() const { return transfer_; }
  const std::string& Port() const { return port_; }
  // The file the transfer sends: as given, or the transfer's default in the working folder.
  const std::string& File() const { return file_; }
  bool Yes() const { return yes_; }
  bool Quiet() const { return quiet_; }

 private:
  void Check(const ExtraTransfer* channelLists);

  QCommandLineParser parser_;
  std::string error_;
  bool help_ = false;
  bool version_ = false;
  Transfer transfer_ = Transfer::kNone;
  std::string port_;
  std::string file_;
  bool yes_ = false;
  bool quiet_ = false;
};

}  // namespace downloader
