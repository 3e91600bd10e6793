#pragma once

// The copies of the instrument's list that Instrument Write keeps before it writes: .clf files in
// the user's data folder, named by the date and time they were made, never deleted by the program.

#include <ctime>
#include <string>

namespace editor {

class ChannelList;

// ${XDG_DATA_HOME}/tarvisk-tools/meter-backups, or with XDG_DATA_HOME unset, empty or not an
// absolute path, ${HOME}/.local/share/tarvisk-tools/meter-backups. Empty when neither variable
// gives a folder.
std::string InstrumentBackupFolder();

// "YYYY-MM-DD_HH-MM-SS.clf" of the local time `when`.
std::string InstrumentBackupName(std::time_t when);

// Saves `meter` as a channel list file in `folder` (made, with its parents, when missing), named
// by the local time now; an existing backup is never replaced: a second one within the same second
// gets "_2", "_3", ... before ".clf". The name is taken exclusively, so that two writers at the
// same time (threads or processes) never take the same one. The file is written whole or not at
// all, with the usual permissions of a new file. True with the path; false with `error` for
// people.
bool SaveInstrumentBackup(const ChannelList& meter, const std::string& folder, std::string& path,
                          std::string& error);

}  // namespace editor
