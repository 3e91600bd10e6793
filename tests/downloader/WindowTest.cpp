#include <gtest/gtest.h>
#include <sys/file.h>

#include <fcntl.h>
#include <unistd.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "DownloaderHarness.h"
#include "downloader/transfers/TransferPort.h"
#include "downloader/window/AboutBox.h"
#include "platform/ComPorts.h"
#include "platform/DialogService.h"
#include "platform/ExitProcess.h"
#include "platform/Pump.h"

using downloader::Variant;
using downloadertest::DownloaderHarness;
using testsupport::TempDir;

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

// Widened (and made taller or lower), the window's log follows its right and bottom edges, at the
// distance from them that it has from the top; its top-left corner stays.
TEST(DownloaderWindow, TheLogFollowsTheWindowsEdges) {
  for (Variant variant : {Variant::Full, Variant::Basic}) {
    const sim::VirtualInstrument::Options options;
    DownloaderHarness h(variant, options);
    auto& f = h.Window();
    const QPoint corner = f.receivedLog->geometry().topLeft();
    const int margin = corner.y();
    for (const QSize size : {QSize(1000, 700), QSize(900, 400), QSize(1200, 800)}) {
      f.resize(size);
      DownloaderHarness::Pump(20);
      const QRect client = f.centralWidget()->rect();
      const QRect log = f.receivedLog->geometry();
      EXPECT_EQ(log.topLeft(), corner) << size.width() << "x" << size.height();
      EXPECT_EQ(log.right(), client.right() - margin) << size.width() << "x" << size.height();
      EXPECT_EQ(log.bottom(), client.bottom() - margin) << size.width() << "x" << size.height();
    }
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

// When none of COM1..COM8 stands for a device (no TARVISK_COMn, no port on the machine), the
// message says which ports were looked at and what to do.
TEST(DownloaderWindow, WithoutAnyPortTheMessageSaysSoAndWhatToDo) {
  DownloaderHarness h;
  std::vector<std::unique_ptr<testsupport::ScopedEnv>> unset;
  for (int n = 1; n <= 8; ++n)
    unset.push_back(std::make_unique<testsupport::ScopedEnv>(
        ("TARVISK_COM" + std::to_string(n)).c_str(), nullptr));
  h.ChoosePort(3);
  ASSERT_EQ(h.Dialogs().Messages().size(), 1u);
  const std::string& text = h.Dialogs().Messages()[0].text;
  EXPECT_EQ(text.rfind("ERROR, Can't use comport 'COM3'.\r\nCOM3: no such device", 0), 0u) << text;
  const std::string hint = "\r\n\r\n" + platform::NoComPortText();
  ASSERT_GT(text.size(), hint.size());
  EXPECT_EQ(text.compare(text.size() - hint.size(), hint.size(), hint), 0) << text;
  EXPECT_FALSE(h.Window().link.IsOpen());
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

// Exit and a close from the desktop ask first while a transfer runs, with No as the default:
// only Yes ends the program.
TEST(DownloaderWindow, ExitInTheMiddleOfATransferAsksFirst) {
  struct Case {
    const char* what;
    bool fromDesktop;
    std::optional<platform::MsgAnswer> answer;  // none: the default, as Enter gives it
    bool ends;
  } cases[] = {
      {"Exit, No", false, platform::MsgAnswer::No, false},
      {"Exit, Yes", false, platform::MsgAnswer::Yes, true},
      {"Exit, the default", false, std::nullopt, false},
      {"close, No", true, platform::MsgAnswer::No, false},
      {"close, Yes", true, platform::MsgAnswer::Yes, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DownloaderHarness h;
    h.ChoosePort(1);
    auto& f = h.Window();
    f.LockForTransfer();  // as every transfer does at its start
    if (c.answer) h.Dialogs().QueueAnswer(*c.answer);
    if (c.fromDesktop) {
      QCloseEvent close;
      QCoreApplication::sendEvent(f.windowHandle(), &close);
      EXPECT_EQ(close.isAccepted(), c.ends);
    } else {
      f.exitAction->trigger();
    }
    ASSERT_EQ(h.Dialogs().Messages().size(), 1u);
    const platform::MessageRequest& question = h.Dialogs().Messages()[0];
    EXPECT_EQ(question.buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(question.title, "Exit");
    EXPECT_EQ(question.text.rfind("A transfer is running. Stop it and quit?\r\n\r\n", 0), 0u)
        << question.text;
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

// The question itself, as Qt shows it: No is its default button, so Enter and Escape keep the
// transfer running; Yes ends the program.
TEST(DownloaderWindow, EnterAndEscapeOnTheExitQuestionKeepTheTransferRunning) {
  const struct {
    const char* what;
    std::function<void(QMessageBox&)> answer;
    bool ends;
  } cases[] = {
      {"Enter", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); }, false},
      {"Escape", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }, false},
      {"Yes", [](QMessageBox& b) { b.button(QMessageBox::Yes)->click(); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DownloaderHarness h;
    h.ChoosePort(1);
    auto& f = h.Window();
    f.LockForTransfer();
    platform::SetDialogService(nullptr);  // the real boxes, answered as a person would
    QString text;
    bool noIsDefault = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      text = box->text();
      noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
      c.answer(*box);
    });
    f.exitAction->trigger();
    platform::SetDialogService(&h.Dialogs());
    EXPECT_TRUE(noIsDefault);
    EXPECT_TRUE(text.startsWith(QStringLiteral("A transfer is running. Stop it and quit?")))
        << text.toStdString();
    EXPECT_EQ(h.ExitStatus().has_value(), c.ends);
    EXPECT_EQ(f.link.IsOpen(), !c.ends);
  }
}

// During each transfer the question says what a stop may leave behind.
TEST(DownloaderWindow, TheExitQuestionSaysWhatAStopMayLeaveBehind) {
  const struct {
    QPushButton* downloader::DownloaderWindow::*button;
    std::string warning;
  } cases[] = {
      {&downloader::DownloaderWindow::instrumentFirmwareButton,
       "The Instrument may be left without working firmware."},
      {&downloader::DownloaderWindow::dvbButton,
       "The Instrument's DVB module may be left without working firmware."},
      {&downloader::DownloaderWindow::tt2Button,
       "The Instrument's T/T2 module may be left without working firmware."},
      {&downloader::DownloaderWindow::channelListsButton,
       "The Instrument may be left with part of the channel tables."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.warning);
    DownloaderHarness h;
    auto& f = h.Window();
    TempDir::Write(h.Folder().File("t-t2.cod"), "image");
    TempDir::Write(h.Folder().File("ChannelTables.txt"), "A\nB\n");
    h.ChoosePort(1);
    // Exit at the first box (the instructions) or the first progress text (the channel tables):
    // the question is answered No, then the instructions Cancel.
    bool asked = false;
    auto exit = [&] {
      if (asked) return;
      asked = true;
      f.exitAction->trigger();
    };
    h.Dialogs().onMessage = [&](const platform::MessageRequest& m) {
      if (m.title != "Exit") exit();
    };
    QObject::connect(&f, &downloader::DownloaderWindow::ProgressTextChanged, exit);
    h.Dialogs().QueueAnswer(platform::MsgAnswer::No);
    h.Dialogs().QueueAnswer(platform::MsgAnswer::Cancel);
    (f.*c.button)->click();
    std::vector<std::string> questions;
    for (const auto& m : h.Dialogs().Messages())
      if (m.title == "Exit") questions.push_back(m.text);
    EXPECT_EQ(questions, std::vector<std::string>{
                             "A transfer is running. Stop it and quit?\r\n\r\n" + c.warning});
    EXPECT_FALSE(h.ExitStatus());
    EXPECT_FALSE(f.TransferRunning());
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

// A meter that sends more than the program takes (here the bytes that would fill the receive
// buffer): the port is closed, the message says why, and the window stays, without a port.
TEST(DownloaderWindow, AMeterThatSendsMoreThanTheBufferHoldsIsSaidAndThePortClosed) {
  DownloaderHarness h;
  h.ChoosePort(1);
  auto& f = h.Window();
  auto& link = f.link;
  // 29999 bytes are taken...
  h.Instrument().Say(std::string(29999, 'x'));
  ASSERT_TRUE(platform::PumpUntil([&] { return link.receiveBuffer.Count() == 29999; }, 5000));
  EXPECT_TRUE(h.Dialogs().Messages().empty());
  // ...one more is not.
  h.Instrument().Say("y");
  ASSERT_TRUE(platform::PumpUntil([&] { return !h.Dialogs().Messages().empty(); }, 2000));
  EXPECT_EQ(h.Dialogs().MessageTexts(), std::vector<std::string>{downloader::kFloodText});
  EXPECT_EQ(h.Dialogs().Messages()[0].title, "ERROR");
  EXPECT_EQ(link.receiveBuffer.Count(), 29999u);
  EXPECT_FALSE(h.ExitStatus());
  EXPECT_FALSE(link.IsOpen());
  EXPECT_TRUE(VisibleSendButtons(f).empty());
  EXPECT_EQ(f.statusLabel->text(), "Select Port...");
  EXPECT_TRUE(f.portMenu->isEnabled());
  EXPECT_FALSE(f.portActions[0]->isChecked());
}

// A meter that keeps talking (the fault chatter): chosen while idle, or starting in the middle of a
// transfer's search, it is said once; the transfer ends without a word of its own, and the window
// is released without a port. The process goes on.
TEST(DownloaderWindow, AMeterThatKeepsTalkingIsSaidAndTheWindowReleased) {
  for (const bool duringTransfer : {false, true}) {
    SCOPED_TRACE(duringTransfer ? "during the DVB download" : "idle");
    sim::VirtualInstrument::Options options;
    options.faults.chatter = !duringTransfer;
    DownloaderHarness h(Variant::Full, options);
    auto& f = h.Window();
    h.ChoosePort(1);
    if (duringTransfer) {
      // It starts talking once the instructions are answered.
      h.Dialogs().onMessage = [&h](const platform::MessageRequest& m) {
        if (m.buttons != platform::MsgButtons::OkCancel) return;
        sim::Faults faults;
        faults.chatter = true;
        h.Instrument().SetFaults(faults);
      };
      f.dvbButton->click();
    } else {
      ASSERT_TRUE(platform::PumpUntil([&] { return !h.Dialogs().Messages().empty(); }, 20000));
    }
    const std::vector<std::string> texts = h.Dialogs().MessageTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), downloader::kFloodText);
    EXPECT_EQ(texts.size(), duringTransfer ? 2u : 1u);  // the instructions first
    EXPECT_FALSE(h.ExitStatus());
    EXPECT_FALSE(f.link.IsOpen());
    EXPECT_FALSE(f.TransferRunning());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(VisibleSendButtons(f).empty());
    EXPECT_EQ(f.statusLabel->text(), "Select Port...");
    EXPECT_EQ(f.progressLabel->text(), "");
    EXPECT_TRUE(f.portMenu->isEnabled());
    // Nothing more is said, and the window goes on: the port can be chosen again.
    DownloaderHarness::Pump(200);
    EXPECT_EQ(h.Dialogs().Messages().size(), texts.size());
    h.Instrument().SetFaults({});
    h.ChoosePort(1);
    EXPECT_TRUE(f.link.IsOpen());
  }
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
  QElapsedTimer sinceStart;
  sinceStart.start();
  probe.Start();
  // One "F" every 50 ms, for as long as nobody answers: the fifth comes no sooner than four
  // intervals after the start (less the 5% a coarse timer may fire early).
  ASSERT_TRUE(h.WaitFor([&h] { return h.Sent().size() >= 5; }, 10000));
  EXPECT_GE(sinceStart.elapsed(), 190);
  const size_t probes = h.Sent().size();
  EXPECT_EQ(h.Sent(), std::string(probes, 'F'));
  EXPECT_TRUE(probe.Active());
  // Six bytes within one interval stop it at the next tick.
  h.Instrument().SetFaults({});
  h.Instrument().Say("LOADER>");
  ASSERT_TRUE(platform::PumpUntil([&] { return !probe.Active(); }, 2000));
  EXPECT_FALSE(probe.Failed());
  EXPECT_GT(h.Window().link.receiveBuffer.Count(), 5u);
}

// More than 60000 bytes waiting at one look: the port is closed and the message says why, as when
// the bytes read would fill the receive buffer (60000 are read in pieces of 9999 until the next
// piece would overfill it). A regular file stands in for a port whose driver holds that much; the
// box stays open for a while, as a person reads it, and no second box opens meanwhile.
TEST(DownloaderWindow, TooManyWaitingBytesAreSaidAndThePortClosed) {
  struct Case {
    size_t waiting;
    uint32_t taken;
  } cases[] = {
      {60001, 0},
      {60000, 3 * 9999},
  };
  for (const auto& c : cases) {
    DownloaderHarness h;
    TempDir::Write(h.Folder().File("flood"), std::string(c.waiting, 'x'));
    auto& link = h.Window().link;
    ASSERT_TRUE(link.OpenPort(h.Folder().File("flood")));
    h.Dialogs().QueueAnswer(platform::MsgAnswer::Ok, 300);
    ASSERT_TRUE(platform::PumpUntil([&] { return !link.IsOpen(); }, 3000));
    DownloaderHarness::Pump(100);
    EXPECT_FALSE(h.ExitStatus()) << c.waiting;
    EXPECT_EQ(h.Dialogs().MessageTexts(), std::vector<std::string>{downloader::kFloodText})
        << c.waiting;
    EXPECT_EQ(link.receiveBuffer.Count(), c.taken) << c.waiting;
  }
}
