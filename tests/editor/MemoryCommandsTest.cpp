// The commands on the grid beyond the memory dialog: the keys on it, editing a cell in place,
// several rows (moves, clears), Cut, Copy and Paste between windows and from CSV text, the
// context menu, and Find's filter line.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "InstrumentFixture.h"
#include "editor/formats/CsvFile.h"
#include "editor/formats/MemoryClipboard.h"
#include "editor/ui/ChannelListModel.h"
#include "platform/GridView.h"
#include "platform/Pump.h"
#include "support/TempDir.h"

namespace editortest {
namespace {

using Command = editor::MainWindow::Command;
using editor::ChannelList;
using editor::ChannelMemory;
using MemoryCommands = InstrumentTest;

void SetClipboardText(const std::string& text) {
  QApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string ClipboardText() {
  return QApplication::clipboard()->text().toStdString();
}

bool BecomesActive(QWidget* window) {
  return platform::PumpUntil([&] { return QApplication::activeWindow() == window; }, 2000);
}

std::vector<int> Range(int first, int last) {
  std::vector<int> memories;
  for (int memory = first; memory <= last; ++memory)
    memories.push_back(memory);
  return memories;
}

// The keys on the grid, with memories 3, 4 and 5 filled and memory 4 selected, the list changed
// since it was saved to its own file (memory 9 cleared): what each does. The dialogs for a file
// are cancelled, and the question before File Load is answered Discard.
TEST_F(MemoryCommands, KeysOnTheGrid) {
  testsupport::TempDir dir;
  const std::string file = dir.File("list.clf");
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  platform::GridView* grid = mainWindow.Grid();
  enum What {
    kNothing,
    kMemoryDialog,
    kEditsInPlace,  // an editor on the cell, holding `editorText`
    kClears,        // memory 4 empty
    kCopies,        // the clipboard holds memory 4 as CSV
    kCuts,          // both
    kPastes,        // memory 4 holds the clipboard's memory
    kSelectsAll,
    kFinds,  // the filter line has the keyboard
    kMovesUp,
    kMovesDown,
    kLoads,   // File Load: its file dialog
    kSaves,   // File Save: to the list's own file, without a dialog
    kSavesAs  // Save As: its file dialog
  };
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    What what;
    const char* editorText;
  } cases[] = {
      {"Return", Qt::Key_Return, Qt::NoModifier, kMemoryDialog, ""},
      {"Enter", Qt::Key_Enter, Qt::KeypadModifier, kMemoryDialog, ""},
      {"F2", Qt::Key_F2, Qt::NoModifier, kEditsInPlace, "11778"},
      {"a digit", Qt::Key_1, Qt::NoModifier, kEditsInPlace, "1"},
      {"a letter", Qt::Key_K, Qt::NoModifier, kEditsInPlace, "k"},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier, kNothing, ""},
      {"Escape", Qt::Key_Escape, Qt::NoModifier, kNothing, ""},
      {"Tab", Qt::Key_Tab, Qt::NoModifier, kNothing, ""},
      {"Delete: Clear Memory", Qt::Key_Delete, Qt::NoModifier, kClears, ""},
      {"Ctrl+C: Copy", Qt::Key_C, Qt::ControlModifier, kCopies, ""},
      {"Ctrl+X: Cut", Qt::Key_X, Qt::ControlModifier, kCuts, ""},
      {"Ctrl+V: Paste", Qt::Key_V, Qt::ControlModifier, kPastes, ""},
      {"Ctrl+A: Select All", Qt::Key_A, Qt::ControlModifier, kSelectsAll, ""},
      {"Ctrl+F: Find", Qt::Key_F, Qt::ControlModifier, kFinds, ""},
      {"Ctrl+Up: Move Up", Qt::Key_Up, Qt::ControlModifier, kMovesUp, ""},
      {"Ctrl+Down: Move Down", Qt::Key_Down, Qt::ControlModifier, kMovesDown, ""},
      {"Ctrl+B", Qt::Key_B, Qt::ControlModifier, kNothing, ""},
      {"Ctrl+O: File Load", Qt::Key_O, Qt::ControlModifier, kLoads, ""},
      {"Ctrl+S: File Save to the list's own file", Qt::Key_S, Qt::ControlModifier, kSaves, ""},
      {"Ctrl+Shift+S: Save As", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, kSavesAs, ""},
  };
  const ChannelMemory three = Filled(11000, "Three", false, false, 3, 0);
  const ChannelMemory four = Filled(11778, "Four", true, true, 4, 1);
  const ChannelMemory five = Filled(12000, "Five", false, true, 5, 2);
  const std::string clipboard = "9,3900,Clip,13V,Off,9,0,Sat 0";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(3, three);
    Fill(4, four);
    Fill(5, five);
    Fill(9, Filled(3900, "Nine", false, false, 9, 0));
    mainWindow.ReplaceList(mainWindow.List(), file);
    std::remove(file.c_str());
    grid->SetCurrentRow(9);
    mainWindow.Action(Command::kClearMemory)->trigger();  // a change, for File Save to save
    ASSERT_TRUE(mainWindow.ListModified());
    const int steps = mainWindow.History().count();
    if (c.what == kLoads) dialogs.QueueSaveChoice(platform::SaveChoice::Discard);
    const size_t fileDialogsBefore = dialogs.FileDialogs().size();
    SetClipboardText(clipboard);
    grid->selectionModel()->setCurrentIndex(
        grid->model()->index(4, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    mainWindow.activateWindow();
    ASSERT_TRUE(BecomesActive(&mainWindow));
    grid->setFocus();

    QTest::keyClick(grid, c.key, c.modifiers);
    QWidget* focus = QApplication::focusWidget();
    auto* editor = qobject_cast<QLineEdit*>(focus);
    const bool editing = editor && grid->isAncestorOf(editor);
    EXPECT_EQ(editing, c.what == kEditsInPlace);
    if (editing) {
      EXPECT_EQ(editor->text().toStdString(), c.editorText);
      QTest::keyClick(editor, Qt::Key_Escape);  // leaves the cell as it was
      EXPECT_FALSE(grid->isAncestorOf(QApplication::focusWidget()) &&
                   QApplication::focusWidget() != grid);
    }
    EXPECT_EQ(memoryDialog.isVisible(), c.what == kMemoryDialog);
    if (c.what == kMemoryDialog) {
      EXPECT_EQ(memoryDialog.windowTitle(), "Memory 4");
    }
    EXPECT_EQ(mainWindow.FindLine()->hasFocus(), c.what == kFinds);
    const bool copied = c.what == kCopies || c.what == kCuts;
    EXPECT_EQ(ClipboardText(), copied ? editor::MemoriesCsv(mainWindow.List(), {}) +
                                            "4,11778,Four,18V,On,4,1,Sat 1\r\n"
                                      : clipboard);
    const ChannelMemory pasted = Filled(3900, "Clip", false, false, 9, 0);
    const ChannelMemory cleared = editor::EmptyMemory(0);
    const ChannelMemory expected4 = c.what == kClears || c.what == kCuts ? cleared
                                    : c.what == kPastes                  ? pasted
                                    : c.what == kMovesUp                 ? three
                                    : c.what == kMovesDown               ? five
                                                                         : four;
    EXPECT_EQ(mainWindow.List().Memory(4), expected4);
    EXPECT_EQ(mainWindow.List().Memory(3), c.what == kMovesUp ? four : three);
    EXPECT_EQ(mainWindow.List().Memory(5), c.what == kMovesDown ? four : five);
    const bool changes = c.what == kClears || c.what == kCuts || c.what == kPastes ||
                         c.what == kMovesUp || c.what == kMovesDown;
    EXPECT_EQ(mainWindow.History().count() - steps, changes ? 1 : 0);
    EXPECT_EQ(mainWindow.SelectedMemories(), c.what == kSelectsAll  ? Range(0, 99)
                                             : c.what == kMovesUp   ? std::vector<int>{3}
                                             : c.what == kMovesDown ? std::vector<int>{5}
                                                                    : std::vector<int>{4});
    EXPECT_EQ(dialogs.FileDialogs().size() - fileDialogsBefore,
              c.what == kLoads || c.what == kSavesAs ? 1u : 0u);
    EXPECT_EQ(!testsupport::TempDir::Read(file).empty(), c.what == kSaves);
    EXPECT_EQ(mainWindow.ListModified(), c.what != kSaves);
    EXPECT_EQ(mainWindow.ListFile(), file);
    memoryDialog.onCancel();
    if (c.what == kFinds) QTest::keyClick(mainWindow.FindLine(), Qt::Key_Escape);
    EXPECT_FALSE(mainWindow.FindLine()->isVisible());
  }
  EXPECT_TRUE(dialogs.Messages().empty());
}

// While a cell's line edit has the keyboard, the keys edit its text: Delete, Ctrl+A, Ctrl+C and
// Ctrl+Z are the line's, not the menus'. The other commands store the cell first.
TEST_F(MemoryCommands, KeysInACellsEditorAreTheEditors) {
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  platform::GridView* grid = mainWindow.Grid();
  Fill(3, Filled(11000, "Three", false, false, 3, 0));
  Fill(4, Filled(11778, "Four", true, true, 4, 1));
  SetClipboardText("clip");
  grid->selectionModel()->setCurrentIndex(
      grid->model()->index(4, editor::kColName - 1),
      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_F2);
  auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(line, nullptr);
  QTest::keyClick(line, Qt::Key_Home);
  QTest::keyClick(line, Qt::Key_Delete);
  EXPECT_EQ(line->text(), "our");
  QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(line->selectedText(), "our");
  EXPECT_EQ(mainWindow.SelectedMemories(), std::vector<int>{4});
  QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(ClipboardText(), "our");
  QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(line->text(), "Four");
  QTest::keyClick(line, Qt::Key_End);
  QTest::keyClicks(line, "th");
  EXPECT_EQ(mainWindow.History().count(), 0);
  // A command of the menus stores the cell first, then does what it does.
  QTest::keyClick(line, Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(mainWindow.List().Memory(3).name, "Fourth");
  EXPECT_EQ(mainWindow.List().Memory(4).name, "Three");
  EXPECT_EQ(mainWindow.History().count(), 2);
  EXPECT_EQ(mainWindow.History().undoText(), "Move Memory 4 Up");
  EXPECT_TRUE(platform::PumpUntil([grid] { return QApplication::focusWidget() == grid; }, 2000));
}

// A window closed while a cell is edited in place goes without storing it, and without harm: its
// list does not hold what was typed when it goes, and the storing that waited for the event loop
// touches no other window's list.
TEST_F(MemoryCommands, AWindowGoesWhileACellIsEdited) {
  const ChannelList before = mainWindow.List();
  auto other = std::make_unique<editor::MainWindow>();
  other->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(other.get()));
  const ChannelList otherBefore = other->List();
  other->Grid()->setFocus();
  QTest::keyClick(other->Grid(), Qt::Key_1);
  auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(line, nullptr);
  QTest::keyClicks(line, "2000");
  EXPECT_EQ(line->text(), "12000");
  QTest::keyClick(line, Qt::Key_Return);  // its storing waits for the event loop
  EXPECT_TRUE(other->List() == otherBefore);
  EXPECT_EQ(other->History().count(), 0);
  other.reset();
  platform::PumpUntil([] { return false; }, 50);
  EXPECT_TRUE(mainWindow.List() == before);
  EXPECT_EQ(mainWindow.History().count(), 0);
}

// An edit in place stores as the memory dialog does, one step of the undo history each.
TEST_F(MemoryCommands, EditsInPlaceStoreByTheMemoryDialogsRules) {
  QAbstractItemModel* model = mainWindow.Grid()->model();
  SetName(3, "Hot Bird");
  const ChannelMemory start = Filled(11778, "Four", false, false, 4, 1);
  struct Case {
    const char* name;
    int column;
    QVariant value;
    Cells shown;  // memory 4 after the edit
  } cases[] = {
      {"a frequency",
       editor::kColFreq,
       "12001",
       {"  4", "12001", "Four", "13V", "Off", "4", "Sat 1"}},
      {"blanks and leading zeros around a frequency",
       editor::kColFreq,
       " 012001 ",
       {"  4", "12001", "Four", "13V", "Off", "4", "Sat 1"}},
      {"a frequency of 3000",
       editor::kColFreq,
       "3000",
       {"  4", "3000", "Four", "13V", "Off", "4", "Sat 1"}},
      {"0 empties the memory", editor::kColFreq, "0", EmptyRow(4)},
      {"no frequency empties the memory", editor::kColFreq, "", EmptyRow(4)},
      {"a name", editor::kColName, "News", {"  4", "11778", "News", "13V", "Off", "4", "Sat 1"}},
      {"a name is cut to 10 characters",
       editor::kColName,
       "0123456789ABC",
       {"  4", "11778", "0123456789", "13V", "Off", "4", "Sat 1"}},
      {"a service ID",
       editor::kColServiceId,
       "65536",
       {"  4", "11778", "Four", "13V", "Off", "65536", "Sat 1"}},
      {"a service ID above 65536 becomes 0",
       editor::kColServiceId,
       "65537",
       {"  4", "11778", "Four", "13V", "Off", "0", "Sat 1"}},
      {"18V", editor::kColLnb, 1, {"  4", "11778", "Four", "18V", "Off", "4", "Sat 1"}},
      {"22KHz on", editor::kColTone, 1, {"  4", "11778", "Four", "13V", "On", "4", "Sat 1"}},
      {"a satellite",
       editor::kColSatellite,
       3,
       {"  4", "11778", "Four", "13V", "Off", "4", "Hot Bird"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(4, start);
    const QModelIndex cell = model->index(4, c.column - 1);
    ASSERT_TRUE(model->flags(cell) & Qt::ItemIsEditable);
    EXPECT_TRUE(model->setData(cell, c.value));
    EXPECT_EQ(Row(4), c.shown);
    EXPECT_EQ(mainWindow.History().count(), 1);
    EXPECT_TRUE(mainWindow.ListModified());
    mainWindow.onUndo();
    EXPECT_EQ(mainWindow.List().Memory(4), start);
  }

  // The same value again changes nothing and makes no step.
  Fill(4, start);
  EXPECT_TRUE(model->setData(model->index(4, editor::kColName - 1), "Four"));
  EXPECT_EQ(mainWindow.History().count(), 0);
  EXPECT_TRUE(dialogs.Messages().empty());

  // A frequency that is no number, or one the memory would not keep, and a name with a control
  // character are refused: the cell keeps its value, and a message says why once the cell's
  // editor has closed.
  const std::string notAFrequency =
      " is not a frequency: type a whole number of MHz, or 0 to empty the memory.";
  const struct Refused {
    const char* name;
    int column;
    QString value;
    std::string message;
  } refused[] = {
      {"a letter O for a zero", editor::kColFreq, "1O994",
       "Memory 4 keeps its frequency. '1O994'" + notAFrequency},
      {"a decimal comma and an exponent", editor::kColFreq, "11,5e3",
       "Memory 4 keeps its frequency. '11,5e3'" + notAFrequency},
      {"text after the number", editor::kColFreq, "12001 MHz",
       "Memory 4 keeps its frequency. '12001 MHz'" + notAFrequency},
      {"a sign", editor::kColFreq, "-5", "Memory 4 keeps its frequency. '-5'" + notAFrequency},
      {"below 3000", editor::kColFreq, "2999",
       "Memory 4 keeps its frequency. 2999 MHz is below 3000 MHz, where a memory keeps no "
       "frequency: type 3000 or more, or 0 to empty the memory."},
      {"too large", editor::kColFreq, "99999999999",
       "Memory 4 keeps its frequency. The frequency '99999999999' is too large."},
      {"XOFF in a name", editor::kColName,
       QString::fromLatin1("A\x13"
                           "B"),
       "Memory 4 keeps its name: the name typed holds the control character 0x13."},
      {"a tab in a name", editor::kColName, QStringLiteral("A\tB"),
       "Memory 4 keeps its name: the name typed holds the control character 0x09."},
  };
  for (const Refused& c : refused) {
    SCOPED_TRACE(c.name);
    Fill(4, start);
    const size_t messages = dialogs.Messages().size();
    EXPECT_FALSE(model->setData(model->index(4, c.column - 1), c.value));
    EXPECT_EQ(mainWindow.List().Memory(4), start);
    EXPECT_EQ(mainWindow.History().count(), 0);
    EXPECT_EQ(dialogs.Messages().size(), messages);  // not while the editor commits
    platform::PumpUntil([&] { return dialogs.Messages().size() > messages; }, 5000);
    ASSERT_EQ(dialogs.Messages().size(), messages + 1);
    EXPECT_EQ(dialogs.Messages().back().text, c.message);
  }

  // An empty memory is filled through its frequency, with its own satellite; its other cells are
  // not edited.
  Fill(6, editor::EmptyMemory(3));
  for (int column = editor::kColName; column <= editor::kColSatellite; ++column) {
    EXPECT_FALSE(model->flags(model->index(6, column - 1)) & Qt::ItemIsEditable) << column;
    EXPECT_FALSE(model->setData(model->index(6, column - 1), "5")) << column;
  }
  EXPECT_TRUE(model->setData(model->index(6, editor::kColFreq - 1), "3900"));
  EXPECT_EQ(Row(6), (Cells{"  6", "3900", "", "13V", "Off", "0", "Hot Bird"}));
  EXPECT_EQ(mainWindow.History().count(), 1);
  EXPECT_EQ(mainWindow.History().undoText(), "Edit Memory 6");
}

// F2 on the drop-down columns offers the choices; a choice is stored at once.
TEST_F(MemoryCommands, DropDownsOfferTheChoices) {
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  platform::GridView* grid = mainWindow.Grid();
  SetName(2, "Astra");
  struct Case {
    int column;
    std::vector<std::string> items;
    int current;
    const char* shownAfterDown;
  } cases[] = {
      {editor::kColLnb, {"13V", "18V"}, 0, "18V"},
      {editor::kColTone, {"Off", "On"}, 1, "On"},  // already the last: stays
      {editor::kColSatellite,
       {"Sat 0", "Sat 1", "Astra", "Sat 3", "Sat 4", "Sat 5", "Sat 6", "Sat 7", "Sat 8", "Sat 9"},
       1,
       "Astra"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    Fill(4, Filled(11778, "Four", false, true, 4, 1));
    grid->selectionModel()->setCurrentIndex(
        grid->model()->index(4, c.column - 1),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F2);
    auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(combo, nullptr);
    std::vector<std::string> items;
    for (int i = 0; i < combo->count(); ++i)
      items.push_back(combo->itemText(i).toStdString());
    EXPECT_EQ(items, c.items);
    EXPECT_EQ(combo->currentIndex(), c.current);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(Row(4)[static_cast<size_t>(c.column)], c.shownAfterDown);
    EXPECT_EQ(mainWindow.History().count(), c.column == editor::kColTone ? 0 : 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  }

  // The line edit: typed and Return stores, one step.
  Fill(4, Filled(11778, "Four", false, true, 4, 1));
  grid->selectionModel()->setCurrentIndex(
      grid->model()->index(4, editor::kColName - 1),
      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_F2);
  auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->maxLength(), 10);
  line->selectAll();
  QTest::keyClicks(line, "Radio 1");
  QTest::keyClick(line, Qt::Key_Return);
  // The delegate stores once the key has been handled.
  EXPECT_TRUE(platform::PumpUntil([this] { return Row(4)[editor::kColName] == "Radio 1"; }, 2000));
  EXPECT_EQ(mainWindow.History().count(), 1);
  EXPECT_FALSE(memoryDialog.isVisible());
}

// A block of memories moves by one as a whole, the selection with it; at either end nothing
// happens. Each move is one step of the undo history.
TEST_F(MemoryCommands, SeveralRowsMoveAsABlockAndNotPastTheEnds) {
  ChannelList numbered;
  for (int memory = 0; memory < ChannelList::kMemoryCount; ++memory)
    numbered.SetMemory(memory, Filled(10000 + memory, "M" + std::to_string(memory), false, false,
                                      memory, memory % 10));
  const auto number = [this](int memory) {
    return mainWindow.List().Memory(memory).frequency - 10000;
  };
  struct Case {
    const char* name;
    std::vector<int> selected;
    Command command;
    std::vector<int> after;  // the memories at 0..5 and 94..99 after the move: what they held
    std::vector<int> selectedAfter;
  } cases[] = {
      {"the first two up",
       {0, 1},
       Command::kMoveUp,
       {0, 1, 2, 3, 4, 5, 94, 95, 96, 97, 98, 99},
       {0, 1}},
      {"the first two down",
       {0, 1},
       Command::kMoveDown,
       {2, 0, 1, 3, 4, 5, 94, 95, 96, 97, 98, 99},
       {1, 2}},
      {"the last two down",
       {98, 99},
       Command::kMoveDown,
       {0, 1, 2, 3, 4, 5, 94, 95, 96, 97, 98, 99},
       {98, 99}},
      {"the last two up",
       {98, 99},
       Command::kMoveUp,
       {0, 1, 2, 3, 4, 5, 94, 95, 96, 98, 99, 97},
       {97, 98}},
      {"two apart up",
       {2, 4},
       Command::kMoveUp,
       {0, 2, 1, 4, 3, 5, 94, 95, 96, 97, 98, 99},
       {1, 3}},
      {"three down",
       {3, 4, 5},
       Command::kMoveDown,
       {0, 1, 2, 6, 3, 4, 94, 95, 96, 97, 98, 99},
       {4, 5, 6}},
      {"all of them",
       Range(0, 99),
       Command::kMoveDown,
       {0, 1, 2, 3, 4, 5, 94, 95, 96, 97, 98, 99},
       Range(0, 99)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mainWindow.ReplaceList(numbered, "");
    mainWindow.SelectMemories(c.selected);
    ASSERT_EQ(mainWindow.SelectedMemories(), c.selected);
    mainWindow.Action(c.command)->trigger();
    std::vector<int> after;
    for (int memory : {0, 1, 2, 3, 4, 5, 94, 95, 96, 97, 98, 99})
      after.push_back(number(memory));
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(mainWindow.SelectedMemories(), c.selectedAfter);
    const bool moved = c.after != std::vector<int>{0, 1, 2, 3, 4, 5, 94, 95, 96, 97, 98, 99};
    EXPECT_EQ(mainWindow.History().count(), moved ? 1 : 0);
    if (!moved) continue;
    EXPECT_EQ(mainWindow.History().undoText().toStdString(),
              "Move " + std::to_string(c.selected.size()) + " Memories " +
                  (c.command == Command::kMoveUp ? "Up" : "Down"));
    EXPECT_EQ(mainWindow.List().Memory(c.selectedAfter.front()).satellite,
              c.selected.front() % 10);  // a memory moves with its satellite
    mainWindow.Action(Command::kUndo)->trigger();
    EXPECT_TRUE(mainWindow.List() == numbered);
    EXPECT_EQ(mainWindow.SelectedMemories(), c.selected);  // the block where it was
    mainWindow.Action(Command::kRedo)->trigger();
    EXPECT_EQ(mainWindow.SelectedMemories(), c.selectedAfter);
    after.clear();
    for (int memory : {0, 1, 2, 3, 4, 5, 94, 95, 96, 97, 98, 99})
      after.push_back(number(memory));
    EXPECT_EQ(after, c.after);
  }
}

TEST_F(MemoryCommands, ClearOfSeveralRowsIsOneStep) {
  for (int memory = 10; memory < 15; ++memory)
    Fill(memory, Filled(11000 + memory, "M", false, false, memory, 3));
  const ChannelList before = mainWindow.List();
  mainWindow.SelectMemories({10, 12, 13});
  mainWindow.Action(Command::kClearMemory)->trigger();
  for (int memory = 10; memory < 15; ++memory)
    EXPECT_EQ(mainWindow.List().Memory(memory).filled, memory == 11 || memory == 14) << memory;
  EXPECT_EQ(mainWindow.History().count(), 1);
  EXPECT_EQ(mainWindow.History().undoText(), "Clear 3 Memories");
  mainWindow.SelectMemories({0});
  mainWindow.Action(Command::kUndo)->trigger();
  EXPECT_TRUE(mainWindow.List() == before);
  EXPECT_EQ(mainWindow.SelectedMemories(), (std::vector<int>{10, 12, 13}));
}

// Copied in one window, pasted in another: every memory as it was, empty ones and those of
// frequency 0 included; the paste is one step there.
TEST_F(MemoryCommands, CopyAndPasteBetweenTwoWindows) {
  Fill(10, Filled(11778, "Ten  ", true, true, 1001, 2));
  Fill(11, editor::EmptyMemory(7));
  Fill(12, Filled(0, "Zero freq", false, false, 7, 6));
  Fill(13, Filled(12603, "Caf\xe9", false, true, 65535, 9));
  editor::MainWindow other;
  ChannelList otherList;
  for (int memory = 0; memory < ChannelList::kMemoryCount; ++memory)
    otherList.SetMemory(memory, Filled(3900 + memory, "Other", false, false, 1, 1));
  other.ReplaceList(otherList, "");

  mainWindow.SelectMemories({10, 11, 12, 13});
  mainWindow.Action(Command::kCopy)->trigger();
  EXPECT_EQ(mainWindow.StatusText(), "Copied 4 memories.");
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->hasFormat("application/x-tarvisk-memories"));
  EXPECT_EQ(data->text().toStdString(), std::string(editor::kCsvHeader) +
                                            "\r\n10,11778,\"Ten  \",18V,On,1001,2,Sat 2\r\n"
                                            "13,12603,Caf\xc3\xa9,13V,On,65535,9,Sat 9\r\n");
  EXPECT_EQ(mainWindow.History().count(), 0);

  other.SelectMemories({50, 51});  // pasted at the first selected
  other.Action(Command::kPaste)->trigger();
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(other.List().Memory(50 + i), mainWindow.List().Memory(10 + i)) << i;
  EXPECT_EQ(other.List().Memory(49), otherList.Memory(49));
  EXPECT_EQ(other.List().Memory(54), otherList.Memory(54));
  EXPECT_EQ(other.History().count(), 1);
  EXPECT_EQ(other.History().undoText(), "Paste 4 Memories");
  EXPECT_EQ(other.SelectedMemories(), Range(50, 53));
  EXPECT_EQ(other.StatusText(), "Pasted 4 memories at memory 50.");
  other.Action(Command::kUndo)->trigger();
  EXPECT_TRUE(other.List() == otherList);
  EXPECT_EQ(other.SelectedMemories(), (std::vector<int>{50, 51}));  // as before the paste
  other.Action(Command::kRedo)->trigger();
  EXPECT_EQ(other.SelectedMemories(), Range(50, 53));
  other.Action(Command::kUndo)->trigger();

  // Near the end: what does not fit is left out, and the status line says so.
  other.SelectMemories({98});
  other.Action(Command::kPaste)->trigger();
  EXPECT_EQ(other.List().Memory(98), mainWindow.List().Memory(10));
  EXPECT_EQ(other.List().Memory(99), mainWindow.List().Memory(11));
  EXPECT_EQ(other.StatusText(),
            "Pasted 2 memories at memory 98. 2 memories did not fit after memory 99 and were left "
            "out.");
  EXPECT_EQ(other.History().count(), 1);
  EXPECT_EQ(other.History().undoText(), "Paste 2 Memories");  // those pasted

  // Cut: copies, then clears, one step.
  mainWindow.SelectMemories({10});
  mainWindow.Action(Command::kCut)->trigger();
  EXPECT_FALSE(mainWindow.List().Memory(10).filled);
  EXPECT_EQ(mainWindow.History().undoText(), "Cut Memory 10");
  other.SelectMemories({0});
  other.Action(Command::kPaste)->trigger();
  EXPECT_EQ(other.List().Memory(0), Filled(11778, "Ten  ", true, true, 1001, 2));
  EXPECT_TRUE(dialogs.Messages().empty());
}

// Plain text from a spreadsheet: CSV with or without its header, or cells separated by tabs.
// Text that is not memories changes nothing, and a message says why.
TEST_F(MemoryCommands, PasteFromCsvText) {
  struct Case {
    const char* name;
    std::string text;
    bool pasted;
    std::string message;
  } cases[] = {
      {"CSV with the header",
       std::string(editor::kCsvHeader) +
           "\r\n7,11778,One,18V,Off,5,2,Sat 2\r\n3,12000,Two,13V,On,65535,0,Sat 0\r\n",
       true, ""},
      {"CSV without the header",
       "7,11778,One,18V,Off,5,2,Sat 2\r\n3,12000,Two,13V,On,65535,0,Sat 0\r\n", true, ""},
      {"cells separated by tabs",
       "7\t11778\tOne\t18V\tOff\t5\t2\tSat 2\n3\t12000\tTwo\t13V\tOn\t65535\t0\tSat 0\n", true, ""},
      {"a service ID the meter cannot keep",
       "7,11778,One,18V,Off,5,2,Sat 2\r\n3,12000,Two,13V,On,70000,0,Sat 0\r\n", false,
       "Nothing was pasted.\r\nThe text is not memories as CSV:\r\nline 2: service_id 70000 is not "
       "0 to 65535"},
      {"a control character in a name", "7,11778,One\x13,18V,Off,5,2,Sat 2\r\n", false,
       "Nothing was pasted.\r\nThe text is not memories as CSV:\r\nline 1: name holds the control "
       "character 0x13"},
      {"a word", "hello", false,
       "Nothing was pasted.\r\nThe text is not memories as CSV:\r\nline 1: 1 field, not 8"},
      {"a bad row", "7,11778,One,18V,Off,5,2,Sat 2\n3,12000,Two,12V,On,7,0,Sat 0\n", false,
       "Nothing was pasted.\r\nThe text is not memories as CSV:\r\nline 2: lnb '12V' is neither "
       "13V nor 18V"},
      {"nothing", "", false, "Nothing was pasted.\r\nThe clipboard holds no memories."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mainWindow.ReplaceList(ChannelList(), "");
    const size_t messages = dialogs.Messages().size();
    if (c.text.empty())
      QApplication::clipboard()->clear();
    else
      SetClipboardText(c.text);
    mainWindow.SelectMemories({20});
    mainWindow.Action(Command::kPaste)->trigger();
    if (c.pasted) {
      EXPECT_EQ(Row(20), (Cells{" 20", "11778", "One", "18V", "Off", "5", "Sat 2"}));
      // As stored in the list; the list's names stay.
      EXPECT_EQ(Row(21), (Cells{" 21", "12000", "Two", "13V", "On", "65535", "Sat 0"}));
      EXPECT_EQ(Row(22), EmptyRow(22));
      EXPECT_EQ(mainWindow.History().count(), 1);
      EXPECT_EQ(dialogs.Messages().size(), messages);
    } else {
      EXPECT_TRUE(mainWindow.List() == ChannelList());
      EXPECT_EQ(mainWindow.History().count(), 0);
      ASSERT_EQ(dialogs.Messages().size(), messages + 1);
      EXPECT_EQ(dialogs.Messages().back().text, c.message);
    }
  }
}

TEST_F(MemoryCommands, TheContextMenuHoldsTheCommandsOnTheSelectedMemories) {
  std::vector<QAction*> expected = {mainWindow.Action(Command::kCut),
                                    mainWindow.Action(Command::kCopy),
                                    mainWindow.Action(Command::kPaste),
                                    mainWindow.Action(Command::kSelectAll),
                                    nullptr,
                                    mainWindow.Action(Command::kMoveUp),
                                    mainWindow.Action(Command::kMoveDown),
                                    mainWindow.Action(Command::kClearMemory)};
  std::vector<QAction*> items;
  for (QAction* action : mainWindow.GridMenu()->actions())
    items.push_back(action->isSeparator() ? nullptr : action);
  EXPECT_EQ(items, expected);
  EXPECT_EQ(mainWindow.Grid()->contextMenuPolicy(), Qt::CustomContextMenu);
  EXPECT_EQ(mainWindow.Grid()->verticalHeader()->contextMenuPolicy(), Qt::CustomContextMenu);

  // The right mouse button on a cell, and on the "Memory" column, opens it.
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
  platform::GridView* grid = mainWindow.Grid();
  for (QWidget* where : {grid->viewport(), grid->verticalHeader()->viewport()}) {
    const QPoint point(10, grid->rowViewportPosition(3) + 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, where->mapToGlobal(point));
    QApplication::sendEvent(where, &event);
    EXPECT_TRUE(platform::PumpUntil([this] { return mainWindow.GridMenu()->isVisible(); }, 2000));
    mainWindow.GridMenu()->hide();
  }
}

// Find shows only the memories whose name, frequency or satellite holds the text, without case;
// the rows keep their numbers, and the commands act on the rows shown. Escape shows them all.
TEST_F(MemoryCommands, FindShowsOnlyTheMatchingMemories) {
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  platform::GridView* grid = mainWindow.Grid();
  SetName(2, "Astra 19E");
  Fill(1, Filled(11778, "Das Erste", true, false, 1, 0));
  Fill(5, Filled(12109, "ZDF", false, true, 2, 2));
  Fill(8, Filled(10744, "Radio 1", false, false, 3, 1));
  Fill(9, Filled(0, "astra", false, false, 3, 0));  // frequency 0: filled all the same
  const auto shown = [grid] {
    std::vector<int> rows;
    for (int memory = 0; memory < ChannelList::kMemoryCount; ++memory)
      if (!grid->isRowHidden(memory)) rows.push_back(memory);
    return rows;
  };
  struct Case {
    const char* text;
    std::vector<int> shown;
  } cases[] = {
      {"", Range(0, 99)}, {"zdf", {5}},   {"ERSTE", {1}},
      {"1", {1, 5, 8}},   {"117", {1}},   {"astra", {5, 9}},
      {"19e", {5}},       {"Sat 1", {8}}, {"nothing like it", {}},
      {"Off", {}},  // the 13/18V and 22KHz texts are not looked at
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    mainWindow.SetFindText(QString::fromLatin1(c.text));
    EXPECT_EQ(shown(), c.shown);
    EXPECT_EQ(grid->model()->headerData(5, Qt::Vertical).toString().toStdString(), "  5");
  }

  // Ctrl+F puts the keyboard in the filter line; what is typed there filters at once.
  mainWindow.SetFindText(QString());
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(mainWindow.FindLine()->isVisible());
  ASSERT_TRUE(mainWindow.FindLine()->hasFocus());
  QTest::keyClicks(mainWindow.FindLine(), "a");
  EXPECT_EQ(shown(), (std::vector<int>{1, 5, 8, 9}));
  EXPECT_EQ(mainWindow.SelectedMemories(), std::vector<int>{8});  // the current row, shown

  // Select All and Clear act on the rows shown only.
  mainWindow.Action(Command::kSelectAll)->trigger();
  EXPECT_EQ(mainWindow.SelectedMemories(), (std::vector<int>{1, 5, 8, 9}));
  QTest::keyClicks(mainWindow.FindLine(), "d");  // "ad": Radio 1 only
  EXPECT_EQ(shown(), (std::vector<int>{8}));
  mainWindow.Action(Command::kSelectAll)->trigger();
  mainWindow.Action(Command::kClearMemory)->trigger();
  EXPECT_FALSE(mainWindow.List().Memory(8).filled);
  EXPECT_TRUE(mainWindow.List().Memory(1).filled);
  EXPECT_TRUE(mainWindow.List().Memory(5).filled);
  EXPECT_EQ(shown(), std::vector<int>{});  // the cleared memory matches no longer

  // Escape empties and hides the filter line; every memory shows again.
  QTest::keyClick(mainWindow.FindLine(), Qt::Key_Escape);
  EXPECT_FALSE(mainWindow.FindLine()->isVisible());
  EXPECT_EQ(mainWindow.FindLine()->text(), "");
  EXPECT_EQ(shown(), Range(0, 99));
  EXPECT_TRUE(grid->hasFocus());

  // The memory found stays in view when every memory shows again.
  Fill(57, Filled(11362, "Found", false, false, 3, 0));
  QTest::keyClick(grid, Qt::Key_F, Qt::ControlModifier);
  QTest::keyClicks(mainWindow.FindLine(), "found");
  EXPECT_EQ(shown(), std::vector<int>{57});
  EXPECT_EQ(mainWindow.SelectedMemories(), std::vector<int>{57});
  QTest::keyClick(mainWindow.FindLine(), Qt::Key_Escape);
  const auto inView = [grid] {
    return grid->viewport()->rect().contains(
        grid->visualRect(grid->model()->index(57, 0)).center());
  };
  EXPECT_TRUE(platform::PumpUntil(inView, 2000));
  EXPECT_EQ(mainWindow.SelectedMemories(), std::vector<int>{57});
}

// (During a transfer the commands are refused, as everything else that would change the list:
// MainWindowTest.cpp.)

}  // namespace
}  // namespace editortest
