#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "sim/Module.h"

namespace sim {

// The instrument's own loader, which has the line for a moment after the instrument is powered
// (VirtualInstrument::PowerCycle). While it starts it answers the probe "F" with its banner and
// the prompt ">"; when no "F" comes within Settings::startMs the instrument starts its firmware
// (the command interpreter) instead. Once found it stays:
//   "\r"        the prompt again: CR LF ">"
//   "F"         the banner and the prompt again
//   "L", "Y"    load new firmware: the Intel HEX text follows at once, lines ended by LF (a CR
//               before the LF is taken as well); "L" then anything but "Y" cancels, and the
//               prompt shows again
//   "Q"         leaves the loader: the command interpreter gets the line
// It checks every record of the text (start colon, hex digits, length, checksum, record type,
// the end record as the last record), "programs" it (holding the line with XOFF for a while after
// every so many records, when asked), and once the text has stopped for Settings::quietMs it ends
// with a report and the prompt:
//   CR LF, "Firmware programmed: N bytes in M records.", then CR LF "DONE" CR LF ">"
//   CR LF, "?<fault> in line N" (the first fault found), then CR LF "ERR" ">"
// The status after the report line is as long as the downloader cuts off the end of what it
// received (9 bytes after a report, 6 after a fault), so that it shows the report line alone.
// Between the prompt and the report ("L", "Y" and the text) the loader says nothing, so that the
// downloader, which takes 20 bytes or fewer for no report, tells a loader that never reported.
// A text that passed every check is kept as the "instrument" image in the FlashStore, as taken
// (Intel HEX, LF line ends).
class HexLoader : public Module {
 public:
  struct Settings {
    int startMs = 1000;    // how long the starting loader waits for the first "F"
    int quietMs = 300;     // the text has ended once nothing came for this long
    size_t holdEvery = 0;  // hold the line after every this many records (0: never)
    int holdMs = 0;        // for this long, while they are programmed
  };

  static constexpr const char* kBanner = "\r\nTarvisk loader\r\n";  // before the prompt
  static constexpr const char* kDoneStatus = "\r\nDONE\r\n";        // after a report, before ">"
  static constexpr const char* kFaultStatus = "\r\nERR";            // after a fault, before ">"
  // The longest record: a colon, then length, address, type, 255 data bytes and checksum in hex.
  static constexpr size_t kMaxRecord = 1 + 2 * (1 + 2 + 1 + 255 + 1);

  HexLoader() = default;
  explicit HexLoader(const Settings& settings) : settings_(settings) {}

  void Activate(ModuleHost& host) override;
  size_t Receive(ModuleHost& host, std::string_view bytes) override;
  void TimerExpired(ModuleHost& host, int timer) override;

 private:
  enum class State { kStarting, kReady, kConfirm, kText };
  enum Timer { kStart = 1, kQuiet, kHold };

  // Sends `text` and the prompt, unless a fault keeps the loader quiet or leaves the prompt out.
  void Answer(ModuleHost& host, const std::string& text);
  void TakeTextByte(ModuleHost& host, char byte);
  // Checks the line taken; false for a blank line, which is no record.
  bool TakeLine();
  void HoldAfterRecord(ModuleHost& host);
  void CheckRecord(std::string_view line);
  void Fault(const char* what);
  void Finish(ModuleHost& host);

  Settings settings_;
  State state_ = State::kStarting;
  bool found_ = false;  // the banner went out since the instrument was powered
  bool held_ = false;
  std::string text_;  // the text of the current download, as taken
  std::string line_;  // the line being taken
  bool overlong_ = false;
  unsigned lineNumber_ = 0;  // lines ended so far
  unsigned records_ = 0;
  size_t sinceHold_ = 0;
  uint32_t dataBytes_ = 0;
  bool ended_ = false;  // the end record came
  std::string fault_;   // the first fault, as the report line shows it
};

}  // namespace sim
