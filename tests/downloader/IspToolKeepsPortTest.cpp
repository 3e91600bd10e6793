// "Send T/T2 Firmware" with an ISP tool that never lets go of the port. The download takes the
// port back only once the tool has ended and the port opens again, and tries that once a second
// without end; the window stays usable meanwhile, and Exit ends the program and leaves the tool
// running. (A stand-in of the tests' own plays the tool, see IspToolStandIn.cpp.)

#include <gtest/gtest.h>
#include <signal.h>

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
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

struct Seen {
  bool toolHolds = false;   // the tool runs, with the device open
  bool portOpen = true;     // the downloader's port
  bool portMenu = true;     // enabled
  bool sendButton = true;   // visible
  std::string status;       // the status line
  size_t messages = 0;      // boxes shown so far
  bool aboutShown = false;  // About works meanwhile
  std::optional<int> exitStatus;
  bool toolRunsAfterExit = false;
};

}  // namespace

TEST(IspToolKeepsPort, TheDownloadWaitsWithoutEndAndExitLeavesTheToolRunning) {
  StandInOnPath onPath("LPC21ISP");
  testsupport::ScopedEnv hold("ISP_STANDIN_HOLD_MS", "3600000");  // an hour
  const sim::VirtualInstrument::Options options;
  DownloaderHarness h(downloader::Variant::Full, options);
  auto& f = h.Window();
  TempDir::Write(h.Folder().File(IspDownload::kImageFile), "");
  const std::string record = h.Folder().File("isp-tool-run.txt");
  h.ChoosePort(1);

  // 18 s after the click the tool has held the port for 13 s, past the reopen attempts at 15.5,
  // 16.5 and 17.5 s.
  Seen seen;
  pid_t tool = -1;
  QTimer::singleShot(18000, &f, [&] {
    const StandInRun run(record);
    const std::string pid = run.Value("pid");
    tool = pid.empty() ? -1 : static_cast<pid_t>(std::stol(pid));
    seen.toolHolds =
        tool > 0 && ::kill(tool, 0) == 0 && run.Value("held") == "1" && run.Value("end").empty();
    seen.portOpen = f.link.IsOpen();
    seen.portMenu = f.portMenu->isEnabled();
    seen.sendButton = f.tt2Button->isVisible();
    seen.status = f.statusLabel->text().toStdString();
    seen.messages = h.Dialogs().Messages().size();
    f.aboutAction->trigger();
    seen.aboutShown = f.aboutBox->isVisible();
    f.exitAction->trigger();
    seen.exitStatus = h.ExitStatus();
    seen.toolRunsAfterExit = tool > 0 && ::kill(tool, 0) == 0;
    // The program would be gone here. The test ends the tool instead, so that the download
    // (still running, as the Exit was only recorded) comes to its end.
    if (tool > 0) ::kill(tool, SIGKILL);
  });
  f.tt2Button->click();

  EXPECT_TRUE(seen.toolHolds);
  EXPECT_FALSE(seen.portOpen);
  EXPECT_FALSE(seen.portMenu);
  EXPECT_FALSE(seen.sendButton);
  EXPECT_EQ(seen.status, "Found Instrument.");
  EXPECT_EQ(seen.messages, 1u);  // the instructions only
  EXPECT_TRUE(seen.aboutShown);
  EXPECT_EQ(seen.exitStatus, 0);
  EXPECT_TRUE(seen.toolRunsAfterExit);

  // Once the tool was gone, the next attempt took the port back and the download ended as after
  // any tool run.
  ASSERT_EQ(h.Dialogs().Messages().size(), 2u);
  EXPECT_EQ(h.Dialogs().Messages()[1].title, "Restart");
  EXPECT_TRUE(h.WaitForSentEnding("Sx\rLotus_Relay_TVM"));
}
