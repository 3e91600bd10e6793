#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sim/AdapterDelay.h"
#include "sim/ChannelStore.h"
#include "sim/Faults.h"
#include "sim/LinePacer.h"
#include "sim/ModuleHost.h"
#include "sim/ModuleRegistry.h"
#include "sim/Transcript.h"

namespace sim {

// The virtual instrument's engine: one thread that owns the line (the pseudo-terminal's master),
// passes the program's bytes to the module that has the line, sends what the modules queue,
// runs their timers, keeps the transcript, paces both directions at the real line rate when
// asked, holds its bytes as a USB serial adapter does when asked (AdapterDelay), honours the
// program's XON/XOFF, and adds the line's own faults (silence, chatter, a hang-up or a stall
// after a number of bytes from the program).
// The thread sleeps in poll() whenever nothing is due.
class Core final : public ModuleHost {
 public:
  Core(ChannelStore& store, FlashStore& flash, Transcript& transcript);
  ~Core();
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;

  // Starts the thread on the line `master` (a non-blocking descriptor the caller keeps open
  // until Stop) with `firstModule` of `modules` on the line. False, with the reason, on failure.
  bool Start(int master, ModuleRegistry modules, const std::string& firstModule,
             std::string& error);
  // Ends the thread; queued output is dropped. The modules go with it.
  void Stop();
  bool Running() const { return thread_.joinable(); }

  // From any thread.
  void SetPacing(bool pace);
  // The latency timer of the USB serial adapter between the instrument and the program, in
  // milliseconds; 0 for none (the bytes reach the program as the line carries them).
  void SetAdapterLatency(int ms);
  void SetFaults(const Faults& faults);
  Faults CurrentFaults() const override;
  // Runs `task` on the core's thread and returns once it has run. While the thread is not
  // running (or when called from it), runs it at once.
  void Call(const std::function<void()>& task);
  // The instrument is switched off and on: what it was still to send is lost, and `module` gets
  // the line. From the core's thread (a task given to Call).
  void Restart(const std::string& module);
  // Why the line stopped working, empty while it works.
  std::string LineError() const;

  // ModuleHost: from the core's thread (a module's handler, or Call).
  void Send(std::string_view bytes, Pace pace = Pace::kLine) override;
  void HoldLine(bool hold) override;
  bool SwitchTo(const std::string& module) override;
  void StartTimer(int timer, int milliseconds) override;
  void StopTimer(int timer) override;
  ChannelStore& Store() override { return store_; }
  FlashStore& Flash() override { return flash_; }

 private:
  using Clock = std::chrono::steady_clock;
  struct Piece {
    std::string bytes;
    size_t sent = 0;
    Pace pace;
  };

  void Run();
  void RunTasks();
  void Wake();
  void Queue(std::string_view bytes, Pace pace);
  void FireTimers(Clock::time_point now);
  void TopUpChatter();
  void ReadInput(Clock::time_point now, bool pace);
  void Deliver(std::string_view bytes);
  void WriteOutput(Clock::time_point now, bool pace);
  // Hands what the line has carried by now (everything queued, without pacing) to `pass`, piece
  // by piece in order; `pass` takes what it can of the bytes and says how many (0: none now, the
  // line waits; -1: the line broke). `paced` tells whether the bytes came at the line's rate,
  // which `pass` may ask the pacer about.
  void PassCarried(Clock::time_point now, bool pace,
                   const std::function<long(std::string_view bytes, bool paced)>& pass);
  // Writes bytes to the program: the number written, 0 when the program's side is full, -1 when
  // the line broke.
  long WriteToProgram(std::string_view bytes);
  // With an adapter: what the line has carried goes into it.
  void FeedAdapter(Clock::time_point now, bool pace);
  bool WriteFlowControl();
  void ApplySwitch();
  void BreakLine(const std::string& why);
  // Sends XON or XOFF for the program, ahead of the queue.
  void SendFlowControl(bool hold);
  // Whether the program has sent `after` bytes (a count of a fault; -1 is never).
  bool Reached(long after) const;
  // Hangs the line up once the program has sent as many bytes as the fault asks for (at once
  // when it has sent that many already), and lifts a stall whose fault has been taken back. A
  // stall comes on only where bytes are read, once the program talks: its XOFF then meets the
  // program's flow control.
  void CheckLineFaults(const Faults& faults);
  void Stall();
  void HangUp();

  ChannelStore& store_;
  FlashStore& flash_;
  Transcript& transcript_;
  ModuleRegistry registry_;
  int master_ = -1;
  int wake_ = -1;  // eventfd: other threads wake the loop through it
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> pace_{false};
  std::atomic<int> adapterMs_{0};

  mutable std::mutex mutex_;  // guards the members down to lineError_
  Faults faults_;
  std::vector<std::function<void()>> tasks_;
  bool takingTasks_ = false;
  std::thread::id coreThread_;
  std::string lineError_;

  // The core's thread alone uses the rest.
  std::map<std::string, std::unique_ptr<Module>> modules_;
  Module* active_ = nullptr;
  std::string pendingSwitch_;
  std::map<int, Clock::time_point> timers_;
  std::deque<Piece> out_;
  size_t outQueued_ = 0;
  std::string flowControl_;      // XON/XOFF for the program, ahead of the queue
  bool holdingProgram_ = false;  // the last flow control byte for the program was XOFF
  bool moduleHold_ = false;      // the module (or a test) wants the program held
  bool stalled_ = false;         // the stall fault holds the line and takes no input
  uint64_t fromProgram_ = 0;     // bytes taken from the program since Start
  bool heldByProgram_ = false;   // the program sent XOFF
  bool lineBroken_ = false;
  LinePacer tx_;
  LinePacer rx_;
  AdapterDelay adapter_;  // between the line and the program, in the instrument's direction
  unsigned chatterLines_ = 0;
};

}  // namespace sim
