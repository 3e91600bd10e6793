#include "support/SimHarness.h"

#include <utility>

#include "instrument/Protocol.h"
#include "sim/DvbLoader.h"
#include "sim/HexLoader.h"

namespace fuzzsupport {
namespace {

constexpr int kPauseUnitMs = 20;

sim::ModuleRegistry Modules() {
  sim::ModuleRegistry registry = sim::ModuleRegistry::Standard();
  registry.Add(sim::kHexLoader, [] {
    sim::HexLoader::Settings settings;
    settings.holdEvery = 3;
    settings.holdMs = 100;
    return std::make_unique<sim::HexLoader>(settings);
  });
  registry.Add(sim::kDvbLoader, [] {
    sim::DvbLoader::Settings settings;
    settings.holdEvery = 16;
    settings.holdMs = 100;
    return std::make_unique<sim::DvbLoader>(settings);
  });
  return registry;
}

}  // namespace

SimHarness::SimHarness(const std::string& firstModule) : registry_(Modules()) {
  if (!SwitchTo(firstModule)) __builtin_trap();
  ApplySwitch();
}

SimHarness::~SimHarness() = default;

void SimHarness::Play(std::string_view script,
                      const std::function<void(std::string_view sent)>& afterPause) {
  std::string run;
  for (size_t i = 0; i < script.size(); ++i) {
    if (script[i] != '\\' || i + 1 == script.size()) {
      run += script[i];
    } else if (script[++i] == '\\') {
      run += '\\';
    } else {
      Line(run);
      run.clear();
      const size_t before = output_.size();
      Pause(static_cast<unsigned char>(script[i]) * kPauseUnitMs);
      if (afterPause) afterPause(std::string_view(output_).substr(before));
    }
  }
  Line(run);
}

void SimHarness::Line(std::string_view bytes) {
  // XON and XOFF hold and release the instrument's output; they are data only for a module that
  // takes them as such just now (decided once for the whole read, as the core does).
  const bool raw = active_->RawInput();
  std::string data;
  for (const char c : bytes)
    if (raw || (c != instrument::kXon && c != instrument::kXoff)) data += c;
  Deliver(data);
}

void SimHarness::Deliver(std::string_view bytes) {
  while (!bytes.empty()) {
    const sim::Module* receiver = active_;
    const size_t taken = active_->Receive(*this, bytes);
    // A module takes all of the bytes, or those up to the one after which it handed the line on.
    if (taken > bytes.size() || (taken < bytes.size() && pendingSwitch_.empty())) __builtin_trap();
    ApplySwitch();
    if (taken == bytes.size() || active_ == receiver) break;
    bytes.remove_prefix(taken);
  }
}

void SimHarness::Pause(int ms) {
  const long long until = now_ + ms;
  for (;;) {
    auto expired = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
      if (it->second <= until && (expired == timers_.end() || it->second < expired->second))
        expired = it;
    if (expired == timers_.end()) break;
    now_ = expired->second;
    const int timer = expired->first;
    timers_.erase(expired);
    active_->TimerExpired(*this, timer);
    ApplySwitch();
  }
  now_ = until;
}

std::string SimHarness::TakeOutput() {
  return std::exchange(output_, std::string());
}

void SimHarness::Send(std::string_view bytes, sim::Pace) {
  output_.append(bytes);
}

void SimHarness::HoldLine(bool hold) {
  holding_ = hold;
}

bool SimHarness::SwitchTo(const std::string& module) {
  if (!registry_.Has(module)) return false;
  pendingSwitch_ = module;
  return true;
}

void SimHarness::StartTimer(int timer, int milliseconds) {
  timers_[timer] = now_ + milliseconds;
}

void SimHarness::StopTimer(int timer) {
  timers_.erase(timer);
}

void SimHarness::ApplySwitch() {
  while (!pendingSwitch_.empty()) {
    const std::string name = std::exchange(pendingSwitch_, std::string());
    std::unique_ptr<sim::Module>& module = modules_[name];
    if (!module) module = registry_.Create(name);
    // A module that gives up the line gives up its hold on the program and its timers.
    holding_ = false;
    timers_.clear();
    active_ = module.get();
    activeName_ = name;
    active_->Activate(*this);
  }
}

}  // namespace fuzzsupport
