#include "instrument/LineTrace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "instrument/ByteText.h"
#include "platform/ExitProcess.h"

namespace instrument {
namespace {

constexpr int kFlushedSignals[] = {SIGINT, SIGTERM, SIGHUP};

int64_t MonotonicMs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The decimal digits of a number that is not negative, into `out` (room for 20); their count.
size_t Decimal(int64_t value, char* out) {
  char reversed[20];
  size_t n = 0;
  do {
    reversed[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0 && n < sizeof reversed);
  for (size_t i = 0; i < n; ++i)
    out[i] = reversed[n - 1 - i];
  return n;
}

std::string Wording(int error) {
  return std::strerror(error);
}

}  // namespace

std::string ChosenTracePath(bool given, const std::string& value) {
  if (given) return value;
  const char* environment = std::getenv("TARVISK_TRACE");
  return environment ? environment : "";
}

std::string TraceOptionError(bool given, const std::string& value) {
  if (given && value.empty()) return "--trace needs the name of a file: '' names none";
  return std::string();
}

bool StartProcessTrace(const std::string& path, const std::string& program, std::string& error) {
  LineTrace::Process().SetProgram(program);
  if (path.empty()) return true;
  std::string why;
  if (LineTrace::Process().Start(path, program, why)) return true;
  error = "the trace file cannot be used: " + why;
  return false;
}

std::string TraceRefusalText(const std::string& error) {
  std::string text = error;
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text + ".\r\n\r\nThe program runs without a line trace.";
}

LineTrace& LineTrace::Process() {
  static LineTrace trace;
  return trace;
}

LineTrace::LineTrace() : startMs_(MonotonicMs()), startWall_(std::time(nullptr)) {}

LineTrace::~LineTrace() {
  Stop();
}

int64_t LineTrace::Now() const {
  return MonotonicMs() - startMs_;
}

bool LineTrace::Start(const std::string& path, const std::string& program, std::string& error) {
  Stop();
  if (path.empty()) {
    error = "the trace file's name is empty";
    return false;
  }
  // What is there must be a regular file: a FIFO would block the program, a device take the
  // lines somewhere else. It is looked at before the open (a FIFO's open would wait for a reader)
  // and again on the descriptor that was opened.
  struct stat before {};
  if (::stat(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) {
    error = path + ": not a regular file (a trace goes to a new or a regular file)";
    return false;
  }
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (fd < 0) {
    error = path + ": " + Wording(errno);
    return false;
  }
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    error = path + ": not a regular file (a trace goes to a new or a regular file)";
    return false;
  }
  ::fcntl(fd, F_SETFL, O_WRONLY | O_APPEND);
  startMs_ = MonotonicMs();
  startWall_ = std::time(nullptr);
  program_ = program;
  path_ = path;
  fd_ = fd;
  lostBytes_ = reportedLostBytes_ = 0;
  writeError_ = 0;
  failedPath_ = path;
  InstallSignalFlush();
  platform::SetExitFlush(
      [](int status) { Process().Event("end", "exit status " + std::to_string(status)); });
  Take(StartRecord());
  Flush();
  return true;
}

TraceRecord LineTrace::StartRecord() const {
  const auto wall = static_cast<std::time_t>(startWall_);
  char when[32] = "";
  std::tm utc{};
  if (::gmtime_r(&wall, &utc)) std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", &utc);
  TraceRecord record;
  record.event = "start";
  record.data = program_.empty() ? std::string(when) : program_ + ", " + when;
  return record;
}

void LineTrace::Stop() {
  if (fd_ < 0) return;
  Event("end", "");
  Flush();
  ::close(fd_);
  fd_ = -1;
  path_.clear();
}

void LineTrace::SetSink(std::function<void(const TraceRecord&)> sink) {
  sink_ = std::move(sink);
}

void LineTrace::Sent(const void* data, size_t length) {
  if (Active() && length > 0) Bytes(TraceRecord::Kind::kSent, data, length);
}

void LineTrace::Received(const void* data, size_t length) {
  if (Active() && length > 0) Bytes(TraceRecord::Kind::kReceived, data, length);
}

void LineTrace::Bytes(TraceRecord::Kind kind, const void* data, size_t length) {
  TraceRecord record;
  record.ms = Now();
  record.kind = kind;
  const char* bytes = static_cast<const char*>(data);
  for (size_t at = 0; at < length; at += kBytesPerLine) {
    record.data.assign(bytes + at, std::min(kBytesPerLine, length - at));
    Take(record);
  }
}

void LineTrace::Event(std::string_view word, std::string_view details) {
  if (!Active()) return;
  TraceRecord record;
  record.ms = Now();
  record.event = std::string(word);
  record.data = std::string(details);
  Take(record);
  Flush();
}

void LineTrace::Take(const TraceRecord& record) {
  if (fd_ >= 0) Append(Format(record));
  if (sink_) sink_(record);
}

void LineTrace::Append(const std::string& line) {
  size_t used = used_.load(std::memory_order_relaxed);
  const int64_t now = Now();
  if (used + line.size() > kBufferSize || (used > 0 && now - oldestBufferedMs_ >= kFlushAfterMs)) {
    Flush();
    used = 0;
  }
  if (used == 0) oldestBufferedMs_ = now;
  if (line.size() > kBufferSize) {
    WriteAll(line.data(), line.size());
    return;
  }
  std::memcpy(buffer_ + used, line.data(), line.size());
  used_.store(used + line.size(), std::memory_order_release);
}

void LineTrace::Flush() {
  const size_t used = used_.load(std::memory_order_acquire);
  if (fd_ < 0 || used == 0) return;
  WriteAll(buffer_, used);
  used_.store(0, std::memory_order_release);
}

void LineTrace::WriteAll(const char* data, size_t length) {
  // A trace that cannot be written (a full disk) must not stop the program: what does not go is
  // left out, and counted.
  while (length > 0) {
    const ssize_t n = ::write(fd_, data, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (writeError_ == 0) writeError_ = n < 0 ? errno : ENOSPC;
      lostBytes_ += length;
      return;
    }
    data += n;
    length -= static_cast<size_t>(n);
  }
}

std::string LineTrace::FailureText() const {
  if (lostBytes_ == 0) return std::string();
  return "The line trace " + failedPath_ + " is incomplete: " + std::to_string(lostBytes_) +
         " bytes of it could not be written (" + Wording(writeError_) + ").";
}

bool LineTrace::TakeUnreportedFailure(std::string& text) {
  Flush();
  if (lostBytes_ == reportedLostBytes_) return false;
  reportedLostBytes_ = lostBytes_;
  text = FailureText();
  return true;
}

std::string LineTrace::Format(const TraceRecord& record) {
  std::string line = std::to_string(record.ms);
  line += '\t';
  switch (record.kind) {
    case TraceRecord::Kind::kSent:
      line += "sent\t" + Hex(record.data) + '\t' + Text(record.data);
      break;
    case TraceRecord::Kind::kReceived:
      line += "received\t" + Hex(record.data) + '\t' + Text(record.data);
      break;
    case TraceRecord::Kind::kEvent:
      // Details are text of the program's own, but may hold a device's or a file's name.
      line += record.event + '\t' + Text(record.data);
      break;
  }
  line += '\n';
  return line;
}

std::string LineTrace::Hex(std::string_view bytes) {
  return ByteHex(bytes);
}

std::string LineTrace::Text(std::string_view bytes) {
  return ByteText(bytes, kTraceStyle);
}

// SIGINT, SIGTERM and SIGHUP that would end the process where it stands write out the buffer
// first, with an "end" line that names the signal, then end it as they would have. A program
// that takes these signals itself (the downloader's command line) ends through ExitProcess,
// which flushes.
void LineTrace::InstallSignalFlush() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (const int signal : kFlushedSignals) {
    struct sigaction old {};
    if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) continue;
    struct sigaction action {};
    action.sa_handler = &LineTrace::OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    ::sigaction(signal, &action, nullptr);
  }
}

void LineTrace::OnSignal(int signal) {
  LineTrace& trace = Process();
  if (trace.fd_ >= 0) {
    trace.WriteAll(trace.buffer_, trace.used_.load(std::memory_order_acquire));
    trace.used_.store(0, std::memory_order_release);
    // "MS<tab>end<tab>signal N", put together without anything a handler may not call.
    char line[80];
    size_t n = Decimal(MonotonicMs() - trace.startMs_, line);
    const char middle[] = "\tend\tsignal ";
    std::memcpy(line + n, middle, sizeof middle - 1);
    n += sizeof middle - 1;
    n += Decimal(signal, line + n);
    line[n++] = '\n';
    trace.WriteAll(line, n);
  }
  ::raise(signal);  // the handler was reset: the signal now ends the process
}

}  // namespace instrument
