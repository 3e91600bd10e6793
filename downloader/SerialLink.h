#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "instrument/ReceiveBuffer.h"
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
  void OpenPort(const std::string& name);
  void ClosePort();

  bool SendBytes(const void* data, int32_t length);
  bool SendText(const char* text);
  // Stuffs the whole block and writes it in one write; `consumed` is the block's length.
  bool SendStuffed(const uint8_t* block, uint32_t length, uint32_t& consumed);
  // Returns after `ms` milliseconds, events running meanwhile.
  void WaitMs(int ms);

  // The search of the DVB and T/T2 downloads: from an empty buffer, "\r" every 100 ms, at most
  // `probes` times, until ">" is the last byte received since the search began.
  bool ProbeForPrompt(int probes);

  void onReceivePoll();
  void onWaitTimer();
  void onLoaderProbe();
};

}  // namespace downloader
