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

TEST_F(SerialLink, WithoutAnyPortTheReadSearchesAllEightAndSendsNothing) {
  form1.Instrumentload1Click();
  EXPECT_EQ(statuses,
            Joined(SearchTexts(8), {"Tarvisk not found...", "Reading from instrument", ""}));
  EXPECT_FALSE(form1.Link.SerialPort.IsOpen());
  EXPECT_TRUE(form1.File1->isEnabled());
  EXPECT_TRUE(form1.Edit1->isEnabled());
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(SerialLink, FindsTheInstrumentBehindTwoMissingPortsAndPollsIt) {
  sim::VirtualInstrument& instrument = StartInstrument(3);
  form1.Link.FindInstrument();
  EXPECT_EQ(statuses, Joined(SearchTexts(3), {"Tarvisk found."}));
  ASSERT_TRUE(form1.Link.SerialPort.IsOpen());
  EXPECT_EQ(form1.Link.SerialPort.DeviceName(), instrument.DevicePath());
  EXPECT_EQ(form1.Link.ComBufPointer, 0u);
  EXPECT_TRUE(form1.Link.Timer1.isActive());
  EXPECT_EQ(Sent(instrument), "\r");  // answered at the first probe

  // The poll keeps collecting while a wait runs.
  const auto start = Clock::now();
  EXPECT_TRUE(form1.Link.SendText("\r"));
  form1.Link.WaitMs(300);
  EXPECT_GE(MsSince(start), 300);
  EXPECT_FALSE(form1.Link.Timer2.isActive());
  EXPECT_EQ(form1.Link.Received(), "  \r\n>");
}

TEST_F(SerialLink, ADeviceThatNeverShowsThePromptIsProbedThreeTimesAndLetGo) {
  sim::VirtualInstrument::Options mute;
  mute.faults.noPrompt = true;
  sim::VirtualInstrument& other = StartInstrument(1, mute);
  sim::VirtualInstrument& instrument = StartInstrument(2);
  bool pollDuringSearch = true;
  OnStatus("Searching for Tarvisk on COM2...",
           [&] { pollDuringSearch = form1.Link.Timer1.isActive(); });

  form1.Link.FindInstrument();
  EXPECT_EQ(Sent(other), "\r\r\r");
  EXPECT_TRUE(Free(other.DevicePath()));
  EXPECT_FALSE(pollDuringSearch);
  EXPECT_EQ(statuses, Joined(SearchTexts(2), {"Tarvisk found."}));
  EXPECT_EQ(form1.Link.SerialPort.DeviceName(), instrument.DevicePath());
  EXPECT_TRUE(form1.Link.Timer1.isActive());
  EXPECT_FALSE(Free(instrument.DevicePath()));  // held without sharing
}

TEST_F(SerialLink, SendingWithoutAPortSaysSo) {
  EXPECT_FALSE(form1.Link.SendText("GS\r"));
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].text, "ERROR, No commport.");
  EXPECT_EQ(dialogs.Messages()[0].title, "");
  EXPECT_EQ(dialogs.Messages()[0].buttons, platform::MsgButtons::Ok);
}

// Only the bytes below ComBufPointer count: what lies beyond is left over from an earlier reply.
TEST_F(SerialLink, ThePromptCountsAnywhereAmongTheBytesOfThisCommandOnly) {
  editor::SerialLink& link = form1.Link;
  const std::string old = "GS\r\n" + std::string(100, 'x') + "\r\n>";
  std::memcpy(link.ReceiveBuffer.data(), old.data(), old.size());
  link.PromptTimeoutMs = 200;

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
    std::memcpy(link.ReceiveBuffer.data(), c.now.data(), c.now.size());
    link.ComBufPointer = static_cast<uint32_t>(c.now.size());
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
  std::memcpy(link.ReceiveBuffer.data(), shortReply.data(), shortReply.size());
  link.ComBufPointer = static_cast<uint32_t>(shortReply.size()) - 5;  // "Third" of 10
  EXPECT_EQ(editor::ScanNameReply(editor::ReplyData(link.Received()), form1.SatelliteNames), 2);
  EXPECT_EQ(form1.SatelliteNames.Name(0), "First name");
  EXPECT_EQ(form1.SatelliteNames.Name(1), "Second nam");
  EXPECT_EQ(form1.SatelliteNames.Name(2), "Sat 2");
}

TEST_F(SerialLink, AnAbandonedLinkWaitsForNothing) {
  form1.Link.Abandon();
  const auto start = Clock::now();
  form1.Link.WaitMs(2000);
  EXPECT_FALSE(form1.Link.WaitForPrompt());
  form1.Link.FindInstrument();
  EXPECT_LT(MsSince(start), 500);
  EXPECT_FALSE(form1.Link.SerialPort.IsOpen());
}

// More than 60000 bytes waiting: the message, then the bytes would overfill the buffer, so the
// program ends with -1 before copying them. A regular file stands in for a port whose driver
// holds that much. The box stays open for a while, as a person reads it, and no second box
// opens meanwhile.
TEST_F(SerialLink, TooManyWaitingBytesGiveOneMessageAndEndTheProgram) {
  testsupport::TempDir dir;
  testsupport::TempDir::Write(dir.File("flood"), std::string(70000, 'x'));
  ASSERT_TRUE(form1.Link.SerialPort.Open(dir.File("flood")));
  dialogs.QueueAnswer(platform::MsgAnswer::Ok, 450);  // read for a while: ticks come meanwhile
  uint32_t filledAtExit = 1;
  platform::SetExitHandler([&](int status) {
    exits.push_back(status);
    filledAtExit = form1.Link.ComBufPointer;
    form1.Link.Timer1.stop();
  });
  ASSERT_TRUE(form1.Link.Timer1.isActive());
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
  form1.Link.FindInstrument();
  ASSERT_TRUE(form1.Link.SerialPort.IsOpen());
  EXPECT_EXIT(
      {
        platform::SetExitHandler({});
        sim::Faults faults;
        faults.chatter = true;
        faults.noPrompt = true;
        instrument.SetFaults(faults);
        form1.Link.ComBufPointer = 0;
        form1.Link.WaitForPrompt();
        std::fprintf(stderr, "still running with %u bytes\n", form1.Link.ComBufPointer);
        std::exit(0);
      },
      ::testing::ExitedWithCode(255), "");
}

}  // namespace
}  // namespace editortest
