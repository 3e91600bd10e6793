#include "ModuleRegistry.h"

#include <utility>

#include "sim/CommandInterpreter.h"
#include "sim/DvbLoader.h"
#include "sim/HexLoader.h"
#include "sim/IspBootloader.h"

namespace sim {

ModuleRegistry ModuleRegistry::Standard() {
  ModuleRegistry registry;
  registry.Add(kCommandInterpreter, [] { return std::make_unique<CommandInterpreter>(); });
  registry.Add(kDvbLoader, [] { return std::make_unique<DvbLoader>(); });
  registry.Add(kHexLoader, [] { return std::make_unique<HexLoader>(); });
  registry.Add(kIspBootloader, [] { return std::make_unique<IspBootloader>(); });
  return registry;
}

void ModuleRegistry::Add(const std::string& name, Factory factory) {
  factories_[name] = std::move(factory);
}

std::unique_ptr<Module> ModuleRegistry::Create(const std::string& name) const {
  const auto found = factories_.find(name);
  if (found == factories_.end()) return nullptr;
  return found->second();
}

}  // namespace sim
