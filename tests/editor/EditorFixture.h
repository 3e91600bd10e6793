#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "editor/MainWindow.h"
#include "editor/MemoryDialog.h"
#include "editor/SatelliteNamesDialog.h"
#include "headless/ScriptedDialogs.h"

namespace editortest {

using Cells = std::array<std::string, 7>;

// The editor's three windows as the program creates them, with scripted dialogs.
class EditorTest : public ::testing::Test {
 protected:
  EditorTest();

  // The cells of memory n (grid row n + 1), columns 0 to 6.
  Cells Row(int memory) const;
  // Sets the cells of memory n and its satellite index.
  void Fill(int memory, const Cells& cells, int satellite);
  // Double-clicks the grid on memory n's row, as the user opens the memory dialog.
  void DoubleClickMemory(int memory);

  static Cells EmptyRow(int memory);
  static std::string Fixture(const std::string& name);

  headless::ScriptedDialogs dialogs;
  editor::MainWindow mainWindow;
  editor::MemoryDialog memoryDialog{mainWindow};
  editor::SatelliteNamesDialog namesDialog{mainWindow};
};

}  // namespace editortest
