#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace downloader {

// Ctrl+C (SIGINT), SIGTERM and SIGHUP for a transfer run from the command line: instead of
// ending the process where it stands, the signal becomes a call of `onSignal` (with the signal's
// number) from the event loop, so that the port is let go properly first. While the object
// lives; one at a time.
class InterruptWatch : public QObject {
  Q_OBJECT

 public:
  explicit InterruptWatch(std::function<void(int)> onSignal);
  ~InterruptWatch() override;

  // False when the signals could not be taken (they then end the process as usual).
  bool Active() const { return notifier_ != nullptr; }

 private:
  void onReadable();

  std::function<void(int)> onSignal_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace downloader
