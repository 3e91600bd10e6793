#include "LineSettings.h"

#include "Protocol.h"

namespace instrument {

platform::CommSettings LineSettings(platform::CommSettings s) {
  using platform::CommSettings;
  s.BaudRate = kBaudRate;
  s.fBinary = true;
  s.fParity = false;
  s.fOutxCtsFlow = false;
  s.fOutxDsrFlow = false;
  s.fDtrControl = CommSettings::kControlEnable;
  s.fDsrSensitivity = false;
  s.fTXContinueOnXoff = false;
  s.fOutX = true;
  s.fInX = true;
  s.fErrorChar = false;
  s.fNull = false;
  s.fRtsControl = CommSettings::kControlEnable;
  s.fAbortOnError = false;
  s.XonLim = 2;
  s.XoffLim = 20;
  s.ByteSize = 8;
  s.Parity = CommSettings::kNoParity;
  s.StopBits = CommSettings::kOneStopBit;
  s.XonChar = kXon;
  s.XoffChar = kXoff;
  s.ErrorChar = '?';
  s.EofChar = 0;
  s.EvtChar = 0;
  return s;
}

}  // namespace instrument
