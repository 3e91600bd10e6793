#pragma once

#include <cstdint>

namespace platform {

// The settings of a serial line that the programs use: the rate, the framing, XON/XOFF flow
// control and the two modem lines. On POSIX the port maps them to termios (SerialPort_posix.cpp
// says how). The line is always raw and binary, never checks parity on input and never uses the
// RTS/CTS handshake.
struct CommSettings {
  enum : uint8_t { kNoParity = 0, kOddParity = 1, kEvenParity = 2 };
  enum : uint8_t { kOneStopBit = 0, kOne5StopBits = 1, kTwoStopBits = 2 };

  uint32_t BaudRate = 9600;
  uint8_t ByteSize = 8;
  uint8_t Parity = kNoParity;
  uint8_t StopBits = kOneStopBit;
  bool fOutX = false;  // XON/XOFF from the other end holds our output
  bool fInX = false;   // we send XOFF/XON as our input fills and drains
  char XonChar = 0x11;
  char XoffChar = 0x13;
  bool dtrRaised = true;  // DTR on while the port is open
  bool rtsRaised = true;  // RTS on while the port is open
};

}  // namespace platform
