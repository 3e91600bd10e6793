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
  Timer1.setInterval(10);
  Timer2.setSingleShot(false);
  Timer2.setTimerType(Qt::PreciseTimer);
  Timer3.setInterval(50);
  connect(&Timer1, &QTimer::timeout, this, &SerialLink::Timer1Timer);
  connect(&Timer2, &QTimer::timeout, this, &SerialLink::Timer2Timer);
  connect(&Timer3, &QTimer::timeout, this, &SerialLink::Timer3Timer);
}

void SerialLink::OpenPort(const std::string& name) {
  if (!SerialPort.Open(name)) return;
  platform::CommSettings settings;
  if (!SerialPort.GetSettings(settings))
    platform::MessageBox("ERROR, Can't get commport state.", "");
  if (!SerialPort.SetSettings(instrument::LineSettings(settings)))
    platform::MessageBox("ERROR, Can't set commport state.", "");
}

void SerialLink::ClosePort() {
  SerialPort.Close();
}

bool SerialLink::SendBytes(const void* data, int32_t length) {
  if (!SerialPort.IsOpen()) return false;
  SerialPort.Write(data, length > 0 ? static_cast<size_t>(length) : 0);
  return true;
}

bool SerialLink::SendText(const char* text) {
  return SendBytes(text, static_cast<int32_t>(std::strlen(text)));
}

bool SerialLink::SendStuffed(const uint8_t* block, uint32_t length, uint32_t& consumed) {
  consumed = 0;
  if (!SerialPort.IsOpen()) return false;
  std::string wire;
  instrument::Stuff(block, length, wire);
  consumed = length;
  return SerialPort.Write(wire.data(), wire.size()) != 0;
}

void SerialLink::WaitMs(int ms) {
  Timer2.stop();
  Timer2.setInterval(ms);
  Timer2.start();
  while (Timer2.isActive())
    platform::WaitForNextEvent();
}

bool SerialLink::ProbeForPrompt(int probes) {
  ComBufPointer = 0;
  for (int probe = 0; probe < probes; ++probe) {
    SendBytes(instrument::kProbe, 1);
    WaitMs(100);
    if (LastByteIs(instrument::kPrompt)) return true;
  }
  return false;
}

bool SerialLink::LastByteIs(char c) const {
  return ComBufPointer > 0 && ReceiveBuffer[ComBufPointer - 1] == static_cast<uint8_t>(c);
}

bool SerialLink::RecentlyReceived(const std::string& text, uint32_t window) const {
  const uint32_t end = ComBufPointer;
  const uint32_t start = end > window ? end - window : 0;
  const std::string_view recent(reinterpret_cast<const char*>(ReceiveBuffer.data()) + start,
                                end - start);
  return !text.empty() && recent.find(text) != std::string_view::npos;
}

void SerialLink::Timer1Timer() {
  if (!SerialPort.IsOpen()) return;
  uint32_t waiting = 0;
  // A port whose count fails (the adapter was pulled out) has nothing to read.
  if (!SerialPort.WaitingBytes(waiting) || waiting == 0) return;
  if (waiting > kMaxWaiting) {
    platform::MessageBox("ERROR, Stat.cbInQue is out of bounds...", "");
    if (onExit) onExit();
    return;
  }
  // Everything waiting is taken in pieces, in order; each piece is one entry of the log.
  std::array<char, kReadPiece + 1> area;
  while (waiting > 0) {
    const long n = SerialPort.Read(area.data(), std::min<size_t>(waiting, kReadPiece));
    if (n <= 0) break;
    const auto count = static_cast<uint32_t>(n);
    if (ComBufPointer + count >= kReceiveBufferSize) {
      platform::ExitProcess(-1);
      return;
    }
    std::memcpy(ReceiveBuffer.data() + ComBufPointer, area.data(), count);
    ComBufPointer += count;
    area[count] = '\0';
    if (onLog) onLog(std::string(area.data()));
    waiting -= std::min(waiting, count);
  }
}

void SerialLink::Timer2Timer() {
  Timer2.stop();
}

void SerialLink::Timer3Timer() {
  if (ComBufPointer > 5) {
    Timer3.stop();
    return;
  }
  ComBufPointer = 0;
  SendBytes(&instrument::kLoaderProbe, 1);
}

}  // namespace downloader
