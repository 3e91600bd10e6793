// COM numbers over lists of port descriptions: the order of the machine's ports, the variables
// that decide a COM number, and the resolution of COM names through the installed list.

#include "platform/ComPorts.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/SerialPort.h"
#include "support/ScopedEnv.h"
#include "support/ScopedPortList.h"

using platform::ComPort;
using platform::PortInfo;

namespace {

// Builds one entry as a lister would report it. The vendor and product ids are set only for a USB
// port; without usb they keep the defaults of PortInfo, and hasUsbIds is false.
PortInfo Port(const std::string& device, const std::string& description = "", bool usb = false) {
  PortInfo port;
  port.device = device;
  port.description = description;
  port.hasUsbIds = usb;
  if (usb) {
    port.vendorId = 0x0403;
    port.productId = 0x6001;
  }
  return port;
}

// Reduces a list to its device paths, in order and with duplicates kept, so that one comparison
// checks both the order and the length.
std::vector<std::string> Devices(const std::vector<PortInfo>& ports) {
  std::vector<std::string> devices;
  for (const PortInfo& port : ports)
    devices.push_back(port.device);
  return devices;
}

// Index i stands for COM(i + 1). A COM number without a device gives an empty string rather than
// being dropped, so gaps stay visible in the expected lists.
std::vector<std::string> Devices(const std::vector<ComPort>& coms) {
  std::vector<std::string> devices;
  for (const ComPort& com : coms)
    devices.push_back(com.device);
  return devices;
}

// These entries carry no USB ids, so in the cases built this way only the device name can decide
// the place of a port.
std::vector<PortInfo> Ports(const std::vector<std::string>& devices) {
  std::vector<PortInfo> ports;
  for (const std::string& device : devices)
    ports.push_back(Port(device));
  return ports;
}

}  // namespace

// Ports are ranked by kind first and by number within a kind. As text, ttyUSB10 would sort before
// ttyUSB2; here the digits compare as numbers, so 2 comes before 10. The USB ids matter where the
// name alone does not tell: ttyXRUSB0 goes ahead of ttyS0, while rfcomm0, which has none, goes
// last.
TEST(ComPorts, UsbAdaptersComeFirstThenBuiltInPortsEachInNaturalNumberOrder) {
  struct Case {
    const char* what;
    std::vector<PortInfo> listed;  // as the system lists them
    std::vector<std::string> ordered;
  } cases[] = {
      {"nothing", {}, {}},
      {"a PC with one adapter",
       {Port("/dev/ttyS0"), Port("/dev/ttyUSB0", "FT232R USB UART", true)},
       {"/dev/ttyUSB0", "/dev/ttyS0"}},
      {"natural number order, not text order",
       Ports({"/dev/ttyUSB10", "/dev/ttyUSB2", "/dev/ttyUSB1", "/dev/ttyS10", "/dev/ttyS9"}),
       {"/dev/ttyUSB1", "/dev/ttyUSB2", "/dev/ttyUSB10", "/dev/ttyS9", "/dev/ttyS10"}},
      {"adapters before modems, both before built-in UARTs of either kind",
       Ports({"/dev/ttyAMA0", "/dev/ttyS1", "/dev/ttyACM0", "/dev/ttyUSB1", "/dev/ttyS0",
              "/dev/ttyACM1", "/dev/ttyUSB0"}),
       {"/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyACM0", "/dev/ttyACM1", "/dev/ttyS0", "/dev/ttyS1",
        "/dev/ttyAMA0"}},
      {"a USB adapter with a driver of its own name is a USB adapter; other kinds come last",
       {Port("/dev/rfcomm0"), Port("/dev/ttyS0"), Port("/dev/ttyXRUSB0", "XR21V1410", true),
        Port("/dev/ttyUSB0", "", true)},
       {"/dev/ttyUSB0", "/dev/ttyXRUSB0", "/dev/ttyS0", "/dev/rfcomm0"}},
      {"a device listed twice counts once, a listing without a device not at all",
       Ports({"/dev/ttyUSB0", "", "/dev/ttyUSB0", "/dev/ttyS0"}),
       {"/dev/ttyUSB0", "/dev/ttyS0"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Devices(platform::OrderPorts(c.listed)), c.ordered) << c.what;
}

// A variable takes its COM number first, then the ordered ports that no variable names fill the
// free numbers from COM1 up. With COM2 set to ttyUSB0, the order ttyUSB0, ttyACM0, ttyS0 loses its
// first entry, so COM1 gets ttyACM0 and COM3 gets ttyS0.
TEST(ComPorts, VariablesDecideTheirComNumbersAndTheMachinesPortsFillTheRest) {
  // Listed with the built-in port in front on purpose: the expected lists start with ttyUSB0,
  // which holds only if AssignComPorts orders the ports itself.
  const std::vector<PortInfo> machine = {Port("/dev/ttyS0", "16550A"),
                                         Port("/dev/ttyUSB0", "FT232R USB UART", true),
                                         Port("/dev/ttyACM0", "Modem", true)};
  struct Case {
    const char* what;
    std::map<int, std::string> variables;  // TARVISK_COMn
    std::vector<std::string> coms;         // COM1..COM8
  } cases[] = {
      {"nothing set: the machine's ports in order",
       {},
       {"/dev/ttyUSB0", "/dev/ttyACM0", "/dev/ttyS0", "", "", "", "", ""}},
      {"a variable wins for its COM number; the machine's ports go on around it",
       {{1, "/dev/pts/3"}},
       {"/dev/pts/3", "/dev/ttyUSB0", "/dev/ttyACM0", "/dev/ttyS0", "", "", "", ""}},
      {"a port that a variable names is not given out a second time",
       {{2, "/dev/ttyUSB0"}},
       {"/dev/ttyACM0", "/dev/ttyUSB0", "/dev/ttyS0", "", "", "", "", ""}},
      {"variables on COM8 and beyond the machine's ports",
       {{8, "/tmp/meter"}, {5, "/dev/pts/7"}},
       {"/dev/ttyUSB0", "/dev/ttyACM0", "/dev/ttyS0", "", "/dev/pts/7", "", "", "/tmp/meter"}},
      {"every COM number set: the machine's ports get none",
       {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}, {6, "f"}, {7, "g"}, {8, "h"}},
       {"a", "b", "c", "d", "e", "f", "g", "h"}},
  };
  for (const Case& c : cases) {
    // Takes the place of the environment. An empty string means that the variable is not set, the
    // same convention that an empty environment variable follows.
    const auto variable = [&c](int n) {
      const auto found = c.variables.find(n);
      return found == c.variables.end() ? std::string() : found->second;
    };
    const std::vector<ComPort> coms = platform::AssignComPorts(machine, variable);
    EXPECT_EQ(Devices(coms), c.coms) << c.what;
    for (size_t i = 0; i < coms.size(); ++i) {
      EXPECT_EQ(coms[i].name, "COM" + std::to_string(i + 1));
      // The source is worked out from the case, the variable first because it wins over a port of
      // the machine. With COM5 and COM8 set, COM1 is kMachine, COM4 is kNone and COM5 is
      // kVariable. The index counts from 0 and COM numbers from 1, hence i + 1.
      const ComPort::Source expected = c.variables.count(static_cast<int>(i + 1))
                                           ? ComPort::Source::kVariable
                                       : c.coms[i].empty() ? ComPort::Source::kNone
                                                           : ComPort::Source::kMachine;
      EXPECT_EQ(coms[i].source, expected) << c.what << ", " << coms[i].name;
    }
  }
}

TEST(ComPorts, LabelsNameTheDeviceAndWhereItComesFrom) {
  // COM3 names ttyUSB0, which takes it out of the ports to give out: ttyS0 moves up to COM1 and
  // nothing is left for COM2. The label of COM3 still finds the description in the machine's list,
  // while /dev/pts/3 is not listed there and shows its variable alone.
  const std::vector<PortInfo> machine = {Port("/dev/ttyUSB0", "FT232R USB UART", true),
                                         Port("/dev/ttyS0")};
  const std::vector<ComPort> coms = platform::AssignComPorts(machine, [](int n) {
    return n == 3 ? std::string("/dev/ttyUSB0") : n == 4 ? std::string("/dev/pts/3") : "";
  });
  EXPECT_EQ(coms[0].Label(), "/dev/ttyS0");  // no description
  EXPECT_EQ(coms[1].Label(), "no device");
  EXPECT_EQ(coms[2].Label(), "/dev/ttyUSB0 (TARVISK_COM3, FT232R USB UART)");
  EXPECT_EQ(coms[3].Label(), "/dev/pts/3 (TARVISK_COM4)");

  // A null function counts as no variable set, so ttyUSB0 is back on COM1 and its label names no
  // variable.
  const std::vector<ComPort> plain = platform::AssignComPorts(machine, nullptr);
  EXPECT_EQ(plain[0].Label(), "/dev/ttyUSB0 (FT232R USB UART)");
}

// The same rules through the environment and the installed lister, as the serial port sees them.
TEST(ComPorts, ComNamesResolveThroughTheEnvironmentAndTheInstalledList) {
  // The built-in port is listed first, so COM1 giving ttyUSB0 shows that names resolve through the
  // ordered list and not through the list as it stands.
  testsupport::ScopedPortList list({Port("/dev/ttyS0"), Port("/dev/ttyUSB0", "", true)});
  struct Case {
    const char* value;  // TARVISK_COM1, or null for unset
    const char* name;
    std::string device;
  } cases[] = {
      {"/tmp/my-meter", "COM1", "/tmp/my-meter"},
      {"", "COM1", "/dev/ttyUSB0"},  // set but empty counts as unset
      {nullptr, "COM1", "/dev/ttyUSB0"},
      {nullptr, "COM2", "/dev/ttyS0"},
      {"/tmp/my-meter", "COM2", "/dev/ttyUSB0"},  // the machine's ports move up behind COM1
      {nullptr, "COM3", ""},                      // more COM numbers than ports: no device
      {nullptr, "COM9", "COM9"},                  // not a COM name of ours: a path as it stands
      {nullptr, "COM", "COM"},
      {nullptr, "com1", "com1"},
      {nullptr, "/dev/ttyUSB0", "/dev/ttyUSB0"},
  };
  // The cases look up COM2 and COM3 too, so values from the shell that runs the tests must not
  // decide them.
  testsupport::ScopedEnv com2("TARVISK_COM2", nullptr);
  testsupport::ScopedEnv com3("TARVISK_COM3", nullptr);
  for (const Case& c : cases) {
    // Made anew in each round, so that one case's value does not carry over to the next.
    testsupport::ScopedEnv com1("TARVISK_COM1", c.value);
    // The two kinds of failure differ: a COM name without a device gives an empty path, but a name
    // that is no COM name comes back unchanged.
    EXPECT_EQ(platform::SerialPort::DevicePath(c.name), c.device)
        << c.name << " with " << (c.value ? c.value : "(unset)");
  }
}

TEST(ComPorts, WithoutAListerTheMachineHasNoPorts) {
  // The lister is shared by the whole process. SetPortLister returns the one it replaces, which
  // has to be put back at the end or later tests would run without ports.
  const platform::PortLister before = platform::SetPortLister(nullptr);
  testsupport::ScopedEnv com1("TARVISK_COM1", nullptr);
  EXPECT_TRUE(platform::MachinePorts().empty());
  EXPECT_EQ(platform::SerialPort::DevicePath("COM1"), "");
  EXPECT_EQ(platform::CurrentComPort(1).source, ComPort::Source::kNone);
  platform::SetPortLister(before);
}

// Listing the machine's ports is slow: it happens only where no variable decides, and once for
// all COM numbers looked at with one kept list.
TEST(ComPorts, TheMachinesPortsAreListedOnlyWhenNeeded) {
  int listings = 0;
  // The lister counts its calls through a reference to a local variable, so it must be replaced
  // before this test returns.
  const platform::PortLister before = platform::SetPortLister([&listings] {
    ++listings;
    return std::vector<PortInfo>{Port("/dev/ttyUSB0", "FT232R USB UART", true)};
  });
  // Held in a vector so that all eight settings last to the end of the test. COM1 and COM2 both
  // name the only port; COM3 to COM8 are unset.
  std::vector<std::unique_ptr<testsupport::ScopedEnv>> variables;
  for (int n = 1; n <= 8; ++n)
    variables.push_back(std::make_unique<testsupport::ScopedEnv>(
        ("TARVISK_COM" + std::to_string(n)).c_str(), n <= 2 ? "/dev/ttyUSB0" : nullptr));

  // Both numbers are decided by their variables, so neither lookup needs the list.
  EXPECT_EQ(platform::CurrentComPort(2).device, "/dev/ttyUSB0");
  EXPECT_EQ(platform::SerialPort::DevicePath("COM1"), "/dev/ttyUSB0");
  EXPECT_EQ(listings, 0);
  EXPECT_EQ(platform::CurrentComPort(3).device, "");  // the only port is named by COM1 and COM2
  EXPECT_EQ(listings, 1);

  // Empty until a lookup needs the ports; that lookup fills it, and later ones given the same
  // object read it instead of listing again.
  std::optional<std::vector<PortInfo>> listed;
  EXPECT_EQ(platform::CurrentComPort(1, &listed).Label(),
            "/dev/ttyUSB0 (TARVISK_COM1)");  // not listed yet: no description
  EXPECT_EQ(listings, 1);
  // COM3 is the first without a variable and causes the second listing; COM4 to COM8 use the kept
  // list, so the count ends at 2 and not at 7.
  for (int n = 3; n <= 8; ++n)
    EXPECT_EQ(platform::CurrentComPort(n, &listed).source, ComPort::Source::kNone);
  // The kept list is filled by now, so the label of a number set by a variable has its
  // description, at no further listing.
  EXPECT_EQ(platform::CurrentComPort(2, &listed).Label(),
            "/dev/ttyUSB0 (TARVISK_COM2, FT232R USB UART)");
  EXPECT_EQ(listings, 2);
  platform::SetPortLister(before);
}
