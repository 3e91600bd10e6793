#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// Every byte that crossed the virtual instrument's line, in both directions, in the order it
// crossed, each piece with the monotonic time it crossed at. Safe to use from any thread.
class Transcript {
 public:
  using Clock = std::chrono::steady_clock;
  enum class Direction { kFromProgram, kToProgram };
  struct Entry {
    Clock::time_point time;
    Direction direction;
    std::string bytes;
  };

  // Stamps the bytes with the current time; entries thus stay in the order of their times.
  void Record(Direction direction, std::string_view bytes);
  // Puts bytes on the line with `write` (which returns how many of `bytes` it wrote, or a negative
  // number) and records what it wrote, both under the transcript's lock: whoever reads the
  // transcript once the bytes have arrived at the other end finds them recorded.
  template <typename Write>
  long WriteAndRecord(Direction direction, std::string_view bytes, Write write) {
    std::lock_guard<std::mutex> lock(mutex_);
    const long n = write(bytes);
    if (n > 0) entries_.push_back(Entry{Clock::now(), direction, std::string(bytes.substr(0, n))});
    return n;
  }

  std::vector<Entry> Entries() const;
  std::string Received() const;  // every byte from the program, in order
  std::string Sent() const;      // every byte to the program, in order
  void Clear();

  // One line per entry: seconds since the first entry, "program" or "instrument" for the side
  // that sent the bytes, and the bytes in quotes (escaped as Escape does).
  std::string Format() const;
  // Bytes as readable text: printable ASCII as it is, CR and LF as \r and \n, a backslash or a
  // quote with a backslash before it, every other byte as \xNN (two hex digits, always).
  static std::string Escape(std::string_view bytes);

 private:
  std::string Collect(Direction direction) const;

  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
};

}  // namespace sim
