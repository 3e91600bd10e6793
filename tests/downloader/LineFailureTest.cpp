// The downloader and a line that stops or dies: a write held by the instrument's XOFF waits in
// the event loop, and a line that fails, or stays held past the stall limit, ends the transfer
// there with its failure message.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "DownloaderHarness.h"
#include "platform/Pump.h"
#include "sim/Faults.h"
#include "support/EventTicker.h"
#include "support/HexText.h"
#include "support/TempDir.h"

using downloadertest::DownloaderHarness;
using platform::WriteResult;
using testsupport::TempDir;

namespace {

// The stall limit the tests give the window's port: long enough for a hold that ends, short for
// the test.
constexpr int kStallLimitMs = 1000;

sim::Faults LineFault(const std::string& word) {
  sim::Faults faults;
  std::string error;
  EXPECT_TRUE(sim::AddFault(word, faults, error)) << error;
  return faults;
}

// The progress texts and, for each, the ticks of the timer since the text before it: the events
// handled while the transfer was between two texts.
struct ProgressLog {
  explicit ProgressLog(downloader::DownloaderWindow& window) {
    QObject::connect(&window, &downloader::DownloaderWindow::ProgressTextChanged,
                     [this](const QString& text) {
                       labels.push_back(text.toStdString());
                       Between();
                     });
  }
  // Notes the ticks since the last text (a message box ends an interval too).
  void Between() {
    ticksBetween.push_back(ticker.ticks - lastTicks_);
    lastTicks_ = ticker.ticks;
  }
  int MostTicksBetween() const {
    int most = 0;
    for (const int t : ticksBetween)
      most = std::max(most, t);
    return most;
  }

  testsupport::EventTicker ticker;
  std::vector<std::string> labels;
  std::vector<int> ticksBetween;

 private:
  int lastTicks_ = 0;
};

bool IsPercent(const std::string& label) {
  return label.size() > 6 && label.compare(label.size() - 6, 6, "% done") == 0;
}

}  // namespace

TEST(HeldLine, ASendWaitsInTheEventLoopAndGivesUpAtTheStallLimit) {
  const struct {
    const char* what;
    int releaseMs;  // when the instrument lets the line go; -1: never
    WriteResult result;
    std::string arrived;
  } cases[] = {
      {"held past the limit", -1, WriteResult::kFailed, ""},
      {"released within the limit", 300, WriteResult::kWritten, "abc"},
  };
  for (const auto& c : cases) {
    DownloaderHarness h;
    h.ChoosePort(1);
    auto& link = h.Window().link;
    link.Port().SetWriteStallLimitMs(kStallLimitMs);
    h.Instrument().HoldLine(true);
    if (c.releaseMs >= 0)
      QTimer::singleShot(c.releaseMs, &h.Window(), [&h] { h.Instrument().HoldLine(false); });
    testsupport::EventTicker ticker;
    const WriteResult result = link.SendText("abc");
    const int ticks = ticker.ticks;
    EXPECT_EQ(result, c.result) << c.what;
    // A held write of 300 ms or more: a 10 ms timer ticks many times meanwhile.
    EXPECT_GE(ticks, 10) << c.what << ": events stopped while the write was held";
    if (result == WriteResult::kFailed) {
      EXPECT_NE(link.Port().LastError().find("held"), std::string::npos) << link.Port().LastError();
    }
    h.Instrument().HoldLine(false);
    EXPECT_EQ(h.SettledSent(50), c.arrived) << c.what;
  }
}

TEST(HeldLine, ExitEndsTheProgramWhileAWriteIsHeld) {
  DownloaderHarness h;
  h.ChoosePort(1);
  h.Instrument().HoldLine(true);
  QTimer::singleShot(100, &h.Window(), [&h] { h.Window().exitAction->trigger(); });
  // The default stall limit (30 s): the write ends because Exit closed the port.
  const WriteResult result = h.Window().link.SendText("abc");
  EXPECT_EQ(h.ExitStatus(), 0);
  EXPECT_EQ(result, WriteResult::kNoPort);
  EXPECT_FALSE(h.Window().link.IsOpen());
}

// The line dies or stalls after 3000 bytes, well inside a 128 KiB image: more than the line's
// buffers hold, so that a write meets the stall.
TEST(DvbDownload, ALineThatDiesOrStallsEndsTheDownloadThereWithItsFailureMessage) {
  const struct {
    const char* fault;
    bool held;  // a write waits for the stall limit
  } cases[] = {{"hang-up=3000", false}, {"stall=3000", true}};
  for (const auto& c : cases) {
    auto options = DownloaderHarness::QuickFlash();
    options.faults = LineFault(c.fault);
    DownloaderHarness h(downloader::Variant::Full, options);
    const std::string path = h.Folder().File("dvb.bin");
    TempDir::Write(path, std::string(128 * 1024, 'D'));
    h.ChoosePort(1);
    h.Window().link.Port().SetWriteStallLimitMs(kStallLimitMs);
    ProgressLog log(h.Window());
    h.Dialogs().onMessage = [&log](const platform::MessageRequest&) { log.Between(); };
    h.Dialogs().QueueFile(path);
    h.Window().dvbButton->click();

    const auto& messages = h.Dialogs().Messages();
    ASSERT_EQ(messages.size(), 2u) << c.fault;
    EXPECT_EQ(messages[1].text, "Download failed.\r\n\r\nPlease try again.") << c.fault;
    EXPECT_EQ(messages[1].title, "Info") << c.fault;
    EXPECT_EQ(h.ExitStatus(), 0) << c.fault;  // the program ends, as after its other failure
    // It ended in the image: no flashing phase, no piece counted after the failure.
    ASSERT_FALSE(log.labels.empty()) << c.fault;
    EXPECT_TRUE(IsPercent(log.labels.back())) << c.fault << ": " << log.labels.back();
    EXPECT_NE(log.labels.back(), "100% done") << c.fault;
    EXPECT_EQ(h.SettledSent(50).size(), 3000u) << c.fault;
    if (c.held) {
      EXPECT_GE(log.MostTicksBetween(), 20) << c.fault << ": the held write stopped events";
    }
  }
}

// The module flashes (and here never says it has done so) when the line hangs up: the flash wait
// notices at once, instead of waiting out its 80 seconds, and the program ends with the failure.
TEST(DvbDownload, ALineThatHangsUpWhileTheModuleFlashesEndsTheWaitAtOnce) {
  auto options = DownloaderHarness::QuickFlash();
  options.faults.dvbNoSuccess = true;
  DownloaderHarness h(downloader::Variant::Full, options);
  const std::string path = h.Folder().File("dvb.bin");
  TempDir::Write(path, std::string(3000, 'D'));
  h.ChoosePort(1);
  QElapsedTimer sinceFlashing;
  QObject::connect(&h.Window(), &downloader::DownloaderWindow::ProgressTextChanged,
                   [&](const QString& text) {
                     if (text != "FLASHING") return;
                     sinceFlashing.start();
                     QTimer::singleShot(300, &h.Window(), [&h] {
                       sim::Faults faults = h.Instrument().CurrentFaults();
                       faults.hangUpAfter = 0;  // the cable is pulled now
                       h.Instrument().SetFaults(faults);
                     });
                   });
  qint64 failedAfter = -1;
  h.Dialogs().onMessage = [&](const platform::MessageRequest& m) {
    if (m.title == "Info") failedAfter = sinceFlashing.elapsed();
  };
  h.Dialogs().QueueFile(path);
  h.Window().dvbButton->click();

  ASSERT_EQ(h.Dialogs().Messages().size(), 2u);
  EXPECT_EQ(h.Dialogs().Messages()[1].text, "Download failed.\r\n\r\nPlease try again.");
  EXPECT_EQ(h.ExitStatus(), 0);
  EXPECT_GE(failedAfter, 300);
  EXPECT_LT(failedAfter, 1000);  // before the first test of the flash wait
  EXPECT_EQ(h.Sent().find("Lotus_Relay_TVM"), std::string::npos);
}

TEST(HexDownload, ALineThatDiesOrStallsInTheTextEndsTheDownloadWithItsFailureMessage) {
  // 2000 records: more than the line's buffers hold.
  const std::string text = hextest::Firmware(std::vector<int>(2000, 16));
  for (const char* fault : {"hang-up", "stall"}) {
    DownloaderHarness h;
    h.ChoosePort(1);
    h.Window().link.Port().SetWriteStallLimitMs(kStallLimitMs);
    const std::string path = h.Folder().File("firmware.hex");
    TempDir::Write(path, text);
    h.Dialogs().QueueFile(path);
    h.Dialogs().onMessage = [&h](const platform::MessageRequest& m) {
      if (m.buttons == platform::MsgButtons::OkCancel)
        QTimer::singleShot(150, &h.Window(), [&h] { h.Instrument().PowerCycle(); });
    };
    // Once the text has begun, the line fails 1000 bytes later.
    size_t failAt = 0;
    ProgressLog log(h.Window());
    QObject::connect(
        &h.Window(), &downloader::DownloaderWindow::ProgressTextChanged, [&](const QString& label) {
          if (label != "0% done" || failAt) return;
          failAt = h.Sent().size() + 1000;
          h.Instrument().SetFaults(LineFault(std::string(fault) + "=" + std::to_string(failAt)));
        });
    h.Window().instrumentFirmwareButton->click();

    ASSERT_EQ(h.Dialogs().Messages().size(), 2u) << fault;
    EXPECT_EQ(h.Dialogs().Messages()[1].text, "Error while downloading.\r\nPlease try again...")
        << fault;
    EXPECT_EQ(h.Dialogs().Messages()[1].title, "ERROR") << fault;
    EXPECT_FALSE(h.ExitStatus()) << fault;
    // Ended in the text, the window released.
    EXPECT_EQ(std::find(log.labels.begin(), log.labels.end(), "100% done"), log.labels.end())
        << fault;
    EXPECT_EQ(h.Window().progressLabel->text(), "") << fault;
    EXPECT_TRUE(h.Window().portMenu->isEnabled()) << fault;
    EXPECT_TRUE(h.Window().instrumentFirmwareButton->isVisible()) << fault;
    EXPECT_EQ(h.SettledSent(50).size(), failAt) << fault;
    EXPECT_EQ(h.Instrument().Flash().Programmed("instrument"), 0) << fault;
  }
}

// (A tail that stalls in the driver's output queue, which a pseudo-terminal does not have:
// ChannelTablesTransfer.ListsSentComesOnceTheLastByteHasLeftThePort.)
TEST(ChannelTablesTransfer, ALineThatDiesOrStallsEndsTheTransferWithAMessage) {
  std::string file;
  for (int line = 0; file.size() < 100 * 1024; ++line)
    file += "Table line " + std::to_string(line) + ": 11034 V 27500 3/4 DVB-S2\n";
  for (const char* fault : {"hang-up=2000", "stall=2000"}) {
    sim::VirtualInstrument::Options options;
    options.faults = LineFault(fault);
    DownloaderHarness h(downloader::Variant::Full, options);
    h.ChoosePort(1);
    h.Window().link.Port().SetWriteStallLimitMs(kStallLimitMs);
    TempDir::Write(h.Folder().File("ChannelTables.txt"), file);
    h.Window().channelListsButton->click();
    EXPECT_EQ(h.Dialogs().MessageTexts(),
              std::vector<std::string>{"Sending the lists failed.\r\nPlease try again."})
        << fault;
    EXPECT_EQ(h.Dialogs().Messages()[0].title, "") << fault;
    EXPECT_EQ(h.Window().progressLabel->text(), "") << fault;
    EXPECT_NE(h.Window().statusLabel->text(), "Lists sent.") << fault;
    EXPECT_TRUE(h.Window().portMenu->isEnabled()) << fault;
    EXPECT_TRUE(h.Window().channelListsButton->isVisible()) << fault;
    EXPECT_EQ(h.SettledSent(50).size(), 2000u) << fault;
  }
}
