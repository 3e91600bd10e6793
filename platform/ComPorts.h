#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One serial port of the machine, as the system lists it.
struct PortInfo {
  std::string device;        // "/dev/ttyUSB0"
  std::string description;   // "FT232R USB UART"; may be empty
  std::string manufacturer;  // "FTDI"; may be empty
  bool hasUsbIds = false;    // a USB device: vendorId and productId hold its ids
  uint16_t vendorId = 0;
  uint16_t productId = 0;
};

// What one COM name stands for.
struct ComPort {
  enum class Source {
    kNone,      // no device: the machine has fewer ports and no variable names one
    kVariable,  // the environment variable TARVISK_COMn
    kMachine,   // one of the machine's ports
  };
  std::string name;         // "COM1".."COM8"
  std::string device;       // empty for kNone
  std::string description;  // the port's description from the machine's list, if it has one
  Source source = Source::kNone;

  // For people: "/dev/ttyUSB0 (FT232R USB UART)", "/dev/pts/3 (TARVISK_COM1)", or "no device"
  // (marked for the windows' translation in the context "platform::ComPorts").
  std::string Label() const;
};

constexpr int kComPortCount = 8;

// The machine's ports in the order COM numbers are given out: USB serial adapters and USB modems
// first (ttyUSB*, then ttyACM*, then other devices with USB ids), then the built-in UARTs (ttyS*,
// then ttyAMA*), then anything else; within each kind in natural number order (ttyUSB2 before
// ttyUSB10). A device listed twice is kept once.
std::vector<PortInfo> OrderPorts(std::vector<PortInfo> ports);

// COM1..COM8 from the variables and the machine's ports. `variable(n)` is the device that
// TARVISK_COMn names (empty when it is unset or empty): that device is COMn. The machine's
// ports, in the order of OrderPorts and without the devices that a variable already names, take
// the COM numbers that no variable decides, from the lowest on.
std::vector<ComPort> AssignComPorts(const std::vector<PortInfo>& machinePorts,
                                    const std::function<std::string(int n)>& variable);

// The machine's list of serial ports comes from a function that the programs install at start
// (the application object installs the one of the window framework, see SystemPorts.h); this
// library has no way of its own to list them. Without a lister the machine has no ports, and only
// the TARVISK_COMn variables name devices. Install it before ports are opened, from the thread
// that opens them. Returns the lister that was installed before.
using PortLister = std::function<std::vector<PortInfo>()>;
PortLister SetPortLister(PortLister lister);

// The machine's ports as the installed lister gives them, in no particular order. Listing them
// takes a while (Qt's module looks at every tty of the system: some 50 ms on a PC), so callers
// list once per search or menu, and not at all where the variables decide.
std::vector<PortInfo> MachinePorts();

// COM1..COM8 as they stand now: the TARVISK_COMn variables and the machine's ports.
std::vector<ComPort> CurrentComPorts();

// Whether `name` is one of the COM names "COM1".."COM8" (and not a device path).
bool IsComPortName(const std::string& name);

// Whether none of COM1..COM8 stands for a device now: the machine has no serial port and no
// TARVISK_COMn variable names one.
bool NoComPortExists();

// What the programs say when no COM name stands for a device: which ports were looked at, that
// none exists, and what to do (lines separated by CR LF). A window shows it translated in the
// context "platform::ComPorts".
std::string NoComPortText();

// COM n (1..8) as it stands now. The machine's ports are listed only when no variable decides
// COM n; `listed`, when given, keeps that list from one call to the next (a search through all
// eight lists at most once) and lends its descriptions to the devices that variables name.
ComPort CurrentComPort(int n, std::optional<std::vector<PortInfo>>* listed = nullptr);

}  // namespace platform
