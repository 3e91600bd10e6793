#pragma once

// The line trace read back as a script would read it: each line split at its tabs, the bytes of
// "sent" and "received" lines taken from their hex field. For the tests that compare a trace with
// the virtual instrument's transcript.

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace testsupport {

struct TraceLine {
  int64_t ms = -1;
  std::string what;     // "sent", "received" or the event's word
  std::string bytes;    // sent, received: the bytes of the hex field
  std::string details;  // the last field as written (the bytes' text, the event's details)
};

inline std::vector<std::string> SplitAtTabs(const std::string& line) {
  std::vector<std::string> fields;
  size_t from = 0;
  for (;;) {
    const size_t tab = line.find('\t', from);
    fields.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
    if (tab == std::string::npos) return fields;
    from = tab + 1;
  }
}

// The bytes of "47 53 0d"; a field that is no such list gives what it has up to the fault.
inline std::string FromHex(const std::string& hex) {
  std::string bytes;
  std::istringstream in(hex);
  std::string pair;
  while (in >> pair) {
    if (pair.size() != 2) break;
    bytes.push_back(static_cast<char>(std::stoi(pair, nullptr, 16)));
  }
  return bytes;
}

inline std::vector<TraceLine> ReadTrace(const std::string& path) {
  std::vector<TraceLine> lines;
  std::istringstream text(testsupport::TempDir::Read(path));
  std::string line;
  while (std::getline(text, line)) {
    const std::vector<std::string> fields = SplitAtTabs(line);
    TraceLine read;
    read.ms = std::stoll(fields[0]);
    read.what = fields.size() > 1 ? fields[1] : "";
    if ((read.what == "sent" || read.what == "received") && fields.size() == 4) {
      read.bytes = FromHex(fields[2]);
      read.details = fields[3];
    } else if (fields.size() > 2) {
      read.details = fields[2];
    }
    lines.push_back(read);
  }
  return lines;
}

// Every byte of one direction ("sent" or "received"), in order.
inline std::string TraceBytes(const std::vector<TraceLine>& lines, const std::string& what) {
  std::string bytes;
  for (const TraceLine& line : lines)
    if (line.what == what) bytes += line.bytes;
  return bytes;
}

// The events of one word, their details in order.
inline std::vector<std::string> TraceEvents(const std::vector<TraceLine>& lines,
                                            const std::string& word) {
  std::vector<std::string> details;
  for (const TraceLine& line : lines)
    if (line.what == word) details.push_back(line.details);
  return details;
}

}  // namespace testsupport
