// Instrument Read and Instrument Write end to end: the window's handlers, and the transfers
// without a window, against a virtual instrument on a pseudo-terminal, checked by the bytes the
// instrument received and by what it keeps.

#include <QApplication>
#include <QMenu>
#include <QProgressBar>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "InstrumentFixture.h"
#include "platform/GridView.h"
#include "platform/Pump.h"

namespace editortest {
namespace {

using Clock = std::chrono::steady_clock;
using InstrumentRead = InstrumentTest;
using InstrumentWrite = InstrumentTest;
using sim::ChannelMemory;
using sim::ChannelStore;
using Command = editor::MainWindow::Command;
constexpr int kPromptTimeoutMs = editor::InstrumentTransfer::kPromptTimeoutMs;

std::string Numbered(const char* format, int n) {
  char text[64];
  std::snprintf(text, sizeof text, format, n);
  return text;
}

std::vector<std::string> TransferTexts(const std::string& start, const char* progress, int first,
                                       int last) {
  std::vector<std::string> texts = {"Searching for Tarvisk on COM1...", "Tarvisk found.", start};
  for (int n = first; n <= last; ++n)
    texts.push_back(Numbered(progress, n));
  texts.push_back("");
  return texts;
}

ChannelStore::Names FittedNames(std::vector<std::string> names) {
  ChannelStore::Names fitted;
  for (size_t i = 0; i < fitted.size(); ++i)
    fitted[i] = ChannelStore::FitName(names[i]);
  return fitted;
}

// A full read over a table loaded from a file: every reply of the instrument lands in the row
// its own memory number names (the status line says which replies named another than was asked
// for), and nothing else changes but the names: the Satellite column
// shows each memory's satellite by the name the instrument gave it, also in the memories the read
// left as they were.
TEST_F(InstrumentRead, FillsTheRowsTheRepliesNameAndKeepsTheRest) {
  dialogs.QueueFile(Fixture("before-read.clf"));
  mainWindow.onFileLoad();
  std::vector<Cells> expected = AllRows();
  std::vector<int> expectedSatellites = AllSatellites();
  ASSERT_EQ(expected[5][2], "From file ");  // memory 5: data from the file, empty in the meter
  ASSERT_EQ(statuses, std::vector<std::string>{"Loaded before-read.clf."});
  statuses.clear();

  sim::VirtualInstrument::Options options;
  options.faults.replyNumber = {{7, 8}, {20, 100}, {21, 123}, {22, -1}};
  options.faults.satellite = {{10, 12}, {11, -1}};
  sim::VirtualInstrument& instrument = StartInstrument(1, options);
  const ChannelStore::Names names =
      FittedNames({"Nordsat 5E", "Prompt>In", "Corvus 13E", "Meridn 28E", "Zephyr 42E", "Sat 5",
                   "Sat 6", "Sat 7", "Sat 8", "TenLetters"});
  instrument.Store().Replace(names, ChannelStore::Memories());
  instrument.Store().SetMemory(0, {11034, "Nordic TV", 2, 1, 1001, 1});   // 13/18V flag 2
  instrument.Store().SetMemory(7, {12188, "Polar News", 1, 0, 2203, 2});  // answers as memory 8
  instrument.Store().SetMemory(10, {10992, "Corvo Uno", 0, 0, 305, 3});   // satellite 12
  instrument.Store().SetMemory(11, {3900, "C Test", 1, 0, 7, 4});         // satellite -1
  for (int m : {20, 21, 22})  // answer as memories 100, 123 and -1
    instrument.Store().SetMemory(m, {11470, "Nowhere", 0, 1, 99, 1});
  instrument.Store().SetMemory(42, {11470, "Zephyr Kid", 0, 0, 8042, 4});
  instrument.Store().SetMemory(99, {12722, "Last Slot", 1, 1, 65535, 9});

  bool menusDuring = true, dialogDuring = true, portDuring = false;
  OnStatus("Reading from instrument. Memory:50", [&] {
    menusDuring = mainWindow.FileMenu()->isEnabled() || mainWindow.EditMenu()->isEnabled();
    mainWindow.Grid()->SetCurrentRow(5);
    mainWindow.onGridDoubleClick();
    dialogDuring = memoryDialog.isVisible();
    portDuring = !Free(instrument.DevicePath());
  });
  mainWindow.onInstrumentRead();

  std::string commands = "\rGS\r";
  for (int m = 0; m < 100; ++m)
    commands += Numbered("GC%02d\r", m);
  EXPECT_EQ(Sent(instrument), commands);

  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(mainWindow.List().Name(i), names[static_cast<size_t>(i)]) << i;
  const struct {
    size_t memory;
    Cells cells;
    int satellite;
  } changed[] = {
      {0, {"  0", "11034", "Nordic TV ", "18V", "On", "1001", "Prompt>In "}, 1},
      {8, {"  8", "12188", "Polar News", "18V", "Off", "2203", "Corvus 13E"}, 2},
      {10, {" 10", "10992", "Corvo Uno ", "13V", "Off", "305", "Nordsat 5E"}, 0},
      {11, {" 11", "3900", "C Test    ", "18V", "Off", "7", "Nordsat 5E"}, 0},
      {42, {" 42", "11470", "Zephyr Kid", "13V", "Off", "8042", "Zephyr 42E"}, 4},
      {99, {" 99", "12722", "Last Slot ", "18V", "On", "65535", "TenLetters"}, 9},
  };
  for (const auto& c : changed) {
    expected[c.memory] = c.cells;
    expectedSatellites[c.memory] = c.satellite;
  }
  for (size_t m : {5, 7, 21, 50})  // from the file, left alone
    expected[m][6] = names[static_cast<size_t>(expectedSatellites[m])];
  const std::vector<Cells> rows = AllRows();
  for (int m = 0; m < 100; ++m)
    EXPECT_EQ(rows[static_cast<size_t>(m)], expected[static_cast<size_t>(m)]) << "memory " << m;
  EXPECT_EQ(AllSatellites(), expectedSatellites);

  std::vector<std::string> texts =
      TransferTexts("Reading from instrument", "Reading from instrument. Memory:%d", 0, 99);
  // The replies that carried another memory number are named.
  texts.push_back(
      "Read 100 memories. Answered with another memory number: GC07 as 8, GC20 as 100 (no "
      "memory: left out), GC21 as 123 (no memory: left out) and GC22 as -1 (no memory: left "
      "out).");
  EXPECT_EQ(statuses, texts);
  EXPECT_TRUE(mainWindow.Progress()->isHidden());
  EXPECT_FALSE(menusDuring);
  EXPECT_FALSE(dialogDuring);
  EXPECT_TRUE(portDuring);
  EXPECT_TRUE(mainWindow.FileMenu()->isEnabled());
  EXPECT_TRUE(mainWindow.EditMenu()->isEnabled());
  EXPECT_TRUE(Free(instrument.DevicePath()));
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_TRUE(exits.empty());
}

TEST_F(InstrumentRead, AReplyWithSixFieldsEndsTheReadAtOnce) {
  sim::VirtualInstrument::Options options;
  options.faults.sixFieldsMemory = 2;
  sim::VirtualInstrument& instrument = StartInstrument(1, options);  // the demo list
  Fill(2, {"  2", "4000", "Editor two", "13V", "On", "2", "Sat 5"}, 5);
  Fill(3, {"  3", "4100", "Editor 3", "18V", "Off", "3", "Sat 6"}, 6);
  std::vector<Cells> expected = AllRows();
  OnStatus("Reading from instrument", [this] {  // neither transfer starts meanwhile
    mainWindow.Action(Command::kInstrumentRead)->trigger();
    mainWindow.Action(Command::kInstrumentWrite)->trigger();
  });

  mainWindow.onInstrumentRead();

  EXPECT_EQ(Sent(instrument), "\rGS\rGC00\rGC01\rGC02\r");
  expected[0] = {"  0", "11034", "Nordic TV ", "13V", "Off", "1001", "Nordsat 5E"};
  expected[1] = {"  1", "11954", "Fjord HD  ", "18V", "On", "1102", "Nordsat 5E"};
  expected[2][6] = ChannelStore::FitName("Sat 5");  // the meter's names, as it gave them
  expected[3][6] = ChannelStore::FitName("Sat 6");
  EXPECT_EQ(AllRows(), expected);
  EXPECT_EQ(mainWindow.List().Memory(2).satellite, 5);
  EXPECT_EQ(mainWindow.List().Name(4), "Zephyr 42E");
  ASSERT_GE(statuses.size(), 2u);
  EXPECT_EQ(statuses[statuses.size() - 2], "Reading from instrument. Memory:1");
  EXPECT_EQ(mainWindow.StatusText(), "");
  EXPECT_TRUE(mainWindow.FileMenu()->isEnabled());
  EXPECT_TRUE(mainWindow.EditMenu()->isEnabled());
  EXPECT_TRUE(Free(instrument.DevicePath()));
  EXPECT_TRUE(dialogs.Messages().empty());
}

// An instrument that falls silent after the search: the read gives up after 5 seconds without
// a prompt (chanedit(1): "A meter that stops answering ends the transfer after 5 seconds"), ends
// like any read, and then says why.
TEST_F(InstrumentRead, AnInstrumentThatFallsSilentEndsTheReadWithAMessage) {
  sim::VirtualInstrument& instrument = StartInstrument(1);
  sim::Faults silence;
  silence.silence = true;
  OnStatus("Tarvisk found.", [&] { instrument.SetFaults(silence); });
  Clock::time_point asked;
  OnStatus("Reading from instrument", [&] { asked = Clock::now(); });
  long waitedMs = 0;
  bool portOpen = true, menusEnabled = false;
  std::string status = "?";
  dialogs.onMessage = [&](const platform::MessageRequest&) {
    waitedMs = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked).count());
    portOpen = !Free(instrument.DevicePath());
    menusEnabled = mainWindow.FileMenu()->isEnabled() && mainWindow.EditMenu()->isEnabled();
    status = mainWindow.StatusText();
  };

  mainWindow.onInstrumentRead();

  EXPECT_EQ(Sent(instrument), "\rGS\r");
  ASSERT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"ERROR, No answer from Tarvisk."});
  EXPECT_EQ(dialogs.Messages()[0].title, "");
  EXPECT_EQ(dialogs.Messages()[0].buttons, platform::MsgButtons::Ok);
  // 5 s, and no second wait after it: the message comes while the next 5 s would still run.
  EXPECT_EQ(kPromptTimeoutMs, 5000);
  EXPECT_GE(waitedMs, 5000);
  EXPECT_LT(waitedMs, 2 * 5000);
  EXPECT_FALSE(portOpen);
  EXPECT_TRUE(menusEnabled);
  EXPECT_EQ(status, "");
  EXPECT_EQ(mainWindow.List().Name(0), "Sat 0");
}

// Closing the main window in the middle of a read ends the program at once with status 0:
// the wait for the silent instrument does not hold it, and the port is closed.
TEST_F(InstrumentRead, ClosingTheWindowMeanwhileEndsTheProgram) {
  sim::VirtualInstrument& instrument = StartInstrument(1);
  EXPECT_EXIT(
      {
        QTimer::singleShot(kPromptTimeoutMs - 1000, [] { std::_Exit(3); });
        sim::Faults silence;
        silence.silence = true;
        OnStatus("Tarvisk found.", [&] {
          instrument.SetFaults(silence);
          QTimer::singleShot(200, &mainWindow, [this] { mainWindow.close(); });
        });
        mainWindow.show();
        QTimer::singleShot(0, &mainWindow,
                           [this] { mainWindow.Action(Command::kInstrumentRead)->trigger(); });
        const int status = QApplication::exec();
        std::fprintf(stderr, "port %s, %zu messages\n",
                     Free(instrument.DevicePath()) ? "closed" : "open", dialogs.Messages().size());
        std::exit(status);
      },
      ::testing::ExitedWithCode(0), "port closed, 0 messages");
}

// The write itself, without a window (the window's write adds a backup before it, a question and
// a read back after it: SafeWriteTest).
TEST_F(InstrumentWrite, AnEmptyTableWritesTheNamesAndDeletesEveryMemory) {
  sim::VirtualInstrument& instrument = StartInstrument(1);  // the demo list
  EXPECT_TRUE(Transfer().Write());

  std::string commands = "\r";
  for (int i = 0; i < 10; ++i)
    commands += Numbered("WS%02d", i) + ChannelStore::FitName("Sat " + std::to_string(i)) + "\r";
  for (int m = 0; m < 100; ++m)
    commands += Numbered("WD%02d\r", m);
  EXPECT_EQ(Sent(instrument), commands);

  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(instrument.Store().Name(i), ChannelStore::FitName("Sat " + std::to_string(i)));
  EXPECT_EQ(instrument.Store().AllMemories(), ChannelStore::Memories());
  EXPECT_EQ(statuses,
            TransferTexts("Writing to instrument ", "Writing to instrument. Memory:%d", 1, 100));
  // The progress: memory n of 100, then none.
  std::vector<std::pair<int, int>> progress;
  for (int n = 1; n <= 100; ++n)
    progress.emplace_back(n, 100);
  progress.emplace_back(0, 0);
  EXPECT_EQ(view.progress, progress);
  EXPECT_TRUE(Free(instrument.DevicePath()));
  EXPECT_FALSE(view.busy);
  EXPECT_TRUE(dialogs.Messages().empty());
}

// Without a window: read, edit, write back: the names as 15-byte lines, a filled memory as its
// WC line, the empty ones deleted, in order; cut short by an instrument that falls silent after
// memory 7. The view is busy throughout and told of each memory the read filled.
TEST_F(InstrumentWrite, SendsFilledMemoriesAsTheyStandInTheList) {
  sim::VirtualInstrument::Options options;
  options.faults.sixFieldsMemory = 1;  // the read takes the names and memory 0 only
  sim::VirtualInstrument& instrument = StartInstrument(1, options);
  instrument.Store().SetName(4, "TenLetters");
  instrument.Store().SetMemory(0, {11034, "Nordic TV", 2, 0, 1001, 0});
  const ChannelMemory eight{10000, ChannelStore::FitName("Eight"), 0, 0, 8, 0};
  instrument.Store().SetMemory(8, eight);
  bool busyDuring = false;
  OnStatus("Reading from instrument", [&] { busyDuring = view.busy; });
  EXPECT_FALSE(Transfer().Read());
  EXPECT_TRUE(busyDuring);
  EXPECT_FALSE(view.busy);
  EXPECT_EQ(view.changed, (std::vector<int>{-1, 0}));
  ASSERT_EQ(editortest::Row(list, 0)[3], "18V");

  list.SetName(5, "Mini");
  list.SetMemory(7, Filled(950, "Seven", true, true, 28, 3));
  instrument.SetFaults(sim::Faults());
  const size_t readBytes = Sent(instrument).size();
  sim::Faults silence;
  silence.silence = true;
  OnStatus("Writing to instrument. Memory:8", [&] { instrument.SetFaults(silence); });
  editor::InstrumentTransfer write = Transfer();
  write.SetPromptTimeoutMs(300);
  EXPECT_FALSE(write.Write());

  const ChannelStore::Names names =
      FittedNames({"Nordsat 5E", "Polaris 9E", "Corvus 13E", "Meridn 28E", "TenLetters", "Mini",
                   "Sat 6", "Sat 7", "Sat 8", "Sat 9"});
  std::string commands = "\r";
  for (int i = 0; i < 10; ++i)
    commands += Numbered("WS%02d", i) + names[static_cast<size_t>(i)] + "\r";
  commands += "WC00,11034,Nordic TV ,1,0,01001,0\r";  // flag 2 goes back as 1
  for (int m = 1; m < 7; ++m)
    commands += Numbered("WD%02d\r", m);
  commands += "WC07,0950,Seven     ,1,1,00028,3\r";
  commands += "WD08\r";  // not answered
  EXPECT_EQ(Sent(instrument).substr(readBytes), commands);

  EXPECT_EQ(instrument.Store().AllNames(), names);
  EXPECT_EQ(instrument.Store().Memory(0), (ChannelMemory{11034, "Nordic TV ", 1, 0, 1001, 0}));
  for (int m = 1; m < 7; ++m)
    EXPECT_EQ(instrument.Store().Memory(m), ChannelMemory()) << m;
  EXPECT_EQ(instrument.Store().Memory(7), (ChannelMemory{950, "Seven     ", 1, 1, 28, 3}));
  EXPECT_EQ(instrument.Store().Memory(8), eight);
  EXPECT_EQ(write.Messages(),
            std::vector<std::string>{
                "ERROR, No answer from Tarvisk.\r\n\r\nThe write stopped at memory 8: the last "
                "memory the instrument confirmed is 7 (the names and memories 0 to 7 were "
                "written)."});
  EXPECT_FALSE(link.IsOpen());
  EXPECT_EQ(statuses.back(), "");
  EXPECT_FALSE(view.busy);
}

}  // namespace
}  // namespace editortest
