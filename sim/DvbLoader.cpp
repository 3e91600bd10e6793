#include "DvbLoader.h"

#include <cstring>

#include "instrument/Protocol.h"
#include "sim/ModuleRegistry.h"

namespace sim {
namespace {

uint32_t LittleEndian(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i)
    value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return value;
}

}  // namespace

void DvbLoader::Activate(ModuleHost& host) {
  state_ = State::kAsleep;
  header_.clear();
  image_.clear();
  tail_.clear();
  unstuffer_.Reset();
  sinceHold_ = 0;
  held_ = false;
  host.Send("\r\nDVB loader\r\n");
}

size_t DvbLoader::Receive(ModuleHost& host, std::string_view bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<uint8_t>(bytes[i]);
    switch (state_) {
      case State::kAsleep:
        // A carriage return wakes the loader, which then waits for the frame.
        if (byte == '\r') {
          if (!host.CurrentFaults().dvbNoPrompt) host.Send(std::string(1, instrument::kDvbPrompt));
          state_ = State::kHeader;
        }
        break;
      case State::kHeader:
        if (header_.empty() && byte == '\r') break;  // one more wake-up before the frame
        header_.push_back(static_cast<char>(byte));
        if (header_.size() == instrument::kDvbHeaderSize) TakeHeader(host);
        break;
      case State::kImage:
        host.StartTimer(kQuiet, settings_.quietMs);
        TakeImageByte(host, byte);
        break;
      case State::kFlashing:
        Fail(host, kLongImage);
        break;
      case State::kDone:
        tail_.push_back(static_cast<char>(byte));
        if (tail_.size() > std::strlen(instrument::kResetWord)) tail_.erase(0, 1);
        if (tail_ == instrument::kResetWord) {
          if (held_) host.HoldLine(false);
          held_ = false;
          host.SwitchTo(kCommandInterpreter);
          return i + 1;
        }
        break;
    }
  }
  return bytes.size();
}

void DvbLoader::TakeHeader(ModuleHost& host) {
  if (static_cast<uint8_t>(header_[0]) != instrument::kDvbFrameStart ||
      static_cast<uint8_t>(header_[1]) != instrument::kDvbFrameType ||
      LittleEndian(header_, 2) != instrument::kDvbMagic) {
    Fail(host, kBadHeader);
    return;
  }
  length_ = LittleEndian(header_, 6);
  if (length_ == 0) {
    StartFlashing(host);
    return;
  }
  state_ = State::kImage;
  host.StartTimer(kQuiet, settings_.quietMs);
}

void DvbLoader::TakeImageByte(ModuleHost& host, uint8_t byte) {
  uint8_t source = 0;
  if (!unstuffer_.Feed(byte, source)) return;
  image_.push_back(static_cast<char>(source));
  if (image_.size() == length_) {
    host.StopTimer(kQuiet);
    StartFlashing(host);
    return;
  }
  // A block is full: the line is held while it is written.
  if (settings_.holdEvery > 0 && ++sinceHold_ >= settings_.holdEvery && settings_.holdMs > 0) {
    sinceHold_ = 0;
    held_ = true;
    host.HoldLine(true);
    host.StartTimer(kHold, settings_.holdMs);
  }
}

void DvbLoader::StartFlashing(ModuleHost& host) {
  state_ = State::kFlashing;
  host.Send("\r\nFlashing...\r\n");
  host.StartTimer(kFlash, settings_.flashMs);
}

void DvbLoader::Fail(ModuleHost& host, const char* text) {
  host.StopTimer(kQuiet);
  host.StopTimer(kFlash);
  host.Send(text);
  state_ = State::kDone;
}

void DvbLoader::TimerExpired(ModuleHost& host, int timer) {
  switch (timer) {
    case kQuiet:
      if (state_ == State::kImage) Fail(host, kShortImage);
      break;
    case kHold:
      held_ = false;
      host.HoldLine(false);
      break;
    case kFlash:
      if (state_ != State::kFlashing) break;
      host.Flash().SetImage("dvb", image_);
      if (!host.CurrentFaults().dvbNoSuccess)
        host.Send(std::string(instrument::kDvbSuccessText) + "\r\n");
      state_ = State::kDone;
      break;
  }
}

}  // namespace sim
