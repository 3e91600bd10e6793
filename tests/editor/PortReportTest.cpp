// The editor and the ports: the device beside the status texts, a meter on the machine's own
// port found with nothing configured, and the message after a search that found no meter, with
// each port that could not be used and why.

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <QMenu>
#include <cstdio>
#include <utility>

#include "InstrumentFixture.h"
#include "editor/transfers/InstrumentSearch.h"
#include "support/HoldingProcess.h"
#include "support/TempDir.h"
#include "support/TestPty.h"

namespace editortest {
namespace {

using PortReport = InstrumentTest;

using QuietPty = testsupport::TestPty;

std::vector<std::string> SearchTexts() {
  std::vector<std::string> texts;
  for (int n = 1; n <= 8; ++n)
    texts.push_back("Searching for Tarvisk on COM" + std::to_string(n) + "...");
  return texts;
}

platform::PortInfo UsbAdapter(const std::string& device) {
  platform::PortInfo port;
  port.device = device;
  port.description = "USB-Serial Controller";
  port.manufacturer = "Prolific";
  port.hasUsbIds = true;
  port.vendorId = 0x067b;
  port.productId = 0x2303;
  return port;
}

}  // namespace

// One USB adapter, nothing configured: COM1 is the adapter and the read finds the meter on it.
TEST_F(PortReport, AMeterOnTheMachinesOnlyAdapterIsFoundWithoutSettings) {
  sim::VirtualInstrument& instrument = StartInstrument(1);
  SetPort(1, nullptr);  // the variable goes: only the machine's list names the device
  testsupport::ScopedPortList machine({UsbAdapter(instrument.DevicePath())});
  std::vector<std::pair<std::string, std::string>> shown;  // status text, device beside it
  QObject::connect(
      &mainWindow, &editor::MainWindow::StatusTextChanged,
      [&](const std::string& text) { shown.emplace_back(text, mainWindow.DeviceText()); });

  mainWindow.onInstrumentRead();

  const std::string device = instrument.DevicePath() + " (USB-Serial Controller)";
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[0],
            std::make_pair(std::string("Searching for Tarvisk on COM1..."), "COM1: " + device));
  EXPECT_EQ(shown[1], std::make_pair(std::string("Tarvisk found."), "Tarvisk on COM1: " + device));
  EXPECT_EQ(shown.back(),
            std::make_pair(std::string("Read 100 memories."), "Tarvisk on COM1: " + device));
  EXPECT_EQ(Row(0), (Cells{"  0", "11034", "Nordic TV ", "13V", "Off", "1001", "Nordsat 5E"}));
  EXPECT_TRUE(dialogs.Messages().empty());
}

// The device label follows the search from port to port, the status texts stay as they were.
TEST_F(PortReport, TheDeviceBesideTheStatusTextsFollowsTheSearch) {
  testsupport::TempDir dir;
  SetPort(2, dir.File("missing"));
  testsupport::ScopedPortList machine({UsbAdapter("/dev/ttyUSB-none-such")});

  std::vector<editor::UnusablePort> unusable;
  EXPECT_FALSE(editor::FindInstrument(link, view, unusable));

  EXPECT_EQ(statuses, [] {
    std::vector<std::string> texts = SearchTexts();
    texts.push_back("Tarvisk not found...");
    return texts;
  }());
  EXPECT_EQ(view.devices, (std::vector<std::string>{
                              "COM1: /dev/ttyUSB-none-such (USB-Serial Controller)",
                              "COM2: " + dir.File("missing") + " (TARVISK_COM2)", "COM3: no device",
                              "COM4: no device", "COM5: no device", "COM6: no device",
                              "COM7: no device", "COM8: no device", ""}));
}

// A missing device, another program holding one (by having it open, by its lock), and a device
// without line settings: after the search as it always was, one message names them all. The
// test's pseudo-terminals stand in for serial devices (HolderCheck::kEveryDevice), on a link of
// the test's own.
TEST_F(PortReport, NoMeterFoundNamesEachPortThatCouldNotBeUsedAndWhy) {
  testsupport::TempDir dir;
  testsupport::TempDir::Write(dir.File("plain-file"), "");
  QuietPty heldOpen;
  QuietPty locked;
  ASSERT_TRUE(heldOpen.Ok() && locked.Ok());
  testsupport::HoldingProcess holder(heldOpen.path);
  ASSERT_TRUE(holder.Ok());
  ASSERT_EQ(::flock(locked.slave, LOCK_EX | LOCK_NB), 0);
  SetPort(1, dir.File("missing"));
  SetPort(2, heldOpen.path);
  SetPort(3, dir.File("plain-file"));
  SetPort(5, locked.path);
  link.Port().SetHolderCheck(platform::SerialPort::HolderCheck::kEveryDevice);
  const std::string expected =
      "ERROR, Tarvisk not found.\r\n\r\nThese ports could not be used:\r\n"
      "COM1 " +
      dir.File("missing") +
      ": no such device\r\n"
      "COM2 " +
      heldOpen.path + ": held by another program: sleep (process " + std::to_string(holder.Pid()) +
      ")\r\n"
      "COM3 " +
      dir.File("plain-file") +
      ": not a terminal\r\n"
      "COM5 " +
      locked.path + ": held by another program";

  struct Case {
    const char* transfer;
    bool (editor::InstrumentTransfer::*run)();
    const char* status;
  } cases[] = {
      {"read", &editor::InstrumentTransfer::Read, "Reading from instrument"},
      {"write", &editor::InstrumentTransfer::Write, "Writing to instrument "},
  };
  for (const Case& c : cases) {
    statuses.clear();
    editor::InstrumentTransfer transfer = Transfer();
    EXPECT_FALSE((transfer.*c.run)()) << c.transfer;
    std::vector<std::string> texts = SearchTexts();
    texts.insert(texts.end(), {"Tarvisk not found...", c.status, ""});
    EXPECT_EQ(statuses, texts) << c.transfer;
    // Said once the transfer ended: the port closed, the view free again.
    EXPECT_EQ(transfer.Messages(), std::vector<std::string>{expected}) << c.transfer;
    EXPECT_FALSE(view.busy) << c.transfer;
    EXPECT_FALSE(link.IsOpen()) << c.transfer;
  }
  // Once the other program has let go, the port can be used.
  holder.Stop();
  EXPECT_TRUE(link.OpenPort(heldOpen.path)) << link.Port().LastError();
  link.ClosePort();
}

// A port that exists but does not answer, and no unusable port: one line. No port at all: which
// ports were looked at, that none exists, and what to do.
TEST_F(PortReport, NoMeterAndNoUnusablePortIsSaidInOneLineAndNoPortAtAllWithTheHint) {
  QuietPty quiet;
  ASSERT_TRUE(quiet.Ok());
  SetPort(1, quiet.path);
  mainWindow.onInstrumentWrite();
  SetPort(1, nullptr);
  mainWindow.onInstrumentWrite();
  EXPECT_EQ(dialogs.MessageTexts(),
            (std::vector<std::string>{
                "ERROR, Tarvisk not found.",
                "ERROR, Tarvisk not found.\r\n\r\nCOM1 to COM8 were looked at, and none of them "
                "exists: this machine has no serial port, and no TARVISK_COMn names one.\r\n"
                "Connect the meter's USB serial adapter, or set TARVISK_COM1 to the device of its "
                "line; ls /dev/ttyUSB* /dev/ttyACM* shows the devices there are."}));
}

// Tests run as root, which file modes do not stop: the read runs in a child that has become the
// user nobody (LoseAccessTo), and prints the message it got.
TEST_F(PortReport, APortRefusedForPermissionSaysHowToGetAccess) {
  QuietPty pty;
  ASSERT_TRUE(pty.Ok());
  SetPort(4, pty.path);
  EXPECT_EXIT(
      {
        if (!testsupport::LoseAccessTo(pty.path)) std::_Exit(2);
        mainWindow.onInstrumentRead();
        for (const std::string& text : dialogs.MessageTexts())
          std::fprintf(stderr, "[%s]\n", text.c_str());
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0),
      "\\[ERROR, Tarvisk not found\\.\r\n\r\nThese ports could not be used:\r\n"
      "COM4 /dev/pts/[0-9]+: permission denied\r\n\r\n"
      "To use a port refused for permission, add your user to the group dialout:\r\n"
      "    sudo usermod -aG dialout \\$USER\r\n"
      "then log out and in again\\.\\]");
}

}  // namespace editortest
