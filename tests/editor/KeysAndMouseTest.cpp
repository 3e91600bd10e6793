// The keys and the mouse as a person uses them on the real widgets: Enter confirms the dialogs
// whose "Ok" has the focus, and a double click anywhere on the grid opens the memory dialog.

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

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

TEST_F(KeysAndMouse, EnterOnTheGridThenEnterAgainStoresTheMemoryAndCloses) {
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Enter");
    Fill(4, {"  4", "11778", "Four", "18V", "On", "5", "Sat 0"}, 0);
    mainWindow.Grid()->SetCurrentRow(4);
    mainWindow.Grid()->setFocus();
    QTest::keyClick(mainWindow.Grid(), key);
    ASSERT_TRUE(memoryDialog.isVisible());
    ASSERT_TRUE(BecomesActive(&memoryDialog));
    EXPECT_EQ(QApplication::focusWidget(), memoryDialog.okButton);
    memoryDialog.frequencyEdit->setText("12001");  // changed without moving the focus

    PressWhereTheFocusIs(key);
    EXPECT_FALSE(memoryDialog.isVisible());
    EXPECT_EQ(Row(4), (Cells{"  4", "12001", "Four", "18V", "On", "5", "Sat 0"}));
    mainWindow.activateWindow();
    ASSERT_TRUE(BecomesActive(&mainWindow));
  }
}

TEST_F(KeysAndMouse, EnterOnTheFocusedOkStoresTheSatelliteNamesAndCloses) {
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Enter");
    mainWindow.Action(editor::MainWindow::Command::kSatelliteNames)->trigger();
    ASSERT_TRUE(namesDialog.isVisible());
    ASSERT_TRUE(BecomesActive(&namesDialog));
    EXPECT_EQ(QApplication::focusWidget(), namesDialog.okButton);
    const std::string name = key == Qt::Key_Return ? "Return" : "Enter";
    namesDialog.nameEdits[3]->setText(QString::fromStdString(name));

    PressWhereTheFocusIs(key);
    EXPECT_FALSE(namesDialog.isVisible());
    EXPECT_EQ(mainWindow.List().Name(3), name);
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

  // During an instrument transfer (a search that finds nothing) none of them opens it.
  memoryDialog.onOk();
  OnStatus("Searching for Tarvisk on COM1...", [&] {
    for (const auto& c : cases) {
      QTest::mouseClick(c.widget, Qt::LeftButton, {}, c.point);
      QTest::mouseDClick(c.widget, Qt::LeftButton, {}, c.point);
    }
  });
  mainWindow.onInstrumentRead();
  EXPECT_FALSE(memoryDialog.isVisible());
}

}  // namespace
}  // namespace editortest
