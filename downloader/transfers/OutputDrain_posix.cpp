// The driver's output queue on POSIX: TIOCOUTQ.

#include <poll.h>
#include <sys/ioctl.h>

#include <QElapsedTimer>
#include <QSocketNotifier>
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

// Whether the line takes bytes now: the descriptor is writable.
bool TakesBytes(int descriptor) {
  pollfd watched{descriptor, POLLOUT, 0};
  return ::poll(&watched, 1, 0) == 1 && (watched.revents & POLLOUT) != 0;
}

// The driver cannot say what it still holds: the wait is the one a held write makes. It ends once
// the line takes bytes (the other end does not hold it with XOFF, the driver has room), and gives
// up when it does not for the port's write stall limit, when the port is closed or changed
// meanwhile, or when the link is abandoned. Events run meanwhile.
bool WaitUntilTheLineTakesBytes(instrument::SerialLink& link) {
  platform::SerialPort& port = link.Port();
  const int fd = port.Descriptor();
  if (TakesBytes(fd)) return true;
  bool writable = false;
  QSocketNotifier lineFree(fd, QSocketNotifier::Write);
  QObject::connect(&lineFree, &QSocketNotifier::activated, [&writable, &lineFree] {
    writable = true;
    lineFree.setEnabled(false);
  });
  link.WaitUntil([&] { return writable || port.Descriptor() != fd; }, port.WriteStallLimitMs());
  return writable && port.Descriptor() == fd && !link.Abandoned();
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
    // A driver that cannot report its queue (TIOCOUTQ fails) has not said that it is empty.
    if (queued < 0) return WaitUntilTheLineTakesBytes(link);
    if (queued == 0) return true;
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
