// "Send T/T2 Firmware" with an ISP tool that never lets go of the port. The download takes the
// port back only once the tool has ended, trying once a second; the window stays usable
// meanwhile. The tool never outlives the download: at the take-back limit it is ended and the
// window released, and Exit ends it together with the program. (A stand-in of the tests' own
// plays the tool, see IspToolStandIn.cpp.)

#include <gtest/gtest.h>
#include <signal.h>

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
#include "downloader/AboutBox.h"
#include "downloader/IspDownload.h"
#include "headless/TempDir.h"
#include "support/ScopedEnv.h"

using downloader::IspDownload;
using downloadertest::DownloaderHarness;
using downloadertest::StandInOnPath;
using downloadertest::StandInRun;
using headless::TempDir;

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

}  // namespace

// The tool holds the port past the limit (12 s from its start here, past the attempts at 11 and
// 12 s): it is ended, the port taken back, the reset word sent, and the window released with a
// message that says so.
TEST(IspToolKeepsPort, AtTheTakeBackLimitTheToolIsEndedAndTheWindowReleased) {
  StandInOnPath onPath("LPC21ISP");
  testsupport::ScopedEnv hold("ISP_STANDIN_HOLD_MS", "3600000");  // an hour
  DownloaderHarness h;
  auto& f = h.Window();
  f.toolTakeBackLimitMs = 12000;
  TempDir::Write(h.Folder().File(IspDownload::kImageFile), "image");
  const std::string record = h.Folder().File("isp-tool-run.txt");
  h.ChoosePort(1);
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
            "The ISP tool did not give the port back within 12 seconds and was ended.\r\nRemove "
            "power from Instrument and retry.");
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

TEST(IspToolKeepsPort, ExitEndsTheToolWithTheProgram) {
  StandInOnPath onPath("LPC21ISP");
  testsupport::ScopedEnv hold("ISP_STANDIN_HOLD_MS", "3600000");  // an hour
  DownloaderHarness h;
  auto& f = h.Window();
  TempDir::Write(h.Folder().File(IspDownload::kImageFile), "image");
  const std::string record = h.Folder().File("isp-tool-run.txt");
  h.ChoosePort(1);

  // 15 s after the click the tool has held the port for 10 s, past the reopen attempt at 14.5 s.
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
  QTimer::singleShot(15000, &f, [&] {
    tool = ToolPid(record);
    seen.toolHolds = Alive(tool) && StandInRun(record).Value("held") == "1";
    seen.portOpen = f.link.IsOpen();
    seen.portMenu = f.portMenu->isEnabled();
    seen.sendButton = f.tt2Button->isVisible();
    seen.status = f.statusLabel->text().toStdString();
    f.aboutAction->trigger();
    seen.aboutShown = f.aboutBox->isVisible();
    f.exitAction->trigger();  // the question is answered OK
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
  // the tool gone, its next attempt takes the port back.)
  EXPECT_TRUE(h.WaitForSentEnding(std::string("Sx\r") + kResetWord));
}
