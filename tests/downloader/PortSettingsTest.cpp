// A port that opens but whose line settings cannot be read or set: the downloader says so and
// treats the port as open all the same.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "DownloaderHarness.h"
#include "platform/DialogService.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

using downloadertest::DownloaderHarness;
using testsupport::TempDir;

namespace {

constexpr const char* kGetFailed = "ERROR, Can't get commport state.";
constexpr const char* kSetFailed = "ERROR, Can't set commport state.";

// Locks the line rate of the terminal `device` at 9600 baud, as a driver that cannot do another
// rate keeps its own: setting 57600 is taken without an error, and reading back shows 9600.
// Locking needs CAP_SYS_ADMIN; false, with the reason, without it.
bool LockRate(const std::string& device, std::string& error) {
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  termios t{};
  bool ok = ::tcgetattr(fd, &t) == 0 && ::cfsetispeed(&t, B9600) == 0 &&
            ::cfsetospeed(&t, B9600) == 0 && ::tcsetattr(fd, TCSANOW, &t) == 0;
  termios lock{};
  lock.c_cflag = CBAUD | CBAUDEX;
  ok = ok && ::ioctl(fd, TIOCSLCKTRMIOS, &lock) == 0;
  if (!ok) error = std::strerror(errno);
  ::close(fd);
  return ok;
}

}  // namespace

// Both failures leave the port open: the receive runs and the send buttons appear; a
// device that is not a terminal fails both ways, in that order.
TEST(PortSettings, SettingsThatCannotBeReadOrSetAreReportedAndThePortCountsAsOpen) {
  struct Case {
    const char* what;
    bool lockedTerminal;  // else a regular file
    std::vector<std::string> messages;
  } cases[] = {
      // (Not /dev/null: the port's lock on it would be one for every program on the machine.)
      {"a regular file", false, {kGetFailed, kSetFailed}},
      {"a terminal whose rate is locked", true, {kSetFailed}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DownloaderHarness h;
    std::string device = h.Instrument().DevicePath();
    if (c.lockedTerminal) {
      std::string error;
      if (!LockRate(device, error)) GTEST_SKIP() << "cannot lock a terminal's rate: " << error;
    } else {
      device = h.Folder().File("port");
      TempDir::Write(device, "");
    }
    testsupport::ScopedEnv com2("TARVISK_COM2", device);
    auto& f = h.Window();
    h.ChoosePort(2);

    EXPECT_EQ(h.Dialogs().MessageTexts(), c.messages);
    for (const auto& box : h.Dialogs().Messages()) {
      EXPECT_EQ(box.title, "");
      EXPECT_EQ(box.buttons, platform::MsgButtons::Ok);
    }
    EXPECT_TRUE(f.link.IsOpen());
    EXPECT_EQ(f.link.Port().DeviceName(), device);
    EXPECT_EQ(f.selectedPort, "COM2");
    EXPECT_TRUE(f.link.Receiving());
    EXPECT_TRUE(f.dvbButton->isVisible());
    EXPECT_TRUE(f.channelListsButton->isVisible());
    EXPECT_EQ(f.statusLabel->text(), "");
    EXPECT_TRUE(f.portMenu->isEnabled());
  }
}

// The terminal with the locked rate still carries bytes: a transfer goes on over it.
TEST(PortSettings, APortWhoseSettingsWereRefusedStillCarriesBytes) {
  DownloaderHarness h;
  std::string error;
  if (!LockRate(h.Instrument().DevicePath(), error))
    GTEST_SKIP() << "cannot lock a terminal's rate: " << error;
  TempDir::Write(h.Folder().File("ChannelTables.txt"), "A\r\nB\r\n");
  h.ChoosePort(1);
  ASSERT_EQ(h.Dialogs().MessageTexts(), std::vector<std::string>{kSetFailed});
  h.Window().channelListsButton->click();
  EXPECT_TRUE(h.WaitForSentEnding("A\nB\n"));
  EXPECT_EQ(h.Sent(), "A\nB\n");
}
