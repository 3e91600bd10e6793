#pragma once

#include <QObject>
#include <QTimer>

namespace instrument {
class SerialLink;
}

namespace downloader {

// The search probe of the firmware loader: "F" every 50 ms, each from an empty receive buffer,
// until more than 5 bytes have come since the last one (the starting loader answered), until it
// is stopped (the "Abort Search..." control), until the line does not take a probe, or until the
// port is closed. The first "F" goes out one interval after the start.
class LoaderProbe : public QObject {
  Q_OBJECT

 public:
  static constexpr int kIntervalMs = 50;
  static constexpr unsigned kAnswer = 5;  // more bytes than this answer the probe

  explicit LoaderProbe(instrument::SerialLink& link);

  void Start();
  void Stop();
  bool Active() const { return timer_.isActive(); }
  // Whether it stopped because the line did not take a probe.
  bool Failed() const { return failed_; }

 private:
  void onTick();

  instrument::SerialLink& link_;
  QTimer timer_;
  bool failed_ = false;
};

}  // namespace downloader
