// No lost edits: Exit, closing the window, File Load, Instrument Read and a dropped file ask
// first when the table differs from what was last loaded, saved or read; each answer does what
// it says. Files dropped on the window.

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <memory>

#include "EditorFixture.h"
#include "InstrumentFixture.h"
#include "editor/formats/ClfFile.h"
#include "editor/ui/ChannelListModel.h"
#include "platform/ExitProcess.h"
#include "platform/GridView.h"
#include "platform/Pump.h"
#include "platform/TextFile.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace editortest {
namespace {

using platform::SaveChoice;
using testsupport::TempDir;

const std::string kWorkedExample = std::string(TARVISK_TEST_DATA) + "/worked-example.clf";

// The editor's windows with their own scripted dialogs, made afresh for each case.
struct Session {
  testsupport::ScriptedDialogs dialogs;
  SettingsApart settings;
  editor::MainWindow mainWindow;
  editor::MemoryDialog& memoryDialog = *mainWindow.memoryDialog();
  editor::SatelliteNamesDialog& namesDialog = *mainWindow.namesDialog();

  void Trigger(editor::MainWindow::Command command) { mainWindow.Action(command)->trigger(); }
  void StoreMemory(int memory, const char* frequency) {
    mainWindow.Grid()->SetCurrentRow(memory);
    mainWindow.onGridDoubleClick();
    memoryDialog.frequencyEdit->setText(frequency);
    memoryDialog.onOk();
  }
  void Load(const std::string& path) {
    dialogs.QueueFile(path);
    mainWindow.onFileLoad();
  }
  void Save(const std::string& path) {
    dialogs.QueueFile(path);
    mainWindow.onFileSaveAs();
  }
  std::string TableText() {
    return platform::ToTextMode(editor::WriteChannelList(mainWindow.List()));
  }
  int OpenDialogs() const {
    int n = 0;
    for (const auto& f : dialogs.FileDialogs())
      n += f.kind == platform::FileDialogKind::Open;
    return n;
  }
};

// The five ways the table gets replaced or dropped. Each runs on a session and says whether it
// went ahead.
struct Command {
  const char* name;
  std::function<bool(Session&, const std::string& folder)> run;
};

const Command kCommands[] = {
    {"Exit",
     [](Session& s, const std::string&) {
       std::vector<int> exits;
       platform::SetExitHandler([&](int status) { exits.push_back(status); });
       s.mainWindow.onExit();
       platform::SetExitHandler({});
       return exits == std::vector<int>{0};
     }},
    {"close the window", [](Session& s, const std::string&) { return s.mainWindow.close(); }},
    {"File Load",
     [](Session& s, const std::string&) {
       const int before = s.OpenDialogs();
       s.dialogs.QueueFile(std::nullopt);  // the open dialog, if it comes, is cancelled
       s.mainWindow.onFileLoad();
       return s.OpenDialogs() > before;
     }},
    {"Instrument Read",
     [](Session& s, const std::string& folder) {
       // No instrument on any port; the search is stopped as soon as it starts, by closing the
       // window (which asks nothing more during a read).
       std::vector<std::unique_ptr<testsupport::ScopedEnv>> ports;
       for (int n = 1; n <= 8; ++n)
         ports.push_back(std::make_unique<testsupport::ScopedEnv>(
             ("TARVISK_COM" + std::to_string(n)).c_str(), folder + "/no-port"));
       bool started = false;
       auto connection = QObject::connect(&s.mainWindow, &editor::MainWindow::StatusTextChanged,
                                          [&](const std::string&) {
                                            if (!started) s.mainWindow.close();
                                            started = true;
                                          });
       s.mainWindow.onInstrumentRead();
       QObject::disconnect(connection);
       return started;
     }},
    {"drop a file",
     [](Session& s, const std::string& folder) {
       const std::string dropped = folder + "/dropped.clf";
       TempDir::Write(dropped, TempDir::Read(kWorkedExample));
       Drop(s.mainWindow, Files({QUrl::fromLocalFile(QString::fromStdString(dropped))}).get());
       return s.mainWindow.ListFile() == dropped;
     }},
};

// What changed before the command, and whether that counts as a change.
struct Change {
  const char* what;
  std::function<void(Session&, const std::string& folder)> make;
  bool asks;
};

const Change kChanges[] = {
    {"nothing", [](Session&, const std::string&) {}, false},
    {"a loaded file", [](Session& s, const std::string&) { s.Load(kWorkedExample); }, false},
    {"a memory stored", [](Session& s, const std::string&) { s.StoreMemory(3, "11000"); }, true},
    {"a memory dialog still open with a new frequency",
     [](Session& s, const std::string&) {
       s.mainWindow.Grid()->SetCurrentRow(7);
       s.mainWindow.onGridDoubleClick();
       s.memoryDialog.frequencyEdit->setText("12345");
     },
     true},
    {"a satellite renamed",
     [](Session& s, const std::string&) {
       s.mainWindow.onSatelliteNames();
       s.namesDialog.nameEdits[4]->setText("Renamed");
       s.namesDialog.onOk();
     },
     true},
    {"a memory moved",
     [](Session& s, const std::string&) {
       s.Load(kWorkedExample);
       s.mainWindow.Grid()->SetCurrentRow(0);
       s.Trigger(editor::MainWindow::Command::kMoveDown);
     },
     true},
    {"a memory cleared",
     [](Session& s, const std::string&) {
       s.Load(kWorkedExample);
       s.mainWindow.Grid()->SetCurrentRow(3);
       s.Trigger(editor::MainWindow::Command::kClearMemory);
     },
     true},
    {"sorted",
     [](Session& s, const std::string&) {
       s.Load(kWorkedExample);
       s.mainWindow.SortList(editor::SortOrder::kName);
     },
     true},
    {"stored, then undone",
     [](Session& s, const std::string&) {
       s.StoreMemory(3, "11000");
       s.Trigger(editor::MainWindow::Command::kUndo);
     },
     false},
    {"stored, undone, redone",
     [](Session& s, const std::string&) {
       s.StoreMemory(3, "11000");
       s.Trigger(editor::MainWindow::Command::kUndo);
       s.Trigger(editor::MainWindow::Command::kRedo);
     },
     true},
    {"stored, then saved",
     [](Session& s, const std::string& folder) {
       s.StoreMemory(3, "11000");
       s.Save(folder + "/saved.clf");
     },
     false},
    {"stored, saved, then undone",
     [](Session& s, const std::string& folder) {
       s.StoreMemory(3, "11000");
       s.Save(folder + "/saved.clf");
       s.Trigger(editor::MainWindow::Command::kUndo);
     },
     true},
    {"saved, stored, then undone back to the saved table",
     [](Session& s, const std::string& folder) {
       s.StoreMemory(3, "11000");
       s.Save(folder + "/saved.clf");
       s.StoreMemory(4, "12000");
       s.Trigger(editor::MainWindow::Command::kUndo);
     },
     false},
};

// Asked or not, for every change and every command; the question is answered Cancel, so the
// command goes ahead exactly when nothing was asked.
TEST(UnsavedChanges, WhatChangedAndWhichCommandDecideWhetherToAsk) {
  for (const Change& change : kChanges) {
    for (const Command& command : kCommands) {
      SCOPED_TRACE(std::string(change.what) + " / " + command.name);
      TempDir dir;
      Session s;
      change.make(s, dir.Path());
      ASSERT_TRUE(s.dialogs.Questions().empty());
      const std::string before = s.TableText();
      const bool dialogOpen = s.memoryDialog.isVisible();
      s.dialogs.QueueSaveChoice(SaveChoice::Cancel);

      const bool wentAhead = command.run(s, dir.Path());

      EXPECT_EQ(s.dialogs.Questions().size(), change.asks ? 1u : 0u);
      EXPECT_EQ(wentAhead, !change.asks);
      if (dialogOpen) {
        // The open memory dialog was stored first, as a click on the main window stores it.
        EXPECT_FALSE(s.memoryDialog.isVisible());
        EXPECT_EQ(s.mainWindow.ListModel().Text(1, 8), "12345");
      } else if (change.asks) {
        EXPECT_EQ(s.TableText(), before);
      }
      if (change.asks) {
        EXPECT_TRUE(s.mainWindow.ListModified());
      }
      EXPECT_TRUE(s.dialogs.Messages().empty());
    }
  }
}

// What each answer does, for every command: Save saves the list to its own file first and goes
// on only when the file was written; Discard goes on; Cancel stays.
TEST(UnsavedChanges, EachAnswerDoesWhatItSays) {
  struct Answer {
    const char* what;
    SaveChoice choice;
    bool folderGone;  // the list's folder was removed after loading: the save fails
    bool goesOn;
  } answers[] = {
      {"Save", SaveChoice::Save, false, true},
      {"Save, the file cannot be written", SaveChoice::Save, true, false},
      {"Discard", SaveChoice::Discard, false, true},
      {"Cancel", SaveChoice::Cancel, false, false},
  };
  for (const Answer& answer : answers) {
    for (const Command& command : kCommands) {
      SCOPED_TRACE(std::string(answer.what) + " / " + command.name);
      TempDir dir, listDir;
      const std::string listFile = listDir.File("worked-example.clf");
      TempDir::Write(listFile, TempDir::Read(kWorkedExample));
      Session s;
      s.Load(listFile);
      s.StoreMemory(3, "11000");
      const std::string edited = s.TableText();
      if (answer.folderGone) std::filesystem::remove_all(listDir.Path());
      s.dialogs.QueueSaveChoice(answer.choice);
      s.dialogs.onQuestion = [&](const platform::QuestionRequest&) {
        EXPECT_EQ(s.mainWindow.windowTitle(), "worked-example.clf* - Channel list editor");
      };

      const bool wentAhead = command.run(s, dir.Path());

      EXPECT_EQ(wentAhead, answer.goesOn);
      ASSERT_EQ(s.dialogs.Questions().size(), 1u);
      EXPECT_EQ(s.dialogs.Questions()[0].text,
                "The channel list 'worked-example.clf' has been changed.\r\n"
                "Do you want to save the changes?");
      EXPECT_EQ(s.dialogs.Questions()[0].title, "");
      for (const auto& f : s.dialogs.FileDialogs())
        EXPECT_NE(f.kind, platform::FileDialogKind::Save);  // the list's own file: no dialog
      const bool saved = answer.choice == SaveChoice::Save && !answer.folderGone;
      if (!answer.folderGone) {
        EXPECT_EQ(TempDir::Read(listFile) == edited, saved);
      }
      if (answer.folderGone) {
        EXPECT_EQ(s.dialogs.MessageTexts(),
                  std::vector<std::string>{"ERROR, Can't save file '" + listFile +
                                           "'.\r\nNo such file or directory"});
      } else {
        EXPECT_TRUE(s.dialogs.Messages().empty());
      }
      if (!answer.goesOn) {
        EXPECT_EQ(s.TableText(), edited);
        EXPECT_TRUE(s.mainWindow.ListModified());
      }
    }
  }
}

// A list without a file of its own is saved through the save dialog; cancelling it cancels what
// would have lost the changes.
TEST(UnsavedChanges, SaveAsksForANameWhenTheListHasNone) {
  for (const bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled ? "cancelled" : "chosen");
    TempDir dir;
    Session s;
    s.StoreMemory(3, "11000");
    const std::string edited = s.TableText();
    s.dialogs.QueueSaveChoice(SaveChoice::Save);
    if (cancelled)
      s.dialogs.QueueFile(std::nullopt);
    else
      s.dialogs.QueueFile(dir.File("list.clf"));
    s.dialogs.QueueFile(std::nullopt);  // File Load's own dialog
    s.mainWindow.onFileLoad();
    ASSERT_EQ(s.dialogs.FileDialogs().size(), cancelled ? 1u : 2u);
    EXPECT_EQ(s.dialogs.FileDialogs()[0].kind, platform::FileDialogKind::Save);
    EXPECT_EQ(TempDir::Read(dir.File("list.clf")), cancelled ? "" : edited);
    EXPECT_EQ(s.mainWindow.ListModified(), cancelled);
  }
}

TEST(UnsavedChanges, TheQuestionNamesNoFileWhenThereIsNone) {
  Session s;
  s.StoreMemory(0, "11000");
  s.dialogs.QueueSaveChoice(SaveChoice::Cancel);
  s.mainWindow.onFileLoad();
  ASSERT_EQ(s.dialogs.Questions().size(), 1u);
  EXPECT_EQ(s.dialogs.Questions()[0].text,
            "The channel list has been changed.\r\nDo you want to save the changes?");
  EXPECT_TRUE(s.dialogs.FileDialogs().empty());
}

// One local file is taken, and opened by what it holds whatever its name; anything else is
// refused at once, without a question and without touching the table.
TEST(DroppedFiles, OnlyOneLocalFileIsOpened) {
  TempDir dir;
  const std::string text = TempDir::Read(kWorkedExample);
  for (const char* name :
       {"list.clf", "LIST.CLF", "list.txt", "list.clf.bak", "other.clf", "t\xe9.clf"})
    TempDir::Write(dir.File(name), text);
  auto local = [&](const char* name) {
    return QUrl::fromLocalFile(QString::fromStdString(dir.File(name)));
  };
  struct Case {
    const char* what;
    std::function<std::unique_ptr<QMimeData>()> data;
    std::string opened;  // "" when refused
  } cases[] = {
      {"a .clf file", [&] { return Files({local("list.clf")}); }, dir.File("list.clf")},
      {"upper case", [&] { return Files({local("LIST.CLF")}); }, dir.File("LIST.CLF")},
      {"a name that is not UTF-8 (as a file manager sends it)",
       [&] {
         return Files({QUrl::fromEncoded(
             "file://" + QByteArray::fromStdString(dir.File("t\xe9.clf")).toPercentEncoding("/"))});
       },
       dir.File("t\xe9.clf")},
      {"a .txt file", [&] { return Files({local("list.txt")}); }, dir.File("list.txt")},
      {"a .clf.bak file", [&] { return Files({local("list.clf.bak")}); }, dir.File("list.clf.bak")},
      {"two .clf files",
       [&] {
         return Files({local("list.clf"), local("other.clf")});
       },
       ""},
      {"a remote .clf file",
       [&] { return Files({QUrl(QStringLiteral("https://example.org/list.clf"))}); }, ""},
      {"text, not a file",
       [&] {
         auto data = std::make_unique<QMimeData>();
         data->setText(QString::fromStdString(dir.File("list.clf")));
         return data;
       },
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    s.StoreMemory(5, "11000");  // a change: a drop that is taken asks
    s.dialogs.QueueSaveChoice(SaveChoice::Discard);
    const std::string before = s.TableText();
    const std::unique_ptr<QMimeData> data = c.data();
    const bool taken = Drop(s.mainWindow, data.get());
    EXPECT_EQ(taken, !c.opened.empty());
    EXPECT_EQ(s.mainWindow.ListFile(), c.opened);
    if (c.opened.empty()) {
      EXPECT_TRUE(s.dialogs.Questions().empty());
      EXPECT_EQ(s.TableText(), before);
      EXPECT_TRUE(s.mainWindow.ListModified());
    } else {
      EXPECT_EQ(s.dialogs.Questions().size(), 1u);
      EXPECT_EQ(s.TableText(), text);
      EXPECT_FALSE(s.mainWindow.ListModified());
      EXPECT_EQ(s.mainWindow.History().count(), 0);
    }
  }
}

// (A file dropped during a transfer is refused, as everything else that would change the list:
// MainWindowTest.cpp.)

// Reading and writing the instrument against the virtual one: what the table counts as after.
using UnsavedChangesAndTheInstrument = InstrumentTest;

// The changed mark is about the file: a write puts the list on the instrument, not into the
// file, and leaves the mark as it was, set or not.
TEST_F(UnsavedChangesAndTheInstrument, AWriteLeavesTheChangedMarkAsItWas) {
  StartInstrument(1);
  dialogs.QueueFile(Fixture("worked-example.clf"));
  mainWindow.onFileLoad();
  AnswerWriteQuestion(true);
  mainWindow.onInstrumentWrite();
  ASSERT_EQ(mainWindow.StatusText(), "Written and verified.");
  ASSERT_TRUE(dialogs.Messages().empty());
  EXPECT_FALSE(mainWindow.ListModified());
  EXPECT_EQ(mainWindow.windowTitle(), "worked-example.clf - Channel list editor");

  mainWindow.Grid()->SetCurrentRow(2);
  mainWindow.onGridDoubleClick();
  memoryDialog.frequencyEdit->setText("11000");
  memoryDialog.onOk();
  ASSERT_TRUE(mainWindow.ListModified());
  AnswerWriteQuestion(true);
  mainWindow.onInstrumentWrite();
  ASSERT_EQ(mainWindow.StatusText(), "Written and verified.");
  ASSERT_TRUE(dialogs.Messages().empty());
  EXPECT_TRUE(mainWindow.ListModified());  // on the instrument, not in the file
  EXPECT_EQ(mainWindow.windowTitle(), "worked-example.clf* - Channel list editor");
  EXPECT_EQ(mainWindow.ListFile(), Fixture("worked-example.clf"));
  mainWindow.Action(editor::MainWindow::Command::kUndo)->trigger();
  EXPECT_FALSE(mainWindow.ListModified());  // what the file holds again
}

TEST_F(UnsavedChangesAndTheInstrument, AWriteCutShortLeavesTheTableChanged) {
  sim::VirtualInstrument& instrument = StartInstrument(1);
  mainWindow.Grid()->SetCurrentRow(2);
  mainWindow.onGridDoubleClick();
  memoryDialog.frequencyEdit->setText("11000");
  memoryDialog.onOk();
  // The cable is pulled after memory 4: the next command ends the write.
  OnStatus("Writing to instrument. Memory:5", [&] {
    sim::Faults dead;
    dead.hangUpAfter = static_cast<long>(Sent(instrument).size());
    instrument.SetFaults(dead);
    platform::PumpUntil([&] { return !instrument.Error().empty(); }, 2000);
  });
  AnswerWriteQuestion(true);
  mainWindow.onInstrumentWrite();
  ASSERT_EQ(Backups().size(), 1u);
  EXPECT_EQ(dialogs.MessageTexts(),
            std::vector<std::string>{
                "ERROR, No answer from Tarvisk.\r\n\r\nThe write stopped at memory 5: the last "
                "memory the instrument confirmed is 4 (the names and memories 0 to 4 were "
                "written).\r\n\r\nIts list as it was before the write is kept in " +
                Backups()[0] + "."});
  EXPECT_TRUE(mainWindow.ListModified());
}

TEST_F(UnsavedChangesAndTheInstrument, AFullReadStartsTheHistoryAgain) {
  StartInstrument(1);  // the demo list
  dialogs.QueueFile(Fixture("worked-example.clf"));
  mainWindow.onFileLoad();
  mainWindow.Grid()->SetCurrentRow(0);
  mainWindow.Action(editor::MainWindow::Command::kClearMemory)->trigger();
  dialogs.QueueSaveChoice(SaveChoice::Discard);
  mainWindow.onInstrumentRead();
  EXPECT_EQ(dialogs.Questions().size(), 1u);
  EXPECT_EQ(Row(1)[2], "Fjord HD  ");
  EXPECT_FALSE(mainWindow.ListModified());
  EXPECT_EQ(mainWindow.History().count(), 0);
  EXPECT_EQ(mainWindow.ListFile(), "");  // what the table holds came from the instrument
  EXPECT_EQ(mainWindow.windowTitle(), "Channel list editor");
  // A new, untitled list: the save dialog offers no file, not the one loaded before.
  dialogs.QueueFile(std::nullopt);
  mainWindow.onFileSaveAs();
  EXPECT_EQ(dialogs.FileDialogs().back().kind, platform::FileDialogKind::Save);
  EXPECT_EQ(dialogs.FileDialogs().back().fileName, "");
}

TEST_F(UnsavedChangesAndTheInstrument, AReadCutShortAfterChangingTheTableLeavesItChanged) {
  sim::VirtualInstrument::Options options;
  options.faults.sixFieldsMemory = 2;
  StartInstrument(1, options);
  mainWindow.onInstrumentRead();  // names, memories 0 and 1
  EXPECT_TRUE(mainWindow.ListModified());
  EXPECT_EQ(mainWindow.History().count(), 0);
  EXPECT_EQ(mainWindow.windowTitle(), "Untitled* - Channel list editor");
}

TEST_F(UnsavedChangesAndTheInstrument, AReadThatFindsNoInstrumentKeepsTheHistory) {
  mainWindow.Grid()->SetCurrentRow(2);
  mainWindow.onGridDoubleClick();
  memoryDialog.frequencyEdit->setText("11000");
  memoryDialog.onOk();
  dialogs.QueueSaveChoice(SaveChoice::Discard);
  mainWindow.onInstrumentRead();
  EXPECT_EQ(statuses.back(), "");
  EXPECT_TRUE(mainWindow.ListModified());
  EXPECT_EQ(mainWindow.History().count(), 1);
}

// Closing the window during a read that the person agreed to (Discard) asks nothing more: the
// read replaces the table anyway.
TEST_F(UnsavedChangesAndTheInstrument, ClosingDuringAReadAsksNoMore) {
  StartInstrument(1);
  mainWindow.Grid()->SetCurrentRow(2);
  mainWindow.onGridDoubleClick();
  memoryDialog.frequencyEdit->setText("11000");
  memoryDialog.onOk();
  dialogs.QueueSaveChoice(SaveChoice::Discard);
  bool closed = false;
  OnStatus("Reading from instrument", [&] { closed = mainWindow.close(); });
  mainWindow.onInstrumentRead();
  EXPECT_TRUE(closed);
  EXPECT_EQ(dialogs.Questions().size(), 1u);
}

}  // namespace
}  // namespace editortest
