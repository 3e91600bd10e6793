#include "editor/SerialLink.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "instrument/LineSettings.h"
#include "instrument/Protocol.h"
#include "platform/ComPorts.h"
#include "platform/DialogService.h"
#include "platform/ExitProcess.h"
#include "platform/Pump.h"

namespace editor {
namespace {
constexpr int kSettleMs = 200;    // before each port, and between a probe and its answer
constexpr int kProbeGapMs = 100;  // after a probe without answer
static_assert(SerialLink::kPortCount == platform::kComPortCount);
}  // namespace

SerialLink::SerialLink() : tickArea_(instrument::kMaxWaitingBytes) {
  receivePoll.setInterval(kPollMs);
  waitTimer.setTimerType(Qt::PreciseTimer);
  connect(&receivePoll, &QTimer::timeout, this, &SerialLink::onReceivePoll);
  connect(&waitTimer, &QTimer::timeout, this, &SerialLink::onWaitTimer);
}

void SerialLink::SetStatus(const std::string& text) {
  if (onStatus) onStatus(text);
}

void SerialLink::SetDevice(const std::string& text) {
  if (onDevice) onDevice(text);
}

void SerialLink::NoteUnusable(const std::string& com) {
  unusable_.push_back(UnusablePort{com, port.Problem(), port.Reason()});
}

void SerialLink::FindInstrument() {
  receiveBuffer.Clear();
  ClosePort();
  unusable_.clear();
  // The machine's ports are listed once for the whole search, and only if a COM number without a
  // TARVISK_COMn variable comes up.
  std::optional<std::vector<platform::PortInfo>> machinePorts;
  for (int n = 1; n <= kPortCount && !abandoned_; ++n) {
    const std::string name = "COM" + std::to_string(n);
    const platform::ComPort com = platform::CurrentComPort(n, &machinePorts);
    const std::string device = name + ": " + com.Label();
    SetDevice(device);
    SetStatus("Searching for Tarvisk on " + name + "...");
    WaitMs(kSettleMs);
    if (abandoned_ || com.device.empty()) continue;  // no device: nothing to try
    if (!port.Open(com.device)) {
      NoteUnusable(name);
      continue;
    }
    // The driver's settings, with the instrument's line settings over them.
    platform::CommSettings settings;
    if (!port.GetSettings(settings) || !port.SetSettings(instrument::LineSettings(settings))) {
      NoteUnusable(name);
      ClosePort();
      continue;
    }
    // The probes read their answers themselves; the poll must not take them away.
    receivePoll.stop();
    for (int probe = 0; probe < kProbeCount && !abandoned_ && port.IsOpen(); ++probe) {
      if (Probe()) {
        receivePoll.start();
        SetDevice("Tarvisk on " + device);
        SetStatus("Tarvisk found.");
        receiveBuffer.Clear();
        return;
      }
    }
    ClosePort();
  }
  SetDevice("");
  SetStatus("Tarvisk not found...");
}

// One carriage return; true when the answer holds the prompt. The probe reads the answer itself,
// which leaves the receive buffer as it is.
bool SerialLink::Probe() {
  if (!SendBytes(instrument::kProbe, 1)) {
    ClosePort();  // a line that does not take the probe is no line to the instrument
    return false;
  }
  WaitMs(kSettleMs);
  uint32_t waiting = 0;
  if (port.WaitingBytes(waiting) && waiting > 0) {
    const long n =
        port.Read(tickArea_.data(), std::min(waiting, instrument::ReceiveBuffer::kCapacity));
    if (n > 0 && std::memchr(tickArea_.data(), instrument::kPrompt, static_cast<size_t>(n)))
      return true;
  }
  WaitMs(kProbeGapMs);
  return false;
}

bool SerialLink::SendBytes(const void* data, int32_t length) {
  if (!port.IsOpen()) {
    platform::MessageBox("ERROR, No commport.", "");
    return false;
  }
  // While the instrument holds the line the wait runs in the event loop; a window that closes
  // meanwhile ends it.
  return platform::WriteWhilePumping(port, data, length > 0 ? static_cast<size_t>(length) : 0,
                                     [this] { return abandoned_; }) ==
         platform::WriteResult::kWritten;
}

bool SerialLink::SendText(const char* text) {
  return SendBytes(text, static_cast<int32_t>(std::strlen(text)));
}

void SerialLink::WaitMs(int ms) {
  waitTimer.stop();
  waitTimer.setInterval(ms);
  waitTimer.start();
  while (waitTimer.isActive() && !abandoned_)
    platform::WaitForNextEvent();
  waitTimer.stop();
}

bool SerialLink::PromptReceived() const {
  return receiveBuffer.Received().find(instrument::kPrompt) != std::string_view::npos;
}

bool SerialLink::WaitForPrompt() {
  // The poll appends between two looks; each look sees only this command's bytes.
  platform::PumpUntil([this] { return abandoned_ || PromptReceived(); }, promptTimeoutMs);
  return !abandoned_ && PromptReceived();
}

void SerialLink::ClosePort() {
  port.Close();
}

void SerialLink::Abandon() {
  abandoned_ = true;
  waitTimer.stop();
}

void SerialLink::onReceivePoll() {
  // While the message box below is open the timer does not tick into this handler again (Qt
  // does not re-enter a timer's handler), so boxes cannot pile up.
  if (!port.IsOpen()) return;
  uint32_t waiting = 0;
  // A count that fails (the adapter was pulled out) leaves nothing to read.
  if (!port.WaitingBytes(waiting) || waiting == 0) return;
  if (waiting > instrument::kMaxWaitingBytes)
    platform::MessageBox("ERROR, Stat.cbInQue is out of bounds 1...", "");
  const long n = port.Read(tickArea_.data(), std::min(waiting, instrument::kMaxWaitingBytes));
  if (n <= 0) return;
  const auto count = static_cast<uint32_t>(n);
  // The bytes would fill the buffer: the program ends before a single one is copied.
  if (!receiveBuffer.Append(tickArea_.data(), count)) platform::ExitProcess(-1);
}

void SerialLink::onWaitTimer() {
  waitTimer.stop();
}

}  // namespace editor
