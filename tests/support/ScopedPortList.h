#pragma once

#include <utility>
#include <vector>

#include "platform/ComPorts.h"

namespace testsupport {

// Makes `ports` the machine's serial ports for the life of the object, and puts back the lister
// that was there before.
class ScopedPortList {
 public:
  explicit ScopedPortList(std::vector<platform::PortInfo> ports)
      : before_(platform::SetPortLister([ports] { return ports; })) {}
  ~ScopedPortList() { platform::SetPortLister(std::move(before_)); }
  ScopedPortList(const ScopedPortList&) = delete;
  ScopedPortList& operator=(const ScopedPortList&) = delete;

 private:
  platform::PortLister before_;
};

}  // namespace testsupport
