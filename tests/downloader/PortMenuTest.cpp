// The downloader and the ports: the Port menu says which device each COM item is, and a port
// that cannot be used is reported with the reason under the message's first line.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <cstdio>
#include <memory>

#include "DownloaderHarness.h"
#include "sim/VirtualInstrument.h"
#include "support/HoldingProcess.h"
#include "support/ScopedEnv.h"
#include "support/ScopedPortList.h"

using downloadertest::DownloaderHarness;
using testsupport::ScopedEnv;

namespace {

platform::PortInfo Port(const std::string& device, const std::string& description,
                        bool usb = false) {
  platform::PortInfo port;
  port.device = device;
  port.description = description;
  port.hasUsbIds = usb;
  return port;
}

std::vector<std::string> MenuTexts(downloader::DownloaderWindow& window) {
  std::vector<std::string> texts;
  for (QAction* action : window.portActions)
    texts.push_back(action->text().toStdString());
  return texts;
}

// Takes the harness's variables for COM2..COM8 away, so that the machine's list decides them.
std::vector<std::unique_ptr<ScopedEnv>> OnlyCom1Set() {
  std::vector<std::unique_ptr<ScopedEnv>> unset;
  for (int n = 2; n <= 8; ++n)
    unset.push_back(
        std::make_unique<ScopedEnv>(("TARVISK_COM" + std::to_string(n)).c_str(), nullptr));
  return unset;
}

}  // namespace

TEST(PortMenu, EachComItemShowsItsDeviceAndDescriptionWhenTheMenuOpens) {
  DownloaderHarness h;
  ASSERT_TRUE(h.Ready());
  const auto unset = OnlyCom1Set();
  auto& f = h.Window();
  const std::string com1 = "COM &1    " + h.Instrument().DevicePath() + " (TARVISK_COM1)";
  {
    testsupport::ScopedPortList machine({Port("/dev/ttyS0", ""),
                                         Port("/dev/ttyUSB0", "FT232R USB UART", true),
                                         Port("/dev/ttyACM0", "Meter & Modem", true)});
    emit f.portMenu->aboutToShow();
    EXPECT_EQ(MenuTexts(f), (std::vector<std::string>{
                                com1, "COM &2    /dev/ttyUSB0 (FT232R USB UART)",
                                "COM &3    /dev/ttyACM0 (Meter && Modem)", "COM &4    /dev/ttyS0",
                                "COM &5    no device", "COM &6    no device", "COM &7    no device",
                                "COM &8    no device"}));
  }
  // The adapters were unplugged: the next time the menu opens it says so.
  testsupport::ScopedPortList none({});
  emit f.portMenu->aboutToShow();
  EXPECT_EQ(MenuTexts(f)[0], com1);
  EXPECT_EQ(MenuTexts(f)[1], "COM &2    no device");

  // Choosing an item still opens its COM port.
  h.ChoosePort(1);
  EXPECT_TRUE(f.link.IsOpen());
  EXPECT_EQ(f.selectedPort, "COM1");
  EXPECT_TRUE(h.Dialogs().Messages().empty());
}

// The Port menu marks the port that is open, and none while no port is open.
TEST(PortMenu, TheOpenPortIsMarked) {
  DownloaderHarness h;
  ASSERT_TRUE(h.Ready());
  sim::VirtualInstrument second;
  ASSERT_TRUE(second.Start());
  ScopedEnv com2("TARVISK_COM2", second.DevicePath());
  auto& f = h.Window();
  auto marked = [&f] {
    std::vector<int> items;
    for (int n = 1; n <= 8; ++n)
      if (f.portActions[n - 1]->isChecked()) items.push_back(n);
    return items;
  };
  const struct {
    int choose;
    std::vector<int> marked;
  } steps[] = {
      {1, {1}}, {2, {2}}, {2, {2}},  // the same port again: it is reopened and stays marked
      {5, {}},  // no such device: the port that was open is closed, none is marked
      {1, {1}},
  };
  for (const auto& step : steps) {
    h.ChoosePort(step.choose);
    EXPECT_EQ(marked(), step.marked) << "COM" << step.choose;
    emit f.portMenu->aboutToShow();  // as the menu opens, the mark is the same
    EXPECT_EQ(marked(), step.marked) << "COM" << step.choose;
  }
  second.Stop();
}

TEST(PortMenu, APortThatCannotBeUsedIsReportedWithTheReasonOnTheNextLine) {
  DownloaderHarness h;
  ASSERT_TRUE(h.Ready());
  const auto unset = OnlyCom1Set();
  testsupport::ScopedPortList none({});
  auto& f = h.Window();

  h.ChoosePort(4);  // no device at all
  // Held by another process that merely has it open; the instrument's pseudo-terminal stands in
  // for a serial device.
  testsupport::HoldingProcess holder(h.Instrument().DevicePath());
  ASSERT_TRUE(holder.Ok());
  f.link.Port().SetHolderCheck(platform::SerialPort::HolderCheck::kEveryDevice);
  h.ChoosePort(1);
  EXPECT_FALSE(f.link.IsOpen());

  EXPECT_EQ(
      h.Dialogs().MessageTexts(),
      (std::vector<std::string>{
          "ERROR, Can't use comport 'COM4'.\r\nCOM4: no such device (the machine has no "
          "serial port for it, and TARVISK_COM4 is not set)",
          "ERROR, Can't use comport 'COM1'.\r\n" + h.Instrument().DevicePath() +
              ": held by another program: sleep (process " + std::to_string(holder.Pid()) + ")"}));
  holder.Stop();
  h.ChoosePort(1);
  EXPECT_TRUE(f.link.IsOpen());
  EXPECT_EQ(h.Dialogs().Messages().size(), 2u);
}

// Tests run as root, which file modes do not stop: the port is chosen in a child that has become
// the user nobody, which prints the message it got.
TEST(PortMenu, APortRefusedForPermissionSaysSo) {
  DownloaderHarness h;
  ASSERT_TRUE(h.Ready());
  EXPECT_EXIT(
      {
        if (!testsupport::LoseAccessTo(h.Instrument().DevicePath())) std::_Exit(2);
        h.ChoosePort(1);
        for (const std::string& text : h.Dialogs().MessageTexts())
          std::fprintf(stderr, "[%s]\n", text.c_str());
        std::_Exit(h.Window().link.IsOpen() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0),
      "\\[ERROR, Can't use comport 'COM1'\\.\r\n/dev/pts/[0-9]+: permission denied\\]");
}
