#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace sim {

// The delay of a USB serial adapter between the line and the program, as the common chips (FTDI
// and alike) have it: the bytes that come in from the line wait in the adapter, which hands them
// on in packets: as soon as kPacket bytes are waiting, or, for fewer, once its latency timer has
// run out. The timer counts from when the first waiting byte came, or from when the last packet
// went if that was later (it starts again with every packet). Latency 0 is no adapter: every byte
// goes on at once.
//
// Only the meter's direction waits: what the program sends goes out over USB at once. Nothing is
// changed or reordered, only held.
class AdapterDelay {
 public:
  using Clock = std::chrono::steady_clock;

  // A full-speed USB packet of 64 bytes, less the two status bytes the chips put first.
  static constexpr size_t kPacket = 62;
  // What the adapter holds at most; the line waits while it is full (the program does not read).
  static constexpr size_t kCapacity = 4 * kPacket;

  void SetLatency(std::chrono::milliseconds latency) { latency_ = latency; }
  std::chrono::milliseconds Latency() const { return latency_; }
  bool On() const { return latency_.count() > 0; }

  // How many bytes it takes from the line now.
  size_t Room() const { return held_.size() < kCapacity ? kCapacity - held_.size() : 0; }
  // Bytes from the line, the first of them come at `came`; the number it took (no more than
  // Room()).
  size_t Take(std::string_view bytes, Clock::time_point came);
  // The bytes it holds, the first ones first.
  std::string_view Held() const { return held_; }
  // How many of them are due for the program at `now`: whole packets, or all once the timer has
  // run out.
  size_t Due(Clock::time_point now) const;
  // When the timer runs out for the bytes it holds (only while it holds some).
  Clock::time_point Deadline() const { return since_ + latency_; }
  // The first `count` bytes went to the program at `now`.
  void Handed(size_t count, Clock::time_point now);
  void Clear() { held_.clear(); }

 private:
  std::chrono::milliseconds latency_{0};
  std::string held_;
  Clock::time_point since_;     // when the timer for the held bytes started
  Clock::time_point lastSent_;  // when the last packet went
};

}  // namespace sim
