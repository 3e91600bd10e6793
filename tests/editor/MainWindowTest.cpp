#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

#include "EditorFixture.h"
#include "InstrumentFixture.h"
#include "editor/jobs/CommandLine.h"
#include "editor/model/ChannelTexts.h"
#include "editor/ui/ChannelListModel.h"
#include "platform/ExitProcess.h"
#include "platform/GridView.h"
#include "platform/Pump.h"
#include "platform/QtDialogService.h"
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
  EXPECT_EQ(mainWindow.windowTitle(), "Channel list editor");
  const char* headers[] = {"Memory", "Freq",       "Channel name", "13/18V",
                           "22KHz",  "Service ID", "Satellite"};
  const platform::GridView* grid = mainWindow.Grid();
  EXPECT_EQ(grid->CornerText(), headers[0]);
  for (int col = 0; col < 7; ++col) {
    EXPECT_EQ(mainWindow.ListModel().Text(col, 0), headers[col]);
    if (col > 0) {
      EXPECT_EQ(grid->model()->headerData(col - 1, Qt::Horizontal), headers[col]);
    }
  }
  EXPECT_EQ(Row(0), (Cells{"  0  Empty", "", "", "", "", "", ""}));
  EXPECT_EQ(grid->model()->headerData(0, Qt::Vertical), "  0  Empty");  // the fixed column
  for (int m = 0; m < 100; ++m) {
    EXPECT_EQ(Row(m), EmptyRow(m));
    EXPECT_EQ(mainWindow.List().Memory(m).satellite, 0);
  }
  EXPECT_EQ(Row(99)[0], " 99  Empty");
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(mainWindow.List().Name(i), "Sat " + std::to_string(i));
  EXPECT_EQ(mainWindow.StatusText(), "");
  EXPECT_FALSE(mainWindow.Busy());
  EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
  // Cells are edited in place by F2 or by typing on them; a double click opens the memory dialog.
  EXPECT_EQ(grid->editTriggers(),
            QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  EXPECT_EQ(grid->selectionMode(), QAbstractItemView::ExtendedSelection);
  EXPECT_EQ(grid->CurrentRow(), 0);

  // The channel name takes the width the other columns leave (at least its own 129).
  const int widths[] = {82, 68, 129, 56, 56, 79, 102};
  EXPECT_EQ(grid->verticalHeader()->width(), widths[0]);
  for (int col = 1; col < 7; ++col)
    if (col != editor::kColName) {
      EXPECT_EQ(grid->columnWidth(col - 1), widths[col]) << col;
    }
  EXPECT_GE(grid->columnWidth(editor::kColName - 1), widths[editor::kColName]);

  EXPECT_EQ(mainWindow.FileMenu()->title(), "&File");
  EXPECT_EQ(Captions(mainWindow.FileMenu()),
            (std::vector<std::string>{
                "Instrument &Read", "Instrument &Write", "File &Load", "Open Rece&nt", "File &Save",
                "Save &As...", "Open Meter &Backup...", "&Import...", "Export &CSV...", "&Exit"}));
  EXPECT_EQ(mainWindow.EditMenu()->title(), "&Edit");
  EXPECT_EQ(
      Captions(mainWindow.EditMenu()),
      (std::vector<std::string>{"&Undo", "&Redo", "", "Cu&t", "Cop&y", "P&aste", "S&elect All", "",
                                "Move U&p", "Move Do&wn", "&Clear Memory", "S&ort...",
                                "C&heck List...", "&Find", "", "&Satellite Names"}));
  EXPECT_EQ(mainWindow.HelpMenu()->title(), "&Help");
  EXPECT_EQ(Captions(mainWindow.HelpMenu()),
            (std::vector<std::string>{"&Manual", "&About chanedit"}));
  // The Help menu is the last of the menu bar.
  EXPECT_EQ(mainWindow.menuBar()->actions().back(), mainWindow.HelpMenu()->menuAction());
  // Each Alt sequence is unambiguous: no letter marks two items of a menu, nor two menus.
  std::vector<QMenu*> menus = {mainWindow.FileMenu(), mainWindow.EditMenu(), mainWindow.HelpMenu(),
                               mainWindow.RecentMenu()};
  std::set<QChar> titles;
  for (const QAction* menu : mainWindow.menuBar()->actions()) {
    const QString title = menu->text();
    EXPECT_TRUE(titles.insert(title.at(title.indexOf(QLatin1Char('&')) + 1).toLower()).second)
        << title.toStdString();
  }
  for (QMenu* menu : menus) {
    std::set<QChar> letters;
    for (const std::string& caption : Captions(menu)) {
      const size_t amp = caption.find('&');
      if (amp == std::string::npos) continue;
      EXPECT_TRUE(letters.insert(QChar(caption[amp + 1]).toLower()).second) << caption;
    }
  }
  // The desktop's standard keys.
  using Command = editor::MainWindow::Command;
  const struct {
    Command command;
    QKeySequence::StandardKey key;
  } keys[] = {
      {Command::kFileLoad, QKeySequence::Open},       {Command::kFileSave, QKeySequence::Save},
      {Command::kExit, QKeySequence::Quit},           {Command::kUndo, QKeySequence::Undo},
      {Command::kRedo, QKeySequence::Redo},           {Command::kCut, QKeySequence::Cut},
      {Command::kCopy, QKeySequence::Copy},           {Command::kPaste, QKeySequence::Paste},
      {Command::kSelectAll, QKeySequence::SelectAll}, {Command::kFind, QKeySequence::Find}};
  for (const auto& k : keys)
    EXPECT_EQ(mainWindow.Action(k.command)->shortcuts(), QKeySequence::keyBindings(k.key))
        << mainWindow.Action(k.command)->text().toStdString();
  EXPECT_TRUE(mainWindow.Action(Command::kFileSaveAs)
                  ->shortcuts()
                  .contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
  EXPECT_EQ(memoryDialog.windowTitle(), "Memory 0");
  EXPECT_EQ(namesDialog.windowTitle(), "Satellites");
  EXPECT_FALSE(memoryDialog.isVisible());
  EXPECT_FALSE(namesDialog.isVisible());
}

TEST_F(MainWindow, KeepsItsSizeWithinTheLimitsAndTheGridFillsIt) {
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
  EXPECT_EQ(mainWindow.size(), QSize(610, 487));  // at the first start

  struct Case {
    QSize asked, kept;
  } cases[] = {
      {{800, 300}, {800, 360}},
      {{300, 1000}, {400, 1000}},  // no upper limit on the height
      {{1200, 700}, {1200, 700}},  // nor on the width
      {{500, 400}, {500, 400}},
  };
  for (const auto& c : cases) {
    mainWindow.resize(c.asked);
    platform::PumpUntil([&] { return mainWindow.size() == c.kept; }, 2000);
    EXPECT_EQ(mainWindow.size(), c.kept) << c.asked.width() << "x" << c.asked.height();
    platform::PumpUntil([&] { return mainWindow.Grid()->width() == c.kept.width(); }, 2000);
    // Find's filter line above the grid is hidden.
    const QRect grid(mainWindow.Grid()->mapTo(&mainWindow, QPoint(0, 0)),
                     mainWindow.Grid()->size());
    EXPECT_EQ(grid.left(), 0);
    EXPECT_EQ(grid.width(), mainWindow.width());
    EXPECT_EQ(grid.top(), mainWindow.menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(grid.bottom() + 1, mainWindow.StatusLine()->geometry().top());
    EXPECT_EQ(mainWindow.StatusLine()->geometry().bottom() + 1, mainWindow.height());
    // From the first size up, the columns fill the grid's width: the name column stretches.
    if (c.kept.width() >= 610) {
      EXPECT_EQ(mainWindow.Grid()->horizontalHeader()->length(),
                mainWindow.Grid()->viewport()->width())
          << c.kept.width();
    }
  }
}

// The size and the column widths the window had when it was closed, or left with Exit, are
// those of the next window.
TEST_F(MainWindow, TheNextStartHasTheSizeAndTheColumnWidthsOfTheLastWindow) {
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
  mainWindow.resize(900, 600);
  platform::PumpUntil([&] { return mainWindow.size() == QSize(900, 600); }, 2000);
  mainWindow.Grid()->setColumnWidth(editor::kColFreq - 1, 91);
  mainWindow.Grid()->setColumnWidth(editor::kColSatellite - 1, 140);
  mainWindow.close();

  editor::MainWindow next;
  next.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
  EXPECT_EQ(next.size(), QSize(900, 600));
  EXPECT_EQ(next.Grid()->columnWidth(editor::kColFreq - 1), 91);
  EXPECT_EQ(next.Grid()->columnWidth(editor::kColSatellite - 1), 140);
  EXPECT_EQ(next.Grid()->horizontalHeader()->sectionResizeMode(editor::kColName - 1),
            QHeaderView::Stretch);
  EXPECT_EQ(next.Grid()->horizontalHeader()->length(), next.Grid()->viewport()->width());
}

// File > Open Recent: the files loaded and saved last, newest first, at most 8, kept for the next
// start; a name that is not UTF-8 among them. One that is gone is said so and forgotten.
TEST_F(MainWindow, OpenRecentOffersTheLastEightFilesLoadedOrSaved) {
  using Command = editor::MainWindow::Command;
  testsupport::TempDir folder;
  std::vector<std::string> files;
  for (int i = 0; i < 9; ++i) {
    files.push_back(folder.Path() + "/list" + std::to_string(i) + (i == 8 ? "\xe9.clf" : ".clf"));
    dialogs.QueueFile(files.back());
    mainWindow.onFileSaveAs();
  }
  const auto recentNames = [](const QMenu* menu) {
    std::vector<QString> names;
    for (const QAction* action : menu->actions())
      if (!action->isSeparator() && action->text() != "&Clear Menu")
        names.push_back(action->text());
    return names;
  };
  editor::MainWindow next;
  next.FillRecentMenu();
  std::vector<QString> shown = recentNames(next.RecentMenu());
  ASSERT_EQ(shown.size(), 8u);
  for (size_t i = 0; i < 8; ++i)
    EXPECT_EQ(shown[i],
              QStringLiteral("&%1 %2").arg(i + 1).arg(QFile::decodeName(files[8 - i].c_str())));

  // The oldest one shown, loaded from the menu, becomes the newest.
  next.RecentMenu()->actions().at(7)->trigger();
  EXPECT_EQ(next.ListFile(), files[1]);
  next.FillRecentMenu();
  EXPECT_EQ(recentNames(next.RecentMenu()).front(),
            QStringLiteral("&1 %1").arg(QFile::decodeName(files[1].c_str())));

  // The newest, not UTF-8, opens as well; then it is deleted, and asked for once more.
  next.RecentMenu()->actions().at(1)->trigger();
  EXPECT_EQ(next.ListFile(), files[8]);
  ASSERT_EQ(std::remove(files[8].c_str()), 0);
  next.FillRecentMenu();
  ASSERT_EQ(recentNames(next.RecentMenu()).front(),
            QStringLiteral("&1 %1").arg(QFile::decodeName(files[8].c_str())));
  dialogs.QueueAnswer(platform::MsgAnswer::Ok);
  next.RecentMenu()->actions().at(0)->trigger();
  ASSERT_FALSE(dialogs.MessageTexts().empty());
  EXPECT_NE(dialogs.MessageTexts().back().find("Can't load file"), std::string::npos);
  next.FillRecentMenu();
  EXPECT_EQ(recentNames(next.RecentMenu()).size(), 7u);
  EXPECT_EQ(recentNames(next.RecentMenu()).front(),
            QStringLiteral("&1 %1").arg(QFile::decodeName(files[1].c_str())));

  next.Action(Command::kClearRecent)->trigger();
  EXPECT_TRUE(recentNames(next.RecentMenu()).empty());
  EXPECT_FALSE(next.RecentMenu()->isEnabled());
}

// Help > About names the program and its version, the one --version prints; message boxes and
// file dialogs belong to the main window.
TEST_F(MainWindow, AboutSaysTheVersionAndDialogsBelongToTheWindow) {
  mainWindow.Action(editor::MainWindow::Command::kAbout)->trigger();
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].title, "About chanedit");
  EXPECT_EQ(dialogs.Messages()[0].text.rfind(
                std::string("chanedit ") + editor::CommandLine::Version() + "\r\n", 0),
            0u);
  EXPECT_EQ(platform::DialogOwner(), &mainWindow);
}

// The status line shows a text at once; one that follows before the line is drawn again (it is
// brought up to date a few times a second) is shown once it is: the last text is never lost.
TEST_F(MainWindow, TheStatusLineShowsTheLastText) {
  auto shows = [this](const char* text) {
    for (const QLabel* label : mainWindow.statusBar()->findChildren<QLabel*>())
      if (label->isVisibleTo(&mainWindow) && label->text() == QString::fromUtf8(text)) return true;
    return false;
  };
  mainWindow.SetStatusText("Searching for Tarvisk on COM1...");
  EXPECT_TRUE(shows("Searching for Tarvisk on COM1..."));
  mainWindow.SetStatusText("Tarvisk found.");
  EXPECT_EQ(mainWindow.StatusText(), "Tarvisk found.");
  EXPECT_TRUE(platform::PumpUntil([&] { return shows("Tarvisk found."); }, 5000));
  EXPECT_FALSE(shows("Searching for Tarvisk on COM1..."));
}

TEST_F(MainWindow, ExitEndsTheProcessWithStatusZero) {
  EXPECT_EXIT(mainWindow.onExit(), ::testing::ExitedWithCode(0), "");
}

using ExitDuringATransfer = InstrumentTest;

// Exit in the middle of a read (from the search's status text, as a click on the menu would come
// in between): the port is closed first, then the program ends with status 0.
TEST_F(ExitDuringATransfer, ClosesThePortFirst) {
  sim::VirtualInstrument& instrument = StartInstrument(1);
  bool heldAtExit = false;
  bool freeAtExit = false;
  OnStatus("Tarvisk found.", [&] {
    heldAtExit = !Free(instrument.DevicePath());
    platform::SetExitHandler([&](int status) {
      exits.push_back(status);
      freeAtExit = Free(instrument.DevicePath());
    });
    mainWindow.onExit();
  });
  mainWindow.onInstrumentRead();
  EXPECT_TRUE(heldAtExit);
  EXPECT_EQ(exits, std::vector<int>{0});
  EXPECT_TRUE(freeAtExit);
}

TEST_F(MainWindow, ClosingTheWindowEndsTheProgramNormally) {
  EXPECT_EXIT(
      {
        QTimer::singleShot(5000, [] { std::_Exit(3); });  // a loop that never ends fails
        mainWindow.show();
        mainWindow.onSatelliteNames();  // an open dialog does not keep the program alive
        QTimer::singleShot(50, &mainWindow, [this] { mainWindow.close(); });
        std::exit(QApplication::exec());
      },
      ::testing::ExitedWithCode(0), "");
}

using OpeningTheMemoryDialog = InstrumentTest;

TEST_F(OpeningTheMemoryDialog, EnterAndDoubleClickOpenIt) {
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
  Fill(4, {"  4", "11778", "Four", "18V", "On", "5", "Sat 0"}, 0);
  platform::GridView* grid = mainWindow.Grid();

  grid->SetCurrentRow(4);
  // (A character typed edits the cell in place: MemoryCommandsTest.cpp.)
  QTest::keyClick(grid, Qt::Key_Backspace);
  EXPECT_FALSE(memoryDialog.isVisible());
  QTest::keyClick(grid, Qt::Key_Return);
  ASSERT_TRUE(memoryDialog.isVisible());
  EXPECT_EQ(memoryDialog.windowTitle(), "Memory 4");
  EXPECT_EQ(memoryDialog.frequencyEdit->text(), "11778");
  memoryDialog.onOk();
  ASSERT_FALSE(memoryDialog.isVisible());

  DoubleClickMemory(7);
  ASSERT_TRUE(memoryDialog.isVisible());
  EXPECT_EQ(memoryDialog.windowTitle(), "Memory 7");
  EXPECT_EQ(memoryDialog.OpenedMemory(), 7);
}

using DuringATransfer = InstrumentTest;

// While a transfer runs (here a search that finds nothing) the File and Edit menus are off and
// nothing the person does reaches the list: from the menus, the keys, the mouse, a dropped file or
// the window's own calls, everything that would change it or open a dialog is refused. The list,
// its file, its undo history and the clipboard stay as they were, and no dialog opens. Each way in
// is tried once the search has begun; afterwards they work again.
TEST_F(DuringATransfer, EverythingThatWouldChangeTheListOrOpenADialogIsRefused) {
  using Command = editor::MainWindow::Command;
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  Fill(1, {"  1", "11000", "One", "13V", "Off", "1", "Sat 0"}, 0);
  Fill(2, {"  2", "12000", "Two", "13V", "Off", "2", "Sat 0"}, 0);
  Fill(4, {"  4", "11778", "Four", "18V", "On", "4", "Sat 1"}, 1);
  platform::GridView* grid = mainWindow.Grid();
  grid->SetCurrentRow(2);
  mainWindow.Action(Command::kClearMemory)->trigger();  // one step to undo
  mainWindow.Action(Command::kUndo)->trigger();         // and one to redo
  ASSERT_TRUE(mainWindow.History().canRedo());
  mainWindow.SelectMemories({4});
  QApplication::clipboard()->setText(QStringLiteral("9,3900,Clip,13V,Off,9,0,Sat 0"));
  const editor::ChannelList before = mainWindow.List();
  const std::string file = mainWindow.ListFile();
  const int historyIndex = mainWindow.History().index();
  const int historySteps = mainWindow.History().count();
  const QString clipboard = QApplication::clipboard()->text();

  bool modalShown = false;
  QTimer watcher;  // a sort question would wait here for ever; close it and say so
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      modalShown = true;
      modal->close();
    }
  });
  watcher.start(10);

  // The places on the grid where a double click opens the memory dialog for the current row.
  QHeaderView* memoryColumn = grid->verticalHeader();
  QHeaderView* headerRow = grid->horizontalHeader();
  QWidget* corner = grid->findChild<QAbstractButton*>();
  ASSERT_NE(corner, nullptr);
  grid->scrollToTop();
  const std::pair<QWidget*, QPoint> places[] = {
      {memoryColumn->viewport(), QPoint(10, memoryColumn->sectionViewportPosition(2) + 5)},
      {headerRow->viewport(), QPoint(headerRow->sectionViewportPosition(0) + 20, 5)},
      {headerRow->viewport(), QPoint(headerRow->sectionViewportPosition(5) + 20, 5)},
      {corner, QPoint(10, 5)},
  };
  const std::unique_ptr<QMimeData> dropped =
      Files({QUrl::fromLocalFile(QString::fromStdString(Fixture("worked-example.clf")))});
  QAbstractItemModel* model = grid->model();

  const struct {
    const char* what;
    std::function<bool()> attempt;  // true when it was taken
  } cases[] = {
      {"the Edit menu's commands",
       [&] {
         for (Command command :
              {Command::kUndo, Command::kRedo, Command::kCut, Command::kCopy, Command::kPaste,
               Command::kClearMemory, Command::kMoveUp, Command::kMoveDown, Command::kSort})
           mainWindow.Action(command)->trigger();
         return false;
       }},
      {"their keys on the grid",
       [&] {
         grid->setFocus();
         QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
         QTest::keyClick(grid, Qt::Key_Up, Qt::ControlModifier);
         QTest::keyClick(grid, Qt::Key_Delete);
         QTest::keyClick(grid, Qt::Key_X, Qt::ControlModifier);
         QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
         return false;
       }},
      {"a sort by the window's call",
       [&] {
         mainWindow.SortList(editor::SortOrder::kName);
         return false;
       }},
      {"a file opened by the window's call",
       [&] { return mainWindow.OpenListFile(Fixture("worked-example.clf")); }},
      {"a file dropped", [&] { return Drop(mainWindow, dropped.get()); }},
      {"a cell edited in place", [&] { return model->setData(model->index(4, 0), "12000"); }},
      {"Return and a double click on a row",
       [&] {
         QTest::keyClick(grid, Qt::Key_Return);
         DoubleClickMemory(7);
         return memoryDialog.isVisible();
       }},
      {"a double click on the Memory column, the header row or the corner",
       [&] {
         for (const auto& [widget, point] : places) {
           QTest::mouseClick(widget, Qt::LeftButton, {}, point);
           QTest::mouseDClick(widget, Qt::LeftButton, {}, point);
         }
         return memoryDialog.isVisible();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    bool tried = false, busy = false, menusOn = true, taken = true;
    OnStatus("Searching for Tarvisk on COM1...", [&] {
      tried = true;
      busy = mainWindow.Busy();
      menusOn = mainWindow.FileMenu()->isEnabled() || mainWindow.EditMenu()->isEnabled();
      taken = c.attempt();
    });
    mainWindow.onInstrumentRead();                  // finds no instrument
    platform::PumpUntil([] { return false; }, 50);  // what a drop opens is opened afterwards
    ASSERT_TRUE(tried);
    EXPECT_TRUE(busy);
    EXPECT_FALSE(menusOn);
    EXPECT_FALSE(taken);
    EXPECT_TRUE(mainWindow.List() == before);
    EXPECT_EQ(mainWindow.ListFile(), file);
    EXPECT_EQ(mainWindow.History().index(), historyIndex);
    EXPECT_EQ(mainWindow.History().count(), historySteps);
    EXPECT_EQ(QApplication::clipboard()->text(), clipboard);
    EXPECT_FALSE(memoryDialog.isVisible());
    EXPECT_FALSE(modalShown);
    EXPECT_TRUE(dialogs.Questions().empty());
    ASSERT_FALSE(dialogs.MessageTexts().empty());
    EXPECT_EQ(dialogs.MessageTexts().back().rfind("ERROR, Tarvisk not found.", 0), 0u);
  }
  EXPECT_EQ(dialogs.MessageTexts().size(), std::size(cases));

  // Once it has ended they work again.
  EXPECT_TRUE(mainWindow.FileMenu()->isEnabled() && mainWindow.EditMenu()->isEnabled());
  DoubleClickMemory(7);
  EXPECT_TRUE(memoryDialog.isVisible());
  memoryDialog.onOk();
  mainWindow.Action(Command::kRedo)->trigger();
  EXPECT_EQ(mainWindow.History().index(), historyIndex + 1);
}

TEST_F(MainWindow, SatelliteNamesOpensTheNamesDialog) {
  SetName(6, "Hispasat");
  mainWindow.Action(editor::MainWindow::Command::kSatelliteNames)->trigger();
  ASSERT_TRUE(namesDialog.isVisible());
  EXPECT_EQ(namesDialog.nameEdits[6]->text(), "Hispasat");
}

}  // namespace
}  // namespace editortest
