#pragma once

#include <QObject>
#include <QTimer>

namespace testsupport {

// Counts the ticks of a 10 ms timer: the events the program handled meanwhile. A wait that
// blocks the event loop lets none through.
class EventTicker {
 public:
  EventTicker() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { ++ticks; });
    timer_.start(10);
  }
  int ticks = 0;

 private:
  QTimer timer_;
};

}  // namespace testsupport
