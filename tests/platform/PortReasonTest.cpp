// Why a port cannot be used: the serial port tells apart a missing device, a refused permission,
// a holder (by its lock, by the terminal's exclusive mode, or by simply having the device open),
// a device without line settings and settings the driver refuses. And the look into /proc that
// finds the holders.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/DeviceHolders.h"
#include "platform/SerialPort.h"
#include "support/HoldingProcess.h"
#include "support/ScopedEnv.h"
#include "support/ScopedPortList.h"
#include "support/TempDir.h"
#include "support/TestPty.h"

using platform::PortProblem;
using platform::SerialPort;
using testsupport::HoldingProcess;

namespace {

using testsupport::TestPty;

std::string BaseName(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

std::string OwnProgram() {
  char path[4096];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? BaseName(std::string(path, static_cast<size_t>(n))) : std::string();
}

}  // namespace

TEST(PortReason, AMissingDeviceAndAComNumberWithoutOne) {
  testsupport::TempDir dir;
  testsupport::ScopedPortList noPorts({});
  testsupport::ScopedEnv com3("TARVISK_COM3", dir.File("missing"));
  testsupport::ScopedEnv com4("TARVISK_COM4", nullptr);
  struct Case {
    const char* name;
    std::string reason;
    std::string error;  // a part of LastError
  } cases[] = {
      {"COM3", dir.File("missing") + ": no such device", std::strerror(ENOENT)},
      {"COM4",
       "COM4: no such device (the machine has no serial port for it, and TARVISK_COM4 is not set)",
       "COM4 has no device"},
  };
  for (const Case& c : cases) {
    SerialPort port;
    EXPECT_FALSE(port.Open(c.name));
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.Problem(), PortProblem::kNoDevice) << c.name;
    EXPECT_EQ(port.Reason(), c.reason);
    EXPECT_NE(port.LastError().find(c.error), std::string::npos) << port.LastError();
  }
}

TEST(PortReason, AFileWithoutLineSettingsIsNotATerminal) {
  testsupport::TempDir dir;
  testsupport::TempDir::Write(dir.File("plain"), "x");
  SerialPort port;
  ASSERT_TRUE(port.Open(dir.File("plain"))) << port.LastError();
  EXPECT_EQ(port.Problem(), PortProblem::kNone);
  EXPECT_EQ(port.Reason(), "");
  platform::CommSettings settings;
  EXPECT_FALSE(port.GetSettings(settings));
  EXPECT_EQ(port.Problem(), PortProblem::kNotATerminal);
  EXPECT_EQ(port.Reason(), dir.File("plain") + ": not a terminal");
  EXPECT_NE(port.LastError().find(std::strerror(ENOTTY)), std::string::npos) << port.LastError();
  // The settings cannot be written either, for the same reason.
  EXPECT_FALSE(port.SetSettings(settings));
  EXPECT_EQ(port.Problem(), PortProblem::kNotATerminal);
}

TEST(PortReason, SettingsTheDriverRefusesAreSaidSoAndASuccessClearsTheReason) {
  TestPty pty;
  ASSERT_TRUE(pty.Ok());
  SerialPort port;
  ASSERT_TRUE(port.Open(pty.path)) << port.LastError();
  platform::CommSettings settings;
  ASSERT_TRUE(port.GetSettings(settings)) << port.LastError();
  platform::CommSettings odd = settings;
  odd.BaudRate = 12345;
  EXPECT_FALSE(port.SetSettings(odd));
  EXPECT_EQ(port.Problem(), PortProblem::kSettingsRefused);
  EXPECT_EQ(port.Reason(), pty.path +
                               ": the line settings were refused (12345 baud is not a rate of "
                               "this system: " +
                               std::strerror(EINVAL) + ")");
  EXPECT_TRUE(port.SetSettings(settings)) << port.LastError();
  EXPECT_EQ(port.Problem(), PortProblem::kNone);
  EXPECT_EQ(port.Reason(), "");
}

// Held by a lock or the exclusive mode of another opener: a pseudo-terminal's holders are not
// looked for, so no program is named.
TEST(PortReason, APortLockedByAnotherOpenerIsHeld) {
  TestPty pty;
  ASSERT_TRUE(pty.Ok());
  ASSERT_EQ(::flock(pty.slave, LOCK_EX | LOCK_NB), 0);
  SerialPort port;
  EXPECT_FALSE(port.Open(pty.path));
  EXPECT_EQ(port.Problem(), PortProblem::kHeld);
  EXPECT_EQ(port.Reason(), pty.path + ": held by another program");
  EXPECT_NE(port.LastError().find("in use"), std::string::npos) << port.LastError();
  ASSERT_EQ(::flock(pty.slave, LOCK_UN), 0);

  ASSERT_TRUE(port.Open(pty.path)) << port.LastError();
  // The first port has the terminal in exclusive mode: root still gets through that, so the
  // lock turns the second away; either way it is held.
  SerialPort second;
  EXPECT_FALSE(second.Open(pty.path));
  EXPECT_EQ(second.Problem(), PortProblem::kHeld);
}

// Another process that merely has the device open: a serial device counts as held, with the
// program named; a pseudo-terminal does not (the virtual instrument keeps its slave open on
// purpose). The test's pseudo-terminal stands in for a serial device once the port checks every
// device.
TEST(PortReason, ADeviceAnotherProcessHasOpenIsHeldByThatProgram) {
  TestPty pty;
  ASSERT_TRUE(pty.Ok());
  HoldingProcess holder(pty.path);
  ASSERT_TRUE(holder.Ok());

  SerialPort asPseudoTerminal;
  EXPECT_TRUE(asPseudoTerminal.Open(pty.path)) << asPseudoTerminal.LastError();
  asPseudoTerminal.Close();

  SerialPort port;
  port.SetHolderCheck(SerialPort::HolderCheck::kEveryDevice);
  EXPECT_FALSE(port.Open(pty.path));
  EXPECT_FALSE(port.IsOpen());
  EXPECT_EQ(port.Problem(), PortProblem::kHeld);
  const std::string named = "sleep (process " + std::to_string(holder.Pid()) + ")";
  EXPECT_EQ(port.Holders(), named);
  EXPECT_EQ(port.Reason(), pty.path + ": held by another program: " + named);
  EXPECT_NE(port.LastError().find(std::strerror(EBUSY)), std::string::npos) << port.LastError();
  // Turned away before it took the exclusive mode: the holder is not locked out by us.
  int exclusive = -1;
  ASSERT_EQ(::ioctl(pty.slave, TIOCGEXCL, &exclusive), 0);
  EXPECT_EQ(exclusive, 0);

  holder.Stop();
  EXPECT_TRUE(port.Open(pty.path)) << port.LastError();
  EXPECT_EQ(port.Problem(), PortProblem::kNone);
}

// Root gets through every file mode, so the refusal is shown in a child that runs as the user
// nobody. (The child runs the test again from its start, with a folder of its own.)
TEST(PortReason, APortThisUserMayNotOpenIsRefusedForPermission) {
  testsupport::TempDir dir;
  testsupport::TempDir::Write(dir.File("device"), "");
  const std::string device = dir.File("device");
  EXPECT_EXIT(
      {
        if (!testsupport::LoseAccessTo(device)) std::_Exit(2);
        SerialPort port;
        const bool opened = port.Open(device);
        std::fprintf(stderr, "[%s;%s;%s]\n", port.Reason().c_str(), port.LastError().c_str(),
                     port.Problem() == PortProblem::kPermissionDenied ? "permission" : "other");
        std::_Exit(opened ? 1 : 0);
      },
      ::testing::ExitedWithCode(0),
      std::string("\\[/[^;]*/device: permission denied;cannot open /[^;]*/device: ") +
          std::strerror(EACCES) + ";permission\\]");
}

TEST(DeviceHolders, FindsTheOtherProcessesThatHaveAFileOpenByTheirName) {
  testsupport::TempDir dir;
  testsupport::TempDir::Write(dir.File("held"), "");
  testsupport::TempDir::Write(dir.File("free"), "");
  const int own = ::open(dir.File("free").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(own, 0);
  EXPECT_TRUE(platform::FindDeviceHolders(dir.File("free")).empty());  // this process is left out
  EXPECT_TRUE(platform::FindDeviceHolders(dir.File("missing")).empty());

  HoldingProcess holder(dir.File("held"));
  ASSERT_TRUE(holder.Ok());
  ASSERT_EQ(::symlink(dir.File("held").c_str(), dir.File("other-name").c_str()), 0);
  for (const std::string& path : {dir.File("held"), dir.File("other-name")}) {
    const std::vector<platform::DeviceHolder> holders = platform::FindDeviceHolders(path);
    ASSERT_EQ(holders.size(), 1u) << path;
    EXPECT_EQ(holders[0].pid, holder.Pid());
    EXPECT_EQ(holders[0].program, "sleep");
  }
  holder.Stop();
  EXPECT_TRUE(platform::FindDeviceHolders(dir.File("held")).empty());
  ::close(own);
}

TEST(DeviceHolders, AProgramNameCutShortByTheSystemIsTakenWholeFromTheCommandLine) {
  const std::string own = OwnProgram();
  ASSERT_GT(own.size(), 15u) << own;  // longer than /proc/<pid>/comm holds
  EXPECT_EQ(platform::ProgramName(::getpid()), own);
  EXPECT_EQ(platform::ProgramName(0), "");
}

TEST(DeviceHolders, PseudoTerminalsAreToldFromOtherDevices) {
  TestPty pty;
  ASSERT_TRUE(pty.Ok());
  testsupport::TempDir dir;
  testsupport::TempDir::Write(dir.File("plain"), "");
  struct Case {
    std::string path;
    bool pseudoTerminal;
  } cases[] = {
      {pty.path, true},           {"/dev/ptmx", true},          {"/dev/null", false},
      {dir.File("plain"), false}, {dir.File("missing"), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::IsPseudoTerminal(c.path), c.pseudoTerminal) << c.path;
}
