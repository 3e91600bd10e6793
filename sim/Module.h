#pragma once

#include <cstddef>
#include <string_view>

#include "sim/ModuleHost.h"

namespace sim {

// One part of the instrument that can have the line: the command interpreter, a loader, a
// receiver. The core passes the program's bytes to the module that has the line, without the
// XON/XOFF bytes of the line's flow control.
class Module {
 public:
  virtual ~Module() = default;

  // The module gets the line (at start, or after a SwitchTo).
  virtual void Activate(ModuleHost& host) {}
  // Bytes from the program. Returns how many of them the module took: all of them, or those up
  // to the byte after which it handed the line to another module (SwitchTo); the core passes
  // the rest on to that module.
  virtual size_t Receive(ModuleHost& host, std::string_view bytes) = 0;
  // True while the module takes XON and XOFF bytes as data (a binary frame header, which goes
  // out unescaped); otherwise they are the line's flow control and never reach it.
  virtual bool RawInput() const { return false; }
  // A timer the module started has run out.
  virtual void TimerExpired(ModuleHost& host, int timer) {}
};

}  // namespace sim
