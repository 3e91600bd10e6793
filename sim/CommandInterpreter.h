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
//   SX                            hands the line to the DVB module's loader
//   Sx                            hands the line to the T/T2 module's ISP bootloader
// Anything else, or a command with malformed arguments, is answered with "?" CR LF. A line
// ended by LF instead of CR is no command: it is a line of a channel table, which the instrument
// keeps. The reset word, which needs no line end, only clears the line.
class CommandInterpreter : public Module {
 public:
  // The longest command; a longer line ended by CR is answered with "?".
  static constexpr size_t kMaxLine = 128;
  // The longest channel table line kept; the rest of a longer one is dropped.
  static constexpr size_t kMaxTableLine = 65536;

  void Activate(ModuleHost& host) override;
  size_t Receive(ModuleHost& host, std::string_view bytes) override;

 private:
  // Carries out the command line; false when it handed the line to another module.
  bool Execute(ModuleHost& host);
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
