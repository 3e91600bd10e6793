#pragma once

#include <string>

#include "downloader/transfers/Variant.h"

namespace downloader {

class CommandLine;

// Runs the one transfer the command line asks for, without a window and without a display: the
// same transfer class as the window's button, on the port of --port, with a view and a dialog
// service of the terminal (ConsoleView, ConsoleDialogs). A command line that cannot run is
// refused with its usage (status 2), and a file that cannot be sent before the port is opened.
// Returns the program's exit status (ExitStatus.h). `argc` and `argv` are the program's, for the
// application object it makes; `program` is the program's name ("fwsend", "fwbasic"),
// `channelLists` its channel tables transfer (none in fwbasic).
int RunFromCommandLine(const CommandLine& commandLine, int& argc, char** argv,
                       const std::string& program, const ExtraTransfer* channelLists);

}  // namespace downloader
