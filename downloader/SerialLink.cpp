#include "SerialLink.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "instrument/EscapeStuffing.h"
#include "instrument/LineSettings.h"
#include "instrument/Protocol.h"
#include "platform/DialogService.h"
#include "platform/ExitProcess.h"
#include "platform/Pump.h"

namespace downloader {

SerialLink::SerialLink() {
  receivePoll.setInterval(10);
  waitTimer.setSingleShot(false);
  waitTimer.setTimerType(Qt::PreciseTimer);
  loaderProbe.setInterval(50);
  connect(&receivePoll, &QTimer::timeout, this, &SerialLink::onReceivePoll);
  connect(&waitTimer, &QTimer::timeout, this, &SerialLink::onWaitTimer);
  connect(&loaderProbe, &QTimer::timeout, this, &SerialLink::onLoaderProbe);
}

bool SerialLink::OpenPort(const std::string& name) {
  if (!port.Open(name)) return false;
  platform::CommSettings settings;
  bool configured = port.GetSettings(settings);
  if (!configured) platform::MessageBox("ERROR, Can't get commport state.", "");
  if (!port.SetSettings(instrument::LineSettings(settings))) {
    platform::MessageBox("ERROR, Can't set commport state.", "");
    configured = false;
  }
  return configured;
}

void SerialLink::ClosePort() {
  port.Close();
}

platform::WriteResult SerialLink::SendBytes(const void* data, int32_t length) {
  if (!port.IsOpen()) return platform::WriteResult::kNoPort;
  return platform::WriteWhilePumping(port, data, length > 0 ? static_cast<size_t>(length) : 0);
}

platform::WriteResult SerialLink::SendText(const char* text) {
  return SendBytes(text, static_cast<int32_t>(std::strlen(text)));
}

platform::WriteResult SerialLink::SendStuffed(const uint8_t* block, uint32_t length,
                                              uint32_t& consumed) {
  consumed = 0;
  if (!port.IsOpen()) return platform::WriteResult::kNoPort;
  std::string wire;
  instrument::Stuff(block, length, wire);
  const platform::WriteResult result = platform::WriteWhilePumping(port, wire.data(), wire.size());
  if (result == platform::WriteResult::kWritten) consumed = length;
  return result;
}

void SerialLink::WaitMs(int ms) {
  waitTimer.stop();
  waitTimer.setInterval(ms);
  waitTimer.start();
  while (waitTimer.isActive())
    platform::WaitForNextEvent();
}

SerialLink::ProbeResult SerialLink::ProbeForPrompt(int probes) {
  receiveBuffer.Clear();
  for (int probe = 0; probe < probes; ++probe) {
    if (SendBytes(instrument::kProbe, 1) == platform::WriteResult::kFailed)
      return ProbeResult::kLineFailed;
    WaitMs(100);
    if (receiveBuffer.LastByteIs(instrument::kPrompt)) return ProbeResult::kFound;
  }
  return ProbeResult::kNoAnswer;
}

void SerialLink::StartLoaderProbe() {
  loaderProbeFailed_ = false;
  loaderProbe.start();
}

void SerialLink::onReceivePoll() {
  if (!port.IsOpen()) return;
  uint32_t waiting = 0;
  // A port whose count fails (the adapter was pulled out) has nothing to read.
  if (!port.WaitingBytes(waiting) || waiting == 0) return;
  if (waiting > instrument::kMaxWaitingBytes) {
    platform::MessageBox("ERROR, Stat.cbInQue is out of bounds...", "");
    if (onExit) onExit();
    return;
  }
  // Everything waiting is taken in pieces, in order; each piece is one entry of the log.
  std::array<char, kReadPiece + 1> area;
  while (waiting > 0) {
    const long n = port.Read(area.data(), std::min<size_t>(waiting, kReadPiece));
    if (n <= 0) break;
    const auto count = static_cast<uint32_t>(n);
    if (!receiveBuffer.Append(reinterpret_cast<const uint8_t*>(area.data()), count)) {
      platform::ExitProcess(-1);
      return;
    }
    area[count] = '\0';
    if (onLog) onLog(std::string(area.data()));
    waiting -= std::min(waiting, count);
  }
}

void SerialLink::onWaitTimer() {
  waitTimer.stop();
}

void SerialLink::onLoaderProbe() {
  if (receiveBuffer.Count() > 5) {
    loaderProbe.stop();
    return;
  }
  receiveBuffer.Clear();
  if (SendBytes(&instrument::kLoaderProbe, 1) == platform::WriteResult::kFailed) {
    loaderProbeFailed_ = true;
    loaderProbe.stop();
  }
}

}  // namespace downloader
