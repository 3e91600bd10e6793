#include "platform/SerialPort.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "instrument/LineSettings.h"
#include "platform/Pump.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/TestPty.h"

using platform::CommSettings;
using platform::SerialPort;

using testsupport::ScopedEnv;

namespace {

// The test's pseudo-terminal, with what the tests do on its two ends.
struct TestPty : testsupport::TestPty {
  void Send(const std::string& bytes) const {
    ASSERT_EQ(::write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // What the port wrote, once it has arrived (empty when nothing came within `ms`).
  std::string Take(int ms) const {
    pollfd p{master, POLLIN, 0};
    if (::poll(&p, 1, ms) != 1) return std::string();
    char buffer[256];
    const ssize_t n = ::read(master, buffer, sizeof buffer);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
  }
  // Waits until bytes written on the master have reached the slave's input.
  bool ArrivedAtSlave(int ms) const {
    pollfd p{slave, POLLIN, 0};
    return ::poll(&p, 1, ms) == 1;
  }
  termios Settings() const {
    termios t{};
    ::tcgetattr(slave, &t);
    return t;
  }
};

int OpenDescriptors() {
  int count = 0;
  if (DIR* dir = ::opendir("/proc/self/fd")) {
    while (::readdir(dir))
      ++count;
    ::closedir(dir);
  }
  return count;
}

int ExclusiveFlag(int fd) {
  int exclusive = -1;
  return ::ioctl(fd, TIOCGEXCL, &exclusive) == 0 ? exclusive : -1;
}

void ExpectSameSettings(const CommSettings& a, const CommSettings& b) {
  EXPECT_EQ(a.BaudRate, b.BaudRate);
  EXPECT_EQ(a.ByteSize, b.ByteSize);
  EXPECT_EQ(a.Parity, b.Parity);
  EXPECT_EQ(a.StopBits, b.StopBits);
  EXPECT_EQ(a.fOutX, b.fOutX);
  EXPECT_EQ(a.fInX, b.fInX);
  EXPECT_EQ(a.XonChar, b.XonChar);
  EXPECT_EQ(a.XoffChar, b.XoffChar);
  EXPECT_EQ(a.dtrRaised, b.dtrRaised);
  EXPECT_EQ(a.rtsRaised, b.rtsRaised);
}

// Opens the slave of `pty` with the instrument's line settings.
void OpenWithLineSettings(SerialPort& port, const TestPty& pty) {
  ASSERT_TRUE(pty.Ok());
  ASSERT_TRUE(port.Open(pty.path)) << port.LastError();
  CommSettings s;
  ASSERT_TRUE(port.GetSettings(s)) << port.LastError();
  ASSERT_TRUE(port.SetSettings(instrument::LineSettings(s))) << port.LastError();
}

}  // namespace

TEST(SerialPort, AMissingDeviceFailsWithItsReasonAndLeaksNothing) {
  testsupport::TempDir dir;
  ScopedEnv com3("TARVISK_COM3", dir.File("missing").c_str());
  const int before = OpenDescriptors();
  SerialPort port;
  EXPECT_FALSE(port.Open("COM3"));
  EXPECT_FALSE(port.IsOpen());
  EXPECT_EQ(port.DeviceName(), dir.File("missing"));
  EXPECT_NE(port.LastError().find(std::strerror(ENOENT)), std::string::npos) << port.LastError();
  EXPECT_EQ(OpenDescriptors(), before);
}

TEST(SerialPort, APortHeldByAnotherOpensOnlyOnceReleased) {
  TestPty pty;
  ASSERT_TRUE(pty.Ok());
  const int before = OpenDescriptors();
  ASSERT_EQ(::flock(pty.slave, LOCK_EX | LOCK_NB), 0);
  SerialPort port;
  EXPECT_FALSE(port.Open(pty.path));
  EXPECT_FALSE(port.IsOpen());
  EXPECT_NE(port.LastError().find("in use"), std::string::npos) << port.LastError();
  EXPECT_EQ(OpenDescriptors(), before);

  ASSERT_EQ(::flock(pty.slave, LOCK_UN), 0);
  EXPECT_TRUE(port.Open(pty.path)) << port.LastError();
  // Now this port holds it: a second one is turned away.
  SerialPort second;
  EXPECT_FALSE(second.Open(pty.path));
}

TEST(SerialPort, CloseLeavesExclusiveModeSoTheDeviceOpensAgain) {
  TestPty pty;
  ASSERT_TRUE(pty.Ok());
  SerialPort port;
  ASSERT_TRUE(port.Open(pty.path)) << port.LastError();
  EXPECT_EQ(ExclusiveFlag(pty.slave), 1);
  port.Close();
  EXPECT_FALSE(port.IsOpen());
  // The test's descriptor keeps the terminal open, as the virtual instrument does; the flag
  // would otherwise still be set and turn away every open() but root's.
  EXPECT_EQ(ExclusiveFlag(pty.slave), 0);
  EXPECT_TRUE(port.Open(pty.path)) << port.LastError();
  EXPECT_EQ(ExclusiveFlag(pty.slave), 1);
}

TEST(SerialPort, ADeviceWithoutLineSettingsOpensButHasNoSettings) {
  SerialPort port;
  ASSERT_TRUE(port.Open("/dev/null")) << port.LastError();
  CommSettings s;
  EXPECT_FALSE(port.GetSettings(s));
  EXPECT_NE(port.LastError().find(std::strerror(ENOTTY)), std::string::npos) << port.LastError();
  EXPECT_FALSE(port.SetSettings(s));
  // Nor can it count waiting bytes: that is a failure, not 0 bytes.
  uint32_t waiting = 99;
  EXPECT_FALSE(port.WaitingBytes(waiting));
  EXPECT_EQ(waiting, 0u);
}

TEST(SerialPort, TheInstrumentsLineSettingsRoundTripThroughTermios) {
  TestPty pty;
  ASSERT_TRUE(pty.Ok());
  // What another program may have left on the line: the port takes none of it over.
  termios left = pty.Settings();
  left.c_iflag |= INPCK | IXANY | ICRNL;
  left.c_cflag |= CRTSCTS | CSTOPB;
  left.c_cflag &= ~CLOCAL;
  left.c_lflag |= ICANON | ECHO;
  ASSERT_EQ(::tcsetattr(pty.slave, TCSANOW, &left), 0);
  SerialPort port;
  OpenWithLineSettings(port, pty);

  const termios t = pty.Settings();
  EXPECT_EQ(::cfgetospeed(&t), static_cast<speed_t>(B57600));
  EXPECT_EQ(::cfgetispeed(&t), static_cast<speed_t>(B57600));
  EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_FALSE(t.c_cflag & (PARENB | CSTOPB | CRTSCTS));
  EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD), static_cast<tcflag_t>(CLOCAL | CREAD));
  EXPECT_EQ(t.c_iflag & (IXON | IXOFF | IXANY | INPCK), static_cast<tcflag_t>(IXON | IXOFF));
  EXPECT_EQ(t.c_cc[VSTART], 0x11);
  EXPECT_EQ(t.c_cc[VSTOP], 0x13);
  EXPECT_EQ(t.c_cc[VMIN], 0);
  EXPECT_EQ(t.c_cc[VTIME], 0);
  // Raw: no line editing, echo, signals, or translation in either direction.
  EXPECT_FALSE(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN));
  EXPECT_FALSE(t.c_oflag & OPOST);
  EXPECT_FALSE(t.c_iflag & (ICRNL | INLCR | IGNCR | ISTRIP));

  CommSettings back;
  ASSERT_TRUE(port.GetSettings(back)) << port.LastError();
  ExpectSameSettings(back, instrument::LineSettings(CommSettings()));
}

// A pseudo-terminal has no modem lines: the port keeps what it was told for them.
TEST(SerialPort, EveryFieldSurvivesAReadModifyWrite) {
  TestPty pty;
  SerialPort port;
  OpenWithLineSettings(port, pty);
  CommSettings s;
  ASSERT_TRUE(port.GetSettings(s));
  s.fOutX = false;
  s.XonChar = 0x01;
  s.XoffChar = 0x02;
  s.StopBits = CommSettings::kTwoStopBits;
  s.dtrRaised = false;
  s.rtsRaised = false;
  ASSERT_TRUE(port.SetSettings(s)) << port.LastError();
  CommSettings back;
  ASSERT_TRUE(port.GetSettings(back));
  ExpectSameSettings(back, s);
  EXPECT_FALSE(pty.Settings().c_iflag & IXON);
  EXPECT_TRUE(pty.Settings().c_iflag & IXOFF);
  EXPECT_EQ(pty.Settings().c_cc[VSTART], 0x01);
  EXPECT_EQ(pty.Settings().c_cc[VSTOP], 0x02);
  EXPECT_TRUE(pty.Settings().c_cflag & CSTOPB);
}

TEST(SerialPort, SettingsTheDriverCannotTakeFail) {
  struct Case {
    const char* what;
    void (*change)(CommSettings&);
  } cases[] = {
      {"a rate termios lacks", [](CommSettings& s) { s.BaudRate = 12345; }},
      {"nine data bits", [](CommSettings& s) { s.ByteSize = 9; }},
      {"mark parity", [](CommSettings& s) { s.Parity = 3; }},
      {"unknown stop bits", [](CommSettings& s) { s.StopBits = 3; }},
      // A pseudo-terminal has no parity and forces 8 bits: the settings read back show it.
      {"parity on a pty", [](CommSettings& s) { s.Parity = CommSettings::kEvenParity; }},
      {"7 bits on a pty", [](CommSettings& s) { s.ByteSize = 7; }},
  };
  TestPty pty;
  SerialPort port;
  OpenWithLineSettings(port, pty);
  CommSettings good;
  ASSERT_TRUE(port.GetSettings(good));
  for (const Case& c : cases) {
    CommSettings s = good;
    c.change(s);
    EXPECT_FALSE(port.SetSettings(s)) << c.what;
    EXPECT_FALSE(port.LastError().empty()) << c.what;
  }
}

TEST(SerialPort, CountsAndReadsWaitingBytesWithoutBlocking) {
  TestPty pty;
  SerialPort port;
  OpenWithLineSettings(port, pty);
  uint32_t waiting = 99;
  EXPECT_TRUE(port.WaitingBytes(waiting));
  EXPECT_EQ(waiting, 0u);
  char buffer[16];
  EXPECT_EQ(port.Read(buffer, sizeof buffer), 0);  // nothing there: returns at once

  pty.Send(std::string("ab\0c\xff", 5));
  ASSERT_TRUE(pty.ArrivedAtSlave(1000));
  EXPECT_TRUE(port.WaitingBytes(waiting));
  EXPECT_EQ(waiting, 5u);
  EXPECT_EQ(port.Read(buffer, 2), 2);
  EXPECT_EQ(std::string(buffer, 2), "ab");
  ASSERT_EQ(port.Read(buffer, sizeof buffer), 3);
  EXPECT_EQ(std::string(buffer, 3), std::string("\0c\xff", 3));

  port.Close();
  EXPECT_FALSE(port.WaitingBytes(waiting));
  EXPECT_EQ(port.Read(buffer, sizeof buffer), -1);
  EXPECT_EQ(port.Write("x", 1), -1);
}

TEST(SerialPort, AWriteHeldByXoffWaitsAndCompletesOnXon) {
  TestPty pty;
  SerialPort port;
  OpenWithLineSettings(port, pty);
  pty.Send("\x13");                               // XOFF from the instrument
  platform::PumpUntil([] { return false; }, 30);  // the slave's line discipline takes it

  long written = -2;
  std::thread writer([&] { written = port.Write("hello", 5); });
  EXPECT_EQ(pty.Take(200), "");  // held: nothing goes out
  pty.Send("\x11");              // XON
  writer.join();
  EXPECT_EQ(written, 5) << port.LastError();
  EXPECT_EQ(pty.Take(1000), "hello");
  // XON and XOFF were flow control, not data.
  uint32_t waiting = 99;
  EXPECT_TRUE(port.WaitingBytes(waiting));
  EXPECT_EQ(waiting, 0u);
}

TEST(SerialPort, AWriteHeldTooLongGivesUpWithWhatWasWritten) {
  TestPty pty;
  SerialPort port;
  OpenWithLineSettings(port, pty);
  port.SetWriteStallLimitMs(150);
  pty.Send("\x13");
  platform::PumpUntil([] { return false; }, 30);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(port.Write("hello", 5), 0);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
  EXPECT_NE(port.LastError().find("held"), std::string::npos) << port.LastError();
  pty.Send("\x11");
  EXPECT_EQ(port.Write("ok", 2), 2);
  EXPECT_EQ(pty.Take(1000), "ok");
}
