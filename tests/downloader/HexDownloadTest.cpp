// "Send Tarvisk Firmware" end to end: the real window against the virtual instrument, whose
// loader is caught by the probe while the test switches the instrument off and on.

#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "DownloaderHarness.h"
#include "platform/DialogService.h"
#include "sim/HexLoader.h"
#include "sim/Transcript.h"
#include "support/HexText.h"
#include "support/TempDir.h"

using downloadertest::DownloaderHarness;
using hextest::Firmware;
using platform::MsgAnswer;
using testsupport::TempDir;

namespace {

constexpr const char* kInstructions =
    "1. Remove power and switch off Instrument.\r\n2. Klick OK\r\n3. Connect charger to "
    "Instrument...\r\n\r\nOBS! You have to use external powersupply (charger).\r\n          And "
    "the powerswitch has to be OFF.";
constexpr const char* kLostContact =
    "Lost contact with Instrument.\r\nYou have to use the external powersupply...";
constexpr const char* kNotFirmware = "Not a valid Instrument-firmware file.";
// When the test switches the instrument on, after the instructions were answered.
constexpr int kPowerOnMs = 150;

// What the instrument has received once the program's writes so far have reached it: first
// until it ends with `expected`, as it should (the instrument reads on a thread of its own, a
// moment after the program wrote), then until nothing more comes for a while.
std::string SettledSent(const DownloaderHarness& h, const std::string& expected = "") {
  if (!expected.empty()) h.WaitForSentEnding(expected);
  return h.SettledSent(30);
}

// True when `sent` is one probe or more, then `tail`.
bool ProbesThen(const std::string& sent, const std::string& tail) {
  if (sent.size() < tail.size() + 1 || sent.compare(sent.size() - tail.size(), tail.size(), tail))
    return false;
  return sent.substr(0, sent.size() - tail.size()).find_first_not_of('F') == std::string::npos;
}

// "Send Tarvisk Firmware" with a .hex file of these bytes; the instrument is powered a moment
// after the instructions were answered. Every other message box and every text of progressLabel is
// recorded with what the instrument had received by then (waiting for what the test expects).
struct HexRun {
  explicit HexRun(const sim::VirtualInstrument::Options& options = {}) : h(Full(), options) {
    h.Dialogs().onMessage = [this](const platform::MessageRequest& m) {
      if (m.buttons == platform::MsgButtons::OkCancel)
        QTimer::singleShot(kPowerOnMs, &h.Window(), [this] { h.Instrument().PowerCycle(); });
      else
        sentAtMessage.push_back(SettledSent(h, expectAtMessage));
    };
    QObject::connect(
        &h.Window(), &downloader::DownloaderWindow::ProgressTextChanged,
        [this](const QString& text) {
          const size_t i = labels.size();
          labels.push_back(text.toStdString());
          sentAtLabel.push_back(SettledSent(h, i < expectAtLabel.size() ? expectAtLabel[i] : ""));
        });
    h.ChoosePort(1);
  }
  static downloader::Variant Full() { return downloader::Variant::Full; }

  // Presses the button with the file chosen in the dialog.
  void Press(const std::string& bytes) {
    const std::string path = h.Folder().File("firmware.hex");
    TempDir::Write(path, bytes);
    h.Dialogs().QueueFile(path);
    h.Window().instrumentFirmwareButton->click();
  }

  DownloaderHarness h;
  std::vector<std::string> expectAtLabel;
  std::string expectAtMessage;
  std::vector<std::string> labels, sentAtLabel, sentAtMessage;
};

sim::VirtualInstrument::Options WithLoader(const sim::HexLoader::Settings& settings) {
  sim::VirtualInstrument::Options options;
  options.modules.Add(sim::kHexLoader,
                      [settings] { return std::make_unique<sim::HexLoader>(settings); });
  return options;
}

}  // namespace

TEST(HexDownload, SendsTheTextInBlocksOf100AndEndsWithTheLoadersReport) {
  const std::string text250 = Firmware({16, 16, 16, 16, 25});
  const std::string text200 = Firmware({16, 16, 16, 22});
  ASSERT_EQ(text250.size(), 250u);
  ASSERT_EQ(text200.size(), 200u);
  const std::string kReport250 = "Firmware programmed: 89 bytes in 6 records.";
  sim::HexLoader::Settings holding;
  holding.holdEvery = 2;
  holding.holdMs = 100;
  const struct {
    const char* what;
    std::string file, wire, report;
    std::vector<std::string> labels;
    std::vector<size_t> sentAtLabels;  // characters of the text sent when each label showed
    sim::HexLoader::Settings loader;
  } cases[] = {
      {"250 characters",
       text250,
       text250,
       kReport250,
       {"0% done", "40% done", "80% done", "100% done"},
       {0, 100, 200, 250},
       {}},
      {"200 characters",
       text200,
       text200,
       "Firmware programmed: 70 bytes in 5 records.",
       {"0% done", "50% done", "100% done", "100% done"},
       {0, 100, 200, 200},
       {}},
      // 256 bytes on the disk, 250 characters on the wire.
      {"CR LF line ends",
       hextest::WithCrLf(text250),
       text250,
       kReport250,
       {"0% done", "39% done", "78% done", "100% done"},
       {0, 100, 200, 250},
       {}},
      // 400 bytes on the disk; nothing after the Ctrl-Z goes out.
      {"Ctrl-Z in the middle",
       text250 + '\x1A' + std::string(149, 'Z'),
       text250,
       kReport250,
       {"0% done", "25% done", "50% done", "100% done"},
       {0, 100, 200, 250},
       {}},
      {"the loader holding the line while it programs",
       text250,
       text250,
       kReport250,
       {"0% done", "40% done", "80% done", "100% done"},
       {0, 100, 200, 250},
       holding},
  };
  for (const auto& c : cases) {
    HexRun run(WithLoader(c.loader));
    auto& h = run.h;
    for (const size_t sent : c.sentAtLabels)
      run.expectAtLabel.push_back("\rLY" + c.wire.substr(0, sent));
    run.expectAtMessage = "\rLY" + c.wire + "Q";
    run.Press(c.file);

    EXPECT_EQ(h.ExitStatus(), 0) << c.what;
    const auto& messages = h.Dialogs().Messages();
    ASSERT_EQ(messages.size(), 2u) << c.what;
    EXPECT_EQ(messages[0].text, kInstructions);
    EXPECT_EQ(messages[0].title, "");
    EXPECT_EQ(messages[0].buttons, platform::MsgButtons::OkCancel);
    EXPECT_EQ(messages[1].text, c.report) << c.what;
    EXPECT_EQ(messages[1].title, "INFO");
    EXPECT_EQ(messages[1].buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(h.Dialogs().FileDialogs()[0].filter, "Firmware file (*.hex)|*.hex");

    // Probes, the return, "L", "Y", the text, and "Q" before the report is shown.
    ASSERT_EQ(run.sentAtMessage.size(), 1u);
    EXPECT_TRUE(ProbesThen(run.sentAtMessage[0], run.expectAtMessage))
        << c.what << ": " << sim::Transcript::Escape(run.sentAtMessage[0]);
    EXPECT_EQ(h.Instrument().Flash().Image("instrument"), c.wire) << c.what;

    // Each label after a full block shows what had gone out by then: blocks of 100.
    EXPECT_EQ(run.labels, c.labels) << c.what;
    ASSERT_EQ(run.sentAtLabel.size(), c.sentAtLabels.size()) << c.what;
    for (size_t i = 0; i < c.sentAtLabels.size(); ++i)
      EXPECT_TRUE(ProbesThen(run.sentAtLabel[i], run.expectAtLabel[i]))
          << c.what << " at " << run.labels[i];

    EXPECT_FALSE(h.Window().link.IsOpen()) << c.what;          // Exit closed it
    EXPECT_FALSE(h.Window().portMenu->isEnabled()) << c.what;  // and the window stays locked
  }
}

TEST(HexDownload, AFaultTheLoaderReportsIsShownBetweenQuotesAndNoQGoesOut) {
  std::string bad = Firmware({16, 16, 16});
  bad[2 * 44 + 40] = bad[2 * 44 + 40] == '0' ? '1' : '0';  // a data digit of the third record
  HexRun run;
  run.Press(bad);
  auto& h = run.h;
  ASSERT_EQ(h.Dialogs().Messages().size(), 2u);
  EXPECT_EQ(h.Dialogs().Messages()[1].text,
            "Error while downloading.\r\n'?Checksum error in line 3'\r\nPlease try again...");
  EXPECT_EQ(h.Dialogs().Messages()[1].title, "ERROR");
  EXPECT_FALSE(h.ExitStatus());
  EXPECT_EQ(h.Window().progressLabel->text(), "");
  EXPECT_EQ(h.Window().statusLabel->text(), "");
  EXPECT_TRUE(h.Window().portMenu->isEnabled());
  EXPECT_TRUE(h.Window().instrumentFirmwareButton->isVisible());
  EXPECT_TRUE(h.Window().link.IsOpen());
  EXPECT_TRUE(ProbesThen(SettledSent(h, "\rLY" + bad), "\rLY" + bad));
  EXPECT_EQ(h.Instrument().Flash().Programmed("instrument"), 0);
}

TEST(HexDownload, AReportOf20BytesOrFewerIsNoReport) {
  // The loader takes longer to finish than the program waits: after the return's prompt it has
  // said nothing by then.
  sim::HexLoader::Settings slow;
  slow.quietMs = 3000;
  HexRun run(WithLoader(slow));
  const std::string text = Firmware({8});
  run.Press(text);
  auto& h = run.h;
  ASSERT_EQ(h.Dialogs().Messages().size(), 2u);
  EXPECT_EQ(h.Dialogs().Messages()[1].text, "Error while downloading.\r\nPlease try again...");
  EXPECT_EQ(h.Dialogs().Messages()[1].title, "ERROR");
  EXPECT_FALSE(h.ExitStatus());
  EXPECT_EQ(h.Window().progressLabel->text(), "");
  EXPECT_EQ(h.Window().statusLabel->text(), "");
  EXPECT_TRUE(h.Window().portMenu->isEnabled());
  EXPECT_TRUE(ProbesThen(SettledSent(h, "\rLY" + text), "\rLY" + text));
}

// (No port, the instructions cancelled and a loader without its prompt: RefusedFilesTest.cpp, for
// the four transfers alike.)
TEST(HexDownload, EveryWayOutBeforeTheTextReleasesTheWindow) {
  // What the user does; the instrument is switched on while the program searches.
  enum class User { kAbortSearch, kCancelFile, kChooseFile };
  const std::string good = Firmware({8});
  const std::string missing = "(missing)";
  const struct {
    const char* what;
    User user;
    const char* fault;  // of the loader, or nullptr
    std::string file;   // the chosen file's bytes, or `missing`
    std::vector<std::string> messages;
    std::string status;
    std::string tail;  // what went out after the probes
  } cases[] = {
      {"search aborted", User::kAbortSearch, "loader-silent", "", {kInstructions}, "", "Q"},
      {"file dialog cancelled", User::kCancelFile, nullptr, "", {kInstructions}, "", "Q"},
      {"file missing",
       User::kChooseFile,
       nullptr,
       missing,
       {kInstructions, "(path) can't be found."},
       "",
       ""},
      {"empty file", User::kChooseFile, nullptr, "", {kInstructions, kNotFirmware}, "", "Q"},
      {"not beginning with a colon",
       User::kChooseFile,
       nullptr,
       "\r\n" + good,
       {kInstructions, kNotFirmware},
       "",
       "Q"},
      {"prompt lost after the return",
       User::kChooseFile,
       "loader-lost",
       good,
       {kInstructions, kLostContact},
       "",
       "\rQ"},
  };
  for (const auto& c : cases) {
    sim::VirtualInstrument::Options options;
    std::string error;
    if (c.fault) {
      ASSERT_TRUE(sim::AddFault(c.fault, options.faults, error)) << error;
    }
    DownloaderHarness h(downloader::Variant::Full, options);
    auto& f = h.Window();
    h.ChoosePort(1);
    bool searching = false;
    h.Dialogs().onMessage = [&](const platform::MessageRequest& m) {
      if (m.buttons != platform::MsgButtons::OkCancel) return;
      QTimer::singleShot(kPowerOnMs, &f, [&h] { h.Instrument().PowerCycle(); });
      if (c.user == User::kAbortSearch)
        QTimer::singleShot(kPowerOnMs + 300, &f, [&] {
          searching =
              f.abortSearchButton->isVisible() && f.abortSearchButton->text() == "Abort Search...";
          f.abortSearchButton->click();
        });
    };
    h.Dialogs().QueueAnswer(MsgAnswer::Ok);
    const std::string path = h.Folder().File("firmware.hex");
    if (c.file != missing) TempDir::Write(path, c.file);
    h.Dialogs().QueueFile(c.user == User::kCancelFile ? std::nullopt
                                                      : std::optional<std::string>(path));
    f.instrumentFirmwareButton->click();

    std::vector<std::string> expected = c.messages;
    for (std::string& text : expected)
      if (text.rfind("(path)", 0) == 0) text.replace(0, 6, path);
    EXPECT_EQ(h.Dialogs().MessageTexts(), expected) << c.what;
    for (const auto& m : h.Dialogs().Messages())
      EXPECT_EQ(m.title, m.text == kInstructions ? "" : "ERROR") << c.what;
    EXPECT_FALSE(h.ExitStatus()) << c.what;
    EXPECT_EQ(f.statusLabel->text().toStdString(), c.status) << c.what;
    EXPECT_EQ(f.progressLabel->text(), "") << c.what;
    EXPECT_TRUE(f.portMenu->isEnabled()) << c.what;
    // Released: the buttons are back.
    EXPECT_TRUE(f.instrumentFirmwareButton->isVisible()) << c.what;
    EXPECT_FALSE(f.abortSearchButton->isVisible()) << c.what;
    EXPECT_EQ(searching, c.user == User::kAbortSearch) << c.what;  // shown while searching
    const std::string sent = SettledSent(h, c.tail);
    EXPECT_TRUE(ProbesThen(sent, c.tail)) << c.what << ": " << sim::Transcript::Escape(sent);
  }
}
