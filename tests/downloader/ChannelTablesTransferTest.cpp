#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "DownloaderHarness.h"
#include "downloader/transfers/OutputDrain.h"
#include "platform/Pump.h"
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

// What the window looked like while the chunks went out (at the first pump of events).
struct DuringTheTransfer {
  explicit DuringTheTransfer(downloader::DownloaderWindow& f) {
    QTimer::singleShot(0, &f, [this, &f] {
      seen = true;
      portMenu = f.portMenu->isEnabled();
      sendButton = f.channelListsButton->isVisible() || f.dvbButton->isVisible();
      running = f.TransferRunning();
    });
  }
  bool seen = false;
  bool portMenu = true;
  bool sendButton = true;
  bool running = false;
};

}  // namespace

TEST(ChannelTablesTransfer, SendsTheFileReadAsTextUnderTheLockAndSaysListsSent) {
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
  };
  for (const auto& c : cases) {
    DownloaderHarness h;
    h.ChoosePort(1);
    auto& f = h.Window();
    TempDir::Write(h.Folder().File("ChannelTables.txt"), c.file);
    QSignalSpy progress(&f, &downloader::DownloaderWindow::ProgressTextChanged);
    QSignalSpy status(&f, &downloader::DownloaderWindow::StatusTextChanged);
    DuringTheTransfer during(f);
    f.channelListsButton->click();
    EXPECT_TRUE(h.Dialogs().Messages().empty()) << c.what;
    // How much has gone, from 0% to 100%, then nothing; the status line says what goes on.
    const std::vector<std::string> texts = Texts(progress);
    ASSERT_GE(texts.size(), 3u) << c.what;
    EXPECT_EQ(texts.front(), "0% done") << c.what;
    EXPECT_EQ(texts[texts.size() - 2], "100% done") << c.what;
    EXPECT_EQ(texts.back(), "") << c.what;
    EXPECT_EQ(Texts(status), (std::vector<std::string>{"Transmiting lists.", "Lists sent."}))
        << c.what;
    // Locked while the chunks went out, released after.
    ASSERT_TRUE(during.seen) << c.what;
    EXPECT_FALSE(during.portMenu) << c.what;
    EXPECT_FALSE(during.sendButton) << c.what;
    EXPECT_TRUE(during.running) << c.what;
    EXPECT_TRUE(f.portMenu->isEnabled()) << c.what;
    EXPECT_TRUE(f.channelListsButton->isVisible()) << c.what;
    EXPECT_FALSE(f.TransferRunning()) << c.what;
    ASSERT_TRUE(h.WaitFor([&] { return h.Sent().size() >= c.wire.size(); }, 2000));
    h.Pump(30);
    EXPECT_EQ(h.Sent(), c.wire) << c.what;
    EXPECT_EQ(h.Instrument().Flash().TableLines(), c.lines) << c.what;
  }
}

// A file beyond what a text file is read whole up to (1 MiB) goes out whole, taken as it goes.
TEST(ChannelTablesTransfer, ALongFileGoesOutWhole) {
  std::string file;
  for (int line = 0; file.size() < 1100 * 1024; ++line)
    file += "Table " + std::to_string(line) + ": 11034 V 27500 3/4 DVB-S2\r\n";
  std::string wire = file;
  wire.erase(std::remove(wire.begin(), wire.end(), '\r'), wire.end());
  DownloaderHarness h;
  h.ChoosePort(1);
  TempDir::Write(h.Folder().File("ChannelTables.txt"), file);
  h.Window().channelListsButton->click();
  EXPECT_TRUE(h.Dialogs().Messages().empty());
  EXPECT_EQ(h.Window().statusLabel->text(), "Lists sent.");
  ASSERT_TRUE(h.WaitFor([&] { return h.Sent().size() >= wire.size(); }, 10000));
  EXPECT_EQ(h.Sent(), wire);
}

// (FIFOs, devices and empty files are refused by every transfer alike: RefusedFilesTest.cpp.)
TEST(ChannelTablesTransfer, AFileThatCannotBeSentIsRefusedAndNothingGoesOut) {
  const struct {
    const char* what;
    std::function<void(const std::string& path)> make;
    std::string message;
  } cases[] = {
      {"nothing before a Ctrl-Z",
       [](const std::string& p) { TempDir::Write(p, std::string("\r\x1a") + "A\n"); },
       "ChannelTables.txt is empty."},
      {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); },
       "ChannelTables.txt is a folder, not a file."},
  };
  for (const auto& c : cases) {
    DownloaderHarness h;
    h.ChoosePort(1);
    auto& f = h.Window();
    c.make(h.Folder().File("ChannelTables.txt"));
    QSignalSpy progress(&f, &downloader::DownloaderWindow::ProgressTextChanged);
    f.channelListsButton->click();
    EXPECT_EQ(h.Dialogs().MessageTexts(), std::vector<std::string>{c.message}) << c.what;
    EXPECT_EQ(h.Dialogs().Messages()[0].title, "") << c.what;
    EXPECT_EQ(progress.size(), 0) << c.what;
    EXPECT_EQ(f.statusLabel->text(), "") << c.what;
    EXPECT_TRUE(f.channelListsButton->isVisible()) << c.what;
    EXPECT_TRUE(f.portMenu->isEnabled()) << c.what;
    h.Pump(30);
    EXPECT_EQ(h.Sent(), "") << c.what;
  }
}

// Without "ChannelTables.txt" in the working folder a file dialog chooses the file, which the next
// click sends again without asking; a cancelled dialog ends the transfer without a word.
TEST(ChannelTablesTransfer, AMissingFileIsChosenInAFileDialogAndRemembered) {
  DownloaderHarness h;
  h.ChoosePort(1);
  auto& f = h.Window();
  std::filesystem::create_directory(h.Folder().File("lists"));
  const std::string chosen = h.Folder().File("lists/tables.txt");
  TempDir::Write(chosen, "A\r\nB\r\n");

  h.Dialogs().QueueFile(std::nullopt);
  f.channelListsButton->click();
  ASSERT_EQ(h.Dialogs().FileDialogs().size(), 1u);
  EXPECT_EQ(h.Dialogs().FileDialogs()[0].filter, "Channel tables (*.txt)|*.txt");
  EXPECT_TRUE(h.Dialogs().Messages().empty());
  EXPECT_EQ(f.statusLabel->text(), "");
  EXPECT_TRUE(f.portMenu->isEnabled());
  EXPECT_TRUE(f.channelListsButton->isVisible());

  h.Dialogs().QueueFile(chosen);
  f.channelListsButton->click();
  EXPECT_EQ(h.Dialogs().FileDialogs().size(), 2u);
  EXPECT_EQ(f.statusLabel->text(), "Lists sent.");
  f.channelListsButton->click();  // the file chosen before, without a dialog
  EXPECT_EQ(h.Dialogs().FileDialogs().size(), 2u);
  EXPECT_EQ(f.statusLabel->text(), "Lists sent.");
  EXPECT_TRUE(h.Dialogs().Messages().empty());
  EXPECT_TRUE(h.WaitForSentEnding("A\nB\nA\nB\n"));
  h.Pump(30);
  EXPECT_EQ(h.Sent(), "A\nB\nA\nB\n");
}

// (Without a port it says so and nothing leaves: RefusedFilesTest.cpp, for the four transfers
// alike.)

// "Lists sent." only once the driver's output queue is empty. A queue of the test's own stands
// in for the driver's (a pseudo-terminal has none): it empties 300 ms after its first look, or
// its tail stalls there (the meter holds the line) past the stall limit.
TEST(ChannelTablesTransfer, ListsSentComesOnceTheLastByteHasLeftThePort) {
  const struct {
    const char* what;
    bool drains;
    std::string status;
    std::vector<std::string> messages;
  } cases[] = {
      {"the queue drains", true, "Lists sent.", {}},
      {"the tail stalls in the queue",
       false,
       "",
       {"Sending the lists failed.\r\nPlease try again."}},
  };
  for (const auto& c : cases) {
    DownloaderHarness h;
    h.ChoosePort(1);
    auto& f = h.Window();
    f.link.Port().SetWriteStallLimitMs(300);
    TempDir::Write(h.Folder().File("ChannelTables.txt"), "A\nB\n");
    QElapsedTimer sinceFirstLook;
    bool empty = false;
    downloader::SetOutputQueueCount([&](int) -> long {
      if (!sinceFirstLook.isValid()) sinceFirstLook.start();
      empty = c.drains && sinceFirstLook.elapsed() >= 300;
      return empty ? 0 : 500;
    });
    bool emptyAtListsSent = false;
    QObject::connect(&f, &downloader::DownloaderWindow::StatusTextChanged,
                     [&](const QString& text) {
                       if (text == "Lists sent.") emptyAtListsSent = empty;
                     });
    f.channelListsButton->click();
    downloader::SetOutputQueueCount({});
    EXPECT_TRUE(sinceFirstLook.isValid()) << c.what;
    EXPECT_GE(sinceFirstLook.elapsed(), 300) << c.what;
    EXPECT_EQ(f.statusLabel->text().toStdString(), c.status) << c.what;
    EXPECT_EQ(emptyAtListsSent, c.drains) << c.what;
    EXPECT_EQ(h.Dialogs().MessageTexts(), c.messages) << c.what;
    EXPECT_TRUE(f.portMenu->isEnabled()) << c.what;
  }
}
