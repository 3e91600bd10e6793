#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

#include "DownloaderHarness.h"
#include "headless/TempDir.h"
#include "platform/Pump.h"

using downloadertest::DownloaderHarness;
using headless::TempDir;

TEST(ChannelTablesTransfer, SendsTheFileReadAsTextAndTheInstrumentKeepsItsLines) {
  struct Case {
    const char* what;
    std::string file;
    std::string wire;
    std::vector<std::string> lines;
  } cases[] = {
      {"CR LF lines", "A\r\nB\r\n", "A\nB\n", {"A\n", "B\n"}},
      {"Ctrl-Z ends it", "one\n\x1atwo\n", "one\n", {"one\n"}},
      {"bytes above 0x7F pass", "\xe9t\xe9\n", "\xe9t\xe9\n", {"\xe9t\xe9\n"}},
      {"last line without a line end", "A\nlast", "A\nlast", {"A\n"}},
      {"empty file", "", "", {}},
  };
  for (const auto& c : cases) {
    DownloaderHarness h;
    h.ChoosePort(1);
    TempDir::Write(h.Folder().File("ChannelTables.txt"), c.file);
    QSignalSpy labels(&h.Window(), &downloader::DownloaderWindow::ProgressTextChanged);
    h.Window().channelListsButton->click();
    EXPECT_TRUE(h.Dialogs().Messages().empty()) << c.what;
    ASSERT_EQ(labels.size(), 2) << c.what;
    EXPECT_EQ(labels[0][0].toString(), "Transmiting lists.\nPlease wait.");
    EXPECT_EQ(labels[1][0].toString(), "");
    EXPECT_TRUE(h.Window().channelListsButton->isVisible()) << c.what;
    ASSERT_TRUE(h.WaitFor([&] { return h.Sent().size() >= c.wire.size(); }, 2000));
    h.Pump(30);
    EXPECT_EQ(h.Sent(), c.wire) << c.what;
    EXPECT_EQ(h.Instrument().Flash().TableLines(), c.lines) << c.what;
  }
}

TEST(ChannelTablesTransfer, AMissingFileIsReportedAndTheWindowStaysAsItWas) {
  DownloaderHarness h;
  h.ChoosePort(1);
  QSignalSpy labels(&h.Window(), &downloader::DownloaderWindow::ProgressTextChanged);
  h.Window().channelListsButton->click();
  EXPECT_EQ(h.Dialogs().MessageTexts(),
            std::vector<std::string>{"ChannelTables.txt can't be found."});
  EXPECT_EQ(h.Dialogs().Messages()[0].title, "");
  EXPECT_EQ(labels.size(), 0);
  EXPECT_TRUE(h.Window().channelListsButton->isVisible());
}

TEST(ChannelTablesTransfer, WithoutAPortNothingLeavesAndNothingIsSaid) {
  DownloaderHarness h;
  TempDir::Write(h.Folder().File("ChannelTables.txt"), "A\nB\n");
  h.Window().channelListsButton->click();
  h.Pump(50);
  EXPECT_TRUE(h.Dialogs().Messages().empty());
  EXPECT_EQ(h.Sent(), "");
  EXPECT_TRUE(h.Window().portMenu->isEnabled());
  EXPECT_TRUE(
      h.Window().channelListsButton->isVisible());  // shown again at the end, as after any transfer
}
