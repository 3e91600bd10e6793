#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "instrument/EscapeStuffing.h"
#include "sim/Module.h"

namespace sim {

// The DVB module's loader, which has the line after "SX\r". A carriage return wakes it and it
// shows its prompt "#"; then it takes a frame: the 10-byte header (0x23, 0x04, the magic number
// and the image length, least significant byte first, not escaped) and the escape-stuffed image.
// It checks the header and the length, "writes" the image (holding the line with XOFF while a
// block is written, when asked), flashes it, and reports "Flashed successfully...". A frame that
// is wrong is reported by a text of its own. The reset word hands the line back to the command
// interpreter.
class DvbLoader : public Module {
 public:
  struct Settings {
    int flashMs = 3000;    // how long flashing the image takes
    size_t holdEvery = 0;  // hold the line after every this many image bytes (0: never)
    int holdMs = 0;        // for this long, while the block is written
    int quietMs = 2000;    // an image that stops for this long is cut short
  };

  // The texts that report a wrong frame.
  static constexpr const char* kBadHeader = "\r\nFrame error: bad header\r\n";
  static constexpr const char* kShortImage = "\r\nFrame error: image shorter than its length\r\n";
  static constexpr const char* kLongImage = "\r\nFrame error: image longer than its length\r\n";

  DvbLoader() = default;
  explicit DvbLoader(const Settings& settings) : settings_(settings) {}

  void Activate(ModuleHost& host) override;
  size_t Receive(ModuleHost& host, std::string_view bytes) override;
  bool RawInput() const override { return state_ == State::kHeader; }
  void TimerExpired(ModuleHost& host, int timer) override;

 private:
  enum class State { kAsleep, kHeader, kImage, kFlashing, kDone };
  enum Timer { kQuiet = 1, kFlash, kHold };

  void TakeHeader(ModuleHost& host);
  void TakeImageByte(ModuleHost& host, uint8_t byte);
  void StartFlashing(ModuleHost& host);
  void Fail(ModuleHost& host, const char* text);

  Settings settings_;
  State state_ = State::kAsleep;
  std::string header_;
  uint32_t length_ = 0;
  std::string image_;
  instrument::Unstuffer unstuffer_;
  size_t sinceHold_ = 0;
  bool held_ = false;
  std::string tail_;  // the last bytes seen after the frame, to catch the reset word
};

}  // namespace sim
