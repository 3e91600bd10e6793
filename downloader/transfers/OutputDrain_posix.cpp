// The driver's output queue on POSIX: TIOCOUTQ.

#include <sys/ioctl.h>

#include <QElapsedTimer>
#include <algorithm>
#include <utility>

#include "OutputDrain.h"
#include "instrument/LineSettings.h"
#include "instrument/SerialLink.h"

namespace downloader {
namespace {

long DriverQueue(int descriptor) {
  int queued = 0;
  return ::ioctl(descriptor, TIOCOUTQ, &queued) == 0 ? queued : -1;
}

OutputQueueCount& Count() {
  static OutputQueueCount count;
  return count;
}

}  // namespace

void SetOutputQueueCount(OutputQueueCount count) {
  Count() = std::move(count);
}

bool DrainOutput(instrument::SerialLink& link) {
  platform::SerialPort& port = link.Port();
  QElapsedTimer sinceProgress;
  sinceProgress.start();
  long before = -1;
  for (;;) {
    if (!port.IsOpen() || link.Abandoned()) return false;
    const int fd = port.Descriptor();
    const long queued = Count() ? Count()(fd) : DriverQueue(fd);
    if (queued <= 0) return true;
    if (before < 0 || queued < before) {
      before = queued;
      sinceProgress.restart();
    } else if (sinceProgress.elapsed() >= port.WriteStallLimitMs()) {
      return false;
    }
    // Looks again once the line could have carried what is queued (at least 10 ms later, at
    // most a second), blocking in the event loop meanwhile.
    const long ms = queued * 1000 / static_cast<long>(instrument::kBytesPerSecond);
    link.WaitMs(static_cast<int>(std::clamp(ms, 10L, 1000L)));
  }
}

}  // namespace downloader
