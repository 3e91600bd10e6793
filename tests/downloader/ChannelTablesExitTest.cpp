// "Send Channel lists" takes the transfer lock: the port cannot be changed while the chunks go
// out, and Exit asks first. Cancel lets the whole file go; OK ends the program there, and what
// was not sent yet reaches nobody.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "DownloaderHarness.h"
#include "platform/DialogService.h"
#include "sim/VirtualInstrument.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

using downloadertest::DownloaderHarness;
using testsupport::TempDir;

// A port chosen while the chunks go out (the menu is off; a port item triggered all the same)
// changes nothing: every byte goes to the port the transfer began on, which stays marked.
TEST(ChannelTablesPortChange, IsRefusedWhileTheChunksGoOut) {
  const sim::VirtualInstrument::Options options;
  DownloaderHarness h(downloader::Variant::Full, options);
  sim::VirtualInstrument second;
  ASSERT_TRUE(second.Start());
  testsupport::ScopedEnv com2("TARVISK_COM2", second.DevicePath());
  auto& f = h.Window();
  TempDir::Write(h.Folder().File("ChannelTables.txt"), "A\r\nB\r\nC\r\n");
  h.ChoosePort(1);
  bool portMenuDuring = true;
  bool buttonsDuring = true;
  QTimer::singleShot(0, &f, [&] {
    portMenuDuring = f.portMenu->isEnabled();
    f.portActions[1]->trigger();
    buttonsDuring = f.channelListsButton->isVisible() || f.dvbButton->isVisible();
  });
  f.channelListsButton->click();

  EXPECT_FALSE(portMenuDuring);
  EXPECT_FALSE(buttonsDuring);  // no second transfer can start inside this one
  EXPECT_TRUE(h.Dialogs().Messages().empty());
  EXPECT_EQ(f.selectedPort, "COM1");
  EXPECT_TRUE(f.portActions[0]->isChecked());
  EXPECT_FALSE(f.portActions[1]->isChecked());
  EXPECT_TRUE(h.WaitForSentEnding("A\nB\nC\n"));
  DownloaderHarness::Pump(50);
  EXPECT_EQ(h.Sent(), "A\nB\nC\n");
  EXPECT_EQ(second.Log().Received(), "");
  EXPECT_EQ(f.statusLabel->text(), "Lists sent.");
  second.Stop();
}

TEST(ChannelTablesExit, ExitInTheMiddleAsksAndNoLetsTheWholeFileGo) {
  struct Case {
    const char* what;
    platform::MsgAnswer answer;
    bool ends;
  } cases[] = {
      {"No", platform::MsgAnswer::No, false},
      {"Yes", platform::MsgAnswer::Yes, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const sim::VirtualInstrument::Options options;
    DownloaderHarness h(downloader::Variant::Full, options);
    auto& f = h.Window();
    TempDir::Write(h.Folder().File("ChannelTables.txt"), "A\r\nB\r\nC\r\n");
    h.ChoosePort(1);

    // The transfer pumps events once after each chunk: the first pump takes the Exit.
    bool portMenuDuring = true;
    QTimer::singleShot(0, &f, [&] {
      portMenuDuring = f.portMenu->isEnabled();
      h.Dialogs().QueueAnswer(c.answer);
      f.exitAction->trigger();
    });
    f.channelListsButton->click();

    EXPECT_FALSE(portMenuDuring);
    ASSERT_EQ(h.Dialogs().Messages().size(), 1u);
    EXPECT_EQ(h.Dialogs().Messages()[0].title, "Exit");
    EXPECT_EQ(h.ExitStatus(), c.ends ? std::optional<int>(0) : std::nullopt);
    const std::string expected = c.ends ? "A\n" : "A\nB\nC\n";
    EXPECT_TRUE(h.WaitForSentEnding(expected));
    DownloaderHarness::Pump(50);
    EXPECT_EQ(h.Sent(), expected);
    EXPECT_EQ(f.statusLabel->text(), c.ends ? "Select Port..." : "Lists sent.");
    EXPECT_EQ(f.progressLabel->text(), "");
  }
}
