#pragma once

#include <QStringList>
#include <string>

#include "downloader/Variant.h"

namespace downloader {

// Runs the one transfer the command line asks for, without a window and without a display: the
// same transfer class as the window's button, on the port of --port, with a view and a dialog
// service of the terminal (ConsoleView, ConsoleDialogs). Returns the program's exit status
// (ExitStatus.h). `program` is the program's name ("fwsend", "fwbasic"), `channelLists` its
// channel tables transfer (none in fwbasic). Needs a QCoreApplication.
int RunFromCommandLine(const QStringList& arguments, const std::string& program,
                       const ExtraTransfer* channelLists);

}  // namespace downloader
