#include <sys/stat.h>
#include <unistd.h>

#include <QLineEdit>
#include <filesystem>
#include <optional>

#include "EditorFixture.h"
#include "InstrumentFixture.h"
#include "editor/formats/ClfFile.h"
#include "editor/formats/CsvFile.h"
#include "platform/DialogService.h"
#include "platform/GridView.h"
#include "platform/TextFile.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace editortest {
namespace {

using testsupport::TempDir;
using FileCommands = EditorTest;

int EntriesIn(const std::string& folder) {
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    (void)e, ++entries;
  return entries;
}

TEST_F(FileCommands, WorkedExampleLoadsIntoTheGridAndSavesBackByteForByte) {
  TempDir dir;
  dialogs.QueueFile(Fixture("worked-example.clf"));
  mainWindow.onFileLoad();
  EXPECT_EQ(Row(0), (Cells{"  0", "11778", "Channel 1 ", "13V", "On", "1001", "Orbit East"}));
  EXPECT_EQ(Row(12), (Cells{" 12", "12750", "Demo, one ", "18V", "On", "65535", "Orbit West"}));
  EXPECT_EQ(Row(1), EmptyRow(1));
  EXPECT_EQ(mainWindow.List().Name(2), "Orbit West");
  EXPECT_EQ(mainWindow.List().Memory(12).satellite, 2);

  dialogs.QueueFile(dir.File("copy"));  // typed without extension
  mainWindow.onFileSaveAs();
  EXPECT_EQ(TempDir::Read(dir.File("copy.clf")), TempDir::Read(Fixture("worked-example.clf")));
  EXPECT_TRUE(dialogs.Messages().empty());

  ASSERT_EQ(dialogs.FileDialogs().size(), 2u);
  const platform::FileRequest& open = dialogs.FileDialogs()[0];
  EXPECT_EQ(open.kind, platform::FileDialogKind::Open);
  EXPECT_EQ(open.filter, "Channel list file|*.clf|CSV file|*.csv|All|*.*");
  EXPECT_EQ(open.defaultExt, "clf");
  EXPECT_EQ(open.initialDir, ".");
  const platform::FileRequest& save = dialogs.FileDialogs()[1];
  EXPECT_EQ(save.kind, platform::FileDialogKind::Save);
  EXPECT_EQ(save.filter, "Channel list file (*.clf)|*.clf|CSV file (*.csv)|*.csv|All (*.*)|*.*");
  EXPECT_EQ(save.defaultExt, "clf");
  EXPECT_EQ(save.initialDir, ".");
}

TEST_F(FileCommands, SavingReplacesAnExistingFileWithoutLeavingAnythingBehind) {
  TempDir dir;
  TempDir::Write(dir.File("list.clf"), std::string(5000, 'x'));
  Fill(3, {"  3", "3900", "C Test", "18V", "Off", "7", ""}, 0);
  dialogs.QueueFile(dir.File("list.clf"));
  mainWindow.onFileSaveAs();  // the question whether to replace it is answered OK
  const std::string saved = TempDir::Read(dir.File("list.clf"));
  EXPECT_EQ(saved.substr(100), "\r\n03,3900,C Test    ,1,0,00007,0\r\n");
  EXPECT_EQ(EntriesIn(dir.Path()), 1);
  EXPECT_EQ(dialogs.MessageTexts(),
            std::vector<std::string>{"The file '" + dir.File("list.clf") +
                                     "' already exists.\r\nDo you want to replace it?"});
}

TEST_F(FileCommands, CancelledOrUnreadableLoadsLeaveTheTableAlone) {
  TempDir dir;
  Fill(20, {" 20", "4000", "Keep", "13V", "Off", "1", "Sat 3"}, 3);
  SetName(3, "Kept");
  const Cells before = Row(20);
  std::filesystem::create_directory(dir.File("folder.clf"));

  dialogs.QueueFile(std::nullopt);            // cancelled
  dialogs.QueueFile(dir.File("missing"));     // does not exist
  dialogs.QueueFile(dir.File("folder.clf"));  // not a file
  for (int i = 0; i < 3; ++i)
    mainWindow.onFileLoad();
  EXPECT_EQ(dialogs.FileDialogs().size(), 3u);
  EXPECT_EQ(Row(20), before);
  EXPECT_EQ(mainWindow.List().Memory(20).satellite, 3);
  EXPECT_EQ(mainWindow.List().Name(3), "Kept");
  EXPECT_TRUE(dialogs.Messages().empty());

  dialogs.QueueFile(std::nullopt);  // a cancelled save writes nothing
  mainWindow.onFileSaveAs();
  EXPECT_EQ(EntriesIn(dir.Path()), 1);
}

TEST_F(FileCommands, AFailedSaveKeepsTheOldFileAndSaysWhy) {
  TempDir dir;
  Fill(3, {"  3", "3900", "C Test", "18V", "Off", "7", ""}, 0);

  // A folder that does not exist.
  const std::string nowhere = dir.File("gone/list.clf");
  dialogs.QueueFile(nowhere);
  mainWindow.onFileSaveAs();
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].text,
            "ERROR, Can't save file '" + nowhere + "'.\r\nNo such file or directory");
  EXPECT_EQ(dialogs.Messages()[0].title, "");
  EXPECT_EQ(dialogs.Messages()[0].buttons, platform::MsgButtons::Ok);

  // A write that fails part-way, as on a full disk (the file size limit stops it even for
  // root): the file that was there stays as it was.
  const std::string target = dir.File("precious.clf");
  TempDir::Write(target, "the user's list\r\n");
  dialogs.QueueFile(target);
  {
    testsupport::FileSizeLimit limit(50);
    ASSERT_TRUE(limit.Ok());
    mainWindow.onFileSaveAs();
  }

  EXPECT_EQ(TempDir::Read(target), "the user's list\r\n");
  EXPECT_EQ(EntriesIn(dir.Path()), 1);       // no temporary file left
  ASSERT_EQ(dialogs.Messages().size(), 3u);  // after the question whether to replace it
  EXPECT_EQ(dialogs.Messages()[2].text,
            "ERROR, Can't save file '" + target + "'.\r\nFile too large");
}

// Root may write any file, and the save replaces the file by a rename that only needs the
// folder: a list its owner may not write is still refused, and stays as it was.
TEST_F(FileCommands, AListItsOwnerMayNotWriteIsNotReplaced) {
  TempDir dir;
  Fill(3, {"  3", "3900", "C Test", "18V", "Off", "7", ""}, 0);
  const std::string target = dir.File("kept.clf");
  TempDir::Write(target, "the user's list\r\n");
  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
  dialogs.QueueFile(target);
  mainWindow.onFileSaveAs();

  ASSERT_EQ(dialogs.Messages().size(), 2u);  // after the question whether to replace it
  EXPECT_EQ(dialogs.Messages()[1].text,
            "ERROR, Can't save file '" + target + "'.\r\nPermission denied");
  EXPECT_EQ(dialogs.Messages()[1].title, "");
  EXPECT_EQ(TempDir::Read(target), "the user's list\r\n");
  EXPECT_EQ(EntriesIn(dir.Path()), 1);
}

// A file is loaded whole or not at all. One larger than 1 MiB, or one holding a NUL byte (which
// no .clf does), is refused with a message, by File Load too, which is silent only about a file
// it cannot open: the list, its file and the title stay as they were, so that the next save
// cannot replace the big file with a cut copy of it.
TEST_F(FileCommands, ALoadIsWholeOrRefusedWithAMessage) {
  TempDir dir;
  constexpr size_t kLimit = 1024 * 1024;
  const std::string head = std::string(100, ' ') + "\r\n";
  const std::string line = "01,3900,Repeated  ,1,0,00007,0\r\n";
  std::string full = head;
  while (full.size() + line.size() <= kLimit)
    full += line;
  full += std::string(kLimit - full.size(), '\n');  // exactly the limit
  const std::string sparse = dir.File("huge.clf");  // 200 MB of which nothing lies on the disk
  TempDir::Write(sparse, head + line);
  ASSERT_EQ(::truncate(sparse.c_str(), 200 << 20), 0);
  const std::string tooLarge = "Larger than 1 MiB";
  const std::string nul = "Holds a NUL byte, which no channel list file does";
  struct Case {
    const char* what;
    std::string path, raw;  // raw: what the file holds (none: made above)
    std::string refused;    // why; empty: loaded
  } cases[] = {
      {"exactly the limit", dir.File("full.clf"), full, ""},
      {"a byte more", dir.File("more.clf"), full + "\n", tooLarge},
      {"200 MB", sparse, "", tooLarge},
      {"a NUL byte in a name", dir.File("nul.clf"),
       head + std::string("01,3900,Bad\0Name  ,1,0,00007,0\r\n", 32), nul},
      {"a NUL byte after the end of the text", dir.File("late.clf"),
       head + line + std::string("\x1a\0", 2), nul},
  };
  dialogs.QueueFile(Fixture("worked-example.clf"));
  mainWindow.onFileLoad();
  const std::string example = TempDir::Read(Fixture("worked-example.clf"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.raw.empty()) TempDir::Write(c.path, c.raw);
    const editor::ChannelList before = mainWindow.List();
    const QString title = mainWindow.windowTitle();
    const std::string file = mainWindow.ListFile();
    const size_t messages = dialogs.Messages().size();

    dialogs.QueueFile(c.path);
    mainWindow.onFileLoad();                                 // as File Load
    const bool atStart = mainWindow.LoadFile(c.path, true);  // as a file named at start
    EXPECT_EQ(atStart, c.refused.empty());
    if (c.refused.empty()) {
      EXPECT_EQ(dialogs.Messages().size(), messages);
      EXPECT_EQ(Row(1), (Cells{"  1", "3900", "Repeated  ", "18V", "Off", "7", "          "}));
      EXPECT_EQ(mainWindow.ListFile(), c.path);
      EXPECT_EQ(mainWindow.windowTitle(), "full.clf - Channel list editor");
      // Back to the worked example for the next case.
      dialogs.QueueFile(Fixture("worked-example.clf"));
      mainWindow.onFileLoad();
      continue;
    }
    ASSERT_EQ(dialogs.Messages().size(), messages + 2);
    for (size_t i = messages; i < messages + 2; ++i) {
      EXPECT_EQ(dialogs.Messages()[i].text,
                "ERROR, Can't load file '" + c.path + "'.\r\n" + c.refused);
      EXPECT_EQ(dialogs.Messages()[i].title, "");
    }
    EXPECT_TRUE(mainWindow.List() == before);
    EXPECT_EQ(mainWindow.ListFile(), file);
    EXPECT_EQ(mainWindow.windowTitle(), title);
    EXPECT_FALSE(mainWindow.ListModified());
    dialogs.QueueFile(std::nullopt);
    mainWindow.onFileSaveAs();
    EXPECT_EQ(dialogs.FileDialogs().back().fileName, Fixture("worked-example.clf"));
  }
  EXPECT_EQ(TempDir::Read(Fixture("worked-example.clf")), example);
}

// The save dialog offers the list's own file (the one loaded or last saved), not the last name
// chosen in a save dialog. Another file that exists is replaced only once the person agreed;
// the list's own file, by whatever name, is not asked about.
TEST_F(FileCommands, SaveOffersTheListsOwnFileAndAsksBeforeReplacingAnother) {
  TempDir dir;
  const std::string example = TempDir::Read(Fixture("worked-example.clf"));
  const std::string a = dir.File("a.clf"), b = dir.File("b.clf"), c = dir.File("c.clf");
  const std::string other = dir.File("other.clf"), alias = dir.File("alias.clf");
  TempDir::Write(a, example);
  TempDir::Write(c, example);
  TempDir::Write(other, "the user's list\r\n");
  ASSERT_EQ(::symlink("other.clf", alias.c_str()), 0);
  // A question is answered OK unless told.
  const auto save = [this](std::optional<std::string> chosen,
                           std::optional<platform::MsgAnswer> answer = std::nullopt) {
    dialogs.QueueFile(std::move(chosen));
    if (answer) dialogs.QueueAnswer(*answer);
    mainWindow.onFileSaveAs();
    return dialogs.FileDialogs().back().fileName;  // what the dialog offered
  };
  const auto load = [this](const std::string& path) {
    dialogs.QueueFile(path);
    mainWindow.onFileLoad();
  };
  const std::string question =
      "The file '" + other + "' already exists.\r\nDo you want to replace it?";

  EXPECT_EQ(save(std::nullopt), "");  // no file yet
  load(a);
  EXPECT_EQ(save(a), a);  // its own file: no question
  EXPECT_EQ(save(b), a);  // a new file: no question
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(TempDir::Read(b), example);
  EXPECT_EQ(mainWindow.windowTitle(), "b.clf - Channel list editor");

  load(c);
  Fill(3, {"  3", "4000", "Changed", "13V", "Off", "1", ""}, 0);
  DoubleClickMemory(5);
  memoryDialog.frequencyEdit->setText("11000");
  memoryDialog.onOk();
  ASSERT_TRUE(mainWindow.ListModified());
  EXPECT_EQ(save(other, platform::MsgAnswer::Cancel), c);  // not b, chosen last in the dialog
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].text, question);
  EXPECT_EQ(dialogs.Messages()[0].title, "");
  EXPECT_EQ(dialogs.Messages()[0].buttons, platform::MsgButtons::OkCancel);
  EXPECT_EQ(TempDir::Read(other), "the user's list\r\n");
  EXPECT_EQ(mainWindow.ListFile(), c);
  EXPECT_EQ(mainWindow.windowTitle(), "c.clf* - Channel list editor");

  EXPECT_EQ(save(other), c);  // OK replaces it
  ASSERT_EQ(dialogs.Messages().size(), 2u);
  EXPECT_EQ(dialogs.Messages()[1].text, question);
  EXPECT_EQ(TempDir::Read(other),
            platform::ToTextMode(editor::WriteChannelList(mainWindow.List())));
  EXPECT_EQ(mainWindow.ListFile(), other);
  EXPECT_EQ(mainWindow.windowTitle(), "other.clf - Channel list editor");

  EXPECT_EQ(save(alias), other);  // the list's own file through a link: no question
  EXPECT_EQ(dialogs.Messages().size(), 2u);
  EXPECT_EQ(TempDir::Read(c), example);
  EXPECT_EQ(TempDir::Read(a), example);
}

// Saving keeps what the file was, and refuses what is no file, also as root (the rules case by
// case are the platform's tests); the message says why.
TEST_F(FileCommands, SavingIntoSomethingThatIsNoFileIsRefused) {
  TempDir dir;
  const std::string fifo = dir.File("pipe.clf");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  Fill(3, {"  3", "3900", "C Test", "18V", "Off", "7", ""}, 0);
  dialogs.QueueFile(fifo);
  mainWindow.onFileSaveAs();
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"ERROR, Can't save file '" + fifo +
                                                             "'.\r\nNot a regular file"});
  struct stat st {};
  ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(mainWindow.ListFile(), "");
}

// File names are bytes: a name that is not UTF-8 (from an old Latin-1 system) loads, shows in the
// title as well as Qt can, is offered again and saves.
TEST_F(FileCommands, ANameThatIsNotUtf8LoadsAndSaves) {
  TempDir dir;
  const std::string latin1 = dir.File("t\xe9.clf");
  TempDir::Write(latin1, TempDir::Read(Fixture("worked-example.clf")));
  dialogs.QueueFile(latin1);
  mainWindow.onFileLoad();
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(mainWindow.ListFile(), latin1);
  EXPECT_EQ(Row(12)[2], "Demo, one ");
  EXPECT_EQ(mainWindow.windowTitle(), QString::fromUtf8("t\uFFFD.clf - Channel list editor"));

  DoubleClickMemory(5);
  memoryDialog.frequencyEdit->setText("11000");
  memoryDialog.onOk();
  dialogs.QueueFile(latin1);
  mainWindow.onFileSaveAs();
  EXPECT_EQ(dialogs.FileDialogs().back().fileName, latin1);
  EXPECT_TRUE(dialogs.Messages().empty());  // its own file: no question
  EXPECT_FALSE(mainWindow.ListModified());
  EXPECT_NE(TempDir::Read(latin1).find("\r\n05,11000,"), std::string::npos);
  EXPECT_EQ(EntriesIn(dir.Path()), 1);
}

// Choosing a device or a FIFO loads nothing and leaves the table alone, at once: nothing waits
// for a FIFO's writer. (/dev/zero, which never ends, is refused the same way; the platform's
// tests read it with the memory limited.)
TEST_F(FileCommands, DevicesAndFifosAreNotLoaded) {
  TempDir dir;
  const std::string fifo = dir.File("pipe.clf");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  Fill(20, {" 20", "4000", "Keep", "13V", "Off", "1", "Sat 3"}, 3);
  const Cells before = Row(20);
  for (const std::string& path : {fifo, std::string("/dev/null")}) {
    dialogs.QueueFile(path);
    mainWindow.onFileLoad();
    EXPECT_EQ(Row(20), before) << path;
    EXPECT_EQ(mainWindow.List().Name(0), "Sat 0") << path;
  }
  EXPECT_TRUE(dialogs.Messages().empty());
}

using NamesFromTheMeter = InstrumentTest;

// Names read from the meter with a CR, an LF or a Ctrl-Z in them: saved, the list loads back
// whole, every memory after them included; the grid keeps the names as the meter gave them.
TEST_F(NamesFromTheMeter, ASavedListLoadsBackWhole) {
  sim::VirtualInstrument& instrument = StartInstrument(1);
  sim::ChannelStore::Names names;
  for (size_t i = 0; i < names.size(); ++i)
    names[i] = sim::ChannelStore::FitName("Sat " + std::to_string(i));
  names[1] = "Two\r\nLines";
  instrument.Store().Replace(names, sim::ChannelStore::Memories());
  instrument.Store().SetMemory(10, {11034, "Bad\rName", 0, 1, 1001, 1});
  instrument.Store().SetMemory(11, {12188, "End\x1aHere", 1, 0, 2203, 0});
  instrument.Store().SetMemory(12, {10992, "Line\nFeed", 0, 0, 305, 1});
  instrument.Store().SetMemory(60, {3900, "Later", 1, 1, 7, 2});
  mainWindow.onInstrumentRead();
  ASSERT_TRUE(dialogs.Messages().empty());
  ASSERT_EQ(Row(10)[2], "Bad\rName  ");
  const std::vector<Cells> read = AllRows();

  TempDir dir;
  dialogs.QueueFile(dir.File("meter.clf"));
  mainWindow.onFileSaveAs();
  EXPECT_EQ(AllRows(), read);  // the grid keeps the names as they are
  EXPECT_EQ(mainWindow.List().Name(1), "Two\r\nLines");
  const std::string saved = TempDir::Read(dir.File("meter.clf"));
  EXPECT_EQ(saved.substr(10, 10), "Two  Lines");
  EXPECT_NE(saved.find("\r\n10,11034,Bad Name  ,0,1,01001,1\r\n11,12188,End Here  ,1,0,02203,0"
                       "\r\n12,10992,Line Feed ,0,0,00305,1\r\n60,3900,Later     ,1,1,00007,2\r\n"),
            std::string::npos)
      << saved;

  Fill(60, {" 60", "1", "Changed", "13V", "Off", "1", ""}, 0);
  dialogs.QueueFile(dir.File("meter.clf"));
  mainWindow.onFileLoad();
  EXPECT_EQ(Row(10), (Cells{" 10", "11034", "Bad Name  ", "13V", "On", "1001", "Two  Lines"}));
  EXPECT_EQ(Row(11), (Cells{" 11", "12188", "End Here  ", "18V", "Off", "2203", "Sat 0     "}));
  EXPECT_EQ(Row(12), (Cells{" 12", "10992", "Line Feed ", "13V", "Off", "305", "Two  Lines"}));
  EXPECT_EQ(Row(60), (Cells{" 60", "3900", "Later     ", "18V", "On", "7", "Sat 2     "}));
  EXPECT_TRUE(dialogs.Messages().empty());
}

// File Save writes the list to the file it came from, without a dialog; a list without a file,
// or one of the meter's backups, is saved under a name asked for, as Save As does.
TEST_F(FileCommands, FileSaveWritesToTheListsOwnFile) {
  TempDir dir;
  const std::string backups = dataHome.Path() + "/tarvisk-tools/meter-backups";
  std::filesystem::create_directories(backups);
  const std::string original = TempDir::Read(Fixture("worked-example.clf"));
  struct Case {
    const char* what;
    std::string file;  // the list's file; empty: none
    bool asks;
  } cases[] = {
      {"a loaded list", dir.File("list.clf"), false},
      {"a list without a file", "", true},
      {"a meter backup", backups + "/2024-01-02_03-04-05.clf", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t dialogsBefore = dialogs.FileDialogs().size();
    if (!c.file.empty()) {
      TempDir::Write(c.file, original);
      ASSERT_TRUE(mainWindow.LoadFile(c.file, true));
    } else {
      mainWindow.ReplaceList(editor::ChannelList(), "");
    }
    Fill(3, {"  3", "3900", "C Test", "18V", "Off", "7", ""}, 0);
    mainWindow.ReplaceList(mainWindow.List(), c.file);
    mainWindow.Grid()->SetCurrentRow(3);
    mainWindow.Action(editor::MainWindow::Command::kClearMemory)->trigger();
    ASSERT_TRUE(mainWindow.ListModified());
    if (c.asks) dialogs.QueueFile(dir.File("asked.clf"));

    mainWindow.Action(editor::MainWindow::Command::kFileSave)->trigger();
    EXPECT_EQ(dialogs.FileDialogs().size() - dialogsBefore, c.asks ? 1u : 0u);
    const std::string written = c.asks ? dir.File("asked.clf") : c.file;
    EXPECT_EQ(TempDir::Read(written),
              platform::ToTextMode(editor::WriteChannelList(mainWindow.List())));
    if (c.asks && !c.file.empty()) {
      EXPECT_EQ(TempDir::Read(c.file), original);
    }
    EXPECT_FALSE(mainWindow.ListModified());
    EXPECT_EQ(mainWindow.ListFile(), written);
    std::filesystem::remove(dir.File("asked.clf"));
  }
  EXPECT_TRUE(dialogs.Messages().empty());
}

// A channel list file with a line that cannot be read loads as far as it goes; a message names
// the line and why, and says the lines after it were not loaded. The list is changed: what it
// holds is not what the file holds, and File Save asks for the name rather than replace the file.
TEST_F(FileCommands, AListFileWithALineThatCannotBeReadLoadsAsFarAsItGoes) {
  TempDir dir;
  const std::string path = dir.File("typo.clf");
  const std::string bytes = TempDir::Read(Fixture("typo-in-frequency.clf"));
  TempDir::Write(path, bytes);
  const std::string message =
      "Line 4 of '" + path +
      "' cannot be read: frequency '12l88' is not a number.\r\nThe list holds what the lines "
      "before it give; line 4 and the lines after it were not loaded.";
  for (const bool atStart : {false, true}) {
    SCOPED_TRACE(atStart ? "named at start" : "File Load");
    mainWindow.ReplaceList(editor::ChannelList(), "");
    mainWindow.SetStatusText("Read 100 memories.");
    const size_t messages = dialogs.Messages().size();
    if (atStart) {
      EXPECT_TRUE(mainWindow.LoadFile(path, true));
    } else {
      dialogs.QueueFile(path);
      mainWindow.onFileLoad();
    }
    ASSERT_EQ(dialogs.Messages().size(), messages + 1);
    EXPECT_EQ(dialogs.Messages().back().text, message);
    EXPECT_EQ(Row(0), (Cells{"  0", "11778", "Channel 1 ", "13V", "On", "1001", "Orbit East"}));
    EXPECT_EQ(Row(1), (Cells{"  1", "11362", "Channel 2 ", "18V", "Off", "1002", "Orbit East"}));
    for (const int memory : {2, 3, 5, 10, 42, 99})
      EXPECT_EQ(Row(memory), EmptyRow(memory)) << memory;
    EXPECT_TRUE(mainWindow.ListModified());
    EXPECT_EQ(mainWindow.ListFile(), path);
    EXPECT_EQ(mainWindow.windowTitle(), "typo.clf* - Channel list editor");
    EXPECT_EQ(mainWindow.StatusText(), "Loaded typo.clf as far as line 4, which cannot be read.");
  }

  // File Save asks for the name; the file itself is replaced only once the person agreed.
  const size_t asked = dialogs.FileDialogs().size();
  dialogs.QueueFile(std::nullopt);
  mainWindow.Action(editor::MainWindow::Command::kFileSave)->trigger();
  ASSERT_EQ(dialogs.FileDialogs().size(), asked + 1);
  EXPECT_EQ(dialogs.FileDialogs().back().fileName, path);
  dialogs.QueueFile(path);
  dialogs.QueueAnswer(platform::MsgAnswer::Cancel);
  mainWindow.onFileSaveAs();
  EXPECT_EQ(dialogs.Messages().back().text,
            "The file '" + path +
                "' already exists. It holds lines that were not loaded, which saving loses.\r\n"
                "Do you want to replace it?");
  EXPECT_EQ(TempDir::Read(path), bytes);
  EXPECT_TRUE(mainWindow.ListModified());
  // Saved elsewhere, the list is that file's, whole.
  dialogs.QueueFile(dir.File("mended.clf"));
  mainWindow.onFileSaveAs();
  EXPECT_FALSE(mainWindow.ListModified());
  EXPECT_EQ(TempDir::Read(path), bytes);
  EXPECT_EQ(mainWindow.StatusText(), "Saved mended.clf.");
  mainWindow.Action(editor::MainWindow::Command::kFileSave)->trigger();
  EXPECT_EQ(dialogs.FileDialogs().size(), asked + 3);  // no dialog this time
}

// A CSV file (told by its header) opens as the list it holds, and File Save writes it back as
// CSV, byte for byte. Save As writes the format the name asks for; a CSV whose name asks for
// another (list.txt) is saved under a name asked for.
TEST_F(FileCommands, ACsvFileOpensAsItsListAndSavesBackAsCsv) {
  TempDir dir;
  const std::string csv = TempDir::Read(Fixture("worked-example.csv"));
  const std::string clf = TempDir::Read(Fixture("worked-example.clf"));
  TempDir::Write(dir.File("list.csv"), csv);
  dialogs.QueueFile(dir.File("list.csv"));
  mainWindow.onFileLoad();
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(Row(0), (Cells{"  0", "11778", "Channel 1 ", "13V", "On", "1001", "Orbit East"}));
  EXPECT_EQ(Row(12), (Cells{" 12", "12750", "Demo, one ", "18V", "On", "65535", "Orbit West"}));
  EXPECT_FALSE(mainWindow.ListModified());
  EXPECT_EQ(mainWindow.ListFile(), dir.File("list.csv"));
  EXPECT_EQ(mainWindow.StatusText(), "Loaded list.csv.");

  mainWindow.Action(editor::MainWindow::Command::kFileSave)->trigger();
  EXPECT_EQ(TempDir::Read(dir.File("list.csv")), csv);
  EXPECT_EQ(mainWindow.StatusText(), "Saved list.csv.");
  Fill(3, editor::EmptyMemory());
  mainWindow.ReplaceList(mainWindow.List(), dir.File("list.csv"));
  mainWindow.Grid()->SetCurrentRow(0);
  mainWindow.Action(editor::MainWindow::Command::kClearMemory)->trigger();
  mainWindow.Action(editor::MainWindow::Command::kFileSave)->trigger();
  EXPECT_EQ(TempDir::Read(dir.File("list.csv")), editor::WriteCsv(mainWindow.List()));
  EXPECT_EQ(TempDir::Read(dir.File("list.csv")).rfind(editor::kCsvHeader, 0), 0u);
  EXPECT_TRUE(dialogs.FileDialogs().size() == 1u);  // File Save asked nothing

  // Save As: the format of the name.
  dialogs.QueueFile(dir.File("copy.clf"));
  mainWindow.onFileSaveAs();
  EXPECT_EQ(TempDir::Read(dir.File("copy.clf")),
            platform::ToTextMode(editor::WriteChannelList(mainWindow.List())));
  dialogs.QueueFile(Fixture("worked-example.clf"));
  mainWindow.onFileLoad();
  dialogs.QueueFile(dir.File("again.csv"));
  mainWindow.onFileSaveAs();
  EXPECT_EQ(TempDir::Read(dir.File("again.csv")), csv);

  // A CSV named list.txt: opened as CSV, saved under a name asked for.
  TempDir::Write(dir.File("list.txt"), csv);
  ASSERT_TRUE(mainWindow.LoadFile(dir.File("list.txt"), true));
  EXPECT_EQ(Row(12)[2], "Demo, one ");
  const size_t asked = dialogs.FileDialogs().size();
  dialogs.QueueFile(std::nullopt);
  mainWindow.Action(editor::MainWindow::Command::kFileSave)->trigger();
  EXPECT_EQ(dialogs.FileDialogs().size(), asked + 1);
  EXPECT_EQ(TempDir::Read(dir.File("list.txt")), csv);
  EXPECT_TRUE(dialogs.Messages().empty());
}

// A CSV with a bad row is refused whole, as on the command line; the message lists at most its
// first 20 bad lines, quotes at most 40 characters of a field, and says how many more there are.
TEST_F(FileCommands, ACsvFileWithBadRowsIsRefusedWhole) {
  TempDir dir;
  std::string text = std::string(editor::kCsvHeader) + "\r\n";
  for (int memory = 0; memory < 30; ++memory)
    text += std::to_string(memory) + ",0,Zero,13V,Off,1,0,Sat 0\r\n";
  text += "30,3900," + std::string(100000, 'N') + ",13V,Off,1,0,Sat 0\r\n";
  TempDir::Write(dir.File("bad.csv"), text);
  Fill(20, {" 20", "4000", "Keep", "13V", "Off", "1", ""}, 3);
  const editor::ChannelList before = mainWindow.List();
  dialogs.QueueFile(dir.File("bad.csv"));
  mainWindow.onFileLoad();
  std::string expected =
      "ERROR, Can't load file '" + dir.File("bad.csv") + "'.\r\nIt is refused, nothing was loaded:";
  for (int line = 2; line < 22; ++line)
    expected += "\r\nline " + std::to_string(line) +
                ": frequency 0 is not above 0 (an empty memory has no row)";
  expected += "\r\nand 11 more";
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{expected});
  EXPECT_TRUE(mainWindow.List() == before);
  EXPECT_EQ(mainWindow.ListFile(), "");

  // The long field, quoted in part.
  TempDir::Write(dir.File("long.csv"), std::string(editor::kCsvHeader) + "\r\n30,3900," +
                                           std::string(100000, 'N') + ",13V,Off,1,0,Sat 0\r\n");
  dialogs.QueueFile(dir.File("long.csv"));
  mainWindow.onFileLoad();
  ASSERT_EQ(dialogs.Messages().size(), 2u);
  EXPECT_EQ(dialogs.Messages()[1].text, "ERROR, Can't load file '" + dir.File("long.csv") +
                                            "'.\r\nIt is refused, nothing was loaded:\r\nline 2: "
                                            "name '" +
                                            std::string(40, 'N') +
                                            "...' (99960 more characters) is longer than 10 "
                                            "characters");
}

// A list holding what the file could not give back is not saved: a service ID typed into the
// memory dialog beyond 65535, a control character in a name for CSV.
TEST_F(FileCommands, AListTheFileCouldNotGiveBackIsNotSaved) {
  TempDir dir;
  Fill(4, Filled(11000, "Four", false, false, 65536, 0));
  Fill(7, Filled(11000, "XOFF\x13", false, false, 7, 2));
  dialogs.QueueFile(dir.File("list.clf"));
  mainWindow.onFileSaveAs();
  dialogs.QueueFile(dir.File("list.csv"));
  mainWindow.onFileSaveAs();
  const std::string refused =
      "'.\r\nThe file could not give back what the list holds, and would "
      "be refused when it is opened:\r\nmemory 4: service ID 65536 is not "
      "0 to 65535";
  EXPECT_EQ(
      dialogs.MessageTexts(),
      (std::vector<std::string>{"ERROR, Can't save file '" + dir.File("list.clf") + refused,
                                "ERROR, Can't save file '" + dir.File("list.csv") + refused +
                                    "\r\nmemory 7: the name holds the control character 0x13"}));
  EXPECT_EQ(EntriesIn(dir.Path()), 0);
  EXPECT_EQ(mainWindow.ListFile(), "");

  // Mended, the .clf takes the control character (it carries any byte but CR, LF and Ctrl-Z).
  Fill(4, Filled(11000, "Four", false, false, 65535, 0));
  dialogs.QueueFile(dir.File("list.clf"));
  mainWindow.onFileSaveAs();
  EXPECT_EQ(dialogs.Messages().size(), 2u);
  editor::ChannelList loaded;
  EXPECT_TRUE(
      editor::ReadChannelList(platform::FromTextMode(TempDir::Read(dir.File("list.clf"))), loaded)
          .whole);
  EXPECT_EQ(loaded.Memory(7).name, "XOFF\x13     ");
}

}  // namespace
}  // namespace editortest
