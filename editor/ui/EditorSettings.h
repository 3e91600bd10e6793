#pragma once

#include <QSettings>
#include <memory>
#include <string>

namespace editor {

// The editor's settings, kept between runs in the user's configuration folder
// (${XDG_CONFIG_HOME:-~/.config}/tarvisk-tools/chanedit.conf): the window's size and column
// widths and the recent files.
std::unique_ptr<QSettings> EditorSettings();

// The settings are kept in the file `path` instead (empty: in the user's folder again), as a
// test keeps them apart.
void UseSettingsFile(const std::string& path);

}  // namespace editor
