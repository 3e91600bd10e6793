// What a serial port asks of the system for low latency when it opens, and gives back when it
// closes, seen through a stand-in for the system calls (platform::LatencyCalls): the driver's
// flag goes to the real system on a pseudo-terminal (which refuses it), and to a stand-in adapter
// otherwise.

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/LatencyCalls.h"
#include "platform/SerialPort.h"
#include "support/TestPty.h"

using platform::SerialPort;

namespace {

// Records every call; answers for an adapter of its own, or passes the driver's flag on to the
// system (systemFlag).
class RecordedCalls : public platform::LatencyCalls {
 public:
  int SetLowLatency(int fd, bool on, bool& wasOn) override {
    log.push_back(on ? "flag on" : "flag off");
    fds.push_back(fd);
    if (systemFlag) {
      flagResult = platform::SystemLatencyCalls().SetLowLatency(fd, on, wasOn);
      return flagResult;
    }
    if (flagError != 0) return flagError;
    wasOn = flag;
    flag = on;
    return 0;
  }
  std::string TimerFile(const std::string& tty) override {
    ttys.push_back(tty);
    return timerMs < 0 ? std::string() : kTimerFile;
  }
  int ReadTimer(const std::string& file, int& ms) override {
    log.push_back("read " + file);
    // The FTDI driver shows 1 ms while the flag is on, whatever its timer holds.
    ms = flag && flagSetsTimer ? 1 : timerMs;
    return 0;
  }
  int WriteTimer(const std::string& file, int ms) override {
    log.push_back("write " + std::to_string(ms) + " " + file);
    if (writeError != 0) return writeError;
    if (takesTimer) timerMs = ms;
    return 0;
  }

  static constexpr const char* kTimerFile = "/sys/bus/usb-serial/devices/ttyUSB7/latency_timer";

  // The stand-in adapter.
  bool systemFlag = false;     // the flag goes to the system instead
  int flagError = 0;           // what setting the flag gives (0: it is set)
  bool flag = false;           // the flag as the driver has it
  bool flagSetsTimer = false;  // the flag makes the timer 1 ms (the FTDI driver)
  int timerMs = -1;            // the timer (-1: the device has none)
  int writeError = 0;          // what writing the timer gives
  bool takesTimer = true;      // a write that succeeds changes the timer

  std::vector<std::string> log;
  std::vector<int> fds;
  std::vector<std::string> ttys;
  int flagResult = 0;
};

std::string Read(int fd) {
  pollfd p{fd, POLLIN, 0};
  if (::poll(&p, 1, 2000) != 1) return std::string();
  char buffer[16];
  const ssize_t n = ::read(fd, buffer, sizeof buffer);
  return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

}  // namespace

TEST(LowLatency, OpeningAsksForItAndAPseudoTerminalsRefusalIsIgnored) {
  testsupport::TestPty pty;
  ASSERT_TRUE(pty.Ok());
  // The system itself: a pseudo-terminal has no serial driver to ask.
  bool wasOn = true;
  EXPECT_NE(platform::SystemLatencyCalls().SetLowLatency(pty.slave, true, wasOn), 0);

  RecordedCalls calls;
  calls.systemFlag = true;
  SerialPort port;
  port.SetLatencyCalls(&calls);
  ASSERT_TRUE(port.Open(pty.path)) << port.LastError();
  EXPECT_EQ(calls.log, std::vector<std::string>{"flag on"});
  EXPECT_EQ(calls.fds, std::vector<int>{port.Descriptor()});
  EXPECT_TRUE(calls.flagResult == ENOTTY || calls.flagResult == EINVAL) << calls.flagResult;
  // The timer is looked for under the terminal's own name ("/dev/pts/3": "3").
  EXPECT_EQ(calls.ttys, std::vector<std::string>{pty.path.substr(pty.path.rfind('/') + 1)});
  EXPECT_FALSE(port.LowLatency().driverFlag);
  EXPECT_EQ(port.LowLatency().timerMs, -1);
  EXPECT_EQ(port.LowLatency().note, "");

  // The port works as ever.
  platform::CommSettings settings;
  EXPECT_TRUE(port.GetSettings(settings)) << port.LastError();
  EXPECT_TRUE(port.SetSettings(settings)) << port.LastError();
  EXPECT_EQ(port.Write("x", 1), 1);
  EXPECT_EQ(Read(pty.master), "x");
  // Nothing was changed, so nothing is given back.
  port.Close();
  EXPECT_EQ(calls.log, std::vector<std::string>{"flag on"});
}

TEST(LowLatency, AnAdaptersFlagAndTimerAreAskedForAndGivenBackAsTheyWere) {
  const std::string file = RecordedCalls::kTimerFile;
  struct Case {
    const char* what;
    void (*adapter)(RecordedCalls&);
    std::vector<std::string> opening;
    bool driverFlag;
    int timerMs;
    std::string note;  // a part of it; empty: none
    std::vector<std::string> closing;
  } cases[] = {
      {"the driver honours the flag, which makes the timer 1 ms",
       [](RecordedCalls& c) {
         c.flagSetsTimer = true;
         c.timerMs = 16;
       },
       {"flag on", "read " + file},
       true,
       1,
       "",
       {"flag off"}},
      {"the flag is refused, the timer may be written",
       [](RecordedCalls& c) {
         c.flagError = EPERM;
         c.timerMs = 16;
       },
       {"flag on", "read " + file, "write 1 " + file, "read " + file},
       false,
       1,
       "",
       {"write 16 " + file}},
      {"the flag is refused, this user may not write the timer",
       [](RecordedCalls& c) {
         c.flagError = EINVAL;
         c.timerMs = 16;
         c.writeError = EACCES;
       },
       {"flag on", "read " + file, "write 1 " + file},
       false,
       16,
       "holds received bytes for up to 16 ms (its latency timer " + file +
           "; this user may not set it to 1 ms)",
       {}},
      {"the timer cannot be written for another reason",
       [](RecordedCalls& c) {
         c.flagError = EINVAL;
         c.timerMs = 32;
         c.writeError = EIO;
       },
       {"flag on", "read " + file, "write 1 " + file},
       false,
       32,
       "up to 32 ms",
       {}},
      {"the timer takes the write but stays",
       [](RecordedCalls& c) {
         c.flagError = EINVAL;
         c.timerMs = 16;
         c.takesTimer = false;
       },
       {"flag on", "read " + file, "write 1 " + file, "read " + file},
       false,
       16,
       "does not take 1 ms",
       {"write 16 " + file}},
      {"the timer is at 1 ms already",
       [](RecordedCalls& c) {
         c.flagError = EINVAL;
         c.timerMs = 1;
       },
       {"flag on", "read " + file},
       false,
       1,
       "",
       {}},
      {"the flag was on already: it stays on",
       [](RecordedCalls& c) { c.flag = true; },
       {"flag on"},
       true,
       -1,
       "",
       {}},
  };
  testsupport::TestPty pty;
  ASSERT_TRUE(pty.Ok());
  for (const Case& c : cases) {
    RecordedCalls calls;
    c.adapter(calls);
    SerialPort port;
    port.SetLatencyCalls(&calls);
    ASSERT_TRUE(port.Open(pty.path)) << c.what << ": " << port.LastError();
    EXPECT_EQ(calls.log, c.opening) << c.what;
    EXPECT_EQ(port.LowLatency().driverFlag, c.driverFlag) << c.what;
    EXPECT_EQ(port.LowLatency().timerMs, c.timerMs) << c.what;
    const std::string note = port.LowLatency().note;
    if (!c.note.empty()) {
      EXPECT_EQ(note.find(pty.path + ": the adapter "), 0u) << c.what << ": " << note;
      EXPECT_NE(note.find(c.note), std::string::npos) << c.what << ": " << note;
    } else {
      EXPECT_EQ(note, "") << c.what;
    }
    calls.log.clear();
    port.Close();
    EXPECT_EQ(calls.log, c.closing) << c.what;
    EXPECT_EQ(calls.flag, c.driverFlag && c.closing.empty()) << c.what;
    for (const int fd : calls.fds)
      EXPECT_EQ(fd, calls.fds.front()) << c.what;  // the port's own descriptor, while open
  }
}
