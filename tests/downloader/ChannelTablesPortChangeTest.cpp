// "Send Channel lists" leaves the Port menu usable: a port chosen in the middle of the transfer
// closes the port the first chunks went to, and the rest of the chunks go to whatever port is
// open then.

#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "DownloaderHarness.h"
#include "headless/TempDir.h"
#include "platform/Pump.h"
#include "sim/VirtualInstrument.h"
#include "support/ScopedEnv.h"

using downloadertest::DownloaderHarness;
using headless::TempDir;

namespace {

// What the window looked like right after the port change, inside the transfer.
struct AfterTheChange {
  bool portOpen = false;
  bool sendButtons = false;  // "Send Channel lists" and "Send DVB Firmware" visible
  bool portMenu = false;
  std::string progress;
  std::string status;
};

}  // namespace

TEST(ChannelTablesPortChange, TheRestOfTheChunksGoToThePortOpenThen) {
  struct Case {
    const char* what;
    int port;                   // chosen after the first chunk
    std::string first, second;  // what the instrument on COM1 and on COM2 received
    std::string message;        // the first line of the one message box, if any
    bool openAfter;
  } cases[] = {
      {"another instrument", 2, "A\n", "B\nC\n", "", true},
      {"the same port again", 1, "A\nB\nC\n", "", "", true},
      {"a port that cannot be opened", 3, "A\n", "", "ERROR, Can't use comport 'COM3'.", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DownloaderHarness h;
    sim::VirtualInstrument second;
    ASSERT_TRUE(second.Start());
    testsupport::ScopedEnv com2("TARVISK_COM2", second.DevicePath());
    auto& f = h.Window();
    TempDir::Write(h.Folder().File("ChannelTables.txt"), "A\r\nB\r\nC\r\n");
    h.ChoosePort(1);

    // The transfer pumps events once after each chunk: the first pump takes the port change.
    AfterTheChange seen;
    QTimer::singleShot(0, &f, [&] {
      f.portActions[c.port - 1]->trigger();
      seen.portOpen = f.link.IsOpen();
      seen.sendButtons = f.channelListsButton->isVisible() && f.dvbButton->isVisible();
      seen.portMenu = f.portMenu->isEnabled();
      seen.progress = f.progressLabel->text().toStdString();
      seen.status = f.statusLabel->text().toStdString();
    });
    f.channelListsButton->click();

    // A box's first line; its second says why the port cannot be used.
    std::vector<std::string> firstLines;
    for (const std::string& text : h.Dialogs().MessageTexts())
      firstLines.push_back(text.substr(0, text.find("\r\n")));
    EXPECT_EQ(firstLines,
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    EXPECT_EQ(seen.portOpen, c.openAfter);
    EXPECT_EQ(seen.progress, "Transmiting lists.\nPlease wait.");
    EXPECT_TRUE(seen.portMenu);
    // A port that opens shows the send buttons at once, while the transfer still runs; one that
    // does not hides them and says "Select Port...".
    EXPECT_EQ(seen.sendButtons, c.openAfter);
    EXPECT_EQ(seen.status, c.openAfter ? "" : "Select Port...");

    const std::string secondSent = c.second;
    EXPECT_TRUE(DownloaderHarness::WaitFor(
        [&] {
          return h.Sent().size() >= c.first.size() &&
                 second.Log().Received().size() >= secondSent.size();
        },
        2000));
    DownloaderHarness::Pump(50);
    EXPECT_EQ(h.Sent(), c.first);
    EXPECT_EQ(second.Log().Received(), c.second);

    // At the end the transfer shows the send buttons again, with or without an open port.
    EXPECT_EQ(f.link.IsOpen(), c.openAfter);
    EXPECT_EQ(f.selectedPort, "COM" + std::to_string(c.port));
    EXPECT_TRUE(f.channelListsButton->isVisible());
    EXPECT_TRUE(f.dvbButton->isVisible());
    EXPECT_EQ(f.progressLabel->text(), "");
    second.Stop();
  }
}
