#pragma once

#include <gtest/gtest.h>

#include <QMimeData>
#include <QUrl>
#include <memory>
#include <string>
#include <vector>

#include "ChannelLists.h"
#include "editor/ui/EditorSettings.h"
#include "editor/ui/MainWindow.h"
#include "editor/ui/MemoryDialog.h"
#include "editor/ui/SatelliteNamesDialog.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace editortest {

// The editor's settings in a folder of their own for as long as it lives: each window starts as at
// the program's first start, and what it keeps reaches no other.
struct SettingsApart {
  testsupport::TempDir folder;
  SettingsApart() { editor::UseSettingsFile(File()); }
  ~SettingsApart() { editor::UseSettingsFile(std::string()); }
  std::string File() const { return folder.Path() + "/chanedit.conf"; }
};

// The editor's main window with its two dialogs, as the program creates them, with scripted
// dialogs; reached through the window's public surface only.
class EditorTest : public ::testing::Test {
 protected:
  EditorTest();

  // What the grid shows for memory n, columns 0 to 6.
  Cells Row(int memory) const;
  // Memory n holds what a row of these texts shows (no Freq text: an empty memory; the Memory
  // and Satellite texts are not looked at) on satellite `satellite`, as a file would have put it
  // there: the undo history starts again.
  void Fill(int memory, const Cells& cells, int satellite);
  void Fill(int memory, const editor::ChannelMemory& value);
  // Satellite i has this name, as a file would have named it.
  void SetName(int i, const std::string& name);
  // Double-clicks the grid on memory n's row, as the user opens the memory dialog.
  void DoubleClickMemory(int memory);

  static std::string Fixture(const std::string& name);
  // The instrument's lists that writes kept, by their paths, in the order of their names.
  std::vector<std::string> Backups() const;

  // The user's data folder (XDG_DATA_HOME) is a folder of the test's own: the backups of
  // Instrument Write go there.
  testsupport::TempDir dataHome;
  testsupport::ScopedEnv dataHomeVariable{"XDG_DATA_HOME", dataHome.Path()};
  testsupport::ScriptedDialogs dialogs;
  SettingsApart settings;
  editor::MainWindow mainWindow;
  editor::MemoryDialog& memoryDialog;
  editor::SatelliteNamesDialog& namesDialog;
};

// Drags `data` onto the window's grid and lets go of it there, as a person does; true when the
// window took it. The application passes the drag up to the widget that accepts drops, and sends
// the drop only to the one that accepted the drag. What a drop opens is opened once the drop has
// ended.
bool Drop(editor::MainWindow& mainWindow, QMimeData* data);
// What a file manager drags: these files.
std::unique_ptr<QMimeData> Files(const std::vector<QUrl>& urls);

}  // namespace editortest
