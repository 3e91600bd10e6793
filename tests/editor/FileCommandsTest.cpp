#include <sys/stat.h>

#include <filesystem>

#include "EditorFixture.h"
#include "InstrumentFixture.h"
#include "headless/TempDir.h"
#include "platform/DialogService.h"
#include "support/FileSizeLimit.h"

namespace editortest {
namespace {

using headless::TempDir;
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
  mainWindow.onFileSave();
  EXPECT_EQ(TempDir::Read(dir.File("copy.clf")), TempDir::Read(Fixture("worked-example.clf")));
  EXPECT_TRUE(dialogs.Messages().empty());

  ASSERT_EQ(dialogs.FileDialogs().size(), 2u);
  const platform::FileRequest& open = dialogs.FileDialogs()[0];
  EXPECT_EQ(open.kind, platform::FileDialogKind::Open);
  EXPECT_EQ(open.filter, "Channel list file|*.clf|All|*.*");
  EXPECT_EQ(open.defaultExt, "clf");
  EXPECT_EQ(open.initialDir, ".");
  const platform::FileRequest& save = dialogs.FileDialogs()[1];
  EXPECT_EQ(save.kind, platform::FileDialogKind::Save);
  EXPECT_EQ(save.filter, "Channel list file (*.clf)|*.clf|All (*.*)|*.*");
  EXPECT_EQ(save.defaultExt, "clf");
  EXPECT_EQ(save.initialDir, ".");
}

TEST_F(FileCommands, SavingReplacesAnExistingFileWithoutLeavingAnythingBehind) {
  TempDir dir;
  TempDir::Write(dir.File("list.clf"), std::string(5000, 'x'));
  Fill(3, {"  3", "3900", "C Test", "18V", "Off", "7", ""}, 0);
  dialogs.QueueFile(dir.File("list.clf"));
  mainWindow.onFileSave();
  const std::string saved = TempDir::Read(dir.File("list.clf"));
  EXPECT_EQ(saved.substr(100), "\r\n03,3900,C Test    ,1,0,00007,0\r\n");
  EXPECT_EQ(EntriesIn(dir.Path()), 1);
  EXPECT_TRUE(dialogs.Messages().empty());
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
  mainWindow.onFileSave();
  EXPECT_EQ(EntriesIn(dir.Path()), 1);
}

TEST_F(FileCommands, AFailedSaveKeepsTheOldFileAndSaysWhy) {
  TempDir dir;
  Fill(3, {"  3", "3900", "C Test", "18V", "Off", "7", ""}, 0);

  // A folder that does not exist.
  const std::string nowhere = dir.File("gone/list.clf");
  dialogs.QueueFile(nowhere);
  mainWindow.onFileSave();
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
    mainWindow.onFileSave();
  }

  EXPECT_EQ(TempDir::Read(target), "the user's list\r\n");
  EXPECT_EQ(EntriesIn(dir.Path()), 1);  // no temporary file left
  ASSERT_EQ(dialogs.Messages().size(), 2u);
  EXPECT_EQ(dialogs.Messages()[1].text,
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
  mainWindow.onFileSave();

  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].text,
            "ERROR, Can't save file '" + target + "'.\r\nPermission denied");
  EXPECT_EQ(dialogs.Messages()[0].title, "");
  EXPECT_EQ(TempDir::Read(target), "the user's list\r\n");
  EXPECT_EQ(EntriesIn(dir.Path()), 1);
}

// What lies beyond the first megabyte of a file is not there: a list that goes on past it loads
// up to the line the limit cuts, and nothing after it.
TEST_F(FileCommands, ALoadReadsNoMoreThanAMegabyte) {
  TempDir dir;
  std::string raw = std::string(100, ' ') + "\r\n";
  const std::string line = "01,3900,Repeated  ,1,0,00007,0\r\n";
  while (raw.size() + line.size() <= (1u << 20))
    raw += line;
  raw += "99,12000,Beyond    ,0,0,00001,0\r\n";  // starts before the limit, ends after it
  raw += "98,12000,Beyond    ,0,0,00001,0\r\n";
  TempDir::Write(dir.File("long.clf"), raw);
  Fill(20, {" 20", "4000", "Replaced", "13V", "Off", "1", ""}, 3);

  dialogs.QueueFile(dir.File("long.clf"));
  mainWindow.onFileLoad();
  EXPECT_EQ(Row(1), (Cells{"  1", "3900", "Repeated  ", "18V", "Off", "7", "          "}));
  EXPECT_EQ(Row(20), EmptyRow(20));
  EXPECT_EQ(Row(98), EmptyRow(98));
  EXPECT_EQ(Row(99), EmptyRow(99));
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
  mainWindow.onFileSave();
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

}  // namespace
}  // namespace editortest
