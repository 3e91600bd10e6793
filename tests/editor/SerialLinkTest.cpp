// The editor's serial link: the search for the instrument, the receive poll and its limits, the
// waits and the sender, over real pseudo-terminals with virtual instruments.

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "InstrumentFixture.h"
#include "editor/ChannelCommands.h"
#include "platform/ExitProcess.h"
#include "platform/Pump.h"

namespace editortest {
namespace {

using Clock = std::chrono::steady_clock;
using SerialLink = InstrumentTest;

long MsSince(Clock::time_point start) {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

std::vector<std::string> SearchTexts(int ports) {
  std::vector<std::string> texts;
  for (int n = 1; n <= ports; ++n)
    texts.push_back("Searching for Tarvisk on COM" + std::to_string(n) + "...");
  return texts;
}

template <typename T>
std::vector<T> Joined(std::vector<T> first, const std::vector<T>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The search ends as it always did, and then says that it found nothing (no port could be tried,
// so none is listed).
TEST_F(SerialLink, WithoutAnyPortTheReadSearchesAllEightSendsNothingAndSaysSo) {
  mainWindow.onInstrumentRead();
  EXPECT_EQ(statuses,
            Joined(SearchTexts(8), {"Tarvisk not found...", "Reading from instrument", ""}));
  EXPECT_FALSE(mainWindow.link.port.IsOpen());
  EXPECT_TRUE(mainWindow.fileMenu->isEnabled());
  EXPECT_TRUE(mainWindow.editMenu->isEnabled());
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"ERROR, Tarvisk not found."});
  EXPECT_EQ(dialogs.Messages()[0].title, "");
}

TEST_F(SerialLink, FindsTheInstrumentBehindTwoMissingPortsAndPollsIt) {
  sim::VirtualInstrument& instrument = StartInstrument(3);
  mainWindow.link.FindInstrument();
  EXPECT_EQ(statuses, Joined(SearchTexts(3), {"Tarvisk found."}));
  ASSERT_TRUE(mainWindow.link.port.IsOpen());
  EXPECT_EQ(mainWindow.link.port.DeviceName(), instrument.DevicePath());
  EXPECT_TRUE(mainWindow.link.receiveBuffer.Empty());
  EXPECT_TRUE(mainWindow.link.receivePoll.isActive());
  EXPECT_EQ(Sent(instrument), "\r");  // answered at the first probe

  // The poll keeps collecting while a wait runs.
  const auto start = Clock::now();
  EXPECT_TRUE(mainWindow.link.SendText("\r"));
  mainWindow.link.WaitMs(300);
  EXPECT_GE(MsSince(start), 300);
  EXPECT_FALSE(mainWindow.link.waitTimer.isActive());
  EXPECT_EQ(mainWindow.link.receiveBuffer.Received(), "  \r\n>");
}

TEST_F(SerialLink, ADeviceThatNeverShowsThePromptIsProbedThreeTimesAndLetGo) {
  sim::VirtualInstrument::Options mute;
  mute.faults.noPrompt = true;
  sim::VirtualInstrument& other = StartInstrument(1, mute);
  sim::VirtualInstrument& instrument = StartInstrument(2);
  bool pollDuringSearch = true;
  OnStatus("Searching for Tarvisk on COM2...",
           [&] { pollDuringSearch = mainWindow.link.receivePoll.isActive(); });

  mainWindow.link.FindInstrument();
  EXPECT_EQ(Sent(other), "\r\r\r");
  EXPECT_TRUE(Free(other.DevicePath()));
  EXPECT_FALSE(pollDuringSearch);
  EXPECT_EQ(statuses, Joined(SearchTexts(2), {"Tarvisk found."}));
  EXPECT_EQ(mainWindow.link.port.DeviceName(), instrument.DevicePath());
  EXPECT_TRUE(mainWindow.link.receivePoll.isActive());
  EXPECT_FALSE(Free(instrument.DevicePath()));  // held without sharing
}

TEST_F(SerialLink, SendingWithoutAPortSaysSo) {
  EXPECT_FALSE(mainWindow.link.SendText("GS\r"));
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].text, "ERROR, No commport.");
  EXPECT_EQ(dialogs.Messages()[0].title, "");
  EXPECT_EQ(dialogs.Messages()[0].buttons, platform::MsgButtons::Ok);
}

// Puts `now` into the cleared receive buffer over the longer `old` reply, whose bytes lie beyond
// the new count like a reply left over from an earlier command.
void Refill(instrument::ReceiveBuffer& buffer, const std::string& old, const std::string& now) {
  buffer.Clear();
  ASSERT_TRUE(buffer.Append(reinterpret_cast<const uint8_t*>(old.data()),
                            static_cast<uint32_t>(old.size())));
  buffer.Clear();
  ASSERT_TRUE(buffer.Append(reinterpret_cast<const uint8_t*>(now.data()),
                            static_cast<uint32_t>(now.size())));
}

// Only the bytes received since the buffer was cleared count: what lies beyond them is left over
// from an earlier reply.
TEST_F(SerialLink, ThePromptCountsAnywhereAmongTheBytesOfThisCommandOnly) {
  editor::SerialLink& link = mainWindow.link;
  const std::string old = "GS\r\n" + std::string(100, 'x') + "\r\n>";
  link.promptTimeoutMs = 200;

  struct Case {
    std::string now;  // this command's bytes, over the start of the old reply
    bool prompt;
  } cases[] = {
      {"GS\r\nName>With", true},  // a ">" in the middle of a reply, inside a name
      {">", true},
      {"GS\r\nNo prompt yet", false},
      {"", false},
  };
  for (const Case& c : cases) {
    Refill(link.receiveBuffer, old, c.now);
    const auto start = Clock::now();
    EXPECT_EQ(link.WaitForPrompt(), c.prompt) << c.now;
    if (c.prompt) {
      EXPECT_LT(MsSince(start), 100) << c.now;
    } else {
      EXPECT_GE(MsSince(start), 200) << c.now;
    }
  }

  // A reply cut short: only the names that are all there are read, nothing from beyond.
  const std::string shortReply = "GS\r\nFirst nameSecond namThird name";
  Refill(link.receiveBuffer, shortReply, shortReply.substr(0, shortReply.size() - 5));  // "Third"
  EXPECT_EQ(editor::ScanNameReply(editor::ReplyData(link.receiveBuffer.Received()),
                                  mainWindow.satelliteNames),
            2);
  EXPECT_EQ(mainWindow.satelliteNames.Name(0), "First name");
  EXPECT_EQ(mainWindow.satelliteNames.Name(1), "Second nam");
  EXPECT_EQ(mainWindow.satelliteNames.Name(2), "Sat 2");
}

TEST_F(SerialLink, AnAbandonedLinkWaitsForNothing) {
  mainWindow.link.Abandon();
  const auto start = Clock::now();
  mainWindow.link.WaitMs(2000);
  EXPECT_FALSE(mainWindow.link.WaitForPrompt());
  mainWindow.link.FindInstrument();
  EXPECT_LT(MsSince(start), 500);
  EXPECT_FALSE(mainWindow.link.port.IsOpen());
}

// More than 60000 bytes waiting: the message, then the bytes would overfill the buffer, so the
// program ends with -1 before copying them. A regular file stands in for a port whose driver
// holds that much. The box stays open for a while, as a person reads it, and no second box
// opens meanwhile.
TEST_F(SerialLink, TooManyWaitingBytesGiveOneMessageAndEndTheProgram) {
  headless::TempDir dir;
  headless::TempDir::Write(dir.File("flood"), std::string(70000, 'x'));
  ASSERT_TRUE(mainWindow.link.port.Open(dir.File("flood")));
  dialogs.QueueAnswer(platform::MsgAnswer::Ok, 450);  // read for a while: ticks come meanwhile
  uint32_t filledAtExit = 1;
  platform::SetExitHandler([&](int status) {
    exits.push_back(status);
    filledAtExit = mainWindow.link.receiveBuffer.Count();
    mainWindow.link.receivePoll.stop();
  });
  ASSERT_TRUE(mainWindow.link.receivePoll.isActive());
  platform::PumpUntil([&] { return !exits.empty(); }, 3000);
  EXPECT_EQ(exits, std::vector<int>{-1});
  EXPECT_EQ(filledAtExit, 0u);
  EXPECT_EQ(dialogs.MessageTexts(),
            std::vector<std::string>{"ERROR, Stat.cbInQue is out of bounds 1..."});
  EXPECT_EQ(dialogs.Messages()[0].title, "");
}

// An instrument that talks without end while the editor waits for a prompt: once the buffer
// would be full the program ends with -1 (seen as 255).
TEST_F(SerialLink, ChatterThatWouldOverfillTheBufferEndsTheProgram) {
  sim::VirtualInstrument& instrument = StartInstrument(1);
  mainWindow.link.FindInstrument();
  ASSERT_TRUE(mainWindow.link.port.IsOpen());
  EXPECT_EXIT(
      {
        platform::SetExitHandler({});
        sim::Faults faults;
        faults.chatter = true;
        faults.noPrompt = true;
        instrument.SetFaults(faults);
        mainWindow.link.receiveBuffer.Clear();
        mainWindow.link.WaitForPrompt();
        std::fprintf(stderr, "still running with %u bytes\n",
                     mainWindow.link.receiveBuffer.Count());
        std::exit(0);
      },
      ::testing::ExitedWithCode(255), "");
}

}  // namespace
}  // namespace editortest
