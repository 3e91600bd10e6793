#include "Transcript.h"

#include <cstdio>

#include "instrument/ByteText.h"

namespace sim {

void Transcript::Record(Direction direction, std::string_view bytes) {
  if (bytes.empty()) return;
  std::lock_guard<std::mutex> lock(mutex_);
  entries_.push_back(Entry{Clock::now(), direction, std::string(bytes)});
}

std::vector<Transcript::Entry> Transcript::Entries() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return entries_;
}

std::string Transcript::Received() const {
  return Collect(Direction::kFromProgram);
}

std::string Transcript::Sent() const {
  return Collect(Direction::kToProgram);
}

std::string Transcript::Collect(Direction direction) const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::string bytes;
  for (const Entry& e : entries_)
    if (e.direction == direction) bytes += e.bytes;
  return bytes;
}

void Transcript::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  entries_.clear();
}

std::string Transcript::Format() const {
  const std::vector<Entry> entries = Entries();
  std::string text;
  for (const Entry& e : entries) {
    const double seconds = std::chrono::duration<double>(e.time - entries.front().time).count();
    char head[48];
    std::snprintf(head, sizeof head, "%11.6f %-10s \"", seconds,
                  e.direction == Direction::kFromProgram ? "program" : "instrument");
    text += head;
    text += Escape(e.bytes);
    text += "\"\n";
  }
  return text;
}

std::string Transcript::Escape(std::string_view bytes) {
  return instrument::ByteText(bytes, instrument::kTranscriptStyle);
}

}  // namespace sim
