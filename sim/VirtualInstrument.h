#pragma once

#include <string>

#include "sim/ChannelStore.h"
#include "sim/Core.h"
#include "sim/Faults.h"
#include "sim/FlashStore.h"
#include "sim/ModuleRegistry.h"
#include "sim/Pty.h"
#include "sim/Transcript.h"

namespace sim {

// The virtual instrument: a Tarvisk meter on a pseudo-terminal, for the programs and their tests
// without the hardware. Start() makes the line and runs the instrument on a thread of its own;
// the programs open DevicePath() as their COM port (TARVISK_COMn). Start and Stop belong to the
// thread that owns the object; every other call is safe from any thread while it runs.
class VirtualInstrument {
 public:
  struct Options {
    bool pace = false;  // both directions at the real line rate (5760 bytes/s)
    // The latency timer of a USB serial adapter between the instrument and the program, in
    // milliseconds (AdapterDelay): its bytes wait until kAdapterPacket of them are waiting or
    // this long. 0: no adapter.
    int adapterLatencyMs = 0;
    Faults faults;
    ModuleRegistry modules = ModuleRegistry::Standard();
    std::string firstModule = kCommandInterpreter;
  };

  VirtualInstrument();
  ~VirtualInstrument();
  VirtualInstrument(const VirtualInstrument&) = delete;
  VirtualInstrument& operator=(const VirtualInstrument&) = delete;

  // False, with the reason in Error(), when the line cannot be made.
  bool Start(const Options& options);
  bool Start() { return Start(Options()); }
  void Stop();
  bool IsRunning() const { return core_.Running(); }

  // The device the programs open: the pseudo-terminal's slave. Empty while not running.
  const std::string& DevicePath() const { return pty_.SlavePath(); }
  // Why Start failed, or why the line stopped working.
  std::string Error() const;

  // The channel memories and satellite names; starts with the demo list. A channel list read
  // from a file goes in with ChannelStore::Replace.
  ChannelStore& Store() { return store_; }
  // The firmware images the instrument's parts programmed, and the channel tables it received.
  FlashStore& Flash() { return flash_; }
  // Every byte exchanged, both ways, with times.
  Transcript& Log() { return transcript_; }

  void SetFaults(const Faults& faults) { core_.SetFaults(faults); }
  Faults CurrentFaults() const { return core_.CurrentFaults(); }
  void SetPacing(bool pace) { core_.SetPacing(pace); }
  // As Options::adapterLatencyMs, while it runs. Set to 0, what the adapter holds goes at once.
  void SetAdapterLatency(int ms) { core_.SetAdapterLatency(ms); }
  static constexpr size_t kAdapterPacket = AdapterDelay::kPacket;

  // Holds the program's output with XOFF, or releases it with XON, as the instrument does while
  // it is busy. Returns once the program's side has taken it, so that a write the caller starts
  // next is held (or goes); that needs the program's IXON, as the instrument's line settings
  // have it. Without it the wait ends after kHoldSettleMs.
  void HoldLine(bool hold);
  // Switches the instrument off and on: its own loader gets the line for a moment while it
  // starts (HexLoader), and then, unless the loader was found, its command interpreter. What the
  // instrument was still to send is lost.
  void PowerCycle();
  // The instrument sends these bytes of its own accord (after whatever it is sending now).
  void Say(const std::string& bytes);
  static constexpr int kHoldSettleMs = 100;

 private:
  Pty pty_;
  ChannelStore store_;
  FlashStore flash_;
  Transcript transcript_;
  Core core_;
  std::string error_;
};

}  // namespace sim
