#pragma once

#include <cstddef>
#include <functional>

// Message pumping for handlers that wait inside themselves. None of these spins: a wait blocks
// in the event loop until the next event (a timer tick, a key, a repaint) arrives.

namespace platform {

class SerialPort;

// Processes the events that are pending now, once, without waiting for more.
void ProcessMessages();

// Blocks until at least one event has arrived and been processed. The caller must have some
// event coming (a running timer); PumpUntil brings its own.
void WaitForNextEvent();

// Processes events until `done` returns true (checked before every wait) or, when timeoutMs is
// not negative, until that many milliseconds have passed. Returns the last value of `done`.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = -1);

// What became of the bytes given to WriteWhilePumping.
enum class WriteResult {
  kWritten,  // every byte was handed to the driver
  kNoPort,   // the port was not open, or was closed while the write waited
  kFailed,   // a write failed, the line took nothing for the port's stall limit, or `stop` said so
};

// Hands all `size` bytes to the port. What the driver does not take at once (the other end holds
// the line with XOFF, or the output queue is full) waits for the line to take bytes again inside
// the event loop, so that the window repaints, timers tick and commands such as Exit run
// meanwhile. The wait ends when the line has taken nothing for port.WriteStallLimitMs(), or as
// soon as `stop` (looked at after every event) returns true; after a failure or a stall the
// port's LastError says why. A port that is closed and opened again while the write waits (a new
// port chosen) gets the rest of the bytes.
// `watch`, where given, hears what the line does with the bytes: each piece the driver took, the
// moment it stops taking any (held, with the count still to go) and the moment it takes them again
// (released, with the milliseconds it was held).
struct WriteWatch {
  std::function<void(const char* bytes, size_t count)> taken;
  std::function<void(size_t left)> held;
  std::function<void(long heldMs)> released;
};
WriteResult WriteWhilePumping(SerialPort& port, const void* data, size_t size,
                              const std::function<bool()>& stop = {},
                              const WriteWatch* watch = nullptr);

}  // namespace platform
