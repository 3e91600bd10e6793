#include "HexLoader.h"

#include <cstdio>
#include <vector>

#include "instrument/Protocol.h"
#include "sim/ModuleRegistry.h"

namespace sim {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The data length each record type must have; -1 for any length.
int LengthOfType(int type) {
  switch (type) {
    case 0x00:  // data
      return -1;
    case 0x01:  // end of file
      return 0;
    case 0x02:  // extended segment address
    case 0x04:  // extended linear address
      return 2;
    case 0x03:  // start segment address
    case 0x05:  // start linear address
      return 4;
    default:
      return -2;
  }
}

}  // namespace

void HexLoader::Activate(ModuleHost& host) {
  // Powered again while it held the line: the program may go on.
  if (held_) host.HoldLine(false);
  state_ = State::kStarting;
  found_ = false;
  held_ = false;
  text_.clear();
  line_.clear();
  host.StartTimer(kStart, settings_.startMs);
}

void HexLoader::Answer(ModuleHost& host, const std::string& text) {
  const Faults faults = host.CurrentFaults();
  if (faults.loaderSilent || (faults.loaderLost && found_)) return;
  host.Send(faults.loaderNoPrompt ? text : text + instrument::kPrompt);
}

size_t HexLoader::Receive(ModuleHost& host, std::string_view bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char byte = bytes[i];
    switch (state_) {
      case State::kStarting:
        // Only the probe keeps the loader; a loader that does not answer is not found.
        if (byte != instrument::kLoaderProbe || host.CurrentFaults().loaderSilent) break;
        host.StopTimer(kStart);
        Answer(host, kBanner);
        found_ = true;
        state_ = State::kReady;
        break;
      case State::kReady:
        if (byte == instrument::kLoaderProbe) {
          Answer(host, kBanner);
        } else if (byte == '\r') {
          Answer(host, "\r\n");
        } else if (byte == instrument::kLoaderLoad) {
          state_ = State::kConfirm;  // quietly: "Y" follows at once
        } else if (byte == instrument::kLoaderQuit) {
          host.SwitchTo(kCommandInterpreter);
          return i + 1;
        }
        break;
      case State::kConfirm:
        if (byte == instrument::kLoaderYes) {
          state_ = State::kText;
          text_.clear();
          line_.clear();
          overlong_ = ended_ = false;
          lineNumber_ = records_ = 0;
          sinceHold_ = 0;
          dataBytes_ = 0;
          fault_.clear();
          host.StartTimer(kQuiet, settings_.quietMs);
        } else {
          Answer(host, "\r\n");
          state_ = State::kReady;
        }
        break;
      case State::kText:
        TakeTextByte(host, byte);
        break;
    }
  }
  return bytes.size();
}

void HexLoader::TakeTextByte(ModuleHost& host, char byte) {
  if (!held_) host.StartTimer(kQuiet, settings_.quietMs);
  text_ += byte;
  if (byte == '\n') {
    if (TakeLine()) HoldAfterRecord(host);
  } else if (line_.size() <= kMaxRecord) {  // a CR at the end is not yet too long
    line_ += byte;
  } else {
    overlong_ = true;
  }
}

bool HexLoader::TakeLine() {
  ++lineNumber_;
  std::string_view line = line_;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const bool record = overlong_ || !line.empty();  // blank lines are no records
  if (overlong_)
    Fault("Line too long");
  else if (record)
    CheckRecord(line);
  line_.clear();
  overlong_ = false;
  if (record) ++records_;
  return record;
}

void HexLoader::HoldAfterRecord(ModuleHost& host) {
  // Every so many records are written to the flash; the program is held meanwhile. Records that
  // were on their way when the hold began are taken (as a UART's buffer takes them), and the
  // hold is not made longer for them.
  if (settings_.holdEvery == 0 || settings_.holdMs <= 0 || held_ ||
      ++sinceHold_ < settings_.holdEvery)
    return;
  sinceHold_ = 0;
  held_ = true;
  host.StopTimer(kQuiet);
  host.HoldLine(true);
  host.StartTimer(kHold, settings_.holdMs);
}

void HexLoader::CheckRecord(std::string_view line) {
  if (ended_) return Fault("Data after end record");
  if (line[0] != ':') return Fault("No start colon");
  for (size_t i = 1; i < line.size(); ++i)
    if (HexValue(line[i]) < 0) return Fault("Bad hex digit");
  if (line.size() % 2 == 0) return Fault("Bad length");  // an odd number of hex digits
  std::vector<int> bytes;
  for (size_t i = 1; i + 1 < line.size(); i += 2)
    bytes.push_back(HexValue(line[i]) * 16 + HexValue(line[i + 1]));
  // Length, address (2), type, the data, checksum.
  if (bytes.size() < 5 || static_cast<size_t>(bytes[0]) != bytes.size() - 5)
    return Fault("Bad length");
  int sum = 0;
  for (const int b : bytes)
    sum += b;
  if ((sum & 0xFF) != 0) return Fault("Checksum error");
  const int type = bytes[3];
  const int length = LengthOfType(type);
  if (length == -2) return Fault("Unknown record type");
  if (length >= 0 && bytes[0] != length) return Fault("Bad length");
  if (type == 0x00) dataBytes_ += static_cast<uint32_t>(bytes[0]);
  if (type == 0x01) ended_ = true;
}

void HexLoader::Fault(const char* what) {
  if (!fault_.empty()) return;  // the first one counts
  fault_ = std::string(1, instrument::kLoaderErrorMark) + what + " in line " +
           std::to_string(lineNumber_);
}

void HexLoader::Finish(ModuleHost& host) {
  if (!line_.empty() || overlong_) TakeLine();  // a last line without its LF
  if (fault_.empty() && !ended_)
    fault_ = std::string(1, instrument::kLoaderErrorMark) + "No end record";
  state_ = State::kReady;
  if (!fault_.empty()) {
    Answer(host, "\r\n" + fault_ + kFaultStatus);
    return;
  }
  host.Flash().SetImage("instrument", text_);
  char report[80];
  std::snprintf(report, sizeof report, "Firmware programmed: %u bytes in %u records.",
                static_cast<unsigned>(dataBytes_), records_);
  Answer(host, std::string("\r\n") + report + kDoneStatus);
}

void HexLoader::TimerExpired(ModuleHost& host, int timer) {
  switch (timer) {
    case kStart:
      // No probe: the instrument starts its firmware.
      if (state_ == State::kStarting) host.SwitchTo(kCommandInterpreter);
      break;
    case kQuiet:
      if (state_ == State::kText) Finish(host);
      break;
    case kHold:
      held_ = false;
      host.HoldLine(false);
      if (state_ == State::kText) host.StartTimer(kQuiet, settings_.quietMs);
      break;
  }
}

}  // namespace sim
