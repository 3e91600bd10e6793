#pragma once

#include <string>

#include "ProgramPort.h"
#include "sim/VirtualInstrument.h"

namespace simtest {

// The demo list's 10 satellite names as the instrument sends them: 100 characters.
std::string DemoNameBytes();

// A running virtual instrument and the program's end of its line.
class InstrumentLink : public ProgramPort {
 public:
  InstrumentLink();
  explicit InstrumentLink(const sim::VirtualInstrument::Options& options);

  sim::VirtualInstrument& Instrument() { return instrument_; }

 private:
  sim::VirtualInstrument instrument_;
};

}  // namespace simtest
