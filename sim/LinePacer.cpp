#include "LinePacer.h"

namespace sim {

void LinePacer::Begin(Clock::time_point now) {
  if (busy_) return;
  busy_ = true;
  start_ = now;
  taken_ = 0;
}

size_t LinePacer::Carried(Clock::time_point now) const {
  if (!busy_ || now <= start_) return 0;
  const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - start_);
  const uint64_t carried = static_cast<uint64_t>(elapsed.count()) * bytesPerSecond_ / 1000000;
  return carried > taken_ ? static_cast<size_t>(carried - taken_) : 0;
}

LinePacer::Clock::time_point LinePacer::When(size_t count) const {
  const uint64_t total = taken_ + count;
  // Rounded up, so that Carried() at that time really counts them.
  const uint64_t micros = (total * 1000000 + bytesPerSecond_ - 1) / bytesPerSecond_;
  return start_ + std::chrono::microseconds(micros);
}

}  // namespace sim
