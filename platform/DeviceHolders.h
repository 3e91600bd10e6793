#pragma once

#include <string>
#include <vector>

namespace platform {

// Another process that has a device (or any file) open.
struct DeviceHolder {
  int pid = 0;
  std::string program;  // its name as the system shows it ("ModemManager", "minicom")
};

// The processes other than this one that have `path` open, as far as the system lets this process
// see them (on Linux, the descriptors under /proc/<pid>/fd of every process it may look into;
// other users' processes stay hidden from a process without privileges). A device counts by its
// device number, so another name for the same device is found too. Empty when none is seen.
std::vector<DeviceHolder> FindDeviceHolders(const std::string& path);

// The name of process `pid` ("ModemManager"); empty when it cannot be read.
std::string ProgramName(int pid);

// True when `path` is a pseudo-terminal (either end), which other processes may keep open on
// purpose: the virtual instrument keeps a descriptor of its slave.
bool IsPseudoTerminal(const std::string& path);

}  // namespace platform
