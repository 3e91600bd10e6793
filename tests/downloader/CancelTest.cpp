// Stopping a transfer where it is safe: the DVB image while it goes out (the module flashes only a
// whole image) and the channel tables at a line end (the meter keeps whole lines). What the meter
// received ends at the stop, and the window says that the transfer was cancelled.

#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "DownloaderHarness.h"
#include "downloader/transfers/ChannelTablesTransfer.h"
#include "downloader/transfers/Messages.h"
#include "instrument/EscapeStuffing.h"
#include "support/TempDir.h"

using downloadertest::DownloaderHarness;
using testsupport::TempDir;

namespace {

std::vector<std::string> Texts(const QSignalSpy& spy) {
  std::vector<std::string> texts;
  for (const auto& args : spy)
    texts.push_back(args[0].toString().toStdString());
  return texts;
}

bool IsPercent(const std::string& text) {
  return text.size() > 6 && text.compare(text.size() - 6, 6, "% done") == 0;
}

// What the abort control looked like at each progress text.
struct AbortControlLog {
  explicit AbortControlLog(downloader::DownloaderWindow& f) {
    QObject::connect(&f, &downloader::DownloaderWindow::ProgressTextChanged,
                     [this, &f](const QString& text) {
                       seen.push_back({text.toStdString(), f.abortSearchButton->isVisible(),
                                       f.abortSearchButton->text().toStdString()});
                     });
  }
  struct Seen {
    std::string progress;
    bool visible;
    std::string caption;
  };
  std::vector<Seen> seen;
};

}  // namespace

// "Cancel" in the middle of the image: no piece goes out after it, the module's firmware stays as
// it was, the status line says so and a message tells what to do; the window is released on the
// port. Without it the download runs to its end, and while the module flashes there is no way
// out: the control is gone and the status line says to wait.
TEST(DvbDownload, TheImageCanBeCancelledWhileItGoesOutButNotWhileTheModuleFlashes) {
  std::string image;
  for (size_t i = 0; i < 20 * 1024; ++i)
    image.push_back(static_cast<char>((i * 7 + i / 251) & 0xFF));  // 0x11, 0x13, 0x1B among them
  for (const bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "cancelled" : "to the end");
    DownloaderHarness h(downloader::Variant::Full, DownloaderHarness::QuickFlash());
    auto& f = h.Window();
    const std::string path = h.Folder().File("dvb.bin");
    TempDir::Write(path, image);
    h.ChoosePort(1);
    AbortControlLog controls(f);
    QSignalSpy status(&f, &downloader::DownloaderWindow::StatusTextChanged);
    // Cancel is clicked once five pieces have gone out.
    if (cancel)
      QObject::connect(&f, &downloader::DownloaderWindow::ProgressTextChanged,
                       [&f](const QString& text) {
                         if (text == "25% done") f.abortSearchButton->click();
                       });
    h.Dialogs().QueueFile(path);
    f.dvbButton->click();

    // The control offered while the image went out, as "Cancel".
    ASSERT_GE(controls.seen.size(), 3u);
    for (const auto& s : controls.seen)
      if (IsPercent(s.progress) && s.progress != "0% done") {
        EXPECT_TRUE(s.visible) << s.progress;
        EXPECT_EQ(s.caption, "Cancel") << s.progress;
      }
    if (!cancel) {
      // While the module flashes: no control, and the status line says to wait.
      ASSERT_EQ(controls.seen.back().progress, "FLASHING");
      EXPECT_FALSE(controls.seen.back().visible);
      EXPECT_NE(Texts(status).back().find("Wait"), std::string::npos) << Texts(status).back();
      EXPECT_EQ(h.ExitStatus(), 0);
      EXPECT_EQ(h.Instrument().Flash().Image("dvb"), image);
      continue;
    }
    EXPECT_EQ(h.Dialogs().MessageTexts().back(),
              "Download cancelled.\r\n\r\nThe DVB module did not get the whole image and keeps "
              "its firmware.\r\nSwitch the instrument off and on again before the next try.");
    EXPECT_EQ(h.Dialogs().Messages().back().title, "Info");
    EXPECT_EQ(f.statusLabel->text(), "Download cancelled.");
    EXPECT_FALSE(h.ExitStatus());
    EXPECT_FALSE(f.TransferRunning());
    EXPECT_TRUE(f.link.IsOpen());
    EXPECT_TRUE(f.dvbButton->isVisible());
    EXPECT_FALSE(f.abortSearchButton->isVisible());
    // What the meter received ends with the fifth piece, whole.
    const std::string sent = h.SettledSent(100);
    const std::string five = instrument::Stuff(std::string_view(image).substr(0, 5 * 1024));
    ASSERT_GE(sent.size(), five.size());
    EXPECT_EQ(sent.substr(sent.size() - five.size()), five);
    EXPECT_EQ(sent.substr(sent.size() - five.size() - 10, 2), "\x23\x04");  // the frame's header
    DownloaderHarness::Pump(500);  // the module gives a cut image up; it flashes nothing
    EXPECT_EQ(h.Instrument().Flash().Programmed("dvb"), 0);
  }
}

// "Cancel" while the channel tables go out: the chunk going out is finished, no other follows, and
// the status line says that the lists were sent in part. The progress text said how much had gone.
TEST(ChannelTablesTransfer, ShowsHowMuchIsSentAndCanBeCancelledBetweenChunks) {
  std::string file;
  for (int line = 0; file.size() < 40 * 1024; ++line)
    file += "Table line " + std::to_string(line) + ": 11034 V 27500 3/4 DVB-S2\n";
  const sim::VirtualInstrument::Options options;  // named: GCC warns of a temporary's map
  DownloaderHarness h(downloader::Variant::Full, options);
  auto& f = h.Window();
  TempDir::Write(h.Folder().File("ChannelTables.txt"), file);
  h.ChoosePort(1);
  AbortControlLog controls(f);
  QSignalSpy progress(&f, &downloader::DownloaderWindow::ProgressTextChanged);
  QObject::connect(&f, &downloader::DownloaderWindow::ProgressTextChanged,
                   [&f](const QString& text) {
                     if (text == "30% done") f.abortSearchButton->click();
                   });
  f.channelListsButton->click();

  const std::vector<std::string> texts = Texts(progress);
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts.front(), "0% done");
  EXPECT_EQ(texts[texts.size() - 2], "30% done");
  EXPECT_EQ(texts.back(), "");
  EXPECT_EQ(controls.seen[1].caption, "Cancel");
  EXPECT_TRUE(controls.seen[1].visible);
  EXPECT_EQ(f.statusLabel->text(), downloader::ChannelTablesTransfer::kCancelledText);
  EXPECT_TRUE(h.Dialogs().Messages().empty());
  EXPECT_FALSE(f.TransferRunning());
  EXPECT_TRUE(f.channelListsButton->isVisible());
  EXPECT_FALSE(f.abortSearchButton->isVisible());
  // Whole lines, as much of the file as "30% done" says (29.5% or more) and no more.
  const std::string sent = h.SettledSent(100);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), '\n');
  EXPECT_EQ(file.compare(0, sent.size(), sent), 0);
  EXPECT_GE(sent.size(), file.size() * 295 / 1000);
  EXPECT_LT(sent.size(), file.size() * 305 / 1000);
}

// Lines of 700 bytes go out in three chunks each (251, 251 and 198 bytes). "Cancel" clicked after a
// chunk in the middle of a line takes effect at that line's end: the chunks that finish the line
// go out as they would have, and no other. The click comes with the first progress text, from 30%
// on, that shows after a chunk in the middle of a line; which chunk that is, the test reads from
// the file as the transfer does.
TEST(ChannelTablesTransfer, ACancelInALineLongerThanAChunkTakesEffectAtTheLineEnd) {
  std::string file;
  for (int line = 0; file.size() < 100 * 1024; ++line) {
    std::string text = "Table line " + std::to_string(line) + ": ";
    for (int i = 0; text.size() < 699; ++i)
      text += " 11034 V 27500 3/4 DVB-S2 " + std::to_string(i);
    file += text.substr(0, 699) + "\n";
  }
  // The progress texts as they change, and where in the file each one first shows.
  std::string clickAt;
  size_t clickedAfter = 0;
  {
    size_t read = 0;
    const auto next = [&file, &read] {
      return read < file.size() ? static_cast<unsigned char>(file[read++]) : EOF;
    };
    std::string shown = downloader::PercentDone(0);
    for (bool ended = false; !ended && clickAt.empty();) {
      const std::string chunk = downloader::ReadChannelTableChunk(next, ended);
      ASSERT_LE(chunk.size(), downloader::ChannelTablesTransfer::kChunkSize);
      const std::string now =
          downloader::PercentDone(static_cast<float>(read) * 100 / static_cast<float>(file.size()));
      if (now == shown) continue;
      shown = now;
      if (read >= file.size() * 3 / 10 && chunk.back() != '\n') {
        clickAt = now;
        clickedAfter = read;
      }
    }
  }
  ASSERT_FALSE(clickAt.empty());
  const std::string expected = file.substr(0, file.find('\n', clickedAfter) + 1);
  ASSERT_GT(expected.size(), clickedAfter);  // the click comes in the middle of a line

  const sim::VirtualInstrument::Options options;  // named: GCC warns of a temporary's map
  DownloaderHarness h(downloader::Variant::Full, options);
  auto& f = h.Window();
  TempDir::Write(h.Folder().File("ChannelTables.txt"), file);
  h.ChoosePort(1);
  QSignalSpy progress(&f, &downloader::DownloaderWindow::ProgressTextChanged);
  QObject::connect(&f, &downloader::DownloaderWindow::ProgressTextChanged,
                   [&f, &clickAt](const QString& text) {
                     if (text.toStdString() == clickAt) f.abortSearchButton->click();
                   });
  f.channelListsButton->click();

  EXPECT_EQ(f.statusLabel->text(), downloader::ChannelTablesTransfer::kCancelledText);
  EXPECT_EQ(Texts(progress).back(), "");
  EXPECT_TRUE(h.Dialogs().Messages().empty());
  EXPECT_FALSE(f.TransferRunning());
  EXPECT_TRUE(f.channelListsButton->isVisible());
  const std::string sent = h.SettledSent(100);
  // The bytes as they would have gone without the stop, up to the end of the line clicked in.
  EXPECT_EQ(sent.size(), expected.size());
  EXPECT_TRUE(sent == expected);
  // The meter took each line whole, the last one too.
  const std::vector<std::string> lines = h.Instrument().Flash().TableLines();
  EXPECT_EQ(lines.size(), static_cast<size_t>(std::count(expected.begin(), expected.end(), '\n')));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().size(), 700u);
}

// A last line without a line end has no end to stop at: a "Cancel" in it lets the file go out
// whole, and the status line says so.
TEST(ChannelTablesTransfer, ACancelInALastLineWithoutALineEndLetsTheFileGoOutWhole) {
  const std::string file = "first line\n" + std::string(1000, 'x');
  const sim::VirtualInstrument::Options options;  // named: GCC warns of a temporary's map
  DownloaderHarness h(downloader::Variant::Full, options);
  auto& f = h.Window();
  TempDir::Write(h.Folder().File("ChannelTables.txt"), file);
  h.ChoosePort(1);
  bool clicked = false;
  QObject::connect(&f, &downloader::DownloaderWindow::ProgressTextChanged,
                   [&f, &clicked](const QString& text) {
                     // After 262 of the 1011 bytes: in the last line, one chunk of its four.
                     if (text != "26% done") return;
                     clicked = true;
                     f.abortSearchButton->click();
                   });
  f.channelListsButton->click();

  EXPECT_TRUE(clicked);
  EXPECT_EQ(f.statusLabel->text(), downloader::ChannelTablesTransfer::kSentText);
  EXPECT_EQ(h.SettledSent(100), file);
}
