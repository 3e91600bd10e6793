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

#include "EditorFixture.h"
#include "InstrumentFixture.h"
#include "editor/document/ListEditCommand.h"
#include "editor/formats/ClfFile.h"
#include "editor/model/ListEdits.h"
#include "editor/ui/SortDialog.h"
#include "platform/GridView.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"

namespace editortest {
namespace {

using testsupport::TempDir;

using Command = editor::MainWindow::Command;

// Without a window: a list loaded from the worked example, and a list of steps on a QUndoStack.
// After every undo the list (the saved text, and what the file does not carry: the satellites of
// empty memories) is what it was before that step; each step tells which memories and names it
// changed.
TEST(ListEditCommand, UndoAndRedoRestoreTheListExactly) {
  editor::ChannelList list;
  editor::ReadChannelList(
      platform::FromTextMode(TempDir::Read(std::string(TARVISK_TEST_DATA) + "/worked-example.clf")),
      list);
  list.SetMemory(50, editor::EmptyMemory(7));  // an empty memory with a satellite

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
  editor::SatelliteNames newNames;
  for (size_t i = 0; i < newNames.size(); ++i)
    newNames[i] = "Name " + std::to_string(i);
  struct Step {
    const char* what;
    editor::ListEditCommand::Edit edit;
  };
  const std::vector<Step> steps = {
      {"store", [&](editor::ChannelList& l) { StoreMemoryFields(l, 3, fields); }},
      {"store another", [&](editor::ChannelList& l) { StoreMemoryFields(l, 40, other); }},
      {"empty by store",
       [&](editor::ChannelList& l) { StoreMemoryFields(l, 0, editor::MemoryFields()); }},
      {"names", [&](editor::ChannelList& l) { StoreSatelliteNames(l, newNames); }},
      {"move", [](editor::ChannelList& l) { ExchangeMemories(l, 12, 13); }},
      {"clear", [](editor::ChannelList& l) { ClearMemory(l, 3); }},
      {"sort by name", [](editor::ChannelList& l) { SortMemories(l, editor::SortOrder::kName); }},
      {"sort by satellite",
       [](editor::ChannelList& l) { SortMemories(l, editor::SortOrder::kSatelliteThenFrequency); }},
  };

  // What a step changed between two lists: -1 for the names, then each memory.
  auto changes = [](const editor::ChannelList& a, const editor::ChannelList& b) {
    std::vector<int> changed;
    for (int i = 0; i < editor::ChannelList::kNameCount; ++i)
      if (a.Name(i) != b.Name(i)) changed = {-1};
    for (int m = 0; m < editor::ChannelList::kMemoryCount; ++m)
      if (a.Memory(m) != b.Memory(m)) changed.push_back(m);
    return changed;
  };
  QUndoStack stack;
  std::vector<int> told;
  std::vector<std::string> texts = {editor::WriteChannelList(list)};
  std::vector<editor::ChannelList> lists = {list};
  for (const auto& step : steps) {
    auto* command = new editor::ListEditCommand(
        list, [&](int memory) { told.push_back(memory); }, QString::fromLatin1(step.what),
        step.edit);
    EXPECT_TRUE(command->Changes()) << step.what;
    EXPECT_TRUE(list == lists.back()) << step.what << ": making the command changes nothing yet";
    told.clear();
    stack.push(command);
    texts.push_back(editor::WriteChannelList(list));
    lists.push_back(list);
    EXPECT_FALSE(told.empty()) << step.what;
    EXPECT_EQ(told, changes(lists[lists.size() - 2], list)) << step.what;
    EXPECT_NE(texts.back(), texts[texts.size() - 2]) << step.what;
  }
  for (size_t i = steps.size(); i-- > 0;) {
    told.clear();
    stack.undo();
    EXPECT_EQ(editor::WriteChannelList(list), texts[i]) << "undo " << steps[i].what;
    EXPECT_TRUE(list == lists[i]) << "undo " << steps[i].what;
    EXPECT_EQ(told, changes(lists[i], lists[i + 1])) << "undo " << steps[i].what;
  }
  EXPECT_EQ(list.Memory(50).satellite, 7);
  for (size_t i = 0; i < steps.size(); ++i) {
    stack.redo();
    EXPECT_EQ(editor::WriteChannelList(list), texts[i + 1]) << "redo " << steps[i].what;
    EXPECT_TRUE(list == lists[i + 1]) << "redo " << steps[i].what;
  }
}

TEST(ListEditCommand, AnEditThatChangesNothingIsNoStep) {
  editor::ChannelList list;
  const editor::ListEditCommand::Edit edits[] = {
      [](editor::ChannelList& l) { StoreMemoryFields(l, 4, editor::MemoryFields()); },
      [](editor::ChannelList& l) { ExchangeMemories(l, 4, 5); },  // two empty ones
      [](editor::ChannelList& l) { ClearMemory(l, 9); },
      [](editor::ChannelList& l) { SortMemories(l, editor::SortOrder::kName); },
  };
  for (const auto& edit : edits)
    EXPECT_FALSE(editor::ListEditCommand(list, nullptr, "nothing", edit).Changes());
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
  EXPECT_EQ(mainWindow.Action(Command::kUndo)->text(), "&Undo Edit Memory 3");
  // The satellite names dialog.
  mainWindow.Action(Command::kSatelliteNames)->trigger();
  namesDialog.nameEdits[2]->setText("Renamed");
  QTest::mouseClick(namesDialog.okButton, Qt::LeftButton);
  EXPECT_EQ(Row(12)[6], "Renamed");
  mainWindow.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  // Move Down and Clear Memory from their keys on the grid.
  platform::GridView* grid = mainWindow.Grid();
  grid->setFocus();
  grid->SetCurrentRow(12);
  QTest::keyClick(grid, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(Row(13)[1], "12750");
  EXPECT_EQ(grid->CurrentRow(), 13);
  grid->SetCurrentRow(0);
  QTest::keyClick(grid, Qt::Key_Delete);
  EXPECT_EQ(Row(0), EmptyRow(0));
  // Sort.
  mainWindow.SortList(editor::SortOrder::kName);
  ASSERT_EQ(mainWindow.History().count(), 5);

  dialogs.QueueFile(dir.File("edited.clf"));
  mainWindow.onFileSaveAs();
  const std::string edited = TempDir::Read(dir.File("edited.clf"));
  EXPECT_NE(edited, loaded);
  for (int i = 0; i < 5; ++i)
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(mainWindow.Action(Command::kUndo)->isEnabled());
  EXPECT_EQ(mainWindow.Action(Command::kRedo)->text(), "&Redo Edit Memory 3");
  // Nothing left to undo: Ctrl+Z opens no memory dialog on the grid.
  QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(memoryDialog.isVisible());
  QTest::keyClick(grid, Qt::Key_B, Qt::ControlModifier);  // nor do other Ctrl+letters (Ctrl+X cuts)
  EXPECT_FALSE(memoryDialog.isVisible());
  memoryDialog.onOk();
  dialogs.QueueFile(dir.File("undone.clf"));
  mainWindow.onFileSaveAs();
  EXPECT_EQ(TempDir::Read(dir.File("undone.clf")), loaded);

  for (int i = 0; i < 5; ++i)
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(mainWindow.Action(Command::kRedo)->isEnabled());
  dialogs.QueueFile(dir.File("redone.clf"));
  mainWindow.onFileSaveAs();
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
  platform::GridView* grid = mainWindow.Grid();
  grid->setFocus();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fill(0, first, 3);  // as loaded: the history starts again
    Fill(99, last, 9);
    const std::vector<Cells> before = {Row(0), Row(1), Row(98), Row(99)};
    grid->SetCurrentRow(c.memory);
    QTest::keyClick(grid, c.key, Qt::ControlModifier);
    EXPECT_EQ(grid->CurrentRow(), c.selected);
    if (!c.moves) {
      EXPECT_EQ((std::vector<Cells>{Row(0), Row(1), Row(98), Row(99)}), before);
      EXPECT_EQ(mainWindow.History().count(), 0);
      continue;
    }
    Cells moved = c.memory == 0 ? first : last;
    moved[0] = editor::MemoryText(c.selected);
    EXPECT_EQ(Row(c.selected), moved);
    EXPECT_EQ(Row(c.memory), EmptyRow(c.memory));
    EXPECT_EQ(mainWindow.List().Memory(c.selected).satellite, c.memory == 0 ? 3 : 9);
    EXPECT_TRUE(mainWindow.ListModified());

    mainWindow.Action(Command::kUndo)->trigger();
    EXPECT_EQ((std::vector<Cells>{Row(0), Row(1), Row(98), Row(99)}), before);
    EXPECT_EQ(grid->CurrentRow(), c.memory);
    EXPECT_FALSE(mainWindow.ListModified());
  }
}

TEST_F(Undo, ClearMemoryEmptiesTheSelectedMemory) {
  Fill(20, {" 20", "11000", "Twenty", "18V", "On", "20", "Sat 4"}, 4);
  mainWindow.Grid()->SetCurrentRow(20);
  mainWindow.Action(Command::kClearMemory)->trigger();
  EXPECT_EQ(Row(20), EmptyRow(20));
  EXPECT_EQ(mainWindow.List().Memory(20).satellite, 0);
  EXPECT_EQ(mainWindow.Action(Command::kUndo)->text(), "&Undo Clear Memory 20");
  mainWindow.Action(Command::kClearMemory)->trigger();  // already empty: no second step
  EXPECT_EQ(mainWindow.History().count(), 1);
  mainWindow.Action(Command::kUndo)->trigger();
  EXPECT_EQ(Row(20), (Cells{" 20", "11000", "Twenty", "18V", "On", "20", "Sat 4"}));
  EXPECT_EQ(mainWindow.List().Memory(20).satellite, 4);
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
  mainWindow.Action(Command::kSort)->trigger();
  EXPECT_TRUE(shown);
  EXPECT_EQ((std::vector<Cells>{Row(0), Row(1), Row(5)}), start);
  EXPECT_EQ(mainWindow.History().count(), 0);

  AnswerSortDialog(
      [](editor::SortDialog& d) {
        d.byNameRadio->setChecked(true);
        d.buttons->button(QDialogButtonBox::Ok)->click();
      },
      &shown);
  mainWindow.Action(Command::kSort)->trigger();
  EXPECT_EQ(Row(0)[2], "alpha");
  EXPECT_EQ(Row(1)[2], "Zulu");
  EXPECT_EQ(Row(5), EmptyRow(5));
  EXPECT_EQ(mainWindow.Action(Command::kUndo)->text(), "&Undo Sort by Name");

  AnswerSortDialog(
      [](editor::SortDialog& d) {
        EXPECT_TRUE(d.byNameRadio->isChecked());  // as chosen last time
        d.bySatelliteRadio->setChecked(true);
        d.buttons->button(QDialogButtonBox::Ok)->click();
      },
      &shown);
  mainWindow.Action(Command::kSort)->trigger();
  EXPECT_EQ(Row(0)[2], "alpha");  // satellite 0 before satellite 1
  EXPECT_EQ(Row(1)[2], "Zulu");
  EXPECT_EQ(mainWindow.History().count(), 1);  // the same order: no step
}

// (During a transfer the Edit menu's commands and their keys are refused: MainWindowTest.cpp.)

TEST_F(Undo, StoringDialogsWithoutChangesMakesNoStep) {
  Fill(6, {"  6", "11000", "Six", "13V", "Off", "6", "Sat 2"}, 2);
  for (int memory : {5, 6}) {  // an empty memory and a filled one
    mainWindow.Grid()->SetCurrentRow(memory);
    mainWindow.onGridDoubleClick();
    memoryDialog.onOk();
  }
  mainWindow.onSatelliteNames();
  namesDialog.onOk();
  EXPECT_EQ(mainWindow.History().count(), 0);
  EXPECT_FALSE(mainWindow.ListModified());
  EXPECT_EQ(mainWindow.windowTitle(), "Channel list editor");
}

TEST_F(Undo, TheTitleShowsTheFileAndWhetherTheTableChanged) {
  TempDir dir;
  EXPECT_EQ(mainWindow.windowTitle(), "Channel list editor");
  mainWindow.Grid()->SetCurrentRow(4);
  mainWindow.onGridDoubleClick();
  memoryDialog.frequencyEdit->setText("11000");
  memoryDialog.onOk();
  EXPECT_EQ(mainWindow.windowTitle(), "Untitled* - Channel list editor");
  mainWindow.Action(Command::kUndo)->trigger();  // back to where it was: unchanged again
  EXPECT_EQ(mainWindow.windowTitle(), "Channel list editor");
  mainWindow.Action(Command::kRedo)->trigger();

  dialogs.QueueSaveChoice(platform::SaveChoice::Discard);
  dialogs.QueueFile(Fixture("worked-example.clf"));
  mainWindow.onFileLoad();
  EXPECT_EQ(mainWindow.windowTitle(), "worked-example.clf - Channel list editor");
  EXPECT_EQ(mainWindow.History().count(), 0);  // the history starts again

  mainWindow.Grid()->SetCurrentRow(0);
  mainWindow.Action(Command::kMoveDown)->trigger();
  EXPECT_EQ(mainWindow.windowTitle(), "worked-example.clf* - Channel list editor");
  dialogs.QueueFile(dir.File("other"));
  mainWindow.onFileSaveAs();
  EXPECT_EQ(mainWindow.windowTitle(), "other.clf - Channel list editor");
  EXPECT_EQ(mainWindow.ListFile(), dir.File("other.clf"));
  mainWindow.Action(Command::kUndo)->trigger();  // differs from what was saved
  EXPECT_EQ(mainWindow.windowTitle(), "other.clf* - Channel list editor");
}

}  // namespace
}  // namespace editortest
