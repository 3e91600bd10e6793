#include "InstrumentLink.h"

namespace simtest {

std::string DemoNameBytes() {
  std::string names;
  for (const std::string& name : sim::ChannelStore::DemoNames())
    names += name;
  return names;
}

InstrumentLink::InstrumentLink() : InstrumentLink(sim::VirtualInstrument::Options()) {}

InstrumentLink::InstrumentLink(const sim::VirtualInstrument::Options& options) {
  if (!instrument_.Start(options)) {
    problem_ = "the instrument does not start: " + instrument_.Error();
    return;
  }
  Open(instrument_.DevicePath());
}

}  // namespace simtest
