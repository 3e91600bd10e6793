#pragma once

#include <cstdint>

namespace platform {

// The settings of a serial line, field for field as the programs set them. On POSIX the port
// maps them to termios (SerialPort.cpp says how); the fields marked "no effect here" have no
// termios counterpart and are kept only so that a read-modify-write keeps them.
struct CommSettings {
  enum : uint8_t { kNoParity = 0, kOddParity = 1, kEvenParity = 2 };
  enum : uint8_t { kOneStopBit = 0, kOne5StopBits = 1, kTwoStopBits = 2 };
  // fDtrControl and fRtsControl. A handshake on DTR and the RTS toggle have no effect here: the
  // line is then simply raised.
  enum : uint8_t {
    kControlDisable = 0,
    kControlEnable = 1,
    kControlHandshake = 2,
    kControlToggle = 3
  };

  uint32_t BaudRate = 9600;
  bool fBinary = true;                   // raw bytes; always so here
  bool fParity = false;                  // parity checked on input
  bool fOutxCtsFlow = false;             // with fRtsControl kControlHandshake: RTS/CTS handshake
  bool fOutxDsrFlow = false;             // no effect here
  uint8_t fDtrControl = kControlEnable;  // DTR raised (enable, handshake) or dropped (disable)
  bool fDsrSensitivity = false;          // no effect here
  bool fTXContinueOnXoff = false;        // no effect here
  bool fOutX = false;                    // XON/XOFF from the other end holds our output
  bool fInX = false;                     // we send XOFF/XON as our input fills and drains
  bool fErrorChar = false;               // no effect here
  bool fNull = false;                    // no effect here (zero bytes are always kept)
  uint8_t fRtsControl = kControlEnable;  // RTS raised, dropped, or driven by the handshake
  bool fAbortOnError = false;            // no effect here
  uint16_t XonLim = 2;                   // no effect here
  uint16_t XoffLim = 20;                 // no effect here
  uint8_t ByteSize = 8;
  uint8_t Parity = kNoParity;
  uint8_t StopBits = kOneStopBit;
  char XonChar = 0x11;
  char XoffChar = 0x13;
  char ErrorChar = 0x3F;  // no effect here
  char EofChar = 0x00;    // no effect here
  char EvtChar = 0x00;    // no effect here
};

}  // namespace platform
