/*
 * Carries signals out of the handler into the event loop through a pipe. OnSignal writes the
 * number as one byte, the notifier wakes the loop, and onReadable reads it and calls the callback
 * there, where ordinary code may run.
 */
#include "InterruptWatch.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <utility>

namespace downloader {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
int wakePipe[2] = {-1, -1};  // the handler writes the signal's number into [1]

void OnSignal(int signal) {
  // The write may change errno under the code that was interrupted.
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t ignored = ::write(wakePipe[1], &number, 1);
  errno = saved;
}

}  // namespace

InterruptWatch::InterruptWatch(std::function<void(int)> onSignal) : onSignal_(std::move(onSignal)) {
  // Non-blocking, so that a full pipe cannot hang the handler.
  if (wakePipe[0] >= 0 || ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(wakePipe[0], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &InterruptWatch::onReadable);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kSignals)
    ::sigaction(signal, &action, nullptr);
}

InterruptWatch::~InterruptWatch() {
  if (!notifier_) return;
  // The handlers go before the pipe is closed, since they write to it.
  for (const int signal : kSignals)
    std::signal(signal, SIG_DFL);
  notifier_.reset();
  ::close(wakePipe[0]);
  ::close(wakePipe[1]);
  wakePipe[0] = wakePipe[1] = -1;
}

void InterruptWatch::onReadable() {
  unsigned char number = 0;
  if (::read(wakePipe[0], &number, 1) == 1 && onSignal_) onSignal_(number);
}

}  // namespace downloader
