#include "Pump.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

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

}  // namespace platform
