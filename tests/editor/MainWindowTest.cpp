#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <vector>

#include "EditorFixture.h"
#include "editor/ChannelTable.h"
#include "headless/TempDir.h"
#include "platform/ExitProcess.h"
#include "platform/Pump.h"

namespace editortest {
namespace {

std::vector<std::string> Captions(const QMenu* menu) {
  std::vector<std::string> captions;
  for (const QAction* action : menu->actions())
    captions.push_back(action->text().toStdString());
  return captions;
}

using MainWindow = EditorTest;

TEST_F(MainWindow, StartsWithEmptyMemoriesAndTheStartUpNames) {
  EXPECT_EQ(mainWindow.windowTitle(), "Channel list editor");
  const char* headers[] = {"Memory", "Freq",       "Channel name", "13/18V",
                           "22KHz",  "Service ID", "Satellite"};
  for (int col = 0; col < 7; ++col)
    EXPECT_EQ(mainWindow.channelGrid->Cells(col, 0), headers[col]);
  EXPECT_EQ(Row(0), (Cells{"  0  Empty", "", "", "", "", "", ""}));
  for (int m = 0; m < 100; ++m) {
    EXPECT_EQ(Row(m), EmptyRow(m));
    EXPECT_EQ(mainWindow.satelliteIndex.Get(m), 0);
  }
  EXPECT_EQ(Row(99)[0], " 99  Empty");
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(mainWindow.satelliteNames.Name(i), "Sat " + std::to_string(i));
  EXPECT_FALSE(mainWindow.link.port.IsOpen());
  EXPECT_EQ(mainWindow.StatusText(), "");
  EXPECT_TRUE(mainWindow.link.receivePoll.isActive());
  EXPECT_EQ(mainWindow.link.receivePoll.interval(), 100);
  EXPECT_FALSE(mainWindow.link.waitTimer.isActive());

  const int widths[] = {82, 68, 129, 56, 56, 79, 102};
  EXPECT_EQ(mainWindow.channelGrid->verticalHeader()->width(), widths[0]);
  for (int col = 1; col < 7; ++col)
    EXPECT_EQ(mainWindow.channelGrid->columnWidth(col - 1), widths[col]) << col;

  EXPECT_EQ(mainWindow.fileMenu->title(), "&File");
  EXPECT_EQ(Captions(mainWindow.fileMenu),
            (std::vector<std::string>{"Instrument &Read", "Instrument &Write", "File &Load",
                                      "File &Save", "&Exit"}));
  EXPECT_EQ(mainWindow.editMenu->title(), "&Edit");
  EXPECT_EQ(Captions(mainWindow.editMenu),
            (std::vector<std::string>{"&Undo", "&Redo", "", "Move U&p", "Move Do&wn",
                                      "&Clear Memory", "S&ort...", "", "&Satellite Names"}));
  EXPECT_EQ(memoryDialog.windowTitle(), "Memory 0");
  EXPECT_EQ(namesDialog.windowTitle(), "Satellites");
  EXPECT_FALSE(memoryDialog.isVisible());
  EXPECT_FALSE(namesDialog.isVisible());
}

TEST_F(MainWindow, KeepsItsSizeWithinTheLimitsAndTheGridFillsIt) {
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
  EXPECT_EQ(mainWindow.size(), QSize(610, 487));  // designed 662 wide: held at 610 from the start

  struct Case {
    QSize asked, kept;
  } cases[] = {
      {{800, 300}, {610, 360}},
      {{300, 1000}, {400, 1000}},  // no upper limit on the height
      {{500, 400}, {500, 400}},
  };
  for (const auto& c : cases) {
    mainWindow.resize(c.asked);
    platform::PumpUntil([&] { return mainWindow.size() == c.kept; }, 2000);
    EXPECT_EQ(mainWindow.size(), c.kept) << c.asked.width() << "x" << c.asked.height();
    platform::PumpUntil([&] { return mainWindow.channelGrid->width() == c.kept.width(); }, 2000);
    const QRect grid = mainWindow.channelGrid->geometry();
    EXPECT_EQ(grid.left(), 0);
    EXPECT_EQ(grid.width(), mainWindow.width());
    EXPECT_EQ(grid.top(), mainWindow.menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(grid.bottom() + 1, mainWindow.statusLine->geometry().top());
    EXPECT_EQ(mainWindow.statusLine->geometry().bottom() + 1, mainWindow.height());
  }
}

TEST_F(MainWindow, TheStatusLineHoldsTheLastText) {
  mainWindow.SetStatusText("Searching for Tarvisk on COM1...");
  mainWindow.SetStatusText("Tarvisk found.");
  EXPECT_EQ(mainWindow.StatusText(), "Tarvisk found.");
}

TEST_F(MainWindow, TheWaitTimerStopsAfterOneTick) {
  mainWindow.link.waitTimer.setInterval(20);
  mainWindow.link.waitTimer.start();
  EXPECT_TRUE(platform::PumpUntil([&] { return !mainWindow.link.waitTimer.isActive(); }, 2000));
}

TEST_F(MainWindow, ExitEndsTheProcessWithStatusZero) {
  EXPECT_EXIT(mainWindow.onExit(), ::testing::ExitedWithCode(0), "");
}

TEST_F(MainWindow, ExitClosesAnOpenPortFirst) {
  headless::TempDir dir;
  headless::TempDir::Write(dir.File("line"), "");
  ASSERT_TRUE(mainWindow.link.port.Open(dir.File("line"))) << mainWindow.link.port.LastError();
  std::vector<int> statuses;
  bool portOpenAtExit = true;
  platform::SetExitHandler([&](int status) {
    statuses.push_back(status);
    portOpenAtExit = mainWindow.link.port.IsOpen();
  });
  mainWindow.onExit();
  platform::SetExitHandler({});
  EXPECT_EQ(statuses, std::vector<int>{0});
  EXPECT_FALSE(portOpenAtExit);
}

TEST_F(MainWindow, ClosingTheWindowEndsTheProgramNormally) {
  EXPECT_EXIT(
      {
        QTimer::singleShot(5000, [] { std::_Exit(3); });  // a loop that never ends fails
        mainWindow.show();
        namesDialog.Open();  // an open dialog does not keep the program alive
        QTimer::singleShot(50, &mainWindow, [this] { mainWindow.close(); });
        std::exit(QApplication::exec());
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(MainWindow, EnterAndDoubleClickOpenTheMemoryDialogUnlessFileIsDisabled) {
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
  Fill(4, {"  4", "11778", "Four", "18V", "On", "5", "Sat 0"}, 0);

  mainWindow.channelGrid->SetRow(5);
  QTest::keyClick(mainWindow.channelGrid, Qt::Key_A);
  QTest::keyClick(mainWindow.channelGrid, Qt::Key_Backspace);
  EXPECT_FALSE(memoryDialog.isVisible());
  QTest::keyClick(mainWindow.channelGrid, Qt::Key_Return);
  ASSERT_TRUE(memoryDialog.isVisible());
  EXPECT_EQ(memoryDialog.windowTitle(), "Memory 4");
  EXPECT_EQ(memoryDialog.frequencyEdit->text(), "11778");
  memoryDialog.onOk();
  ASSERT_FALSE(memoryDialog.isVisible());

  // During an instrument transfer the File menu is off and the dialog stays shut.
  mainWindow.fileMenu->setEnabled(false);
  QTest::keyClick(mainWindow.channelGrid, Qt::Key_Return);
  DoubleClickMemory(7);
  EXPECT_FALSE(memoryDialog.isVisible());

  mainWindow.fileMenu->setEnabled(true);
  DoubleClickMemory(7);
  ASSERT_TRUE(memoryDialog.isVisible());
  EXPECT_EQ(memoryDialog.windowTitle(), "Memory 7");
  EXPECT_EQ(memoryDialog.OpenedRow(), 8);
}

TEST_F(MainWindow, SatelliteNamesOpensTheNamesDialog) {
  mainWindow.satelliteNames.SetName(6, "Hispasat");
  mainWindow.satelliteNamesAction->trigger();
  ASSERT_TRUE(namesDialog.isVisible());
  EXPECT_EQ(namesDialog.nameEdits[6]->text(), "Hispasat");
}

}  // namespace
}  // namespace editortest
