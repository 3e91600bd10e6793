#include <gtest/gtest.h>
#include <sys/file.h>

#include <fcntl.h>
#include <unistd.h>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "DownloaderHarness.h"
#include "downloader/AboutBox.h"
#include "platform/ExitProcess.h"
#include "platform/Pump.h"

using downloader::Variant;
using downloadertest::DownloaderHarness;
using headless::TempDir;

namespace {

std::vector<std::string> VisibleSendButtons(downloader::DownloaderWindow& window) {
  std::vector<std::string> shown;
  for (QPushButton* b : {window.instrumentFirmwareButton, window.dvbButton, window.tt2Button,
                         window.channelListsButton})
    if (b && b->isVisible()) shown.push_back(b->text().toStdString());
  return shown;
}

}  // namespace

TEST(DownloaderWindow, StartsWithOnlyTheMenuAndSelectPort) {
  for (Variant variant : {Variant::Full, Variant::Basic}) {
    DownloaderHarness h(variant);
    auto& f = h.Window();
    EXPECT_EQ(f.windowTitle(), "Firmware Downloader for Quintavel S2/T2");
    EXPECT_TRUE(VisibleSendButtons(f).empty());
    EXPECT_FALSE(f.abortSearchButton->isVisible());
    EXPECT_EQ(f.statusLabel->text(), "Select Port...");
    EXPECT_EQ(f.progressLabel->text(), "");
    EXPECT_FALSE(f.link.IsOpen());
    EXPECT_FALSE(f.link.Receiving());
    EXPECT_EQ(f.channelListsButton != nullptr, variant == Variant::Full);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
    // The log lies beyond the right edge of the design client area, and holds nothing yet.
    EXPECT_GT(f.receivedLog->geometry().left(), f.dvbButton->geometry().right());
    EXPECT_EQ(f.receivedLog->toPlainText(), "");
    // No port is marked in the Port menu.
    for (QAction* item : f.portActions)
      EXPECT_FALSE(item->isChecked()) << item->text().toStdString();
  }
}

TEST(AboutBox, NamesTheProgramAndItsVersion) {
  const struct {
    Variant variant;
    const char* title;
  } cases[] = {{Variant::Full, "About fwsend"}, {Variant::Basic, "About fwbasic"}};
  for (const auto& c : cases) {
    DownloaderHarness h(c.variant);
    auto& about = *h.Window().aboutBox;
    EXPECT_EQ(about.windowTitle().toStdString(), c.title);
    EXPECT_EQ(about.parentWidget(), &h.Window());
    EXPECT_TRUE(about.isWindow());  // a window of its own beside the main window
    std::vector<std::string> lines;
    for (const QLabel* label : about.findChildren<QLabel*>())
      lines.push_back(label->text().toStdString());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Firmware Downloader " TARVISK_VERSION),
              lines.end());
  }
}

TEST(DownloaderWindow, ChoosingAPortOpensItAndShowsTheSendButtons) {
  struct Case {
    Variant variant;
    std::vector<std::string> buttons;
  } cases[] = {
      {Variant::Full,
       {"Send Tarvisk Firmware", "Send DVB Firmware", "Send T/T2 Firmware", "Send Channel lists"}},
      {Variant::Basic, {"Send Tarvisk Firmware", "Send DVB Firmware", "Send T/T2 Firmware"}},
  };
  for (const auto& c : cases) {
    DownloaderHarness h(c.variant);
    ASSERT_TRUE(h.Ready());
    h.ChoosePort(1);
    auto& f = h.Window();
    EXPECT_TRUE(f.link.IsOpen());
    EXPECT_TRUE(f.link.Receiving());
    EXPECT_EQ(f.statusLabel->text(), "");
    EXPECT_EQ(VisibleSendButtons(f), c.buttons);
    EXPECT_TRUE(h.Dialogs().Messages().empty());
    EXPECT_EQ(h.Sent(), "");  // nothing is sent when a port is chosen
  }
}

TEST(DownloaderWindow, APortThatCannotBeOpenedIsReportedAndStillSelected) {
  DownloaderHarness h;
  h.ChoosePort(1);
  ASSERT_TRUE(h.Window().link.IsOpen());
  h.ChoosePort(5);  // no such device
  auto& f = h.Window();
  EXPECT_EQ(h.Dialogs().MessageTexts(),
            std::vector<std::string>{"ERROR, Can't use comport 'COM5'.\r\n" + h.Folder().Path() +
                                     "/no-such-port-5: no such device"});
  EXPECT_EQ(h.Dialogs().Messages()[0].title, "");
  EXPECT_EQ(f.selectedPort, "COM5");
  EXPECT_FALSE(f.link.IsOpen());  // the old port was closed first
  EXPECT_FALSE(f.link.Receiving());
  EXPECT_TRUE(VisibleSendButtons(f).empty());
  EXPECT_EQ(f.statusLabel->text(), "Select Port...");
}

TEST(DownloaderWindow, APortAnotherProgramHoldsCannotBeUsed) {
  DownloaderHarness h;
  ASSERT_TRUE(h.Ready());
  const int other = ::open(h.Instrument().DevicePath().c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  h.ChoosePort(1);
  EXPECT_FALSE(h.Window().link.IsOpen());
  EXPECT_EQ(h.Dialogs().MessageTexts(),
            std::vector<std::string>{"ERROR, Can't use comport 'COM1'.\r\n" +
                                     h.Instrument().DevicePath() + ": held by another program"});
  ::close(other);
  h.ChoosePort(1);
  EXPECT_TRUE(h.Window().link.IsOpen());
}

TEST(DownloaderWindow, ChoosingTheSamePortAgainReopensItWithAnEmptyBuffer) {
  DownloaderHarness h;
  h.ChoosePort(1);
  const uint8_t stale[7] = {'l', 'e', 'f', 't', 'o', 'v', 'r'};
  ASSERT_TRUE(h.Window().link.receiveBuffer.Append(stale, sizeof stale));
  h.ChoosePort(1);
  EXPECT_TRUE(h.Window().link.IsOpen());
  EXPECT_TRUE(h.Window().link.receiveBuffer.Empty());
}

TEST(DownloaderWindow, TheLockHidesTheButtonsAndDisablesThePortMenuOnly) {
  DownloaderHarness h;
  h.ChoosePort(1);
  auto& f = h.Window();
  f.LockForTransfer();
  EXPECT_TRUE(VisibleSendButtons(f).empty());
  EXPECT_FALSE(f.portMenu->isEnabled());
  EXPECT_TRUE(f.aboutAction->isEnabled());
  EXPECT_TRUE(f.exitAction->isEnabled());
  f.aboutAction->trigger();  // the About box shows during a transfer and "Ok" hides it
  EXPECT_TRUE(f.aboutBox->isVisible());
  f.aboutBox->okButton->click();
  EXPECT_FALSE(f.aboutBox->isVisible());
  f.ReleaseAfterTransfer();
  EXPECT_EQ(VisibleSendButtons(f).size(), 4u);
  EXPECT_TRUE(f.portMenu->isEnabled());
}

// A transfer that leaves no port open (the port could not be taken back) releases the window
// into the state of a window without a port, not into one that offers transfers.
TEST(DownloaderWindow, AReleaseWithoutAPortShowsTheWindowAsWithoutAPort) {
  DownloaderHarness h;
  h.ChoosePort(1);
  auto& f = h.Window();
  f.LockForTransfer();
  EXPECT_TRUE(f.TransferRunning());
  f.link.ClosePort();
  f.ReleaseAfterTransfer();
  EXPECT_FALSE(f.TransferRunning());
  EXPECT_TRUE(VisibleSendButtons(f).empty());
  EXPECT_EQ(f.statusLabel->text(), "Select Port...");
  EXPECT_TRUE(f.portMenu->isEnabled());
  EXPECT_FALSE(f.portActions[0]->isChecked());
}

// Exit and a close from the desktop ask first while a transfer runs; Cancel lets it go on.
TEST(DownloaderWindow, ExitInTheMiddleOfATransferAsksFirst) {
  struct Case {
    const char* what;
    bool fromDesktop;
    platform::MsgAnswer answer;
    bool ends;
  } cases[] = {
      {"Exit, Cancel", false, platform::MsgAnswer::Cancel, false},
      {"Exit, OK", false, platform::MsgAnswer::Ok, true},
      {"close, Cancel", true, platform::MsgAnswer::Cancel, false},
      {"close, OK", true, platform::MsgAnswer::Ok, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DownloaderHarness h;
    h.ChoosePort(1);
    auto& f = h.Window();
    f.LockForTransfer();  // as every transfer does at its start
    h.Dialogs().QueueAnswer(c.answer);
    if (c.fromDesktop) {
      QCloseEvent close;
      QCoreApplication::sendEvent(f.windowHandle(), &close);
      EXPECT_EQ(close.isAccepted(), c.ends);
    } else {
      f.exitAction->trigger();
    }
    ASSERT_EQ(h.Dialogs().Messages().size(), 1u);
    const platform::MessageRequest& question = h.Dialogs().Messages()[0];
    EXPECT_EQ(question.buttons, platform::MsgButtons::OkCancel);
    EXPECT_EQ(question.title, "Exit");
    EXPECT_EQ(question.text, "A transfer is running. Stop it and quit?");
    EXPECT_EQ(h.ExitStatus(), c.ends ? std::optional<int>(0) : std::nullopt);
    EXPECT_EQ(f.link.IsOpen(), !c.ends);
    // Once the transfer is over, Exit ends the program without a question.
    if (!c.ends) {
      f.ReleaseAfterTransfer();
      f.exitAction->trigger();
      EXPECT_EQ(h.ExitStatus(), 0);
      EXPECT_EQ(h.Dialogs().Messages().size(), 1u);
    }
  }
}

TEST(DownloaderWindow, ReceivedBytesGoToTheBufferAndTheLog) {
  DownloaderHarness h;
  h.ChoosePort(1);
  auto& link = h.Window().link;
  h.Instrument().Say(std::string("AB\0C", 4));
  ASSERT_TRUE(platform::PumpUntil([&] { return link.receiveBuffer.Count() >= 4; }, 2000));
  EXPECT_EQ(link.receiveBuffer.Received(), std::string_view("AB\0C", 4));
  // A zero byte ends the logged text, not the buffered data.
  EXPECT_EQ(h.Window().receivedLog->toPlainText(), "AB");
}

TEST(DownloaderWindow, EverythingWaitingIsTakenInOrderInPiecesOfTheReadArea) {
  DownloaderHarness h;
  h.ChoosePort(1);
  auto& link = h.Window().link;
  std::string burst;
  for (int i = 0; i < 25000; ++i)
    burst.push_back(static_cast<char>('a' + i % 26));
  h.Instrument().Say(burst);
  ASSERT_TRUE(
      platform::PumpUntil([&] { return link.receiveBuffer.Count() >= burst.size(); }, 5000));
  EXPECT_EQ(link.receiveBuffer.Received(), burst);
  // Each piece is one entry of the log; together they are the burst.
  QString joined = h.Window().receivedLog->toPlainText();
  joined.remove('\n');
  EXPECT_EQ(joined.toStdString(), burst);
}

TEST(DownloaderWindow, TheBufferLimitEndsTheProgramWithMinusOne) {
  DownloaderHarness h;
  h.ChoosePort(1);
  auto& link = h.Window().link;
  // 29999 bytes are taken...
  h.Instrument().Say(std::string(29999, 'x'));
  ASSERT_TRUE(platform::PumpUntil([&] { return link.receiveBuffer.Count() == 29999; }, 5000));
  EXPECT_FALSE(h.ExitStatus());
  // ...one more is not: the program ends before the buffer could overflow.
  h.Instrument().Say("y");
  ASSERT_TRUE(platform::PumpUntil([&] { return h.ExitStatus().has_value(); }, 2000));
  EXPECT_EQ(*h.ExitStatus(), -1);
  EXPECT_EQ(link.receiveBuffer.Count(), 29999u);
}

TEST(DownloaderWindowDeathTest, EndlessChatterEndsTheProcessWithStatus255) {
  EXPECT_EXIT(
      {
        sim::VirtualInstrument::Options options;
        options.faults.chatter = true;
        DownloaderHarness h(Variant::Full, options);
        platform::SetExitHandler(nullptr);  // the real ending
        h.ChoosePort(1);
        DownloaderHarness::Pump(20000);
      },
      ::testing::ExitedWithCode(255), "");
}

TEST(DownloaderWindowDeathTest, ExitEndsWithStatusZero) {
  EXPECT_EXIT(
      {
        DownloaderHarness h;
        platform::SetExitHandler(nullptr);
        h.Window().exitAction->trigger();
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(DownloaderWindow, ExitClosesAnOpenPortFirst) {
  DownloaderHarness h;
  h.ChoosePort(1);
  h.Window().exitAction->trigger();
  EXPECT_EQ(h.ExitStatus(), 0);
  EXPECT_FALSE(h.Window().link.IsOpen());
  EXPECT_FALSE(h.Window().link.Receiving());
}

TEST(SerialLink, SendersAndTheStuffedWrite) {
  DownloaderHarness h;
  auto& link = h.Window().link;
  const uint8_t block[] = {0x41};
  using platform::WriteResult;
  EXPECT_EQ(link.SendText("x"), WriteResult::kNoPort);  // nothing written, no message
  EXPECT_EQ(link.SendStuffed(block, 1), WriteResult::kNoPort);
  h.ChoosePort(1);
  EXPECT_EQ(link.SendText(""), WriteResult::kWritten);  // an empty write still counts as sent
  // A piece made only of 0x11 bytes triples on the wire and still goes out whole.
  std::vector<uint8_t> xons(1024, 0x11);
  EXPECT_EQ(link.SendStuffed(xons.data(), 1024), WriteResult::kWritten);
  std::string expected;
  for (int i = 0; i < 1024; ++i)
    expected += "\x1b\x10\x01";
  ASSERT_TRUE(h.WaitFor([&] { return h.Sent().size() >= 3072; }, 3000));
  EXPECT_EQ(h.Sent(), expected);
  EXPECT_TRUE(h.Dialogs().Messages().empty());
}

TEST(LoaderProbe, SendsFUntilTheInstrumentAnswers) {
  sim::VirtualInstrument::Options options;
  options.faults.silence = true;
  DownloaderHarness h(Variant::Full, options);
  h.ChoosePort(1);
  auto& probe = h.Window().loaderProbe;
  probe.Start();
  DownloaderHarness::Pump(540);
  const size_t probes = h.Sent().size();
  EXPECT_GE(probes, 5u);  // one "F" every 50 ms
  EXPECT_EQ(h.Sent(), std::string(probes, 'F'));
  EXPECT_TRUE(probe.Active());
  // Six bytes within one interval stop it at the next tick.
  h.Instrument().SetFaults({});
  h.Instrument().Say("LOADER>");
  ASSERT_TRUE(platform::PumpUntil([&] { return !probe.Active(); }, 2000));
  EXPECT_FALSE(probe.Failed());
  EXPECT_GT(h.Window().link.receiveBuffer.Count(), 5u);
}

// More than 60000 bytes waiting at one tick: the message, then the Exit command (status 0).
// 60000 are read in pieces of 9999 until the next piece would overfill the buffer, which ends
// the program with -1. A regular file
// stands in for a port whose driver holds that much; the box stays open for a while, as a person
// reads it, and no second box opens meanwhile.
TEST(DownloaderWindow, TooManyWaitingBytesGiveTheMessageAndExit) {
  struct Case {
    size_t waiting;
    int status;
    std::vector<std::string> messages;
    uint32_t taken;
  } cases[] = {
      {60001, 0, {"ERROR, Stat.cbInQue is out of bounds..."}, 0},
      {60000, -1, {}, 3 * 9999},
  };
  for (const auto& c : cases) {
    DownloaderHarness h;
    TempDir::Write(h.Folder().File("flood"), std::string(c.waiting, 'x'));
    auto& link = h.Window().link;
    ASSERT_TRUE(link.OpenPort(h.Folder().File("flood")));
    h.Dialogs().QueueAnswer(platform::MsgAnswer::Ok, 300);
    ASSERT_TRUE(platform::PumpUntil([&] { return h.ExitStatus().has_value(); }, 3000));
    EXPECT_EQ(*h.ExitStatus(), c.status) << c.waiting;
    EXPECT_EQ(h.Dialogs().MessageTexts(), c.messages) << c.waiting;
    EXPECT_EQ(link.receiveBuffer.Count(), c.taken) << c.waiting;
  }
}
