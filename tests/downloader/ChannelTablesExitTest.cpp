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
#include "headless/TempDir.h"
#include "platform/DialogService.h"

using downloadertest::DownloaderHarness;
using headless::TempDir;

TEST(ChannelTablesExit, ExitInTheMiddleAsksAndCancelLetsTheWholeFileGo) {
  struct Case {
    const char* what;
    platform::MsgAnswer answer;
    bool ends;
  } cases[] = {
      {"Cancel", platform::MsgAnswer::Cancel, false},
      {"OK", platform::MsgAnswer::Ok, true},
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
