// "Send T/T2 Firmware" through the window against the virtual instrument: with the packaged
// lpc21isp, and with a stand-in tool of the tests' own that tells how it was started.

#include "downloader/transfers/IspDownload.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DownloaderHarness.h"
#include "IspStandIn.h"
#include "platform/DialogService.h"
#include "platform/Process.h"
#include "platform/SerialPort.h"
#include "sim/IspBootloader.h"
#include "support/IspImage.h"
#include "support/ScopedEnv.h"
#include "support/ScopedPortList.h"
#include "support/TempDir.h"

using downloader::IspDownload;
using downloadertest::DownloaderHarness;
using downloadertest::StandInOnPath;
using downloadertest::StandInRun;
using platform::MsgAnswer;
using testsupport::TempDir;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

namespace {

constexpr const char* kInstructions =
    "1. Turn on the instrument.\r\n2. Wait for instrument to startup completely.\r\n3. Klick "
    "OK.\r\n";
constexpr const char* kResetWord = "Lotus_Relay_TVM";

// Watches the window's port every few milliseconds while the download runs.
class PortWatch {
 public:
  explicit PortWatch(downloader::DownloaderWindow& window) : window_(window) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start(5);
  }
  void Stop() { timer_.stop(); }

  std::vector<Clock::time_point> closed;  // when the port was found closed after being open
  std::vector<Clock::time_point> opened;  // when it was found open after being closed
  bool receivingAfterClose = false;       // the receive ran once the port had been closed

 private:
  void Look() {
    const bool open = window_.link.IsOpen();
    if (wasOpen_ && *wasOpen_ && !open) closed.push_back(Clock::now());
    if (wasOpen_ && !*wasOpen_ && open && !closed.empty()) opened.push_back(Clock::now());
    if (!closed.empty() && window_.link.Receiving()) receivingAfterClose = true;
    wasOpen_ = open;
  }

  downloader::DownloaderWindow& window_;
  QTimer timer_;
  std::optional<bool> wasOpen_;
};

// The time the program's bytes containing `text` reached the instrument.
Clock::time_point SentAt(DownloaderHarness& h, const std::string& text) {
  for (const auto& entry : h.Instrument().Log().Entries())
    if (entry.direction == sim::Transcript::Direction::kFromProgram &&
        entry.bytes.find(text) != std::string::npos)
      return entry.time;
  ADD_FAILURE() << "never sent: " << text;
  return {};
}

// The port watch looks every few milliseconds, and the stand-in reads its clock once it runs:
// times taken from them are a little late.
constexpr double kSlack = 0.05;

// The port comes back as the tool's end wakes the download: a few milliseconds, however busy the
// machine. A download that missed the end and looked for the port at fixed times instead (ten
// seconds after the tool's start, then once a second) would take it back six seconds or more
// after the tool's end in the tests below. The checks allow four: well under that, and far beyond
// what a machine twice as busy, or under sanitizers, takes to wake.
constexpr double kBackAtOnce = 4.0;

double Between(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration_cast<Seconds>(to - from).count();
}

bool OnlyProbes(const std::string& bytes) {
  return !bytes.empty() && bytes.find_first_not_of('\r') == std::string::npos;
}

// A whole download with the window: the port chosen, "t-t2.cod" in the working folder (unless
// `image` is empty and `withImage` false), the button clicked, up to the program's end or the
// window's release.
struct IspRun {
  explicit IspRun(const std::string& image, bool withImage = true,
                  const std::function<void(DownloaderHarness&)>& during = {})
      : watch(h.Window()) {
    if (withImage) TempDir::Write(h.Folder().File(IspDownload::kImageFile), image);
    h.ChoosePort(1);
    // Whatever the program sent before the restart box reaches the instrument while it is up.
    h.Dialogs().onMessage = [this](const platform::MessageRequest& box) {
      if (box.title != "Restart") return;
      h.WaitForSentEnding(kResetWord, 1000);
      sentAtRestart = h.Sent();
    };
    if (during) during(h);
    start = Clock::now();
    h.Window().tt2Button->click();
    watch.Stop();
  }
  DownloaderHarness h;
  PortWatch watch;
  std::string sentAtRestart;  // what the instrument had received when the restart box opened
  Clock::time_point start;
};

}  // namespace

TEST(IspDownload, TheToolsCommandLineNamesTheDeviceOfThePortAndEndsInACarriageReturn) {
  // A machine with eight built-in ports, the eighth of them COM8 unless TARVISK_COM8 says else.
  std::vector<platform::PortInfo> machine(8);
  for (size_t i = 0; i < machine.size(); ++i)
    machine[i].device = "/dev/ttyS" + std::to_string(i);
  testsupport::ScopedPortList list(machine);
  std::vector<std::unique_ptr<testsupport::ScopedEnv>> unset;
  for (int n = 1; n <= 7; ++n)
    unset.push_back(std::make_unique<testsupport::ScopedEnv>(
        ("TARVISK_COM" + std::to_string(n)).c_str(), nullptr));
  struct Case {
    const char* configured;  // TARVISK_COM8, or none
    std::string device;
  } cases[] = {
      {"/dev/ttyUSB3", "/dev/ttyUSB3"},
      {nullptr, "/dev/ttyS7"},
  };
  for (const Case& c : cases) {
    testsupport::ScopedEnv com8("TARVISK_COM8", c.configured);
    const std::string line = IspDownload::ToolCommandLine("COM8");
    EXPECT_EQ(line, "LPC21ISP -verify -wipe t-t2.cod " + c.device + " 38400 12000\r");
    EXPECT_EQ(platform::Process::SplitCommandLine(line),
              (std::vector<std::string>{"LPC21ISP", "-verify", "-wipe", "t-t2.cod", c.device,
                                        "38400", "12000"}));
  }
}

// (No port, the instructions cancelled and a module that never shows its prompt:
// RefusedFilesTest.cpp, for the four transfers alike.)

// Without "t-t2.cod" in the working folder a file dialog chooses the image before anything is
// asked or sent; the next click takes the same image without asking, and the tool gets it. A
// cancelled dialog ends the download without a word; a name with a blank cannot go on the tool's
// command line and is refused.
TEST(IspDownload, AMissingImageIsChosenInAFileDialogAndRemembered) {
  StandInOnPath onPath("LPC21ISP");
  DownloaderHarness h;
  auto& f = h.Window();
  std::filesystem::create_directory(h.Folder().File("fw"));
  std::filesystem::create_directory(h.Folder().File("my fw"));
  const std::string chosen = h.Folder().File("fw/module.cod");
  const std::string blank = h.Folder().File("my fw/module.cod");
  TempDir::Write(chosen, "image");
  TempDir::Write(blank, "image");
  h.ChoosePort(1);

  h.Dialogs().QueueFile(std::nullopt);
  f.tt2Button->click();
  h.Dialogs().QueueFile(blank);
  f.tt2Button->click();
  EXPECT_EQ(h.Dialogs().MessageTexts(),
            std::vector<std::string>{"The ISP tool takes no file name with a blank:\r\n" + blank});
  h.Dialogs().QueueFile(chosen);
  h.Dialogs().QueueAnswer(MsgAnswer::Cancel);  // the instructions
  f.tt2Button->click();
  ASSERT_EQ(h.Dialogs().FileDialogs().size(), 3u);
  EXPECT_EQ(h.Dialogs().FileDialogs()[0].filter, "Firmware file (*.cod)|*.cod");
  EXPECT_EQ(h.Dialogs().MessageTexts().back(), kInstructions);
  EXPECT_TRUE(f.portMenu->isEnabled());
  EXPECT_TRUE(f.tt2Button->isVisible());
  h.Pump(50);
  EXPECT_EQ(h.Sent(), "");  // nothing before the instructions were answered

  f.tt2Button->click();  // no dialog now: the image chosen before
  EXPECT_EQ(h.Dialogs().FileDialogs().size(), 3u);
  EXPECT_EQ(h.ExitStatus(), 0);
  const StandInRun tool(h.Folder().File("isp-tool-run.txt"));
  ASSERT_GE(tool.args.size(), 4u);
  EXPECT_EQ(tool.args[3], chosen);
}

// The tool ends with a status other than 0 (programming failed): the window says so instead of
// asking for a restart, the reset word goes out on the port taken back, and the program goes on.
TEST(IspDownload, AToolThatFailsIsSaidAndTheWindowReleased) {
  StandInOnPath onPath("LPC21ISP");
  testsupport::ScopedEnv status("ISP_STANDIN_STATUS", "1");
  IspRun run("image");
  auto& h = run.h;
  auto& f = h.Window();
  EXPECT_EQ(h.Dialogs().MessageTexts(),
            (std::vector<std::string>{kInstructions,
                                      "Download failed.\r\nLPC21ISP ended with "
                                      "status 1.\r\n\r\nPlease try again."}));
  EXPECT_EQ(h.Dialogs().Messages().back().title, "ERROR");
  EXPECT_FALSE(h.ExitStatus());
  ASSERT_TRUE(h.WaitForSentEnding(std::string("Sx\r") + kResetWord));
  EXPECT_TRUE(f.link.IsOpen());
  EXPECT_TRUE(f.link.Receiving());
  EXPECT_EQ(f.statusLabel->text(), "");
  EXPECT_TRUE(f.portMenu->isEnabled());
  EXPECT_TRUE(f.tt2Button->isVisible());
  EXPECT_FALSE(f.abortSearchButton->isVisible());
}

// The port was given up after "Sx\r": it is taken back, the reset word goes out on it, and the
// window is released as it was before the click.
TEST(IspDownload, AToolThatCannotStartIsSaidAndThePortIsTakenBack) {
  TempDir emptyBin;
  testsupport::ScopedEnv path("PATH", emptyBin.Path());  // neither LPC21ISP nor lpc21isp
  IspRun run("image");
  auto& h = run.h;
  auto& f = h.Window();
  EXPECT_EQ(h.Dialogs().MessageTexts(),
            (std::vector<std::string>{kInstructions,
                                      "Can't start the ISP tool.\r\nLPC21ISP: no such program"}));
  EXPECT_EQ(h.Dialogs().Messages().back().title, "ERROR");
  EXPECT_FALSE(h.ExitStatus());
  ASSERT_TRUE(h.WaitForSentEnding(std::string("Sx\r") + kResetWord));
  const std::string sent = h.Sent();
  EXPECT_TRUE(OnlyProbes(sent.substr(0, sent.size() - 18)));
  EXPECT_TRUE(f.link.IsOpen());
  EXPECT_TRUE(f.link.Receiving());
  EXPECT_EQ(f.progressLabel->text(), "");
  EXPECT_EQ(f.statusLabel->text(), "");
  EXPECT_TRUE(f.portMenu->isEnabled());
  EXPECT_TRUE(f.portActions[0]->isChecked());
  EXPECT_TRUE(f.tt2Button->isVisible());
  // The port is the one chosen before: the next transfer runs on it.
  h.Dialogs().QueueAnswer(MsgAnswer::Cancel);
  f.tt2Button->click();
  EXPECT_EQ(h.Dialogs().MessageTexts().back(), kInstructions);
}

TEST(IspDownload, AToolThatEndsAtOnceGetsItsWordsAndThePortComesBackAsItEnds) {
  StandInOnPath onPath("LPC21ISP");
  IspRun run("image");
  auto& h = run.h;
  auto& f = h.Window();
  EXPECT_EQ(h.ExitStatus(), 0);

  // How it was started: the words, no shell, no keyboard, no descriptor of ours, our folder.
  const StandInRun tool(h.Folder().File("isp-tool-run.txt"));
  EXPECT_EQ(tool.args, (std::vector<std::string>{"LPC21ISP", "-verify", "-wipe", "t-t2.cod",
                                                 h.Instrument().DevicePath(), "38400", "12000"}));
  EXPECT_EQ(tool.Value("stdin"), "null");
  EXPECT_EQ(tool.Value("descriptors"), "0");
  // It was reaped: no zombie is left.
  const pid_t pid = static_cast<pid_t>(std::stoi(tool.Value("pid")));
  EXPECT_EQ(::kill(pid, 0), -1);
  EXPECT_EQ(errno, ESRCH);

  // The times: "Sx\r", 0.5 s, the port closed, 4 s, the tool, the port back as soon as the tool
  // has ended (not after a fixed wait of seconds), 2 s, the reset word; the receive stays stopped
  // from the close to the end.
  ASSERT_EQ(run.watch.closed.size(), 1u);
  ASSERT_EQ(run.watch.opened.size(), 1u);
  EXPECT_GE(Between(SentAt(h, "Sx\r"), run.watch.closed[0]), 0.5 - kSlack);
  EXPECT_GE(Between(run.watch.closed[0], tool.Time("start")), 4.0 - kSlack);
  EXPECT_GT(run.watch.opened[0], tool.Time("end"));
  EXPECT_LT(Between(tool.Time("end"), run.watch.opened[0]), kBackAtOnce);
  EXPECT_GE(Between(run.watch.opened[0], SentAt(h, kResetWord)), 2.0 - kSlack);
  EXPECT_FALSE(run.watch.receivingAfterClose);

  // On the line: the probes, "Sx\r", and the reset word before the restart box.
  const std::string sent = h.Sent();
  ASSERT_EQ(sent.size() > 18 ? sent.substr(sent.size() - 18) : sent, "Sx\rLotus_Relay_TVM");
  EXPECT_TRUE(OnlyProbes(sent.substr(0, sent.size() - 18)));
  EXPECT_EQ(run.sentAtRestart, sent);
  ASSERT_EQ(h.Dialogs().Messages().size(), 2u);
  const auto& restart = h.Dialogs().Messages()[1];
  EXPECT_EQ(restart.text,
            "Please remove power from instrument, wait a few seconds\r\nand then insert it again "
            "to restart.");
  EXPECT_EQ(restart.title, "Restart");
  EXPECT_EQ(restart.buttons, platform::MsgButtons::Ok);
  EXPECT_TRUE(restart.foreground);
  // The program ended: the port closed, the window not released.
  EXPECT_FALSE(f.link.IsOpen());
  EXPECT_FALSE(f.portMenu->isEnabled());
  EXPECT_EQ(f.statusLabel->text(), "Found Instrument.");
}

TEST(IspDownload, ThePortIsNotTakenBackWhileTheToolStillHoldsIt) {
  StandInOnPath onPath("LPC21ISP");
  testsupport::ScopedEnv hold("ISP_STANDIN_HOLD_MS", "4000");
  bool openedBehindTheToolsBack = false;
  IspRun run("image", true, [&](DownloaderHarness& h) {
    // Seven seconds in, the tool holds the device; an open of our own would still succeed.
    QTimer::singleShot(7000, [&] {
      platform::SerialPort port;
      openedBehindTheToolsBack = port.Open(h.Instrument().DevicePath());
    });
  });
  auto& h = run.h;
  EXPECT_EQ(h.ExitStatus(), 0);
  EXPECT_TRUE(openedBehindTheToolsBack);

  const StandInRun toolRun(h.Folder().File("isp-tool-run.txt"));
  EXPECT_EQ(toolRun.Value("held"), "1");
  ASSERT_NE(toolRun.Value("end"), "") << "the tool was ended in the middle of its work";
  ASSERT_EQ(run.watch.opened.size(), 1u);
  // Taken back once the tool ended, not before, and without waiting seconds for it.
  EXPECT_GT(run.watch.opened[0], toolRun.Time("end"));
  EXPECT_LT(Between(toolRun.Time("end"), run.watch.opened[0]), kBackAtOnce);
  EXPECT_GE(Between(toolRun.Time("start"), run.watch.opened[0]), 4.0 - kSlack);
  EXPECT_TRUE(h.WaitForSentEnding(std::string("Sx\r") + kResetWord));
}

// What the tool writes shows in the window's log as it comes, a line at a time: its first line
// while it still runs (it holds the port for two seconds after it), a line it has begun only once
// it is whole, and what it wrote on standard error too.
TEST(IspDownload, TheToolsOutputShowsInTheLogAsItComes) {
  StandInOnPath onPath("LPC21ISP");
  testsupport::ScopedEnv talk("ISP_STANDIN_TALK", "1");
  testsupport::ScopedEnv hold("ISP_STANDIN_HOLD_MS", "2000");
  struct {
    bool seen = false;
    bool toolRunning = false;
    bool begunLineShown = true;
  } atFirstLine;
  QTimer look;
  IspRun run("image", true, [&](DownloaderHarness& h) {
    const std::string record = h.Folder().File("isp-tool-run.txt");
    QObject::connect(&look, &QTimer::timeout, [&, record] {
      const QString log = h.Window().receivedLog->toPlainText();
      if (!log.contains(QStringLiteral("Synchronizing... OK"))) return;
      look.stop();
      atFirstLine.seen = true;
      atFirstLine.toolRunning = StandInRun(record).Value("end").empty();
      atFirstLine.begunLineShown = log.contains(QStringLiteral("Sector 0"));
    });
    look.start(10);
  });
  look.stop();
  auto& h = run.h;
  EXPECT_EQ(h.ExitStatus(), 0);
  ASSERT_TRUE(atFirstLine.seen);
  EXPECT_TRUE(atFirstLine.toolRunning);
  EXPECT_FALSE(atFirstLine.begunLineShown);

  const QStringList lines = h.Window().receivedLog->toPlainText().split(QLatin1Char('\n'));
  for (const char* line : {"Synchronizing... OK", "stand-in: a note on standard error",
                           "Sector 0: done", "stand-in for the ISP tool: t-t2.cod"})
    EXPECT_EQ(lines.count(QString::fromLatin1(line)), 1)
        << line << " in:\n"
        << h.Window().receivedLog->toPlainText().toStdString();
}

TEST(IspDownload, ThePackagedToolProgramsTheModuleAndTheProgramEndsWithTheRestartBox) {
  ASSERT_FALSE(platform::Process::FindProgram("lpc21isp").empty())
      << "lpc21isp is not installed (scripts/deps.sh installs it)";
  const std::string image = isptest::Image(5000);
  IspRun run(isptest::IntelHex(image));
  auto& h = run.h;
  EXPECT_EQ(h.ExitStatus(), 0);

  // The module holds the image, but for the vector checksum the tool put in.
  const std::string flash = h.Instrument().Flash().Image(sim::IspBootloader::kFlashPart);
  ASSERT_GE(flash.size(), image.size());
  EXPECT_EQ(flash.substr(0, 0x14), image.substr(0, 0x14));
  EXPECT_EQ(flash.substr(0x18, image.size() - 0x18), image.substr(0x18));
  EXPECT_EQ(isptest::VectorSum(flash), 0u);
  EXPECT_EQ(h.Instrument().Flash().Programmed(sim::IspBootloader::kFlashPart), 1);

  // "Sx\r" lower-case, the tool's session up to its "G", then the reset word, before the box.
  const std::string sent = h.Sent();
  const size_t sx = sent.find("Sx\r");
  ASSERT_NE(sx, std::string::npos);
  EXPECT_TRUE(OnlyProbes(sent.substr(0, sx)));
  EXPECT_EQ(sent.compare(sx + 3, 1, "?"), 0);
  EXPECT_NE(sent.find("G 0 A\r\n" + std::string(kResetWord)), std::string::npos);
  EXPECT_EQ(sent.substr(sent.size() - 15), kResetWord);
  EXPECT_EQ(run.sentAtRestart, sent);
  ASSERT_EQ(h.Dialogs().Messages().size(), 2u);
  EXPECT_EQ(h.Dialogs().Messages()[1].title, "Restart");
  EXPECT_TRUE(h.Dialogs().Messages()[1].foreground);
  EXPECT_GE(Between(run.start, SentAt(h, kResetWord)), 6.5);  // 0.5 + 4 + the tool + 2
}
