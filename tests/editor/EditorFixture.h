#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "editor/TForm1.h"
#include "editor/TForm2.h"
#include "editor/TForm3.h"
#include "support/ScriptedDialogs.h"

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

  testsupport::ScriptedDialogs dialogs;
  editor::TForm1 form1;
  editor::TForm2 form2{form1};
  editor::TForm3 form3{form1};
};

}  // namespace editortest
