#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <ostream>

#include "EditorFixture.h"
#include "platform/GridView.h"
#include "platform/Pump.h"

namespace editortest {
namespace {

using MemoryDialog = EditorTest;

// Opens the dialog on memory n as a double click would.
void OpenMemory(editor::MainWindow& mainWindow, int memory) {
  mainWindow.Grid()->SetCurrentRow(memory);
  mainWindow.onGridDoubleClick();
}

// What the dialog shows, for comparing in one piece.
struct Shown {
  std::string caption, freq, name, serviceId;
  bool v18, on;
  int satellite;
  bool operator==(const Shown& o) const {
    return caption == o.caption && freq == o.freq && name == o.name && serviceId == o.serviceId &&
           v18 == o.v18 && on == o.on && satellite == o.satellite;
  }
};

std::ostream& operator<<(std::ostream& out, const Shown& s) {
  return out << s.caption << " [" << s.freq << "|" << s.name << "|" << s.serviceId << "] "
             << (s.v18 ? "18V" : "13V") << " " << (s.on ? "On" : "Off") << " sat " << s.satellite;
}

Shown ShownBy(const editor::MemoryDialog& memoryDialog) {
  // Exactly one radio button of each pair is on.
  EXPECT_NE(memoryDialog.volt13Radio->isChecked(), memoryDialog.volt18Radio->isChecked());
  EXPECT_NE(memoryDialog.toneOffRadio->isChecked(), memoryDialog.toneOnRadio->isChecked());
  return {memoryDialog.windowTitle().toStdString(),
          memoryDialog.frequencyEdit->text().toStdString(),
          memoryDialog.channelNameEdit->text().toStdString(),
          memoryDialog.serviceIdEdit->text().toStdString(),
          memoryDialog.volt18Radio->isChecked(),
          memoryDialog.toneOnRadio->isChecked(),
          memoryDialog.satelliteCombo->currentIndex()};
}

TEST_F(MemoryDialog, OpeningLoadsTheRowIntoTheControls) {
  SetName(4, "Hot Bird");
  struct Case {
    int memory;
    editor::ChannelMemory value;
    Shown shown;
  } cases[] = {
      {9,
       Filled(11470, "Rai 1     ", true, true, 3401, 4),
       {"Memory 9", "11470", "Rai 1     ", "3401", true, true, 4}},
      // An empty memory, whatever the dialog showed before.
      {10, editor::EmptyMemory(6), {"Memory 10", "", "", "", false, false, 0}},
      {0, Filled(3000, "", false, false, 0, 0), {"Memory 0", "3000", "", "0", false, false, 0}},
      {99, Filled(3000, "", true, false, -5, 9), {"Memory 99", "3000", "", "-5", true, false, 9}},
  };
  for (const auto& c : cases) {
    Fill(c.memory, c.value);
    OpenMemory(mainWindow, c.memory);
    ASSERT_TRUE(memoryDialog.isVisible());
    EXPECT_EQ(ShownBy(memoryDialog), c.shown);
  }
  ASSERT_EQ(memoryDialog.satelliteCombo->count(), 10);
  EXPECT_EQ(memoryDialog.satelliteCombo->itemText(4), "Hot Bird");
  EXPECT_EQ(memoryDialog.satelliteCombo->itemText(7), "Sat 7");
}

TEST_F(MemoryDialog, ALongerLoadedValueIsShownInFullButTypingStaysWithinTheLimit) {
  Fill(2, {"  2", "123456", "Ten chars!", "13V", "Off", "654321", ""}, 0);
  OpenMemory(mainWindow, 2);
  EXPECT_EQ(memoryDialog.frequencyEdit->text(), "123456");
  EXPECT_EQ(memoryDialog.serviceIdEdit->text(), "654321");
  memoryDialog.frequencyEdit->end(false);
  QTest::keyClick(memoryDialog.frequencyEdit, Qt::Key_7);
  EXPECT_EQ(memoryDialog.frequencyEdit->text(), "123456");

  OpenMemory(mainWindow, 3);  // an empty memory: five digits at most
  QTest::keyClicks(memoryDialog.frequencyEdit, "1234567");
  EXPECT_EQ(memoryDialog.frequencyEdit->text(), "12345");
  QTest::keyClicks(memoryDialog.channelNameEdit, "ABCDEFGHIJKL");
  EXPECT_EQ(memoryDialog.channelNameEdit->text(), "ABCDEFGHIJ");
}

TEST_F(MemoryDialog, StoringTurnsTheFieldsIntoCells) {
  struct Case {
    const char* freq;
    const char* name;
    const char* serviceId;
    bool v18, on;
    int satellite;  // -1: the user typed into the combo box's text field
    Cells cells;    // memory 7
    int index;
  } cases[] = {
      // clang-format off
      {"2999",  "Low",        "1",     true,  true,  3, EmptyRow(7), 6},  // index unchanged
      {"12a",   "Low",        "1",     false, false, 3, EmptyRow(7), 6},
      {"",      "",           "",      false, false, 0, EmptyRow(7), 6},
      {"3000",  "Edge",       "1",     false, false, 3, {"  7", "3000", "Edge", "13V", "Off", "1", "Sat 3"}, 3},
      {"03000", "Edge",       "1",     true,  true,  0, {"  7", "3000", "Edge", "18V", "On", "1", "Sat 0"}, 0},
      {" 9999", "",           "65536", false, true,  9, {"  7", "9999", "", "13V", "On", "65536", "Sat 9"}, 9},
      {"11778", "X",          "65537", false, false, 1, {"  7", "11778", "X", "13V", "Off", "0", "Sat 1"}, 1},
      {"11778", "X",          "99999", false, false, 1, {"  7", "11778", "X", "13V", "Off", "0", "Sat 1"}, 1},
      {"11778", "X",          "-12",   false, false, 1, {"  7", "11778", "X", "13V", "Off", "-12", "Sat 1"}, 1},
      {"11778", "X",          "",      false, false, 1, {"  7", "11778", "X", "13V", "Off", "0", "Sat 1"}, 1},
      {"11778", "Blanks    ", "1",     false, false, 2, {"  7", "11778", "Blanks    ", "13V", "Off", "1", "Sat 2"}, 2},
      {"11778", "X",          "1",     true,  false, -1, {"  7", "11778", "X", "18V", "Off", "1", "Sat 0"}, 0},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.freq) + "/" + c.serviceId + "/" + c.name);
    Fill(7, {"  7", "12000", "Before", "18V", "On", "5", "Sat 6"}, 6);
    OpenMemory(mainWindow, 7);
    memoryDialog.frequencyEdit->setText(c.freq);
    memoryDialog.channelNameEdit->setText(c.name);
    memoryDialog.serviceIdEdit->setText(c.serviceId);
    (c.v18 ? memoryDialog.volt18Radio : memoryDialog.volt13Radio)->setChecked(true);
    (c.on ? memoryDialog.toneOnRadio : memoryDialog.toneOffRadio)->setChecked(true);
    if (c.satellite >= 0) {
      memoryDialog.satelliteCombo->setCurrentIndex(c.satellite);
    } else {
      memoryDialog.satelliteCombo->setCurrentIndex(4);
      QTest::keyClicks(memoryDialog.satelliteCombo->lineEdit(), "x");
    }
    QTest::mouseClick(memoryDialog.okButton, Qt::LeftButton);
    EXPECT_FALSE(memoryDialog.isVisible());
    EXPECT_EQ(Row(7), c.cells);
    EXPECT_EQ(mainWindow.List().Memory(7).satellite, c.index);
    EXPECT_EQ(Row(6), EmptyRow(6));
    EXPECT_EQ(Row(8), EmptyRow(8));
  }
}

// A channel name with a control character (pasted: an edit takes one so) is not stored, by "Ok"
// nor by leaving the dialog: a message says why, and the dialog stays open with what was typed.
TEST_F(MemoryDialog, ANameWithAControlCharacterIsNotStored) {
  Fill(7, {"  7", "12000", "Before", "18V", "On", "5", "Sat 6"}, 6);
  const editor::ChannelMemory before = mainWindow.List().Memory(7);
  OpenMemory(mainWindow, 7);
  memoryDialog.frequencyEdit->setText("11000");
  memoryDialog.channelNameEdit->setText(QString::fromLatin1("Line\nFeed"));
  memoryDialog.onOk();
  EXPECT_TRUE(memoryDialog.isVisible());
  memoryDialog.onDeactivate();  // as leaving it for the main window does
  EXPECT_TRUE(memoryDialog.isVisible());
  const std::string refused =
      "Memory 7 was not stored: the channel name holds the control character 0x0A.";
  EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{refused, refused}));
  EXPECT_EQ(mainWindow.List().Memory(7), before);
  EXPECT_EQ(mainWindow.History().count(), 0);
  EXPECT_EQ(memoryDialog.frequencyEdit->text(), "11000");

  memoryDialog.channelNameEdit->setText("Line Feed");
  memoryDialog.onOk();
  EXPECT_FALSE(memoryDialog.isVisible());
  EXPECT_EQ(Row(7), (Cells{"  7", "11000", "Line Feed", "18V", "On", "5", "Sat 6"}));
}

TEST_F(MemoryDialog, EqualSatelliteNamesPickTheFirst) {
  SetName(2, "Astra");
  SetName(5, "Astra");
  Fill(1, {"  1", "11000", "Five", "13V", "Off", "1", "Astra"}, 5);
  OpenMemory(mainWindow, 1);
  EXPECT_EQ(memoryDialog.satelliteCombo->currentIndex(), 2);
  memoryDialog.onOk();
  EXPECT_EQ(mainWindow.List().Memory(1).satellite, 2);
  EXPECT_EQ(Row(1)[6], "Astra");
}

TEST_F(MemoryDialog, StoresIntoTheRowItWasOpenedFor) {
  OpenMemory(mainWindow, 4);
  memoryDialog.frequencyEdit->setText("4000");
  mainWindow.Grid()->SetCurrentRow(9);  // a click on another row that arrives first
  memoryDialog.onOk();
  EXPECT_EQ(Row(4)[1], "4000");
  EXPECT_EQ(Row(9), EmptyRow(9));

  // Opening for another row while still shown stores what was typed for the first one.
  OpenMemory(mainWindow, 4);
  memoryDialog.frequencyEdit->setText("5000");
  OpenMemory(mainWindow, 20);
  EXPECT_EQ(Row(4)[1], "5000");
  EXPECT_EQ(memoryDialog.OpenedMemory(), 20);
  EXPECT_EQ(memoryDialog.frequencyEdit->text(), "");

  // Once hidden, a late loss of activation stores nothing: the row may have changed since.
  memoryDialog.onOk();
  Fill(20, {" 20", "7000", "Loaded", "13V", "Off", "1", "Sat 0"}, 0);
  memoryDialog.onDeactivate();
  EXPECT_EQ(Row(20)[1], "7000");
}

TEST_F(MemoryDialog, LeavingForAnotherEditorWindowStoresButAnotherProgramDoesNot) {
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  OpenMemory(mainWindow, 30);
  ASSERT_TRUE(
      platform::PumpUntil([&] { return QApplication::activeWindow() == &memoryDialog; }, 2000));
  memoryDialog.frequencyEdit->setText("3333");

  // Another program takes the focus: no window of the editor is active.
  QApplication::setActiveWindow(nullptr);
  EXPECT_TRUE(memoryDialog.isVisible());
  EXPECT_EQ(Row(30), EmptyRow(30));

  // Back to the dialog, then to the main window: that stores and hides.
  QApplication::setActiveWindow(&memoryDialog);
  mainWindow.activateWindow();
  EXPECT_TRUE(platform::PumpUntil([&] { return !memoryDialog.isVisible(); }, 2000));
  EXPECT_EQ(Row(30)[1], "3333");

  // The satellite names dialog is a window of the editor too.
  OpenMemory(mainWindow, 31);
  ASSERT_TRUE(
      platform::PumpUntil([&] { return QApplication::activeWindow() == &memoryDialog; }, 2000));
  memoryDialog.frequencyEdit->setText("4444");
  mainWindow.onSatelliteNames();
  EXPECT_TRUE(platform::PumpUntil([&] { return !memoryDialog.isVisible(); }, 2000));
  EXPECT_EQ(Row(31)[1], "4444");
}

// The line under the fields says what storing will do to what is typed, and fits the dialog.
TEST_F(MemoryDialog, SaysWhatStoringWillDo) {
  struct Case {
    const char* frequency;
    const char* serviceId;
    const char* hint;
  } cases[] = {
      {"11034", "1001", ""},
      {"3000", "65536", ""},
      {"2999", "1", "The memory will be emptied."},
      {"", "", "The memory will be emptied."},
      {"12a", "", "The memory will be emptied."},  // the leading number counts
      {"11034", "65537", "The service ID will be 0."},
      {"100", "70000", "The memory will be emptied."},  // emptied: the ID no longer matters
  };
  OpenMemory(mainWindow, 4);
  for (const Case& c : cases) {
    memoryDialog.frequencyEdit->setText(QString::fromLatin1(c.frequency));
    memoryDialog.serviceIdEdit->setText(QString::fromLatin1(c.serviceId));
    EXPECT_EQ(memoryDialog.hintLabel->text().toStdString(), c.hint)
        << c.frequency << " " << c.serviceId;
    EXPECT_LE(memoryDialog.hintLabel->sizeHint().width(), memoryDialog.hintLabel->width())
        << c.hint;
  }
}

TEST_F(MemoryDialog, HasNoBorderIconsAndItsDesignedClientArea) {
  // As designed, and one line higher for the line that says what storing will do.
  EXPECT_EQ(memoryDialog.size(), QSize(238, 297 + memoryDialog.hintLabel->sizeHint().height()));
  const Qt::WindowFlags flags = memoryDialog.windowFlags();
  EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

}  // namespace
}  // namespace editortest
