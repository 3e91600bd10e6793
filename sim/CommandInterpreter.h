#pragma once

#include <string>
#include <string_view>

#include "sim/Module.h"

namespace sim {

// The instrument's command interpreter: takes command lines ended by CR and answers each with
// the two letters of the command and CR LF, the data, and the prompt ">". The commands:
//   (empty line)                  the probe: "  \r\n>"
//   GS                            the 10 satellite names (100 characters), CR LF
//   GCnn                          memory nn as "%02d,%d,%.10s,%d,%d,%d,%d", CR LF
//   WSnn<name of 10 characters>   stores satellite name nn (00..09)
//   WCnn,ffff,name10,v,t,sssss,s  stores memory nn
//   WDnn                          empties memory nn
// Anything else, or a command with malformed arguments, is answered with "?" CR LF. A line
// ended by LF instead of CR is no command and is dropped.
class CommandInterpreter : public Module {
 public:
  // The longest line kept; the rest of a longer one is dropped and the line answered with "?".
  static constexpr size_t kMaxLine = 128;

  void Activate(ModuleHost& host) override;
  size_t Receive(ModuleHost& host, std::string_view bytes) override;

 private:
  void Execute(ModuleHost& host);
  // Each command leaves its reply's data in `data`; false for malformed arguments.
  bool GetNames(ModuleHost& host, std::string_view arguments, std::string& data);
  bool GetChannel(ModuleHost& host, std::string_view arguments, std::string& data);
  bool WriteName(ModuleHost& host, std::string_view arguments, std::string& data);
  bool WriteChannel(ModuleHost& host, std::string_view arguments, std::string& data);
  bool DeleteChannel(ModuleHost& host, std::string_view arguments, std::string& data);

  std::string line_;
  bool overlong_ = false;
};

}  // namespace sim
