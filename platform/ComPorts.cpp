#include "ComPorts.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>

#include "Translatable.h"

namespace platform {
namespace {

PortLister& Lister() {
  static PortLister lister;
  return lister;
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where a port goes in the order: its kind (USB first, then built-in, then the rest), the rank of
// its family of names within the kind, the family's name, and its number.
struct SortKey {
  int kind;
  int family;
  std::string prefix;
  bool unnumbered;  // a name without a number comes after the numbered ones of its family
  unsigned long number;
  std::string device;

  bool operator<(const SortKey& other) const {
    return std::tie(kind, family, prefix, unnumbered, number, device) <
           std::tie(other.kind, other.family, other.prefix, other.unnumbered, other.number,
                    other.device);
  }
};

SortKey KeyOf(const PortInfo& port) {
  const std::string name = BaseName(port.device);
  size_t digits = name.size();
  while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9')
    --digits;
  SortKey key{};
  key.prefix = name.substr(0, digits);
  // Enough digits for any tty number; more would only be a name that merely ends in digits.
  key.unnumbered = digits == name.size() || name.size() - digits > 9;
  key.number = key.unnumbered ? 0 : std::strtoul(name.c_str() + digits, nullptr, 10);
  key.device = port.device;
  struct Family {
    const char* prefix;
    int kind;
    int family;
  };
  static const Family kFamilies[] = {
      {"ttyUSB", 0, 0},  // USB serial adapters
      {"ttyACM", 0, 1},  // USB modems (CDC ACM)
      {"ttyS", 1, 0},    // built-in UARTs of a PC
      {"ttyAMA", 1, 1},  // built-in UARTs of ARM boards
  };
  for (const Family& f : kFamilies)
    if (key.prefix == f.prefix) {
      key.kind = f.kind;
      key.family = f.family;
      return key;
    }
  // Other USB devices (adapters with drivers of their own names) after the known USB ones;
  // anything else after the built-in ports.
  key.kind = port.hasUsbIds ? 0 : 2;
  key.family = 2;
  return key;
}

// The device that TARVISK_COMn names; empty when it is unset or empty.
std::string ComVariable(int n) {
  const std::string name = "TARVISK_COM" + std::to_string(n);
  const char* value = std::getenv(name.c_str());
  return std::string(value ? value : "");
}

}  // namespace

std::string ComPort::Label() const {
  switch (source) {
    case Source::kNone:
      return TARVISK_TRANSLATABLE("platform::ComPorts", "no device");
    case Source::kVariable:
      return device + " (TARVISK_" + name + (description.empty() ? "" : ", " + description) + ")";
    case Source::kMachine:
      break;
  }
  return description.empty() ? device : device + " (" + description + ")";
}

std::vector<PortInfo> OrderPorts(std::vector<PortInfo> ports) {
  std::vector<std::pair<SortKey, PortInfo>> keyed;
  std::set<std::string> seen;
  for (PortInfo& port : ports) {
    if (port.device.empty() || !seen.insert(port.device).second) continue;
    SortKey key = KeyOf(port);
    keyed.emplace_back(std::move(key), std::move(port));
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<PortInfo> ordered;
  for (auto& entry : keyed)
    ordered.push_back(std::move(entry.second));
  return ordered;
}

std::vector<ComPort> AssignComPorts(const std::vector<PortInfo>& machinePorts,
                                    const std::function<std::string(int n)>& variable) {
  const std::vector<PortInfo> ordered = OrderPorts(machinePorts);
  auto descriptionOf = [&ordered](const std::string& device) {
    for (const PortInfo& port : ordered)
      if (port.device == device) return port.description;
    return std::string();
  };

  std::vector<ComPort> coms(kComPortCount);
  std::set<std::string> named;
  for (int n = 1; n <= kComPortCount; ++n) {
    ComPort& com = coms[static_cast<size_t>(n - 1)];
    com.name = "COM" + std::to_string(n);
    com.device = variable ? variable(n) : std::string();
    if (com.device.empty()) continue;
    com.source = ComPort::Source::kVariable;
    com.description = descriptionOf(com.device);
    named.insert(com.device);
  }
  auto next = ordered.begin();
  for (ComPort& com : coms) {
    if (com.source != ComPort::Source::kNone) continue;
    while (next != ordered.end() && named.count(next->device))
      ++next;
    if (next == ordered.end()) break;
    com.device = next->device;
    com.description = next->description;
    com.source = ComPort::Source::kMachine;
    ++next;
  }
  return coms;
}

PortLister SetPortLister(PortLister lister) {
  PortLister before = std::move(Lister());
  Lister() = std::move(lister);
  return before;
}

std::vector<PortInfo> MachinePorts() {
  const PortLister& lister = Lister();
  return lister ? lister() : std::vector<PortInfo>();
}

std::vector<ComPort> CurrentComPorts() {
  return AssignComPorts(MachinePorts(), &ComVariable);
}

bool IsComPortName(const std::string& name) {
  return name.size() == 4 && name.compare(0, 3, "COM") == 0 && name[3] >= '1' &&
         name[3] < '1' + kComPortCount;
}

bool NoComPortExists() {
  for (const ComPort& com : CurrentComPorts())
    if (com.source != ComPort::Source::kNone) return false;
  return true;
}

std::string NoComPortText() {
  return TARVISK_TRANSLATABLE(
      "platform::ComPorts",
      "COM1 to COM8 were looked at, and none of them exists: this machine has no serial port, "
      "and no TARVISK_COMn names one.\r\nConnect the meter's USB serial adapter, or set "
      "TARVISK_COM1 to the device of its line; ls /dev/ttyUSB* /dev/ttyACM* shows the "
      "devices there are.");
}

ComPort CurrentComPort(int n, std::optional<std::vector<PortInfo>>* listed) {
  if (n < 1 || n > kComPortCount) return ComPort();
  std::optional<std::vector<PortInfo>> own;
  std::optional<std::vector<PortInfo>>& machine = listed ? *listed : own;
  if (!machine && ComVariable(n).empty()) machine = MachinePorts();
  return AssignComPorts(machine ? *machine : std::vector<PortInfo>(),
                        &ComVariable)[static_cast<size_t>(n - 1)];
}

}  // namespace platform
