// Instrument Write made safe: the instrument's list kept before the write, the changes shown
// first, the list read back and compared. The pieces without a line, then end to end through the
// window's handler against a virtual instrument.

#include <sys/wait.h>
#include <unistd.h>

#include <QListWidget>
#include <QMenu>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <set>
#include <thread>

#include "InstrumentFixture.h"
#include "editor/formats/ClfFile.h"
#include "editor/formats/InstrumentBackup.h"
#include "editor/model/ListDifferences.h"
#include "editor/ui/CheckListDialog.h"
#include "platform/TextFile.h"

namespace editortest {
namespace {

using editor::ChannelList;
using editor::ListDifferences;
using sim::ChannelStore;

std::string Numbered(const char* format, int n) {
  char text[64];
  std::snprintf(text, sizeof text, format, n);
  return text;
}

// "GS\rGC00\r...GC99\r": a whole read.
std::string WholeRead() {
  std::string commands = "GS\r";
  for (int m = 0; m < 100; ++m)
    commands += Numbered("GC%02d\r", m);
  return commands;
}

TEST(ListDifferences, TheInstrumentHoldsTheFieldsAsTheyTravel) {
  ChannelList list;
  list.SetName(3, "Astra");
  list.SetMemory(4, Filled(11494, "Erste", true, false, 10301, 3));
  list.SetMemory(5, Filled(0, "Not in use", false, false, 1, 2));  // filled, frequency 0
  const ChannelList held = editor::AsInstrumentHolds(list);

  EXPECT_EQ(held.Name(3), "Astra     ");
  EXPECT_EQ(held.Name(0), "Sat 0     ");
  EXPECT_EQ(held.Memory(4), Filled(11494, "Erste     ", true, false, 10301, 3));
  EXPECT_EQ(held.Memory(5), editor::EmptyMemory());
  // What the instrument holds, written again, holds the same.
  EXPECT_EQ(editor::AsInstrumentHolds(held), held);
}

TEST(ListDifferences, DifferencesAreListedNamesFirstAsTheGridShowsThem) {
  ChannelList meter;
  meter.SetMemory(2, Filled(3900, "C Test", true, false, 7, 0));
  meter.SetMemory(9, Filled(12000, "Gone", false, true, 1, 1));
  ChannelList table = meter;
  table.SetName(1, "Hotbird");
  table.SetMemory(2, Filled(3950, "C Test", true, false, 7, 0));
  table.SetMemory(9, editor::EmptyMemory());
  table.SetMemory(20, Filled(10719, "New", false, false, 0, 1));

  const ListDifferences differences = editor::Differences(meter, table);
  EXPECT_EQ(differences.names, std::vector<int>{1});
  EXPECT_EQ(differences.memories, (std::vector<int>{2, 9, 20}));
  EXPECT_EQ(
      editor::DifferenceLines(meter, table, differences),
      (std::vector<std::string>{
          "Name 1: 'Sat 1' -> 'Hotbird'",
          "Memory 2: 3900 | C Test | 18V | Off | 7 | Sat 0 -> 3950 | C Test | 18V | Off | 7 | "
          "Sat 0",
          "Memory 9: 12000 | Gone | 13V | On | 1 | Sat 1 -> Empty",
          "Memory 20: Empty -> 10719 | New | 13V | Off | 0 | Hotbird",
      }));
  EXPECT_TRUE(editor::Differences(table, table).Empty());
}

TEST(ListDifferences, AVerifyFailureNamesWhereTheInstrumentDiffers) {
  struct Case {
    ListDifferences mismatch;
    std::string where;
  } cases[] = {
      {{{}, {5}}, "memory 5"},
      {{{}, {3, 17, 42}}, "memories 3, 17 and 42"},
      {{{2}, {}}, "name 2"},
      {{{0, 9}, {99}}, "memory 99 and names 0 and 9"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(
        editor::VerifyFailedMessage(c.mismatch),
        "ERROR, Verify failed: the instrument does not hold what was written in " + c.where + ".");
}

TEST(InstrumentBackup, TheFolderIsTheUsersDataFolder) {
  struct Case {
    const char* dataHome;
    const char* home;
    std::string folder;
  } cases[] = {
      {"/data", "/home/ann", "/data/tarvisk-tools/meter-backups"},
      {nullptr, "/home/ann", "/home/ann/.local/share/tarvisk-tools/meter-backups"},
      {"", "/home/ann", "/home/ann/.local/share/tarvisk-tools/meter-backups"},
      {"relative/data", "/home/ann", "/home/ann/.local/share/tarvisk-tools/meter-backups"},
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    testsupport::ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
    testsupport::ScopedEnv home("HOME", c.home);
    EXPECT_EQ(editor::InstrumentBackupFolder(), c.folder)
        << (c.dataHome ? c.dataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

TEST(InstrumentBackup, IsSavedWholeUnderItsTimeAndNeverReplacesAnother) {
  testsupport::ScopedEnv zone("TZ", "UTC");
  ::tzset();
  EXPECT_EQ(editor::InstrumentBackupName(0), "1970-01-01_00-00-00.clf");
  EXPECT_EQ(editor::InstrumentBackupName(1797521106), "2026-12-17_15-25-06.clf");

  testsupport::TempDir dir;
  const std::string folder = dir.File("made/on/demand");
  ChannelList meter;
  meter.SetMemory(3, Filled(3900, "C Test", true, false, 7, 0));
  std::vector<std::string> paths(3);
  std::string error;
  for (std::string& path : paths)  // within a second or two: the names must still differ
    ASSERT_TRUE(editor::SaveInstrumentBackup(meter, folder, path, error)) << error;
  EXPECT_NE(paths[0], paths[1]);
  EXPECT_NE(paths[1], paths[2]);
  EXPECT_NE(paths[0], paths[2]);
  for (const std::string& path : paths) {
    EXPECT_EQ(path.rfind(folder + "/", 0), 0u) << path;
    EXPECT_EQ(testsupport::TempDir::Read(path),
              platform::ToTextMode(editor::WriteChannelList(meter)))
        << path;
  }

  testsupport::TempDir::Write(dir.File("a-file"), "");
  std::string path;
  EXPECT_FALSE(editor::SaveInstrumentBackup(meter, dir.File("a-file/backups"), path, error));
  EXPECT_NE(error.find("cannot make the folder " + dir.File("a-file/backups")), std::string::npos)
      << error;
  EXPECT_FALSE(editor::SaveInstrumentBackup(meter, "", path, error));
}

// Two writers that back up into one folder at the same moment, as two windows or two programs
// writing to two meters would: threads of one process and processes of their own, all started
// at once. Every backup takes a name of its own (within one second the names collide, and the
// second writer must take the next) and holds its list whole.
TEST(InstrumentBackup, WritersAtTheSameMomentEachTakeANameOfTheirOwn) {
  testsupport::TempDir dir;
  const std::string folder = dir.File("backups");
  constexpr int kThreads = 3, kProcesses = 3, kEach = 12;
  // Each writer's list differs: a backup that went to another writer's name would show it.
  auto listOf = [](int writer, int n) {
    ChannelList meter;
    meter.SetMemory(1, Filled(3900 + writer, "W" + std::to_string(writer), true, false, n, 0));
    return meter;
  };
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  auto write = [&](int writer) {
    char start;
    [[maybe_unused]] const ssize_t ignored = ::read(go[0], &start, 1);  // ends with the pipe
    bool ok = true;
    for (int n = 0; n < kEach; ++n) {
      std::string path, error;
      ok = editor::SaveInstrumentBackup(listOf(writer, n), folder, path, error) && ok;
    }
    return ok;
  };
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(go[1]);
      ::_exit(write(kThreads + p) ? 0 : 1);
    }
    children.push_back(child);
  }
  std::vector<std::thread> threads;
  std::vector<char> threadOk(kThreads, 0);
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] { threadOk[static_cast<size_t>(t)] = write(t); });
  ::close(go[1]);  // all go
  for (std::thread& thread : threads)
    thread.join();
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  ::close(go[0]);
  for (const char ok : threadOk)
    EXPECT_TRUE(ok);

  // Every list once, each whole, and nothing else in the folder (no file left half-made).
  std::multiset<std::string> expected, found;
  for (int writer = 0; writer < kThreads + kProcesses; ++writer)
    for (int n = 0; n < kEach; ++n)
      expected.insert(platform::ToTextMode(editor::WriteChannelList(listOf(writer, n))));
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    EXPECT_EQ(entry.path().extension(), ".clf") << entry.path();
    found.insert(testsupport::TempDir::Read(entry.path().string()));
  }
  EXPECT_EQ(found, expected);
}

// The write through the window against the demo instrument on COM1. The question before the
// write is answered by the test: Write, or Cancel.
class SafeWrite : public InstrumentTest {
 protected:
  void Answer(bool write) { AnswerWriteQuestion(write); }

  // The demo list as a read of the instrument gives it.
  ChannelList DemoAsRead() {
    ChannelList demo;
    editor::InstrumentTransfer read(link, demo, view);
    EXPECT_TRUE(read.Read());
    return demo;
  }

  const int& questions = writeQuestions;
  const std::vector<std::string>& shown = writeQuestionRows;
};

TEST_F(SafeWrite, BacksUpShowsTheChangesWritesAndVerifies) {
  sim::VirtualInstrument& instrument = StartInstrument(1);  // the demo list
  const ChannelList demo = DemoAsRead();
  const size_t before = Sent(instrument).size();
  Fill(2, Filled(12188, "Polar News", true, true, 2203, 1));  // as the instrument holds it
  Fill(40, Filled(10719, "New", false, false, 5, 0));
  SetName(1, "Polaris 9E");
  Answer(true);

  mainWindow.onInstrumentWrite();

  // The search, the backup's read, the write (names, then every memory), the read back.
  std::string commands = "\r" + WholeRead();
  for (int i = 0; i < 10; ++i)
    commands += Numbered("WS%02d", i) + ChannelStore::FitName(mainWindow.List().Name(i)) + "\r";
  for (int m = 0; m < 100; ++m)
    commands += m == 2    ? "WC02,12188,Polar News,1,1,02203,1\r"
                : m == 40 ? "WC40,10719,New       ,0,0,00005,0\r"
                          : Numbered("WD%02d\r", m);
  commands += WholeRead();
  EXPECT_EQ(Sent(instrument).substr(before), commands);

  // The backup is what the instrument held, as a read gives it.
  ASSERT_EQ(Backups().size(), 1u);
  EXPECT_EQ(testsupport::TempDir::Read(Backups()[0]),
            platform::ToTextMode(editor::WriteChannelList(demo)));
  // Every name but 1 and every memory but 2 changes; each shown as the grid shows it.
  EXPECT_EQ(questions, 1);
  // Names 0, 2, 3 and 4 ("Sat 1" to "Sat 4" here); the demo's memories 0, 1, 3, 5, 10, 42 and
  // 99 deleted, 40 new.
  EXPECT_EQ(shown.size(), 4u + 8u);
  EXPECT_EQ(shown.front(), "Name 0: Nordsat 5E -> Sat 0     ");
  EXPECT_NE(std::find(shown.begin(), shown.end(),
                      "Memory 40: Empty -> 10719 | " + ChannelStore::FitName("New") +
                          " | 13V | Off | 5 | " + ChannelStore::FitName("Sat 0")),
            shown.end());
  EXPECT_EQ(mainWindow.StatusText(), "Written and verified.");
  // Nothing is being written while the question waits.
  EXPECT_EQ(writeQuestionStatus, "Waiting for the answer: write the changes?");
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(instrument.Store().Memory(40), (sim::ChannelMemory{10719, "New       ", 0, 0, 5, 0}));
  EXPECT_TRUE(Free(instrument.DevicePath()));
  EXPECT_TRUE(mainWindow.FileMenu()->isEnabled());
}

TEST_F(SafeWrite, NothingIsWrittenWhenNothingDiffersOrTheAnswerIsCancel) {
  sim::VirtualInstrument& instrument = StartInstrument(1);
  mainWindow.onInstrumentRead();  // the table is the instrument's list
  size_t before = Sent(instrument).size();
  Answer(true);
  mainWindow.onInstrumentWrite();
  EXPECT_EQ(Sent(instrument).substr(before), "\r" + WholeRead());
  EXPECT_EQ(questions, 0);
  EXPECT_EQ(
      dialogs.MessageTexts(),
      std::vector<std::string>{"The instrument holds this list already: nothing was written."});

  Fill(7, Filled(3800, "Other", false, false, 1, 0));
  before = Sent(instrument).size();
  Answer(false);
  mainWindow.onInstrumentWrite();
  EXPECT_EQ(Sent(instrument).substr(before), "\r" + WholeRead());
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(shown,
            std::vector<std::string>{"Memory 7: Empty -> 3800 | " + ChannelStore::FitName("Other") +
                                     " | 13V | Off | 1 | Nordsat 5E"});
  EXPECT_EQ(instrument.Store().AllMemories(), ChannelStore::DemoMemories());
  EXPECT_EQ(Backups().size(), 2u);  // each write kept the instrument's list first
  EXPECT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_NE(mainWindow.StatusText(), "Written and verified.");
}

// A memory or a satellite name the instrument answers but does not store fails the verify, and the
// message names it. (Written from an empty table: every memory is deleted, and the names are
// "Sat 0" to "Sat 9".)
TEST_F(SafeWrite, AMemoryOrANameTheInstrumentDoesNotStoreFailsTheVerify) {
  const struct {
    int memory;  // the instrument forgets this memory's write; -1: none
    int name;    // and this name's; -1: none
    std::string where;
  } cases[] = {
      {5, -1, "memory 5"},
      {-1, 3, "name 3"},
      {5, 3, "memory 5 and name 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    sim::VirtualInstrument::Options options;
    options.faults.forgetMemory = c.memory;
    options.faults.forgetName = c.name;
    sim::VirtualInstrument& instrument = StartInstrument(1, options);
    const std::vector<std::string> backupsBefore = Backups();
    const size_t messagesBefore = dialogs.Messages().size();
    Answer(true);
    mainWindow.onInstrumentWrite();

    for (int m = 0; m < 100; ++m)
      EXPECT_EQ(instrument.Store().Memory(m),
                m == c.memory ? ChannelStore::DemoMemories()[m] : sim::ChannelMemory{})
          << "memory " << m;
    for (int n = 0; n < 10; ++n)
      EXPECT_EQ(instrument.Store().Name(n), n == c.name
                                                ? ChannelStore::DemoNames()[n]
                                                : ChannelStore::FitName("Sat " + std::to_string(n)))
          << "name " << n;
    const std::vector<std::string> backups = Backups();
    ASSERT_EQ(backups.size(), backupsBefore.size() + 1);
    std::string kept;
    for (const std::string& backup : backups)
      if (std::find(backupsBefore.begin(), backupsBefore.end(), backup) == backupsBefore.end())
        kept = backup;
    ASSERT_EQ(dialogs.Messages().size(), messagesBefore + 1);
    EXPECT_EQ(dialogs.Messages().back().text,
              "ERROR, Verify failed: the instrument does not hold what was written in " + c.where +
                  ".\r\n\r\nIts list as it was before the write is kept in " + kept + ".");
    EXPECT_EQ(mainWindow.StatusText(), "");
  }
}

// A write that stops half-way says how far it got and where the instrument's old list is. The
// line hangs up in the middle of WD42: 42 memories were confirmed.
TEST_F(SafeWrite, AWriteThatStopsSaysHowFarItGotAndWhereTheOldListIs) {
  sim::VirtualInstrument::Options options;
  // The search's probe, the backup's read, the ten names, WD00 to WD41, and two bytes of WD42.
  options.faults.hangUpAfter = 1 + 3 + 100 * 5 + 10 * 15 + 42 * 5 + 2;
  StartInstrument(1, options);
  Answer(true);  // an empty table: every memory is deleted
  mainWindow.onInstrumentWrite();

  ASSERT_EQ(Backups().size(), 1u);
  EXPECT_EQ(dialogs.MessageTexts(),
            std::vector<std::string>{
                "ERROR, No answer from Tarvisk.\r\n\r\nThe write stopped at memory 42: the last "
                "memory the instrument confirmed is 41 (the names and memories 0 to 41 were "
                "written).\r\n\r\nIts list as it was before the write is kept in " +
                Backups()[0] + "."});
  EXPECT_NE(mainWindow.StatusText(), "Written and verified.");
}

// The backup and the read back take a reply only for the memory asked for. One for another
// memory fails the backup's read (nothing is written) or the verify (the message says which).
TEST_F(SafeWrite, AReplyForAnotherMemoryFailsTheBackupOrTheVerify) {
  sim::VirtualInstrument::Options options;
  options.faults.replyNumber = {{0, 1}};
  sim::VirtualInstrument& instrument = StartInstrument(1, options);
  Answer(true);
  mainWindow.onInstrumentWrite();
  EXPECT_EQ(Sent(instrument), "\rGS\rGC00\r");
  EXPECT_TRUE(Backups().empty());
  EXPECT_EQ(
      dialogs.MessageTexts(),
      std::vector<std::string>{"ERROR, the instrument's list could not be backed up: its "
                               "reply to GC00 was for memory 1.\r\n\r\nNothing was written."});
  EXPECT_EQ(instrument.Store().AllMemories(), ChannelStore::DemoMemories());

  // Right for the backup, wrong once written: the verify stops at the reply for memory 6.
  instrument.SetFaults(sim::Faults());
  sim::Faults renumber;
  renumber.replyNumber = {{5, 6}};
  OnStatus("Writing to instrument. Memory:100", [&] { instrument.SetFaults(renumber); });
  Answer(true);
  const size_t before = Sent(instrument).size();
  mainWindow.onInstrumentWrite();
  EXPECT_EQ(Sent(instrument).substr(Sent(instrument).size() - 15), "GC03\rGC04\rGC05\r");
  EXPECT_EQ(Sent(instrument).find("WD99\rGS\rGC00\r", before) != std::string::npos, true);
  ASSERT_EQ(Backups().size(), 1u);
  ASSERT_EQ(dialogs.MessageTexts().size(), 2u);
  EXPECT_EQ(dialogs.MessageTexts()[1],
            "ERROR, The list was written, but it could not be read back to verify it: its reply "
            "to GC05 was for memory 6.\r\n\r\nIts list as it was before the write is kept in " +
                Backups()[0] + ".");
  EXPECT_NE(mainWindow.StatusText(), "Written and verified.");
}

// XON and XOFF in a name would hold the line half-way through the write, CR ends a command: a
// list whose names hold control characters is refused before the line carries anything, not
// even the search's probe, and the message names every one. Check List shows them too.
TEST_F(SafeWrite, NamesWithControlCharactersAreRefusedBeforeTheLineCarriesAnything) {
  sim::VirtualInstrument& instrument = StartInstrument(1);
  Fill(3, Filled(11034, std::string("Ab\x13") + "cd", false, false, 1, 0));
  Fill(4, Filled(11044, "Fine", false, false, 1, 0));
  Fill(5, Filled(0, "Not\x11used", false, false, 1, 0));  // not in use: not sent, not refused
  SetName(2, "Sat\n2\x7f");
  Answer(true);
  mainWindow.onInstrumentWrite();

  EXPECT_EQ(Sent(instrument), "");
  EXPECT_TRUE(Free(instrument.DevicePath()));
  EXPECT_TRUE(Backups().empty());
  EXPECT_EQ(writeQuestions, 0);
  EXPECT_EQ(dialogs.MessageTexts(),
            std::vector<std::string>{
                "ERROR, Instrument Write refuses this list: names hold control characters, which "
                "upset the line to the instrument (XON and XOFF hold it, CR ends a command). "
                "Nothing was sent.\r\n\r\nMemory 3: \"Ab\\x13cd\" holds 0x13\r\nSatellite 2: "
                "\"Sat\\x0a2\\x7f\" holds 0x0a and 0x7f"});
  EXPECT_EQ(instrument.Store().AllMemories(), ChannelStore::DemoMemories());
  EXPECT_TRUE(mainWindow.FileMenu()->isEnabled());

  mainWindow.Action(editor::MainWindow::Command::kCheckList)->trigger();
  std::vector<std::string> warnings;
  for (int i = 0; i < mainWindow.checkListDialog()->warningList->count(); ++i)
    warnings.push_back(mainWindow.checkListDialog()->warningList->item(i)->text().toStdString());
  for (const char* warning :
       {"Memory 3: the name holds the control character 0x13, which Instrument Write refuses",
        "Satellite 2: the name holds the control characters 0x0a and 0x7f, which Instrument Write "
        "refuses"})
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), warning), warnings.end()) << warning;
}

// The backup must exist before anything is written: a read that fails, or a folder that cannot
// be made, ends the write before its first WS.
TEST_F(SafeWrite, NothingIsWrittenWithoutABackup) {
  sim::VirtualInstrument::Options options;
  options.faults.sixFieldsMemory = 2;
  sim::VirtualInstrument& instrument = StartInstrument(1, options);
  Answer(true);
  mainWindow.onInstrumentWrite();
  EXPECT_EQ(Sent(instrument), "\rGS\rGC00\rGC01\rGC02\r");
  EXPECT_TRUE(Backups().empty());
  EXPECT_EQ(
      dialogs.MessageTexts(),
      std::vector<std::string>{"ERROR, the instrument's list could not be backed up: its "
                               "reply to GC02 could not be read.\r\n\r\nNothing was written."});

  instrument.SetFaults(sim::Faults());
  testsupport::TempDir::Write(dataHome.File("tarvisk-tools"), "a file where the folder goes");
  const size_t before = Sent(instrument).size();
  mainWindow.onInstrumentWrite();
  EXPECT_EQ(Sent(instrument).substr(before), "\r" + WholeRead());
  ASSERT_EQ(dialogs.MessageTexts().size(), 2u);
  EXPECT_EQ(dialogs.MessageTexts()[1].rfind("ERROR, the instrument's list could not be backed up: "
                                            "cannot make the folder " +
                                                dataHome.File("tarvisk-tools/meter-backups"),
                                            0),
            0u)
      << dialogs.MessageTexts()[1];
  EXPECT_EQ(questions, 0);
  EXPECT_EQ(instrument.Store().AllMemories(), ChannelStore::DemoMemories());
}

TEST_F(SafeWrite, OpenMeterBackupOpensTheBackupsFolder) {
  StartInstrument(1);
  Answer(false);
  Fill(7, Filled(3800, "Other", false, false, 1, 0));
  mainWindow.onInstrumentWrite();
  ASSERT_EQ(Backups().size(), 1u);

  dialogs.QueueFile(Backups()[0]);
  mainWindow.Action(editor::MainWindow::Command::kOpenBackup)->trigger();
  ASSERT_FALSE(dialogs.FileDialogs().empty());
  EXPECT_EQ(dialogs.FileDialogs().back().initialDir, dataHome.File("tarvisk-tools/meter-backups"));
  EXPECT_EQ(mainWindow.ListFile(), Backups()[0]);
  EXPECT_EQ(Row(0)[2], "Nordic TV ");
}

}  // namespace
}  // namespace editortest
