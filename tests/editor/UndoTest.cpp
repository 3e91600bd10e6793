// The undo history: each change a person makes is one step that undo takes back byte for byte,
// with and without the window; moves, clearing and sorting from the Edit menu and its keys.

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <functional>

#include "ChannelTables.h"
#include "EditorFixture.h"
#include "editor/ChannelListFile.h"
#include "editor/MemoryChannelTable.h"
#include "editor/SortDialog.h"
#include "editor/TableEditCommand.h"
#include "editor/TableEdits.h"
#include "editor/TableSnapshot.h"
#include "headless/TempDir.h"
#include "platform/TextFile.h"

namespace editortest {
namespace {

using headless::TempDir;

// Without a window: a document in plain strings, loaded from the worked example, and a list
// of steps on a QUndoStack. After every undo the saved text (and everything the file does not
// carry: the Satellite texts, the indexes of empty memories) is what it was before that step.
TEST(TableEditCommand, UndoAndRedoRestoreTheDocumentByteForByte) {
  ChannelTables tables;
  auto& [table, names, index, doc] = tables;
  editor::ReadChannelList(
      platform::FromTextMode(TempDir::Read(std::string(TARVISK_TEST_DATA) + "/worked-example.clf")),
      table, names, index);
  table.SetCells(editor::ChannelTable::kColSatellite, 1, "a text of its own");
  index.Set(50, 7);  // an empty memory with an index

  editor::MemoryFields fields;
  fields.frequency = "10700";
  fields.name = "Stored";
  fields.serviceId = "42";
  fields.lnb18V = true;
  fields.satellite = 5;
  editor::MemoryFields other;
  other.frequency = "3500";
  other.name = "aaa";
  other.satellite = 3;
  std::array<std::string, 10> newNames;
  for (size_t i = 0; i < newNames.size(); ++i)
    newNames[i] = "Name " + std::to_string(i);
  const std::vector<std::pair<const char*, editor::TableEditCommand::Edit>> steps = {
      {"store", [&](const editor::ChannelDocument& d) { StoreMemoryFields(d, 3, fields); }},
      {"store another", [&](const editor::ChannelDocument& d) { StoreMemoryFields(d, 40, other); }},
      {"empty by store",
       [&](const editor::ChannelDocument& d) { StoreMemoryFields(d, 0, editor::MemoryFields()); }},
      {"names", [&](const editor::ChannelDocument& d) { StoreSatelliteNames(d, newNames); }},
      {"move", [](const editor::ChannelDocument& d) { ExchangeMemories(d, 12, 13); }},
      {"clear", [](const editor::ChannelDocument& d) { ClearMemory(d, 3); }},
      {"sort by name",
       [](const editor::ChannelDocument& d) { SortMemories(d, editor::SortOrder::kName); }},
      {"sort by satellite",
       [](const editor::ChannelDocument& d) {
         SortMemories(d, editor::SortOrder::kSatelliteThenFrequency);
       }},
  };

  QUndoStack stack;
  std::vector<std::string> texts = {editor::WriteChannelList(table, names, index)};
  std::vector<editor::TableSnapshot> snapshots = {editor::TableSnapshot::Of(doc)};
  for (const auto& step : steps) {
    auto* command = new editor::TableEditCommand(doc, QString::fromLatin1(step.first), step.second);
    EXPECT_TRUE(command->Changed()) << step.first;
    EXPECT_TRUE(editor::TableSnapshot::Of(doc) == snapshots.back())
        << step.first << ": making the command changes nothing yet";
    stack.push(command);
    texts.push_back(editor::WriteChannelList(table, names, index));
    snapshots.push_back(editor::TableSnapshot::Of(doc));
    EXPECT_NE(texts.back(), texts[texts.size() - 2]) << step.first;
  }
  for (size_t i = steps.size(); i-- > 0;) {
    stack.undo();
    EXPECT_EQ(editor::WriteChannelList(table, names, index), texts[i]) << "undo " << steps[i].first;
    EXPECT_TRUE(editor::TableSnapshot::Of(doc) == snapshots[i]) << "undo " << steps[i].first;
  }
  EXPECT_EQ(table.Cells(editor::ChannelTable::kColSatellite, 1), "a text of its own");
  for (size_t i = 0; i < steps.size(); ++i) {
    stack.redo();
    EXPECT_EQ(editor::WriteChannelList(table, names, index), texts[i + 1])
        << "redo " << steps[i].first;
    EXPECT_TRUE(editor::TableSnapshot::Of(doc) == snapshots[i + 1]) << "redo " << steps[i].first;
  }
}

TEST(TableEditCommand, AnEditThatChangesNothingIsNoStep) {
  const ChannelTables tables;
  const editor::TableEditCommand::Edit edits[] = {
      [](const editor::ChannelDocument& d) { StoreMemoryFields(d, 4, editor::MemoryFields()); },
      [](const editor::ChannelDocument& d) { ExchangeMemories(d, 4, 5); },  // two empty ones
      [](const editor::ChannelDocument& d) { ClearMemory(d, 9); },
      [](const editor::ChannelDocument& d) { SortMemories(d, editor::SortOrder::kName); },
  };
  for (const auto& edit : edits)
    EXPECT_FALSE(editor::TableEditCommand(tables.doc, "nothing", edit).Changed());
}

using Undo = EditorTest;

// Through the window: a loaded list, one change of every kind through the menus, the keys and
// the dialogs; saved before, after, after undoing everything and after redoing it.
TEST_F(Undo, UndoingEveryChangeSavesTheLoadedFileAgainByteForByte) {
  TempDir dir;
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  dialogs.QueueFile(Fixture("worked-example.clf"));
  mainWindow.onFileLoad();
  const std::string loaded = TempDir::Read(Fixture("worked-example.clf"));

  // The memory dialog.
  DoubleClickMemory(3);
  ASSERT_TRUE(memoryDialog.isVisible());
  memoryDialog.frequencyEdit->setText("10700");
  memoryDialog.channelNameEdit->setText("Changed");
  QTest::mouseClick(memoryDialog.okButton, Qt::LeftButton);
  EXPECT_EQ(mainWindow.undoAction->text(), "&Undo Edit Memory 3");
  // The satellite names dialog.
  mainWindow.satelliteNamesAction->trigger();
  namesDialog.nameEdits[2]->setText("Renamed");
  QTest::mouseClick(namesDialog.okButton, Qt::LeftButton);
  EXPECT_EQ(Row(12)[6], "Renamed");
  mainWindow.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  // Move Down and Clear Memory from their keys on the grid.
  mainWindow.channelGrid->setFocus();
  mainWindow.channelGrid->SetRow(13);
  QTest::keyClick(mainWindow.channelGrid, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(Row(13)[1], "12750");
  EXPECT_EQ(mainWindow.channelGrid->Row(), 14);
  mainWindow.channelGrid->SetRow(1);
  QTest::keyClick(mainWindow.channelGrid, Qt::Key_Delete);
  EXPECT_EQ(Row(0), EmptyRow(0));
  // Sort.
  mainWindow.SortTable(editor::SortOrder::kName);
  ASSERT_EQ(mainWindow.undoStack.count(), 5);

  dialogs.QueueFile(dir.File("edited.clf"));
  mainWindow.onFileSave();
  const std::string edited = TempDir::Read(dir.File("edited.clf"));
  EXPECT_NE(edited, loaded);
  for (int i = 0; i < 5; ++i)
    QTest::keyClick(mainWindow.channelGrid, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(mainWindow.undoAction->isEnabled());
  EXPECT_EQ(mainWindow.redoAction->text(), "&Redo Edit Memory 3");
  // Nothing left to undo: Ctrl+Z reaches the grid, and opens no memory dialog there.
  QTest::keyClick(mainWindow.channelGrid, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(memoryDialog.isVisible());
  QTest::keyClick(mainWindow.channelGrid, Qt::Key_X, Qt::ControlModifier);  // other letters do
  EXPECT_TRUE(memoryDialog.isVisible());
  memoryDialog.onOk();
  dialogs.QueueFile(dir.File("undone.clf"));
  mainWindow.onFileSave();
  EXPECT_EQ(TempDir::Read(dir.File("undone.clf")), loaded);

  for (int i = 0; i < 5; ++i)
    QTest::keyClick(mainWindow.channelGrid, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(mainWindow.redoAction->isEnabled());
  dialogs.QueueFile(dir.File("redone.clf"));
  mainWindow.onFileSave();
  EXPECT_EQ(TempDir::Read(dir.File("redone.clf")), edited);
  EXPECT_FALSE(memoryDialog.isVisible());  // Ctrl+Z on the grid undoes, it opens nothing
  EXPECT_TRUE(dialogs.Messages().empty());
}

// Move Up and Move Down exchange the selected memory with its neighbour and the selection goes
// along; at the first and the last memory they do nothing. Undo takes the move back and selects
// the memory where it was.
TEST_F(Undo, MovesAtTheFirstAndTheLastMemory) {
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  const Cells first{"  0", "11778", "First", "18V", "On", "1", "Sat 3"};
  const Cells last{" 99", "12750", "Last", "13V", "Off", "99", "Sat 9"};
  Fill(0, first, 3);
  Fill(99, last, 9);
  struct Case {
    const char* what;
    int memory;
    Qt::Key key;
    int selected;  // afterwards
    bool moves;
  } cases[] = {
      {"first up", 0, Qt::Key_Up, 0, false},
      {"last down", 99, Qt::Key_Down, 99, false},
      {"first down", 0, Qt::Key_Down, 1, true},
      {"last up", 99, Qt::Key_Up, 98, true},
  };
  platform::StringGrid* grid = mainWindow.channelGrid;
  grid->setFocus();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Cells> before = {Row(0), Row(1), Row(98), Row(99)};
    grid->SetRow(c.memory + 1);
    QTest::keyClick(grid, c.key, Qt::ControlModifier);
    EXPECT_EQ(grid->Row(), c.selected + 1);
    if (!c.moves) {
      EXPECT_EQ((std::vector<Cells>{Row(0), Row(1), Row(98), Row(99)}), before);
      EXPECT_EQ(mainWindow.undoStack.count(), 0);
      continue;
    }
    Cells moved = c.memory == 0 ? first : last;
    moved[0] = editor::MemoryText(c.selected);
    EXPECT_EQ(Row(c.selected), moved);
    EXPECT_EQ(Row(c.memory), EmptyRow(c.memory));
    EXPECT_EQ(mainWindow.satelliteIndex.Get(c.selected), c.memory == 0 ? 3 : 9);
    EXPECT_TRUE(mainWindow.TableModified());

    mainWindow.undoAction->trigger();
    EXPECT_EQ((std::vector<Cells>{Row(0), Row(1), Row(98), Row(99)}), before);
    EXPECT_EQ(grid->Row(), c.memory + 1);
    EXPECT_FALSE(mainWindow.TableModified());
    mainWindow.undoStack.clear();
  }
}

TEST_F(Undo, ClearMemoryEmptiesTheSelectedMemory) {
  Fill(20, {" 20", "11000", "Twenty", "18V", "On", "20", "Sat 4"}, 4);
  mainWindow.channelGrid->SetRow(21);
  mainWindow.clearMemoryAction->trigger();
  EXPECT_EQ(Row(20), EmptyRow(20));
  EXPECT_EQ(mainWindow.satelliteIndex.Get(20), 0);
  EXPECT_EQ(mainWindow.undoAction->text(), "&Undo Clear Memory 20");
  mainWindow.clearMemoryAction->trigger();  // already empty: no second step
  EXPECT_EQ(mainWindow.undoStack.count(), 1);
  mainWindow.undoAction->trigger();
  EXPECT_EQ(Row(20), (Cells{" 20", "11000", "Twenty", "18V", "On", "20", "Sat 4"}));
  EXPECT_EQ(mainWindow.satelliteIndex.Get(20), 4);
}

// Answers the sort question the next time it is open: picks an order, or cancels.
void AnswerSortDialog(std::function<void(editor::SortDialog&)> answer, bool* shown) {
  QTimer::singleShot(0, [answer, shown] {
    auto* dialog = qobject_cast<editor::SortDialog*>(QApplication::activeModalWidget());
    *shown = dialog != nullptr;
    if (dialog) answer(*dialog);
  });
}

TEST_F(Undo, SortAsksForTheOrderAndRemembersIt) {
  Fill(0, {"  0", "11000", "Zulu", "13V", "Off", "1", "Sat 1"}, 1);
  Fill(5, {"  5", "12000", "alpha", "13V", "Off", "2", "Sat 0"}, 0);
  const std::vector<Cells> start = {Row(0), Row(1), Row(5)};
  bool shown = false;

  // Cancel leaves the table alone.
  AnswerSortDialog(
      [](editor::SortDialog& d) {
        EXPECT_TRUE(d.bySatelliteRadio->isChecked());  // the first time
        d.byNameRadio->setChecked(true);
        d.buttons->button(QDialogButtonBox::Cancel)->click();
      },
      &shown);
  mainWindow.sortAction->trigger();
  EXPECT_TRUE(shown);
  EXPECT_EQ((std::vector<Cells>{Row(0), Row(1), Row(5)}), start);
  EXPECT_EQ(mainWindow.undoStack.count(), 0);

  AnswerSortDialog(
      [](editor::SortDialog& d) {
        d.byNameRadio->setChecked(true);
        d.buttons->button(QDialogButtonBox::Ok)->click();
      },
      &shown);
  mainWindow.sortAction->trigger();
  EXPECT_EQ(Row(0)[2], "alpha");
  EXPECT_EQ(Row(1)[2], "Zulu");
  EXPECT_EQ(Row(5), EmptyRow(5));
  EXPECT_EQ(mainWindow.undoAction->text(), "&Undo Sort by Name");

  AnswerSortDialog(
      [](editor::SortDialog& d) {
        EXPECT_TRUE(d.byNameRadio->isChecked());  // as chosen last time
        d.bySatelliteRadio->setChecked(true);
        d.buttons->button(QDialogButtonBox::Ok)->click();
      },
      &shown);
  mainWindow.sortAction->trigger();
  EXPECT_EQ(Row(0)[2], "alpha");  // satellite 0 before satellite 1
  EXPECT_EQ(Row(1)[2], "Zulu");
  EXPECT_EQ(mainWindow.undoStack.count(), 1);  // the same order: no step
}

// While a transfer runs (the File menu is off) every command of the Edit menu is refused, from
// the menu and from its keys.
TEST_F(Undo, CommandsAreRefusedWhileATransferRuns) {
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  Fill(1, {"  1", "11000", "One", "13V", "Off", "1", "Sat 0"}, 0);
  Fill(2, {"  2", "12000", "Two", "13V", "Off", "2", "Sat 0"}, 0);
  mainWindow.channelGrid->SetRow(3);
  mainWindow.clearMemoryAction->trigger();  // one step to undo
  mainWindow.undoAction->trigger();         // and one to redo
  mainWindow.channelGrid->SetRow(2);
  const editor::TableSnapshot before = editor::TableSnapshot::Of(mainWindow.Document());
  ASSERT_TRUE(mainWindow.undoStack.canRedo());

  bool modalShown = false;
  QTimer watcher;  // a sort question would wait here for ever; close it and say so
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      modalShown = true;
      modal->close();
    }
  });
  watcher.start(10);

  mainWindow.fileMenu->setEnabled(false);
  mainWindow.editMenu->setEnabled(false);
  for (QAction* action :
       {mainWindow.undoAction, mainWindow.redoAction, mainWindow.moveUpAction,
        mainWindow.moveDownAction, mainWindow.clearMemoryAction, mainWindow.sortAction})
    action->trigger();
  mainWindow.channelGrid->setFocus();
  QTest::keyClick(mainWindow.channelGrid, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(mainWindow.channelGrid, Qt::Key_Up, Qt::ControlModifier);
  QTest::keyClick(mainWindow.channelGrid, Qt::Key_Delete);
  mainWindow.SortTable(editor::SortOrder::kName);
  EXPECT_FALSE(mainWindow.OpenListFile(Fixture("worked-example.clf")));

  EXPECT_TRUE(editor::TableSnapshot::Of(mainWindow.Document()) == before);
  EXPECT_EQ(mainWindow.undoStack.index(), 0);
  EXPECT_EQ(mainWindow.undoStack.count(), 1);
  EXPECT_FALSE(modalShown);
  EXPECT_TRUE(dialogs.Questions().empty());
}

TEST_F(Undo, StoringDialogsWithoutChangesMakesNoStep) {
  Fill(6, {"  6", "11000", "Six", "13V", "Off", "6", "Sat 2"}, 2);
  for (int memory : {5, 6}) {  // an empty memory and a filled one
    mainWindow.channelGrid->SetRow(memory + 1);
    mainWindow.onGridDoubleClick();
    memoryDialog.onOk();
  }
  mainWindow.onSatelliteNames();
  namesDialog.onOk();
  EXPECT_EQ(mainWindow.undoStack.count(), 0);
  EXPECT_FALSE(mainWindow.TableModified());
  EXPECT_EQ(mainWindow.windowTitle(), "Channel list editor");
}

TEST_F(Undo, TheTitleShowsTheFileAndWhetherTheTableChanged) {
  TempDir dir;
  EXPECT_EQ(mainWindow.windowTitle(), "Channel list editor");
  mainWindow.channelGrid->SetRow(5);
  mainWindow.onGridDoubleClick();
  memoryDialog.frequencyEdit->setText("11000");
  memoryDialog.onOk();
  EXPECT_EQ(mainWindow.windowTitle(), "Untitled* - Channel list editor");
  mainWindow.undoAction->trigger();  // back to where it was: unchanged again
  EXPECT_EQ(mainWindow.windowTitle(), "Channel list editor");
  mainWindow.redoAction->trigger();

  dialogs.QueueSaveChoice(platform::SaveChoice::Discard);
  dialogs.QueueFile(Fixture("worked-example.clf"));
  mainWindow.onFileLoad();
  EXPECT_EQ(mainWindow.windowTitle(), "worked-example.clf - Channel list editor");
  EXPECT_EQ(mainWindow.undoStack.count(), 0);  // the history starts again

  mainWindow.channelGrid->SetRow(1);
  mainWindow.moveDownAction->trigger();
  EXPECT_EQ(mainWindow.windowTitle(), "worked-example.clf* - Channel list editor");
  dialogs.QueueFile(dir.File("other"));
  mainWindow.onFileSave();
  EXPECT_EQ(mainWindow.windowTitle(), "other.clf - Channel list editor");
  EXPECT_EQ(mainWindow.ListFile(), dir.File("other.clf"));
  mainWindow.undoAction->trigger();  // differs from what was saved
  EXPECT_EQ(mainWindow.windowTitle(), "other.clf* - Channel list editor");
}

}  // namespace
}  // namespace editortest
