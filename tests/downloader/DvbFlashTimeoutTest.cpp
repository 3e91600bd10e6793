// The DVB download when the module never reports its flashing: the program waits the whole 80
// seconds, in real time, then says so and ends. Labelled slow in CTest.

#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <chrono>
#include <string>
#include <vector>

#include "DownloaderHarness.h"
#include "instrument/EscapeStuffing.h"
#include "platform/DialogService.h"
#include "support/TempDir.h"

using downloadertest::DownloaderHarness;
using testsupport::TempDir;
using Clock = std::chrono::steady_clock;

TEST(DvbDownload, NoSuccessTextWithin80SecondsEndsTheProgramWithDownloadFailed) {
  sim::VirtualInstrument::Options options = DownloaderHarness::QuickFlash();
  options.faults.dvbNoSuccess = true;  // flashes the image, but never says so
  DownloaderHarness h(downloader::Variant::Full, options);
  std::string image;
  for (int i = 0; i < 2500; ++i)
    image.push_back(static_cast<char>(i * 13));
  TempDir::Write(h.Folder().File("dvb.bin"), image);

  std::vector<std::string> progress;
  Clock::time_point flashing;
  QObject::connect(&h.Window(), &downloader::DownloaderWindow::ProgressTextChanged,
                   [&](const QString& text) {
                     progress.push_back(text.toStdString());
                     if (text == "FLASHING") flashing = Clock::now();
                   });
  Clock::time_point failed;
  std::string sentAtFailure;
  h.Dialogs().onMessage = [&](const platform::MessageRequest& box) {
    if (box.title != "Info") return;
    failed = Clock::now();
    sentAtFailure = h.Sent();
  };
  h.ChoosePort(1);
  h.Dialogs().QueueFile(h.Folder().File("dvb.bin"));
  h.Window().dvbButton->click();

  EXPECT_EQ(h.ExitStatus(), 0);
  ASSERT_EQ(h.Dialogs().Messages().size(), 2u);
  const platform::MessageRequest& box = h.Dialogs().Messages()[1];
  EXPECT_EQ(box.text, "Download failed.\r\n\r\nPlease try again.");
  EXPECT_EQ(box.title, "Info");
  EXPECT_EQ(box.buttons, platform::MsgButtons::Ok);
  EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(failed - flashing).count(),
            80000);
  EXPECT_EQ(progress,
            (std::vector<std::string>{"0% done", "41% done", "82% done", "100% done", "FLASHING"}));
  EXPECT_EQ(h.Window().statusLabel->text(), "Wait: this takes 1 minute.");

  // The whole image went out and was flashed; the reset word never follows a failure.
  const std::string frame =
      std::string("\x23\x04\x78\x56\x34\x12\xC4\x09\x00\x00", 10) + instrument::Stuff(image);
  EXPECT_EQ(h.Instrument().Flash().Image("dvb"), image);
  ASSERT_GE(sentAtFailure.size(), frame.size());
  EXPECT_EQ(sentAtFailure.substr(sentAtFailure.size() - frame.size()), frame);
  DownloaderHarness::Pump(100);
  EXPECT_EQ(h.Sent(), sentAtFailure);
  // The program ended: the port closed by Exit, the window never released.
  EXPECT_FALSE(h.Window().link.IsOpen());
  EXPECT_FALSE(h.Window().portMenu->isEnabled());
}
