#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "sim/Module.h"

namespace sim {

// The name of the instrument's command interpreter, the module that has the line at start.
constexpr const char* kCommandInterpreter = "command-interpreter";
// The DVB module's loader, which takes the line after "SX\r".
constexpr const char* kDvbLoader = "dvb-loader";
// The instrument's own loader (.hex firmware), which has the line while the instrument starts.
constexpr const char* kHexLoader = "hex-loader";
// The T/T2 module's ISP bootloader, which takes the line after "Sx\r".
constexpr const char* kIspBootloader = "isp-bootloader";

// The modules the virtual instrument can hand its line to, by name.
class ModuleRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Module>()>;

  // The instrument's own modules: the one place that lists them.
  static ModuleRegistry Standard();

  // Adds a module, or replaces the one of that name.
  void Add(const std::string& name, Factory factory);
  bool Has(const std::string& name) const { return factories_.count(name) != 0; }
  // A new module of that name; null for a name not added.
  std::unique_ptr<Module> Create(const std::string& name) const;

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace sim
