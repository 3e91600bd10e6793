/*
 * Keeps the newest records up to the bound, counting evicted and unseen ones.
 */
#include "monitor/MonitorLines.h"

namespace monitor {

void MonitorLines::Add(const instrument::TraceRecord& record) {
  lines_.push_back(record);
  // Capped, or Refresh's start index, size minus unseen, would wrap.
  if (unseen_ < bound_) ++unseen_;
  while (lines_.size() > bound_) {
    lines_.pop_front();
    ++dropped_;
  }
}

void MonitorLines::Clear() {
  lines_.clear();
  dropped_ = 0;
  unseen_ = 0;
}

}  // namespace monitor
