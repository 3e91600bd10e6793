// "Send T/T2 Firmware" with an ISP tool that does not let go of the port, or a port that does not
// come back after the tool. The download takes the port back only once the tool has ended, then
// at once, and again once a second while the port is not there; the window stays usable
// meanwhile. The tool never outlives the download:
// the abort control ends it, so does Exit together with the program, and so does its time limit;
// a port that does not come back within its limit after the tool is said. (A stand-in of the
// tests' own plays the tool, see IspToolStandIn.cpp.)

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "DownloaderHarness.h"
#include "IspStandIn.h"
#include "downloader/transfers/IspDownload.h"
#include "downloader/window/AboutBox.h"
#include "platform/DialogService.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

using downloader::IspDownload;
using downloadertest::DownloaderHarness;
using downloadertest::StandInOnPath;
using downloadertest::StandInRun;
using testsupport::TempDir;

namespace {

constexpr const char* kResetWord = "Lotus_Relay_TVM";

// The tool's process, from the record the stand-in writes; -1 before it ran.
pid_t ToolPid(const std::string& record) {
  const std::string pid = StandInRun(record).Value("pid");
  return pid.empty() ? -1 : static_cast<pid_t>(std::stol(pid));
}

bool Alive(pid_t pid) {
  return pid > 0 && ::kill(pid, 0) == 0;
}

// The stand-in on PATH as the tool, holding the port for an hour once it runs (or, not `holding`,
// ending at once), and a window on COM1 with "t-t2.cod" in its working folder.
struct ToolSetup {
  explicit ToolSetup(bool holding = true)
      : hold("ISP_STANDIN_HOLD_MS", holding ? "3600000" : nullptr),
        record(h.Folder().File("isp-tool-run.txt")) {
    TempDir::Write(h.Folder().File(IspDownload::kImageFile), "image");
    h.ChoosePort(1);
  }
  StandInOnPath onPath{"LPC21ISP"};
  testsupport::ScopedEnv hold;
  const sim::VirtualInstrument::Options options;
  DownloaderHarness h{downloader::Variant::Full, options};
  std::string record;  // what the stand-in writes of its run
};

}  // namespace

// The tool holds the port past its time limit (3 s from its start here): it is ended, the port
// taken back, the reset word sent, and the window released with a message that says so.
TEST(IspToolKeepsPort, AtItsTimeLimitTheToolIsEndedAndTheWindowReleased) {
  ToolSetup setup;
  auto& h = setup.h;
  auto& f = h.Window();
  const std::string& record = setup.record;
  f.toolLimits.toolMs = 3000;
  pid_t tool = -1;
  bool toolHeldAtMessage = false;
  h.Dialogs().onMessage = [&](const platform::MessageRequest& m) {
    if (m.title != "ERROR") return;
    tool = ToolPid(record);
    toolHeldAtMessage = StandInRun(record).Value("held") == "1";
  };
  f.tt2Button->click();

  ASSERT_EQ(h.Dialogs().Messages().size(), 2u);
  EXPECT_EQ(h.Dialogs().Messages()[1].text,
            "The ISP tool did not finish within 3 seconds and was ended.\r\nRemove power from "
            "Instrument and retry.");
  EXPECT_TRUE(toolHeldAtMessage);
  ASSERT_GT(tool, 0);
  EXPECT_FALSE(Alive(tool));  // ended and reaped before the message
  EXPECT_EQ(errno, ESRCH);
  EXPECT_FALSE(h.ExitStatus());
  EXPECT_TRUE(h.WaitForSentEnding(std::string("Sx\r") + kResetWord));
  EXPECT_TRUE(f.link.IsOpen());
  EXPECT_TRUE(f.link.Receiving());
  EXPECT_TRUE(f.portMenu->isEnabled());
  EXPECT_TRUE(f.tt2Button->isVisible());
  EXPECT_EQ(f.statusLabel->text(), "");
}

// While the tool runs, the abort control ("Abort") ends it: the port is taken back, the reset word
// goes out, and the window is released. A stopped download is no success: the labels say it was
// stopped, and a message what that leaves the module with, once the reset word has gone out.
TEST(IspToolKeepsPort, TheAbortControlEndsTheTool) {
  ToolSetup setup;
  auto& h = setup.h;
  auto& f = h.Window();
  const std::string& record = setup.record;
  pid_t tool = -1;
  std::string caption;
  bool endedAtOnce = false;
  QTimer::singleShot(8000, &f, [&] {
    tool = ToolPid(record);
    caption = f.abortSearchButton->isVisible() ? f.abortSearchButton->text().toStdString() : "";
    f.abortSearchButton->click();
    endedAtOnce = tool > 0 && !Alive(tool);
  });
  struct {
    bool seen = false;
    std::string progress, status;
    bool resetWordSent = false;
    bool running = false;
  } atMessage;
  h.Dialogs().onMessage = [&](const platform::MessageRequest& m) {
    if (m.title != "Info") return;
    atMessage.seen = true;
    atMessage.progress = f.progressLabel->text().toStdString();
    atMessage.status = f.statusLabel->text().toStdString();
    atMessage.resetWordSent = h.WaitForSentEnding(kResetWord);
    atMessage.running = f.TransferRunning();
  };
  f.tt2Button->click();

  EXPECT_EQ(caption, "Abort");
  EXPECT_TRUE(endedAtOnce);
  ASSERT_EQ(h.Dialogs().Messages().size(), 2u);  // the instructions, and what the stop left
  EXPECT_EQ(h.Dialogs().Messages()[1].text,
            "Download stopped.\r\n\r\nThe instrument's T/T2 module is left without working "
            "firmware until the download is repeated.\r\nIts loader lives in ROM and is not "
            "touched: a new download brings the firmware back.");
  EXPECT_EQ(h.Dialogs().Messages()[1].title, "Info");
  ASSERT_TRUE(atMessage.seen);
  EXPECT_EQ(atMessage.progress, "CANCELLED");
  EXPECT_EQ(atMessage.status, "Download stopped.");
  EXPECT_TRUE(atMessage.resetWordSent);
  EXPECT_TRUE(atMessage.running);  // released after the message
  // The labels stay so after the message.
  EXPECT_EQ(f.progressLabel->text(), "CANCELLED");
  EXPECT_EQ(f.statusLabel->text(), "Download stopped.");
  EXPECT_FALSE(h.ExitStatus());
  EXPECT_TRUE(h.WaitForSentEnding(std::string("Sx\r") + kResetWord));
  EXPECT_TRUE(f.link.IsOpen());
  EXPECT_TRUE(f.link.Receiving());
  EXPECT_TRUE(f.portMenu->isEnabled());
  EXPECT_TRUE(f.tt2Button->isVisible());
  EXPECT_FALSE(f.abortSearchButton->isVisible());
}

// The tool ends at once, but another program has taken the device meanwhile: after the port's
// limit (3 s from the tool's end here) the download says so and the window has no port.
TEST(IspToolKeepsPort, APortThatDoesNotComeBackAfterTheToolIsSaid) {
  ToolSetup setup(false);
  auto& h = setup.h;
  auto& f = h.Window();
  f.toolLimits.portBackMs = 3000;
  int other = -1;
  QTimer::singleShot(3000, &f, [&] {  // the port is given up 0.5 s after "Sx"
    other = ::open(h.Instrument().DevicePath().c_str(), O_RDWR | O_NOCTTY);
    if (other >= 0) ::flock(other, LOCK_EX | LOCK_NB);
  });
  f.tt2Button->click();
  ASSERT_GE(other, 0);

  ASSERT_EQ(h.Dialogs().Messages().size(), 2u);
  EXPECT_EQ(h.Dialogs().Messages()[1].text, "ERROR, Can't use comport 'COM1'.\r\n" +
                                                h.Instrument().DevicePath() +
                                                ": held by another program");
  EXPECT_EQ(h.Dialogs().Messages()[1].title, "ERROR");
  EXPECT_FALSE(h.ExitStatus());
  EXPECT_FALSE(f.link.IsOpen());
  EXPECT_EQ(f.statusLabel->text(), "Select Port...");
  EXPECT_TRUE(f.portMenu->isEnabled());
  EXPECT_FALSE(f.tt2Button->isVisible());
  EXPECT_FALSE(f.portActions[0]->isChecked());
  ::close(other);
  h.ChoosePort(1);  // the port is the window's again
  EXPECT_TRUE(f.link.IsOpen());
}

TEST(IspToolKeepsPort, ExitEndsTheToolWithTheProgram) {
  ToolSetup setup;
  auto& h = setup.h;
  auto& f = h.Window();
  const std::string& record = setup.record;

  // 7 s after the click the tool has held the port for about 2 s.
  struct {
    bool toolHolds = false;
    bool portOpen = true;
    bool portMenu = true;
    bool sendButton = true;
    std::string status;
    bool aboutShown = false;
    std::optional<int> exitStatus;
    std::vector<std::string> questions;
    bool toolRunsAfterExit = true;
  } seen;
  pid_t tool = -1;
  QTimer::singleShot(7000, &f, [&] {
    tool = ToolPid(record);
    seen.toolHolds = Alive(tool) && StandInRun(record).Value("held") == "1";
    seen.portOpen = f.link.IsOpen();
    seen.portMenu = f.portMenu->isEnabled();
    seen.sendButton = f.tt2Button->isVisible();
    seen.status = f.statusLabel->text().toStdString();
    f.aboutAction->trigger();
    seen.aboutShown = f.aboutBox->isVisible();
    h.Dialogs().QueueAnswer(platform::MsgAnswer::Yes);
    f.exitAction->trigger();
    for (const auto& m : h.Dialogs().Messages())
      if (m.title == "Exit") seen.questions.push_back(m.text);
    seen.exitStatus = h.ExitStatus();
    seen.toolRunsAfterExit = Alive(tool);
  });
  f.tt2Button->click();

  EXPECT_TRUE(seen.toolHolds);
  EXPECT_FALSE(seen.portOpen);
  EXPECT_FALSE(seen.portMenu);
  EXPECT_FALSE(seen.sendButton);
  EXPECT_EQ(seen.status, "Found Instrument.");
  EXPECT_TRUE(seen.aboutShown);
  EXPECT_EQ(seen.questions.size(), 1u);
  EXPECT_EQ(seen.exitStatus, 0);
  EXPECT_FALSE(seen.toolRunsAfterExit);
  // (The program would be gone. Here the Exit was only recorded, so the download goes on: with
  // the tool gone, the port comes back.)
  EXPECT_TRUE(h.WaitForSentEnding(std::string("Sx\r") + kResetWord));
}
