#pragma once

#include <functional>

// Message pumping for handlers that wait inside themselves. None of these spins: a wait blocks
// in the event loop until the next event (a timer tick, a key, a repaint) arrives.

namespace platform {

// Processes the events that are pending now, once, without waiting for more.
void ProcessMessages();

// Blocks until at least one event has arrived and been processed. The caller must have some
// event coming (a running timer); PumpUntil brings its own.
void WaitForNextEvent();

// Processes events until `done` returns true (checked before every wait) or, when timeoutMs is
// not negative, until that many milliseconds have passed. Returns the last value of `done`.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = -1);

}  // namespace platform
