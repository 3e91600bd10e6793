#include "editor/SerialLink.h"

#include <algorithm>
#include <cstring>

#include "instrument/LineSettings.h"
#include "instrument/Protocol.h"
#include "platform/DialogService.h"
#include "platform/ExitProcess.h"
#include "platform/Pump.h"

namespace editor {
namespace {
constexpr int kSettleMs = 200;    // before each port, and between a probe and its answer
constexpr int kProbeGapMs = 100;  // after a probe without answer
}  // namespace

SerialLink::SerialLink() : tickArea_(kMaxWaiting) {
  Timer1.setInterval(kPollMs);
  Timer2.setTimerType(Qt::PreciseTimer);
  connect(&Timer1, &QTimer::timeout, this, &SerialLink::Timer1Timer);
  connect(&Timer2, &QTimer::timeout, this, &SerialLink::Timer2Timer);
}

void SerialLink::SetStatus(const std::string& text) {
  if (onStatus) onStatus(text);
}

void SerialLink::FindInstrument() {
  ComBufPointer = 0;
  ClosePort();
  for (int n = 1; n <= kPortCount && !abandoned_; ++n) {
    const std::string name = "COM" + std::to_string(n);
    SetStatus("Searching for Tarvisk on " + name + "...");
    WaitMs(kSettleMs);
    if (abandoned_ || !SerialPort.Open(name)) continue;
    // The driver's settings, with the instrument's line settings over them.
    platform::CommSettings settings;
    if (!SerialPort.GetSettings(settings) ||
        !SerialPort.SetSettings(instrument::LineSettings(settings))) {
      ClosePort();
      continue;
    }
    // The probes read their answers themselves; the poll must not take them away.
    Timer1.stop();
    for (int probe = 0; probe < kProbeCount && !abandoned_; ++probe) {
      if (Probe()) {
        Timer1.start();
        SetStatus("Tarvisk found.");
        ComBufPointer = 0;
        return;
      }
    }
    ClosePort();
  }
  SetStatus("Tarvisk not found...");
}

// One carriage return; true when the answer holds the prompt. The answer is read straight into
// the start of ReceiveBuffer, which leaves ComBufPointer as it is.
bool SerialLink::Probe() {
  SendBytes(instrument::kProbe, 1);
  WaitMs(kSettleMs);
  uint32_t waiting = 0;
  if (SerialPort.WaitingBytes(waiting) && waiting > 0) {
    const long n = SerialPort.Read(ReceiveBuffer.data(), std::min(waiting, kReceiveBufferSize));
    if (n > 0 && std::memchr(ReceiveBuffer.data(), instrument::kPrompt, static_cast<size_t>(n)))
      return true;
  }
  WaitMs(kProbeGapMs);
  return false;
}

bool SerialLink::SendBytes(const void* data, int32_t length) {
  if (!SerialPort.IsOpen()) {
    platform::MessageBox("ERROR, No commport.", "");
    return false;
  }
  // As on the instrument's own line: what the driver does with the bytes is not looked at.
  SerialPort.Write(data, length > 0 ? static_cast<size_t>(length) : 0);
  return true;
}

bool SerialLink::SendText(const char* text) {
  return SendBytes(text, static_cast<int32_t>(std::strlen(text)));
}

void SerialLink::WaitMs(int ms) {
  Timer2.stop();
  Timer2.setInterval(ms);
  Timer2.start();
  while (Timer2.isActive() && !abandoned_)
    platform::WaitForNextEvent();
  Timer2.stop();
}

bool SerialLink::PromptReceived() const {
  return Received().find(instrument::kPrompt) != std::string_view::npos;
}

bool SerialLink::WaitForPrompt() {
  // The poll appends between two looks; each look sees only this command's bytes.
  platform::PumpUntil([this] { return abandoned_ || PromptReceived(); }, PromptTimeoutMs);
  return !abandoned_ && PromptReceived();
}

std::string_view SerialLink::Received() const {
  return std::string_view(reinterpret_cast<const char*>(ReceiveBuffer.data()), ComBufPointer);
}

void SerialLink::ClosePort() {
  SerialPort.Close();
}

void SerialLink::Abandon() {
  abandoned_ = true;
  Timer2.stop();
}

void SerialLink::Timer1Timer() {
  // While the message box below is open the timer does not tick into this handler again (Qt
  // does not re-enter a timer's handler), so boxes cannot pile up.
  if (!SerialPort.IsOpen()) return;
  uint32_t waiting = 0;
  // A count that fails (the adapter was pulled out) leaves nothing to read.
  if (!SerialPort.WaitingBytes(waiting) || waiting == 0) return;
  if (waiting > kMaxWaiting) platform::MessageBox("ERROR, Stat.cbInQue is out of bounds 1...", "");
  const long n = SerialPort.Read(tickArea_.data(), std::min(waiting, kMaxWaiting));
  if (n <= 0) return;
  const auto count = static_cast<uint32_t>(n);
  // The bytes would fill the buffer: the program ends before a single one is copied.
  if (count >= kReceiveBufferSize - ComBufPointer) {
    platform::ExitProcess(-1);
    return;
  }
  std::memcpy(ReceiveBuffer.data() + ComBufPointer, tickArea_.data(), count);
  ComBufPointer += count;
}

void SerialLink::Timer2Timer() {
  Timer2.stop();
}

}  // namespace editor
