#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "sim/ChannelStore.h"
#include "sim/FlashStore.h"
#include "sim/Module.h"
#include "sim/ModuleHost.h"
#include "sim/ModuleRegistry.h"

namespace fuzzsupport {

// The virtual instrument's modules driven the way its core drives them, without a thread, a
// pseudo-terminal or a clock: the program's bytes go to the module that has the line (XON and
// XOFF are the line's flow control unless the module takes them as data), a module that hands
// the line on passes the rest of the bytes to the next one, what the modules send is collected,
// and their timers run out on the harness's own clock, which moves only when the line is quiet.
//
// The modules are the standard ones; the two loaders hold the line now and then (after every
// few records or image bytes), so that their holds are part of what is tried.
//
// A violated rule of the module interface stops the process (__builtin_trap), so that the fuzzer
// reports it like a memory fault.
class SimHarness final : public sim::ModuleHost {
 public:
  // The instrument as it is powered: `firstModule` has the line.
  explicit SimHarness(const std::string& firstModule);
  ~SimHarness();
  SimHarness(const SimHarness&) = delete;
  SimHarness& operator=(const SimHarness&) = delete;

  // Plays a fuzz input as the program's side of the line. Its bytes go out as they stand, each
  // run of them as one read of the line, except for a backslash and the byte after it, which
  // are a pause: the line is quiet for that byte's value times 20 ms (0 to 5.1 seconds, so
  // every timer of the modules can run out), and the next byte starts a new read. Two
  // backslashes are one backslash of data. `afterPause`, when given, sees what the modules sent
  // during each pause.
  void Play(std::string_view script,
            const std::function<void(std::string_view sent)>& afterPause = nullptr);

  // One read of the line: the bytes go to the modules at once.
  void Line(std::string_view bytes);
  // The line is quiet for `ms`: the timers due meanwhile run out, the earliest first.
  void Pause(int ms);

  // Everything the modules sent since the last call.
  std::string TakeOutput();
  // The name of the module that has the line.
  const std::string& ActiveModule() const { return activeName_; }
  // True while the module that has the line holds the program with XOFF.
  bool Holding() const { return holding_; }

  // sim::ModuleHost
  void Send(std::string_view bytes, sim::Pace pace = sim::Pace::kLine) override;
  void HoldLine(bool hold) override;
  bool SwitchTo(const std::string& module) override;
  void StartTimer(int timer, int milliseconds) override;
  void StopTimer(int timer) override;
  sim::ChannelStore& Store() override { return store_; }
  sim::FlashStore& Flash() override { return flash_; }
  sim::Faults CurrentFaults() const override { return {}; }

 private:
  void Deliver(std::string_view bytes);
  void ApplySwitch();

  sim::ModuleRegistry registry_;
  sim::ChannelStore store_;
  sim::FlashStore flash_;
  std::map<std::string, std::unique_ptr<sim::Module>> modules_;
  sim::Module* active_ = nullptr;
  std::string activeName_;
  std::string pendingSwitch_;
  std::map<int, long long> timers_;  // timer id -> when it runs out, in ms of the clock
  long long now_ = 0;
  std::string output_;
  bool holding_ = false;
};

}  // namespace fuzzsupport
