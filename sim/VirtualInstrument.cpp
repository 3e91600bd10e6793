#include "VirtualInstrument.h"

#include <chrono>
#include <thread>

namespace sim {

VirtualInstrument::VirtualInstrument() : core_(store_, flash_, transcript_) {}

VirtualInstrument::~VirtualInstrument() {
  Stop();
}

bool VirtualInstrument::Start(const Options& options) {
  Stop();
  if (!pty_.Open()) {
    error_ = pty_.Error();
    return false;
  }
  core_.SetFaults(options.faults);
  core_.SetPacing(options.pace);
  core_.SetAdapterLatency(options.adapterLatencyMs);
  if (!core_.Start(pty_.Master(), options.modules, options.firstModule, error_)) {
    pty_.Close();
    return false;
  }
  error_.clear();
  return true;
}

void VirtualInstrument::Stop() {
  core_.Stop();
  pty_.Close();
}

std::string VirtualInstrument::Error() const {
  const std::string lineError = core_.LineError();
  return lineError.empty() ? error_ : lineError;
}

void VirtualInstrument::Say(const std::string& bytes) {
  core_.Call([this, &bytes] { core_.Send(bytes); });
}

void VirtualInstrument::PowerCycle() {
  if (!IsRunning()) return;
  core_.Call([this] { core_.Restart(kHexLoader); });
}

void VirtualInstrument::HoldLine(bool hold) {
  core_.Call([this, hold] { core_.HoldLine(hold); });
  // The slave's line discipline takes the byte a moment after the master wrote it. Look every
  // millisecond until it has, for a short while at most.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHoldSettleMs);
  while (IsRunning() && pty_.SlaveOutputStopped() != hold && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace sim
