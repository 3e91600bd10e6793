#include "LineSettings.h"

#include "Protocol.h"

namespace instrument {

platform::CommSettings LineSettings(platform::CommSettings s) {
  s.BaudRate = kBaudRate;
  s.ByteSize = 8;
  s.Parity = platform::CommSettings::kNoParity;
  s.StopBits = platform::CommSettings::kOneStopBit;
  s.fOutX = true;
  s.fInX = true;
  s.XonChar = kXon;
  s.XoffChar = kXoff;
  s.dtrRaised = true;
  s.rtsRaised = true;
  return s;
}

}  // namespace instrument
