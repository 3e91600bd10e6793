#include "AdapterDelay.h"

#include <algorithm>

namespace sim {

size_t AdapterDelay::Take(std::string_view bytes, Clock::time_point came) {
  const size_t count = std::min(bytes.size(), Room());
  if (count == 0) return 0;
  if (held_.empty()) since_ = std::max(came, lastSent_);
  held_.append(bytes.data(), count);
  return count;
}

size_t AdapterDelay::Due(Clock::time_point now) const {
  if (held_.empty()) return 0;
  if (!On() || now >= Deadline()) return held_.size();
  return held_.size() / kPacket * kPacket;
}

void AdapterDelay::Handed(size_t count, Clock::time_point now) {
  const bool timedOut = now >= Deadline();
  held_.erase(0, std::min(count, held_.size()));
  lastSent_ = now;
  // The timer starts again with the packet; bytes whose time had come stay due (the program took
  // fewer than were due).
  if (!timedOut) since_ = now;
}

}  // namespace sim
