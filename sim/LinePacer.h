#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace sim {

// The time a serial line takes to carry bytes, one direction. A burst starts when the first byte
// is ready to go; byte k of the burst has been carried 1/rate after byte k-1. The line is idle
// again once the burst runs dry (Idle()).
class LinePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit LinePacer(uint32_t bytesPerSecond) : bytesPerSecond_(bytesPerSecond) {}

  // The next byte is ready: starts a burst now unless one is running.
  void Begin(Clock::time_point now);
  // Bytes of the running burst that have been carried by `now` and not yet taken.
  size_t Carried(Clock::time_point now) const;
  void Take(size_t count) { taken_ += count; }
  // When `count` more bytes will have been carried.
  Clock::time_point When(size_t count) const;
  void Idle() { busy_ = false; }
  bool Busy() const { return busy_; }

  // About 10 ms of the line: bytes are passed on in pieces of this size, not one at a time.
  size_t Piece() const { return bytesPerSecond_ >= 100 ? bytesPerSecond_ / 100 : 1; }

 private:
  uint32_t bytesPerSecond_;
  bool busy_ = false;
  Clock::time_point start_;
  uint64_t taken_ = 0;
};

}  // namespace sim
