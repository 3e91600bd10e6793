#pragma once

#include <QAbstractEventDispatcher>
#include <QMetaObject>
#include <QObject>

namespace testsupport {

// Counts the passes of the event loop while it lives: each time the loop goes to wait for events,
// or takes those waiting without a wait. A wait that blocks until its next event makes a pass for
// each event (a timer's tick, bytes arriving), however long it lasts; one that spins makes
// thousands a second, also on a busy machine. (A pass counts once or twice, by the platform's
// dispatcher: a bound on the count leaves room for that.)
class LoopPasses {
 public:
  LoopPasses() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    waits_ =
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] { ++count; });
    wakes_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [this] { ++count; });
  }
  ~LoopPasses() {
    QObject::disconnect(waits_);
    QObject::disconnect(wakes_);
  }
  LoopPasses(const LoopPasses&) = delete;
  LoopPasses& operator=(const LoopPasses&) = delete;

  int count = 0;

 private:
  QMetaObject::Connection waits_, wakes_;
};

}  // namespace testsupport
