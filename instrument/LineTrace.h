#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace instrument {

// One line of the line trace: bytes that crossed the line, or something that happened to it.
struct TraceRecord {
  enum class Kind { kSent, kReceived, kEvent };
  int64_t ms = 0;  // since the trace's start
  Kind kind = Kind::kEvent;
  std::string event;  // kEvent: its word ("open", "refused", "held", ...)
  std::string data;   // kSent, kReceived: the bytes; kEvent: what it says
};

// The record of everything that crosses the serial line and happens to it, for the day a meter
// answers what nobody expected: the trace file (--trace FILE, TARVISK_TRACE) and the line
// monitor both take their lines from here. One per process (Process()); the serial link, the
// port's opening and the ISP download report to it.
//
// The file has one line per record, its fields separated by a tab:
//   MS <tab> sent <tab> HEX <tab> TEXT      bytes the program handed to the line
//   MS <tab> received <tab> HEX <tab> TEXT  bytes the program read from the line
//   MS <tab> EVENT <tab> DETAILS            anything else (the words are listed in the man pages)
// MS is the whole number of milliseconds since the trace started; HEX the bytes as two lower-case
// hex digits each, separated by a blank; TEXT the same bytes readable (Text()). A piece longer
// than kBytesPerLine continues on further lines with the same time. Each start of a program
// appends a "start" line (time 0) to the file; the file is never truncated.
//
// Lines are collected in a buffer and written at each event, when kBufferSize is reached, with
// the next line once the oldest of them has waited kFlushAfterMs, at the process's end (also by
// ExitProcess) and when SIGINT, SIGTERM or SIGHUP end it. While a port is open the serial link
// writes them out every half second as well, so that a program killed in the middle of a
// transfer leaves all but its last moments in the file. When neither a file nor a monitor takes
// the lines, reporting costs one test.
//
// A trace that cannot be written (a full disk) does not stop the program: what does not go is
// left out, counted, and the program says at the end that the trace is incomplete
// (TakeUnreportedFailure).
class LineTrace {
 public:
  static constexpr size_t kBytesPerLine = 64;
  static constexpr size_t kBufferSize = 64 * 1024;
  static constexpr int64_t kFlushAfterMs = 1000;

  // The process's trace.
  static LineTrace& Process();

  LineTrace();
  ~LineTrace();
  LineTrace(const LineTrace&) = delete;
  LineTrace& operator=(const LineTrace&) = delete;

  // Starts writing the trace to `path` (bytes, as the system takes file names), created when
  // missing and appended to otherwise; the first line is "start" with `program`. A path that
  // names something other than a regular file (a folder, a FIFO, a device) is refused, as is one
  // that cannot be opened: false, with `error` saying why. A trace already written is ended first.
  bool Start(const std::string& path, const std::string& program, std::string& error);
  // Writes what is buffered, an "end" line first, and closes the file.
  void Stop();
  // The program the trace is of ("fwsend 1.0.0"), for its start record when no file is written.
  void SetProgram(const std::string& program) { program_ = program; }
  // The trace's first record, at time 0: "start" with the program and the wall-clock date and
  // time (UTC) of that moment, so that a trace can be matched to other logs. The file begins
  // with it; a monitor, which takes only the records that follow, shows it first.
  TraceRecord StartRecord() const;
  bool Writing() const { return fd_ >= 0; }
  const std::string& Path() const { return path_; }

  // The monitor's part: `sink` gets every record from now on, unformatted; an empty function
  // stops that. One sink at a time.
  void SetSink(std::function<void(const TraceRecord&)> sink);

  // Whether anything takes the records: the callers may skip the work of reporting.
  bool Active() const { return fd_ >= 0 || static_cast<bool>(sink_); }

  void Sent(const void* data, size_t length);
  void Received(const void* data, size_t length);
  // An event: written out at once with everything before it.
  void Event(std::string_view word, std::string_view details);

  // Writes out what is buffered.
  void Flush();

  // Whether a write of the file failed since the trace started: lines are missing.
  bool WriteFailed() const { return lostBytes_ > 0; }
  // What a program says of it: "The line trace FILE is incomplete: 1234 bytes of it could not be
  // written (No space left on device)."; empty when nothing was lost.
  std::string FailureText() const;
  // Writes out what is buffered, then FailureText once per loss: true, with the text, when bytes
  // were lost since the last call that returned true.
  bool TakeUnreportedFailure(std::string& text);

  // The milliseconds since the start.
  int64_t Now() const;

  // The line of a record in the file, its line feed included.
  static std::string Format(const TraceRecord& record);
  // The bytes as two lower-case hex digits each, separated by blanks.
  static std::string Hex(std::string_view bytes);
  // The bytes readable: printable ASCII as it is, a backslash doubled, \r \n \t for CR, LF and
  // tab, every other byte as \xNN (two lower-case hex digits).
  static std::string Text(std::string_view bytes);

 private:
  void Bytes(TraceRecord::Kind kind, const void* data, size_t length);
  void Take(const TraceRecord& record);
  void Append(const std::string& line);
  void WriteAll(const char* data, size_t length);
  static void OnSignal(int signal);
  void InstallSignalFlush();

  int64_t startMs_ = 0;    // CLOCK_MONOTONIC, which a signal's handler can read too
  int64_t startWall_ = 0;  // the same moment on the wall clock, in seconds since 1970
  std::string program_;
  int fd_ = -1;
  std::string path_;
  std::function<void(const TraceRecord&)> sink_;
  // The buffer is a fixed area, so that a signal's handler can write out what it holds.
  char buffer_[kBufferSize];
  std::atomic<size_t> used_{0};
  int64_t oldestBufferedMs_ = 0;  // when the oldest line in the buffer was taken
  // Written by the signal's handler too: plain counts, read only by the program's thread.
  size_t lostBytes_ = 0;
  size_t reportedLostBytes_ = 0;
  int writeError_ = 0;  // errno of the first write that failed
  std::string failedPath_;
};

// The trace file a program was asked for: the command line's (`given`, `value`) when it has one,
// else the environment variable TARVISK_TRACE; empty for none.
std::string ChosenTracePath(bool given, const std::string& value);
// Why the command line's --trace (`given`, `value`) cannot be used, empty when it can: an empty
// name ("--trace ''") names no file, and is refused rather than taken as no trace.
std::string TraceOptionError(bool given, const std::string& value);
// Starts the process's trace on `path` unless it is empty; false with `error` ("the trace file
// cannot be used: ...") when it cannot be written.
bool StartProcessTrace(const std::string& path, const std::string& program, std::string& error);
// What a window says when StartProcessTrace gave `error`: the reason, and that the program runs on
// without a trace.
std::string TraceRefusalText(const std::string& error);

}  // namespace instrument
