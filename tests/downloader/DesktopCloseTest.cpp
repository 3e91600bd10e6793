// The downloader's window has no close box, but the desktop can still ask it to close (a key of
// the window manager, the task bar): that ends the program as Exit does, and in the middle of a
// transfer after the same question (answered Yes here).

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <string>

#include "DownloaderHarness.h"
#include "platform/DialogService.h"
#include "platform/ExitProcess.h"
#include "support/TempDir.h"

using downloader::DownloaderWindow;
using downloadertest::DownloaderHarness;
using testsupport::TempDir;

namespace {

// The close request of the window system, as the platform delivers it to the window.
void CloseFromDesktop(DownloaderWindow& window) {
  QCloseEvent close;
  QCoreApplication::sendEvent(window.windowHandle(), &close);
}

}  // namespace

TEST(DesktopClose, EndsTheProgramAsExitDoes) {
  struct Case {
    const char* what;
    bool choosePort;
    std::function<void(DownloaderWindow&)> close;
  } cases[] = {
      {"by the window system, no port open", false, CloseFromDesktop},
      {"by the window system, a port open", true, CloseFromDesktop},
      {"by the window's close()", true, [](DownloaderWindow& w) { w.close(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DownloaderHarness h;
    if (c.choosePort) h.ChoosePort(1);
    c.close(h.Window());
    EXPECT_EQ(h.ExitStatus(), 0);
    EXPECT_FALSE(h.Window().link.IsOpen());
    EXPECT_FALSE(h.Window().link.Receiving());
    EXPECT_TRUE(h.Dialogs().Messages().empty());
  }
}

// In the middle of the DVB search, once the question is answered Yes: the port is closed at once,
// so nothing more reaches the instrument (here the Exit is recorded instead of ending the test,
// and the search goes on into the closed port until it gives up).
TEST(DesktopClose, InTheMiddleOfATransferClosesThePortAtOnce) {
  sim::VirtualInstrument::Options options;
  options.faults.silence = true;
  DownloaderHarness h(downloader::Variant::Full, options);
  h.ChoosePort(1);
  std::string sentAtClose;
  bool searching = false;
  // Once the third probe has reached the instrument (of the 20 the search sends).
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, &h.Window(), [&] {
    if (h.Sent().size() < 3) return;
    look.stop();
    searching = h.Window().statusLabel->text() == "Searching...";
    h.Dialogs().QueueAnswer(platform::MsgAnswer::Yes);
    CloseFromDesktop(h.Window());
    EXPECT_EQ(h.Dialogs().Messages().back().title, "Exit");
    EXPECT_EQ(h.ExitStatus(), 0);
    EXPECT_FALSE(h.Window().link.IsOpen());
    DownloaderHarness::Pump(200);  // the instrument reads what was written before the close
    sentAtClose = h.Sent();
  });
  look.start(5);
  h.Window().dvbButton->click();
  EXPECT_TRUE(searching);
  EXPECT_EQ(h.ExitStatus(), 0);
  EXPECT_GE(sentAtClose.size(), 3u);
  EXPECT_LT(sentAtClose.size(), 20u);
  DownloaderHarness::Pump(100);
  EXPECT_EQ(h.Sent(), sentAtClose);
}

// With the real ending: the process is gone as soon as the question is answered, from inside the
// flash wait of a DVB download whose module never reports success (which would take 80 seconds
// otherwise).
TEST(DesktopCloseDeathTest, InTheMiddleOfATransferTheProcessEndsWithStatusZero) {
  EXPECT_EXIT(
      {
        sim::VirtualInstrument::Options options = DownloaderHarness::QuickFlash();
        options.faults.dvbNoSuccess = true;
        DownloaderHarness h(downloader::Variant::Full, options);
        platform::SetExitHandler(nullptr);
        TempDir::Write(h.Folder().File("dvb.bin"), std::string(3000, 'x'));
        h.ChoosePort(1);
        h.Dialogs().QueueFile(h.Folder().File("dvb.bin"));
        QObject::connect(&h.Window(), &DownloaderWindow::ProgressTextChanged,
                         [&h](const QString& text) {
                           if (text != "FLASHING") return;
                           QTimer::singleShot(300, &h.Window(), [&h] {
                             h.Dialogs().QueueAnswer(platform::MsgAnswer::Yes);
                             CloseFromDesktop(h.Window());
                             std::_Exit(4);  // the close did not end the process
                           });
                         });
        QTimer::singleShot(30000, [] { std::_Exit(3); });  // nor anything else
        h.Window().dvbButton->click();
        std::_Exit(5);  // the download ended by itself
      },
      ::testing::ExitedWithCode(0), "");
}
