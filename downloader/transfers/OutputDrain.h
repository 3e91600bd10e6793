#pragma once

#include <functional>

namespace instrument {
class SerialLink;
}

namespace downloader {

// Waits until the bytes handed to the port have left the machine: the driver's output queue is
// empty. A transfer does so before it reports its end or ends the program, so that the end is
// not reported (nor the port closed) while its last bytes still wait in the driver. Events run
// meanwhile. A queue that does not shrink for the port's write stall limit (the instrument holds
// the line with XOFF) gives up. Where the driver cannot report its queue, the wait is the one a
// held write makes instead: until the line takes bytes, for at most the stall limit. True once
// drained (or, unknown, once the line takes bytes); false when the queue stayed full or the line
// held, the port was closed meanwhile, or the link was abandoned.
bool DrainOutput(instrument::SerialLink& link);

// The count of bytes waiting in the driver's output queue of a port's descriptor, -1 when it
// cannot be known. Tests put a queue of their own in place of the driver's; an empty function
// puts the driver's back.
using OutputQueueCount = std::function<long(int descriptor)>;
void SetOutputQueueCount(OutputQueueCount count);

}  // namespace downloader
