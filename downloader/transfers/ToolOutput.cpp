/*
 * Two independent pieces handle a tool's output: one cuts bytes into lines and keeps the
 * unfinished rest between calls, the other forwards raw chunks from two pipes to the view. A
 * notifier per pipe triggers the same read loop that Drain calls directly. A disabled notifier
 * marks its pipe as finished for both paths.
 */
#include "ToolOutput.h"

#include <unistd.h>

#include <cerrno>

#include "downloader/transfers/TransferView.h"
#include "platform/Process.h"

namespace downloader {

std::vector<std::string> OutputLines::Add(const std::string& bytes) {
  std::vector<std::string> lines;
  for (const char c : bytes) {
    // The flag outlives the call, so a pair split across two chunks still counts once: "a\r" gives
    // the line "a", then "\nb" gives no line and leaves "b" pending.
    const bool pairEnd = c == '\n' && afterCarriageReturn_;
    afterCarriageReturn_ = c == '\r';
    if (pairEnd) continue;
    if (c == '\n' || c == '\r') {
      lines.push_back(pending_);
      pending_.clear();
    } else {
      pending_.push_back(c);
    }
  }
  return lines;
}

std::vector<std::string> OutputLines::Finish() {
  std::vector<std::string> lines;
  if (!pending_.empty()) lines.push_back(pending_);
  pending_.clear();
  afterCarriageReturn_ = false;
  return lines;
}

ToolOutputRelay::ToolOutputRelay(platform::Process& tool, TransferView& view) : view_(view) {
  Watch(output_, tool.OutputDescriptor(), false);
  Watch(error_, tool.ErrorDescriptor(), true);
}

ToolOutputRelay::~ToolOutputRelay() = default;

void ToolOutputRelay::Watch(Stream& stream, int descriptor, bool error) {
  stream.descriptor = descriptor;
  stream.error = error;
  if (descriptor < 0) return;
  stream.notifier = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
  QObject::connect(stream.notifier.get(), &QSocketNotifier::activated,
                   [this, &stream] { Read(stream); });
}

void ToolOutputRelay::Drain() {
  Read(output_);
  Read(error_);
}

void ToolOutputRelay::Read(Stream& stream) {
  if (!stream.notifier || !stream.notifier->isEnabled()) return;
  char buffer[4096];
  for (;;) {
    // The loop ends only at EAGAIN, the end of the pipe or an error, so it relies on a descriptor
    // that does not block.
    const ssize_t n = ::read(stream.descriptor, buffer, sizeof buffer);
    if (n > 0) {
      view_.ShowToolOutput(std::string(buffer, static_cast<size_t>(n)), stream.error);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // The end of the pipe (every writer gone), or a pipe that fails, stays readable for ever.
    if (n == 0 || errno != EAGAIN) stream.notifier->setEnabled(false);
    return;
  }
}

}  // namespace downloader
