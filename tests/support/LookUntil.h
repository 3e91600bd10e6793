#pragma once

// Waiting in the event loop for something that sends this thread no event: the virtual
// instrument's log, which its own thread fills, or a file another program writes. A timer wakes
// the loop every `everyMs` to look; between looks the thread sleeps.

#include <QTimer>
#include <functional>

#include "platform/Pump.h"

namespace testsupport {

// Whether `done` came true within `timeoutMs`.
inline bool LookUntil(const std::function<bool()>& done, int timeoutMs, int everyMs = 10) {
  QTimer look;
  look.start(everyMs);
  return platform::PumpUntil(done, timeoutMs);
}

}  // namespace testsupport
