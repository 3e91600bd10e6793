// The keys and the mouse as a person uses them on the real widgets: the keys on the grid and in
// the two dialogs, and a double click anywhere on the grid opens the memory dialog.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdio>

#include "EditorFixture.h"
#include "InstrumentFixture.h"
#include "platform/GridView.h"
#include "platform/Pump.h"

namespace editortest {
namespace {

using KeysAndMouse = InstrumentTest;

// Waits until `window` is the active window, as after the window system handed it the focus.
bool BecomesActive(QWidget* window) {
  return platform::PumpUntil([&] { return QApplication::activeWindow() == window; }, 2000);
}

// Presses `key` where the keyboard focus is, as a person does.
void PressWhereTheFocusIs(Qt::Key key) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::keyClick(focus, key);
}

// (The keys on the grid: MemoryCommandsTest.cpp.)

// The keys in the memory dialog: it opens with the frequency selected, so that what is typed
// replaces it; Enter in any control stores and closes it, Escape closes it without storing, Tab
// goes from top to bottom.
TEST_F(KeysAndMouse, KeysInTheMemoryDialog) {
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  struct Case {
    const char* name;
    QWidget* where;  // where the focus is when the key is pressed
    Qt::Key key;
    bool stored;
  } cases[] = {
      {"Return in the frequency", memoryDialog.frequencyEdit, Qt::Key_Return, true},
      {"Enter in the frequency", memoryDialog.frequencyEdit, Qt::Key_Enter, true},
      {"Return in the name", memoryDialog.channelNameEdit, Qt::Key_Return, true},
      {"Return in the service ID", memoryDialog.serviceIdEdit, Qt::Key_Return, true},
      {"Return in the satellite", memoryDialog.satelliteCombo, Qt::Key_Return, true},
      {"Return on 18V(H)", memoryDialog.volt18Radio, Qt::Key_Return, true},
      {"Return on Ok", memoryDialog.okButton, Qt::Key_Return, true},
      {"Escape in the frequency", memoryDialog.frequencyEdit, Qt::Key_Escape, false},
      {"Escape in the satellite", memoryDialog.satelliteCombo, Qt::Key_Escape, false},
      {"Escape on Ok", memoryDialog.okButton, Qt::Key_Escape, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(4, {"  4", "11778", "Four", "18V", "On", "5", "Sat 0"}, 0);
    mainWindow.Grid()->SetCurrentRow(4);
    mainWindow.Grid()->setFocus();
    QTest::keyClick(mainWindow.Grid(), Qt::Key_Return);
    ASSERT_TRUE(memoryDialog.isVisible());
    ASSERT_TRUE(BecomesActive(&memoryDialog));
    ASSERT_EQ(QApplication::focusWidget(), memoryDialog.frequencyEdit);
    EXPECT_EQ(memoryDialog.frequencyEdit->selectedText(), "11778");
    QTest::keyClicks(memoryDialog.frequencyEdit, "12001");  // replaces the selected text
    c.where->setFocus();

    PressWhereTheFocusIs(c.key);
    EXPECT_FALSE(memoryDialog.isVisible());
    EXPECT_EQ(Row(4)[1], c.stored ? "12001" : "11778");
    EXPECT_EQ(mainWindow.History().count(), c.stored ? 1 : 0);
    mainWindow.activateWindow();
    ASSERT_TRUE(BecomesActive(&mainWindow));
  }

  // Tab from the top to the bottom.
  mainWindow.onGridDoubleClick();
  ASSERT_TRUE(BecomesActive(&memoryDialog));
  std::vector<QWidget*> order;
  for (int i = 0; i < 9; ++i) {
    order.push_back(QApplication::focusWidget());
    PressWhereTheFocusIs(Qt::Key_Tab);
  }
  const std::vector<QWidget*> expected = {
      memoryDialog.frequencyEdit,  memoryDialog.channelNameEdit, memoryDialog.serviceIdEdit,
      memoryDialog.satelliteCombo, memoryDialog.voltageGroup,    memoryDialog.toneGroup,
      memoryDialog.okButton,       memoryDialog.frequencyEdit,   memoryDialog.channelNameEdit};
  // The satellite's text field and the radio buttons are found in the control they belong to.
  ASSERT_EQ(order.size(), expected.size());
  for (size_t i = 0; i < order.size(); ++i)
    EXPECT_TRUE(order[i] == expected[i] || expected[i]->isAncestorOf(order[i])) << i;
}

// The same in the satellite names dialog: the first name selected, Enter in any name stores the
// ten and closes, Escape closes without storing.
TEST_F(KeysAndMouse, KeysInTheNamesDialog) {
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  struct Case {
    const char* name;
    int edit;  // the name whose edit has the focus; -1: Ok
    Qt::Key key;
    bool stored;
  } cases[] = {
      {"Return in the first name", 0, Qt::Key_Return, true},
      {"Enter in the last name", 9, Qt::Key_Enter, true},
      {"Return on Ok", -1, Qt::Key_Return, true},
      {"Escape in a name", 3, Qt::Key_Escape, false},
      {"Escape on Ok", -1, Qt::Key_Escape, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetName(0, "Astra");
    mainWindow.Action(editor::MainWindow::Command::kSatelliteNames)->trigger();
    ASSERT_TRUE(namesDialog.isVisible());
    ASSERT_TRUE(BecomesActive(&namesDialog));
    ASSERT_EQ(QApplication::focusWidget(), namesDialog.nameEdits[0]);
    EXPECT_EQ(namesDialog.nameEdits[0]->selectedText(), "Astra");
    QTest::keyClicks(namesDialog.nameEdits[0], "Hot Bird");
    if (c.edit >= 0)
      namesDialog.nameEdits[static_cast<size_t>(c.edit)]->setFocus();
    else
      namesDialog.okButton->setFocus();

    PressWhereTheFocusIs(c.key);
    EXPECT_FALSE(namesDialog.isVisible());
    EXPECT_EQ(mainWindow.List().Name(0), c.stored ? "Hot Bird" : "Astra");
    mainWindow.activateWindow();
    ASSERT_TRUE(BecomesActive(&mainWindow));
  }
}

// The fixed "Memory" column, the header row and the corner between them belong to the grid as
// much as its cells do.
TEST_F(KeysAndMouse, ADoubleClickAnywhereOnTheGridOpensTheMemoryDialogForTheCurrentRow) {
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
  platform::GridView* grid = mainWindow.Grid();
  QHeaderView* memoryColumn = grid->verticalHeader();
  QHeaderView* headerRow = grid->horizontalHeader();
  QWidget* corner = grid->findChild<QAbstractButton*>();
  ASSERT_NE(corner, nullptr);

  struct Case {
    const char* where;
    QWidget* widget;
    QPoint point;
    int currentRow;  // the grid's current memory before the double click
    const char* caption;
  } cases[] = {
      {"Memory cell of memory 2", memoryColumn->viewport(),
       QPoint(10, memoryColumn->sectionViewportPosition(2) + 5), 8, "Memory 2"},
      {"Memory cell of memory 0", memoryColumn->viewport(),
       QPoint(10, memoryColumn->sectionViewportPosition(0) + 5), 39, "Memory 0"},
      {"Freq header", headerRow->viewport(), QPoint(headerRow->sectionViewportPosition(0) + 20, 5),
       11, "Memory 11"},
      {"Satellite header", headerRow->viewport(),
       QPoint(headerRow->sectionViewportPosition(5) + 20, 5), 0, "Memory 0"},
      {"Memory header", corner, QPoint(10, 5), 30, "Memory 30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    memoryDialog.onOk();
    ASSERT_FALSE(memoryDialog.isVisible());
    grid->SetCurrentRow(c.currentRow);
    grid->scrollToTop();  // where the points were taken
    QTest::mouseClick(c.widget, Qt::LeftButton, {}, c.point);
    QTest::mouseDClick(c.widget, Qt::LeftButton, {}, c.point);
    ASSERT_TRUE(memoryDialog.isVisible());
    EXPECT_EQ(memoryDialog.windowTitle().toStdString(), c.caption);
  }
  // (During a transfer none of them opens it: MainWindowTest.cpp.)
}

}  // namespace
}  // namespace editortest
