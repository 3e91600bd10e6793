// The editor's serial link: the search for the instrument, the receive and its limits, the waits
// and the sender, over real pseudo-terminals with virtual instruments.

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "InstrumentFixture.h"
#include "editor/model/MemoryRecord.h"
#include "editor/transfers/InstrumentSearch.h"
#include "instrument/ChannelCommands.h"
#include "platform/ComPorts.h"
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
  EXPECT_TRUE(mainWindow.FileMenu()->isEnabled());
  EXPECT_TRUE(mainWindow.EditMenu()->isEnabled());
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"ERROR, Tarvisk not found.\r\n\r\n" +
                                                             platform::NoComPortText()});
  EXPECT_EQ(dialogs.Messages()[0].title, "");
}

TEST_F(SerialLink, FindsTheInstrumentBehindTwoMissingPortsAndReceivesFromIt) {
  sim::VirtualInstrument& instrument = StartInstrument(3);
  std::vector<editor::UnusablePort> unusable;
  EXPECT_TRUE(editor::FindInstrument(link, view, unusable));
  EXPECT_EQ(statuses, Joined(SearchTexts(3), {"Tarvisk found."}));
  ASSERT_TRUE(link.IsOpen());
  EXPECT_EQ(link.Port().DeviceName(), instrument.DevicePath());
  EXPECT_TRUE(link.receiveBuffer.Empty());  // the probe's answer is not kept
  EXPECT_TRUE(link.Receiving());
  EXPECT_TRUE(unusable.empty());
  EXPECT_EQ(Sent(instrument), "\r");  // answered at the first probe

  // The receive keeps collecting while a wait runs.
  const auto start = Clock::now();
  EXPECT_EQ(link.SendText("\r"), platform::WriteResult::kWritten);
  link.WaitMs(300);
  EXPECT_GE(MsSince(start), 300);
  EXPECT_EQ(link.receiveBuffer.Received(), "  \r\n>");
}

TEST_F(SerialLink, ADeviceThatNeverShowsThePromptIsProbedThreeTimesAndLetGo) {
  sim::VirtualInstrument::Options mute;
  mute.faults.noPrompt = true;
  sim::VirtualInstrument& other = StartInstrument(1, mute);
  sim::VirtualInstrument& instrument = StartInstrument(2);
  std::vector<editor::UnusablePort> unusable;
  EXPECT_TRUE(editor::FindInstrument(link, view, unusable));
  EXPECT_EQ(Sent(other), "\r\r\r");
  EXPECT_TRUE(Free(other.DevicePath()));
  EXPECT_EQ(statuses, Joined(SearchTexts(2), {"Tarvisk found."}));
  EXPECT_EQ(link.Port().DeviceName(), instrument.DevicePath());
  EXPECT_TRUE(link.Receiving());
  EXPECT_FALSE(Free(instrument.DevicePath()));  // held without sharing
}

// A port that is gone between the search and the first command: the command is not sent, and
// the transfer ends as when the instrument does not answer.
TEST_F(SerialLink, SendingWithoutAPortSaysSo) {
  StartInstrument(1);
  OnStatus("Tarvisk found.", [this] { link.ClosePort(); });
  editor::InstrumentTransfer transfer = Transfer();
  EXPECT_FALSE(transfer.Read());
  EXPECT_EQ(transfer.Messages(),
            (std::vector<std::string>{"ERROR, No commport.", "ERROR, No answer from Tarvisk."}));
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
// A prompt that is there ends the wait at once, long before its limit of 10 s; one that is not
// lets it run out (200 ms here).
TEST_F(SerialLink, ThePromptCountsAnywhereAmongTheBytesOfThisCommandOnly) {
  const std::string old = "GS\r\n" + std::string(100, 'x') + "\r\n>";
  auto waitForPrompt = [this](int limitMs) {
    return link.WaitUntil([this] { return link.Holds(instrument::kPrompt); }, limitMs);
  };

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
    EXPECT_EQ(waitForPrompt(c.prompt ? 10000 : 200), c.prompt) << c.now;
    if (c.prompt) {
      EXPECT_LT(MsSince(start), 5000) << c.now;
    } else {
      EXPECT_GE(MsSince(start), 200) << c.now;
    }
  }

  // A reply cut short: only the names that are all there are read, nothing from beyond.
  const std::string shortReply = "GS\r\nFirst nameSecond namThird name";
  Refill(link.receiveBuffer, shortReply, shortReply.substr(0, shortReply.size() - 5));  // "Third"
  instrument::NameFields names;
  editor::ApplyNames(
      names, instrument::ScanNameReply(instrument::ReplyData(link.receiveBuffer.Received()), names),
      list);
  EXPECT_EQ(list.Name(0), "First name");
  EXPECT_EQ(list.Name(1), "Second nam");
  EXPECT_EQ(list.Name(2), "Sat 2");
}

// Abandoned, the link waits for nothing: not 10 s twice, nor the search's waits.
TEST_F(SerialLink, AnAbandonedLinkWaitsForNothing) {
  StartInstrument(1);
  link.Abandon();
  const auto start = Clock::now();
  link.WaitMs(10000);
  EXPECT_FALSE(link.WaitUntil([] { return false; }, 10000));
  std::vector<editor::UnusablePort> unusable;
  EXPECT_FALSE(editor::FindInstrument(link, view, unusable));
  EXPECT_LT(MsSince(start), 5000);
  EXPECT_FALSE(link.IsOpen());
}

// An instrument that talks without end while the editor waits for a prompt: once the buffer would
// be full the port is closed and the transfer ends as a line that failed, saying why; the program
// goes on.
TEST_F(SerialLink, ChatterThatWouldOverfillTheBufferEndsTheTransferNotTheProgram) {
  sim::VirtualInstrument& instrument = StartInstrument(1);
  sim::Faults faults;
  faults.chatter = true;
  faults.noPrompt = true;
  OnStatus("Tarvisk found.", [&] { instrument.SetFaults(faults); });
  editor::InstrumentTransfer transfer = Transfer();
  EXPECT_FALSE(transfer.Read());
  EXPECT_TRUE(transfer.LineFailed());
  EXPECT_EQ(transfer.FailureReason(), "the instrument sent more than expected after GS");
  EXPECT_EQ(transfer.Messages(), std::vector<std::string>{editor::kFloodText});
  EXPECT_FALSE(link.IsOpen());
  EXPECT_TRUE(exits.empty());
}

}  // namespace
}  // namespace editortest
