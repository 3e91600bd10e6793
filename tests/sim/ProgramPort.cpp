#include "ProgramPort.h"

#include <gtest/gtest.h>

#include "instrument/LineSettings.h"
#include "platform/Pump.h"

namespace simtest {
namespace {
constexpr int kPollMs = 5;
constexpr int kSettleMs = 20;
}  // namespace

bool ProgramPort::Open(const std::string& device) {
  platform::CommSettings settings;
  if (!port_.Open(device) || !port_.GetSettings(settings) ||
      !port_.SetSettings(instrument::LineSettings(settings))) {
    problem_ = "the port does not open: " + port_.LastError();
    return false;
  }
  QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
  poll_.start(kPollMs);
  ready_ = true;
  return true;
}

void ProgramPort::Poll() {
  uint32_t waiting = 0;
  if (!port_.WaitingBytes(waiting) || waiting == 0) return;
  std::string bytes(waiting, '\0');
  const long n = port_.Read(bytes.data(), bytes.size());
  if (n > 0) received_.append(bytes, 0, static_cast<size_t>(n));
}

void ProgramPort::Send(const std::string& bytes) {
  ASSERT_EQ(port_.Write(bytes.data(), bytes.size()), static_cast<long>(bytes.size()))
      << port_.LastError();
}

bool ProgramPort::WaitFor(const std::function<bool(const std::string&)>& done, int timeoutMs) {
  return platform::PumpUntil([&] { return done(received_); }, timeoutMs);
}

bool ProgramPort::WaitForBytes(size_t count, int timeoutMs) {
  return WaitFor([count](const std::string& r) { return r.size() >= count; }, timeoutMs);
}

void ProgramPort::Settle(int ms) {
  platform::PumpUntil([] { return false; }, ms);
}

std::string ProgramPort::Reply(const std::string& command, size_t expectedSize) {
  Clear();
  Send(command);
  WaitForBytes(expectedSize);
  Settle(kSettleMs);
  return received_;
}

std::string ProgramPort::ReplyToPrompt(const std::string& command, int timeoutMs) {
  Clear();
  Send(command);
  WaitFor([](const std::string& r) { return r.find('>') != std::string::npos; }, timeoutMs);
  return received_;
}

}  // namespace simtest
