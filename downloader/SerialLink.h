#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "instrument/ReceiveBuffer.h"
#include "platform/Pump.h"
#include "platform/SerialPort.h"

namespace downloader {

// The downloader's only path to the instrument: the open port, the receive poll that collects
// everything the instrument sends into the receive buffer (and the log), the senders, the wait, and
// the search probe of the firmware loader.
class SerialLink : public QObject {
  Q_OBJECT

 public:
  static constexpr size_t kReadPiece = 9999;  // one read of the poll; a zero byte follows it

  SerialLink();

  // Called with the text of every poll that received bytes (up to the first zero byte).
  std::function<void(const std::string&)> onLog;
  // The Exit command, which the poll runs after its out-of-bounds message.
  std::function<void()> onExit;

  platform::SerialPort port;
  instrument::ReceiveBuffer receiveBuffer;  // what the instrument sent since the last Clear

  QTimer receivePoll;  // receive poll, every 10 ms while a port is open
  QTimer waitTimer;    // one-shot timer behind WaitMs
  QTimer loaderProbe;  // search probe of the firmware loader, every 50 ms

  // Opens and configures the port; messages when the settings cannot be read or written (the
  // port then still counts as open). A port that cannot be opened stays closed, silently;
  // port.Reason() then says why (no such device, permission denied, held by another program).
  // True when the port is open with the instrument's line settings.
  bool OpenPort(const std::string& name);
  void ClosePort();

  // The senders hand the bytes to the port and return once the line has taken them all. While
  // the instrument holds the line with XOFF they wait inside the event loop (the window and the
  // timers keep running), for at most the port's write stall limit. kNoPort: no port was open
  // (nothing was sent); kFailed: the write failed or the line stayed held, port.LastError()
  // says why.
  platform::WriteResult SendBytes(const void* data, int32_t length);
  platform::WriteResult SendText(const char* text);
  // Stuffs the whole block and sends it as one piece; `consumed` is the block's length once it
  // has gone, else 0.
  platform::WriteResult SendStuffed(const uint8_t* block, uint32_t length, uint32_t& consumed);
  // Returns after `ms` milliseconds, events running meanwhile.
  void WaitMs(int ms);

  // How the search of the DVB and T/T2 downloads ended.
  enum class ProbeResult { kFound, kNoAnswer, kLineFailed };
  // The search of the DVB and T/T2 downloads: from an empty buffer, "\r" every 100 ms, at most
  // `probes` times, until ">" is the last byte received since the search began. A probe that the
  // line does not take ends the search at once.
  ProbeResult ProbeForPrompt(int probes);

  // The search probe of the firmware loader: started, and whether it stopped because the line
  // did not take a probe.
  void StartLoaderProbe();
  bool LoaderProbeFailed() const { return loaderProbeFailed_; }

  void onReceivePoll();
  void onWaitTimer();
  void onLoaderProbe();

 private:
  bool loaderProbeFailed_ = false;
};

}  // namespace downloader
