#pragma once

#include <functional>

namespace platform {

// Ends the process at once with the given status, as the programs' Exit paths require: no
// window is closed and no further event runs. A status of -1 is seen as 255 by the parent.
// Standard output and error are flushed first.
void ExitProcess(int status);

// Tests replace the ending with a function of their own (for example one that records the
// status); an empty function restores the real ending. A call site of ExitProcess returns
// straight away after the call, so a replacement that returns leaves the program consistent.
void SetExitHandler(std::function<void(int)> handler);

// What must be written out before the process ends (the line trace's buffer): ExitProcess calls
// it first with the status, also with a tests' handler installed. One at a time; an empty
// function removes it.
void SetExitFlush(std::function<void(int)> flush);

}  // namespace platform
