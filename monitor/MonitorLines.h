#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "instrument/LineTrace.h"

namespace monitor {

// The line monitor's store: the most recent records of the line trace, at most a fixed number,
// so that a long transfer (a 256 KiB firmware image is some 4000 lines) cannot make it grow
// without end. What is new since the view last looked is counted, so the view formats only that.
class MonitorLines {
 public:
  static constexpr size_t kDefaultBound = 10000;

  explicit MonitorLines(size_t bound = kDefaultBound) : bound_(bound) {}

  void Add(const instrument::TraceRecord& record);
  void Clear();

  const std::deque<instrument::TraceRecord>& Lines() const { return lines_; }
  size_t Bound() const { return bound_; }
  // The records that went out at the front to keep the bound, since the last Clear.
  uint64_t Dropped() const { return dropped_; }

  // How many of the last records the view has not shown yet (never more than the store holds).
  size_t Unseen() const { return unseen_; }
  void MarkSeen() { unseen_ = 0; }

 private:
  size_t bound_;
  std::deque<instrument::TraceRecord> lines_;
  uint64_t dropped_ = 0;
  size_t unseen_ = 0;
};

}  // namespace monitor
