#pragma once

#include <string>
#include <string_view>

#include "sim/ChannelStore.h"
#include "sim/Faults.h"
#include "sim/FlashStore.h"

namespace sim {

// How bytes a module sends go on the line when the virtual instrument runs at the real line
// rate: at that rate (kLine), or at once whatever the rate (kAtOnce).
enum class Pace { kLine, kAtOnce };

// What the virtual instrument's core offers the module that has the line. Every call comes from
// the core's own thread, inside one of the module's handlers.
class ModuleHost {
 public:
  // Queues bytes for the program, after everything queued before.
  virtual void Send(std::string_view bytes, Pace pace = Pace::kLine) = 0;
  // Holds the program's output with XOFF (its IXON stops it) or lets it go again with XON. The
  // byte goes ahead of everything queued, as a UART sends its flow control.
  virtual void HoldLine(bool hold) = 0;
  // Hands the line to another module once the current handler returns: the program's next byte
  // goes to it. False (and nothing changes) for a module the registry does not know.
  virtual bool SwitchTo(const std::string& module) = 0;
  // One-shot timers of the active module, told apart by the module's own ids. Starting a running
  // timer starts it again; a switch of modules stops them all.
  virtual void StartTimer(int timer, int milliseconds) = 0;
  virtual void StopTimer(int timer) = 0;
  // The instrument's channel memories and satellite names.
  virtual ChannelStore& Store() = 0;
  // The firmware images and channel tables the instrument's parts took in.
  virtual FlashStore& Flash() = 0;
  // The faults asked for at this moment.
  virtual Faults CurrentFaults() const = 0;

 protected:
  ~ModuleHost() = default;
};

}  // namespace sim
