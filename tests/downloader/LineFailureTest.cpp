// The downloader and a line that stops or dies: a line that fails, or stays held past the stall
// limit, ends the transfer there with its failure message, and Exit ends a write that waits for a
// held line. (How a held write waits in the event loop: the serial link's own tests.)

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

// The progress texts, in order.
struct ProgressLog {
  explicit ProgressLog(downloader::DownloaderWindow& window) {
    QObject::connect(&window, &downloader::DownloaderWindow::ProgressTextChanged,
                     [this](const QString& text) { labels.push_back(text.toStdString()); });
  }
  std::vector<std::string> labels;
};

bool IsPercent(const std::string& label) {
  return label.size() > 6 && label.compare(label.size() - 6, 6, "% done") == 0;
}

}  // namespace

// Exit runs while a write waits for the line the instrument holds (the wait runs events: the serial
// link's own tests), and ends it.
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
  // A stall: a write waits for the stall limit.
  for (const char* fault : {"hang-up=3000", "stall=3000"}) {
    auto options = DownloaderHarness::QuickFlash();
    options.faults = LineFault(fault);
    DownloaderHarness h(downloader::Variant::Full, options);
    const std::string path = h.Folder().File("dvb.bin");
    TempDir::Write(path, std::string(128 * 1024, 'D'));
    h.ChoosePort(1);
    h.Window().link.Port().SetWriteStallLimitMs(kStallLimitMs);
    ProgressLog log(h.Window());
    h.Dialogs().QueueFile(path);
    h.Window().dvbButton->click();

    const auto& messages = h.Dialogs().Messages();
    ASSERT_EQ(messages.size(), 2u) << fault;
    EXPECT_EQ(messages[1].text, "Download failed.\r\n\r\nPlease try again.") << fault;
    EXPECT_EQ(messages[1].title, "Info") << fault;
    EXPECT_EQ(h.ExitStatus(), 0) << fault;  // the program ends, as after its other failure
    // It ended in the image: no flashing phase, no piece counted after the failure.
    ASSERT_FALSE(log.labels.empty()) << fault;
    EXPECT_TRUE(IsPercent(log.labels.back())) << fault << ": " << log.labels.back();
    EXPECT_NE(log.labels.back(), "100% done") << fault;
    EXPECT_EQ(h.SettledSent(50).size(), 3000u) << fault;
  }
}

// The module flashes (and here never says it has done so) when the line hangs up 300 ms into it:
// the flash wait notices, long before its 80 seconds are out, and the program ends with the
// failure.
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
  EXPECT_LT(failedAfter, 5000);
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
