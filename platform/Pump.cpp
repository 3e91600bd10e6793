#include "Pump.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <memory>

#include "SerialPort.h"

namespace platform {

void ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WaitForNextEvent() {
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool PumpUntil(const std::function<bool()>& done, int timeoutMs) {
  if (done()) return true;
  if (timeoutMs < 0) {
    while (!done())
      WaitForNextEvent();
    return true;
  }
  // The wake timer guarantees that the wait ends at the deadline when nothing else happens.
  QDeadlineTimer deadline(timeoutMs, Qt::PreciseTimer);
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  while (!done()) {
    const qint64 left = deadline.remainingTime();
    if (left <= 0) return false;
    if (!wake.isActive()) wake.start(static_cast<int>(left));
    WaitForNextEvent();
  }
  return true;
}

WriteResult WriteWhilePumping(SerialPort& port, const void* data, size_t size,
                              const std::function<bool()>& stop, const WriteWatch* watch) {
  const char* bytes = static_cast<const char*>(data);
  size_t done = 0;
  QElapsedTimer sinceProgress;
  sinceProgress.start();
  // Watches the port's descriptor for the moment the line takes bytes again.
  std::unique_ptr<QSocketNotifier> lineFree;
  bool writable = false;
  bool held = false;  // the line took nothing at the last try
  for (;;) {
    if (!port.IsOpen()) return WriteResult::kNoPort;
    if (done == size) return WriteResult::kWritten;
    const long n = port.WriteSome(bytes + done, size - done);
    if (n < 0) return WriteResult::kFailed;
    if (n > 0) {
      if (watch && watch->taken) watch->taken(bytes + done, static_cast<size_t>(n));
      done += static_cast<size_t>(n);
      const qint64 heldMs = sinceProgress.restart();
      if (held && watch && watch->released) watch->released(static_cast<long>(heldMs));
      held = false;
      continue;
    }
    if (!held && watch && watch->held) watch->held(size - done);
    held = true;
    const qint64 left = port.WriteStallLimitMs() - sinceProgress.elapsed();
    if (left <= 0) {
      port.FailHeld(port.WriteStallLimitMs());
      return WriteResult::kFailed;
    }
    const int fd = port.Descriptor();
    if (!lineFree || lineFree->socket() != fd) {
      lineFree = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
      QObject::connect(lineFree.get(), &QSocketNotifier::activated,
                       [&writable] { writable = true; });
    }
    writable = false;
    lineFree->setEnabled(true);
    // Ends on the notifier, on a port closed or changed by a handler that ran meanwhile (the
    // notifier goes before its descriptor is watched again), on `stop`, or at the stall limit.
    PumpUntil([&] { return writable || port.Descriptor() != fd || (stop && stop()); },
              static_cast<int>(left));
    if (lineFree) lineFree->setEnabled(false);
    if (stop && stop()) return WriteResult::kFailed;
  }
}

}  // namespace platform
