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
#include "platform/ExitProcess.h"
#include "platform/Pump.h"
#include "support/TempDir.h"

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
  EXPECT_EQ(form1.windowTitle(), "Channel list editor");
  const char* headers[] = {"Memory", "Freq",       "Channel name", "13/18V",
                           "22KHz",  "Service ID", "Satellite"};
  for (int col = 0; col < 7; ++col)
    EXPECT_EQ(form1.StringGrid1->Cells(col, 0), headers[col]);
  EXPECT_EQ(Row(0), (Cells{"  0  Empty", "", "", "", "", "", ""}));
  for (int m = 0; m < 100; ++m) {
    EXPECT_EQ(Row(m), EmptyRow(m));
    EXPECT_EQ(form1.SatelliteIndex.Get(m), 0);
  }
  EXPECT_EQ(Row(99)[0], " 99  Empty");
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(form1.SatelliteNames.Name(i), "Sat " + std::to_string(i));
  EXPECT_FALSE(form1.Link.SerialPort.IsOpen());
  EXPECT_EQ(form1.StatusText(), "");
  EXPECT_TRUE(form1.Link.Timer1.isActive());
  EXPECT_EQ(form1.Link.Timer1.interval(), 100);
  EXPECT_FALSE(form1.Link.Timer2.isActive());

  const int widths[] = {82, 68, 129, 56, 56, 79, 102};
  EXPECT_EQ(form1.StringGrid1->verticalHeader()->width(), widths[0]);
  for (int col = 1; col < 7; ++col)
    EXPECT_EQ(form1.StringGrid1->columnWidth(col - 1), widths[col]) << col;

  EXPECT_EQ(form1.File1->title(), "&File");
  EXPECT_EQ(Captions(form1.File1),
            (std::vector<std::string>{"Instrument &Read", "Instrument &Write", "File &Load",
                                      "File &Save", "&Exit"}));
  EXPECT_EQ(form1.Edit1->title(), "&Edit");
  EXPECT_EQ(Captions(form1.Edit1), (std::vector<std::string>{"&Satellite Names"}));
  EXPECT_EQ(form2.windowTitle(), "Memory 0");
  EXPECT_EQ(form3.windowTitle(), "Satellites");
  EXPECT_FALSE(form2.isVisible());
  EXPECT_FALSE(form3.isVisible());
}

TEST_F(MainWindow, KeepsItsSizeWithinTheLimitsAndTheGridFillsIt) {
  form1.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1));
  EXPECT_EQ(form1.size(), QSize(610, 487));  // designed 662 wide: held at 610 from the start

  struct Case {
    QSize asked, kept;
  } cases[] = {
      {{800, 300}, {610, 360}},
      {{300, 1000}, {400, 1000}},  // no upper limit on the height
      {{500, 400}, {500, 400}},
  };
  for (const auto& c : cases) {
    form1.resize(c.asked);
    platform::PumpUntil([&] { return form1.size() == c.kept; }, 2000);
    EXPECT_EQ(form1.size(), c.kept) << c.asked.width() << "x" << c.asked.height();
    platform::PumpUntil([&] { return form1.StringGrid1->width() == c.kept.width(); }, 2000);
    const QRect grid = form1.StringGrid1->geometry();
    EXPECT_EQ(grid.left(), 0);
    EXPECT_EQ(grid.width(), form1.width());
    EXPECT_EQ(grid.top(), form1.menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(grid.bottom() + 1, form1.StatusBar1->geometry().top());
    EXPECT_EQ(form1.StatusBar1->geometry().bottom() + 1, form1.height());
  }
}

TEST_F(MainWindow, TheStatusLineHoldsTheLastText) {
  form1.SetStatusText("Searching for Tarvisk on COM1...");
  form1.SetStatusText("Tarvisk found.");
  EXPECT_EQ(form1.StatusText(), "Tarvisk found.");
}

TEST_F(MainWindow, TheWaitTimerStopsAfterOneTick) {
  form1.Link.Timer2.setInterval(20);
  form1.Link.Timer2.start();
  EXPECT_TRUE(platform::PumpUntil([&] { return !form1.Link.Timer2.isActive(); }, 2000));
}

TEST_F(MainWindow, ExitEndsTheProcessWithStatusZero) {
  EXPECT_EXIT(form1.Exit1Click(), ::testing::ExitedWithCode(0), "");
}

TEST_F(MainWindow, ExitClosesAnOpenPortFirst) {
  testsupport::TempDir dir;
  testsupport::TempDir::Write(dir.File("line"), "");
  ASSERT_TRUE(form1.Link.SerialPort.Open(dir.File("line"))) << form1.Link.SerialPort.LastError();
  std::vector<int> statuses;
  bool portOpenAtExit = true;
  platform::SetExitHandler([&](int status) {
    statuses.push_back(status);
    portOpenAtExit = form1.Link.SerialPort.IsOpen();
  });
  form1.Exit1Click();
  platform::SetExitHandler({});
  EXPECT_EQ(statuses, std::vector<int>{0});
  EXPECT_FALSE(portOpenAtExit);
}

TEST_F(MainWindow, ClosingTheWindowEndsTheProgramNormally) {
  EXPECT_EXIT(
      {
        QTimer::singleShot(5000, [] { std::_Exit(3); });  // a loop that never ends fails
        form1.show();
        form3.Open();  // an open dialog does not keep the program alive
        QTimer::singleShot(50, &form1, [this] { form1.close(); });
        std::exit(QApplication::exec());
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(MainWindow, EnterAndDoubleClickOpenTheMemoryDialogUnlessFileIsDisabled) {
  form1.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1));
  Fill(4, {"  4", "11778", "Four", "18V", "On", "5", "Sat 0"}, 0);

  form1.StringGrid1->SetRow(5);
  QTest::keyClick(form1.StringGrid1, Qt::Key_A);
  QTest::keyClick(form1.StringGrid1, Qt::Key_Backspace);
  EXPECT_FALSE(form2.isVisible());
  QTest::keyClick(form1.StringGrid1, Qt::Key_Return);
  ASSERT_TRUE(form2.isVisible());
  EXPECT_EQ(form2.windowTitle(), "Memory 4");
  EXPECT_EQ(form2.Edit2->text(), "11778");
  form2.Button2Click();
  ASSERT_FALSE(form2.isVisible());

  // During an instrument transfer the File menu is off and the dialog stays shut.
  form1.File1->setEnabled(false);
  QTest::keyClick(form1.StringGrid1, Qt::Key_Return);
  DoubleClickMemory(7);
  EXPECT_FALSE(form2.isVisible());

  form1.File1->setEnabled(true);
  DoubleClickMemory(7);
  ASSERT_TRUE(form2.isVisible());
  EXPECT_EQ(form2.windowTitle(), "Memory 7");
  EXPECT_EQ(form2.OpenedRow(), 8);
}

TEST_F(MainWindow, SatelliteNamesOpensTheNamesDialog) {
  form1.SatelliteNames.SetName(6, "Hispasat");
  form1.SatelliteName1->trigger();
  ASSERT_TRUE(form3.isVisible());
  EXPECT_EQ(form3.Edits[6]->text(), "Hispasat");
}

}  // namespace
}  // namespace editortest
