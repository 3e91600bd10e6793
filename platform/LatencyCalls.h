#pragma once

#include <string>

namespace platform {

// The system calls with which a serial port asks for low latency when it opens (SerialPort::Open)
// and gives back what it changed when it closes, in one place: a test puts its own in their place
// to see what a port asks for and to answer as a driver would. Each gives 0 when it succeeded, or
// the errno of its failure.
//
// Why: USB serial adapters hold the bytes they receive until their packet fills or a latency
// timer runs out (16 ms by default on the common FTDI chips), and each of the meter's replies is
// shorter than a packet. Drivers that honour the terminal's low-latency flag hand bytes on at
// once (the FTDI driver then runs the timer at 1 ms); others take the timer from a file in sysfs,
// which root may write, and any user a udev rule lets.
class LatencyCalls {
 public:
  virtual ~LatencyCalls() = default;

  // Turns the driver's low-latency flag of the terminal `fd` on or off (TIOCGSERIAL, the flag
  // ASYNC_LOW_LATENCY changed, TIOCSSERIAL; every other setting of the driver as it was), and
  // tells whether it was on before (`wasOn`, set when the flag could be read). A terminal whose
  // driver has no such settings (a pseudo-terminal) fails with ENOTTY or EINVAL.
  virtual int SetLowLatency(int fd, bool on, bool& wasOn) = 0;
  // The file of the latency timer of a USB serial adapter in sysfs, for the terminal named `tty`
  // ("ttyUSB0"): /sys/class/tty/<tty>/device/latency_timer or
  // /sys/bus/usb-serial/devices/<tty>/latency_timer, whichever is there; empty when the device has
  // none.
  virtual std::string TimerFile(const std::string& tty) = 0;
  // The timer in milliseconds.
  virtual int ReadTimer(const std::string& file, int& ms) = 0;
  virtual int WriteTimer(const std::string& file, int ms) = 0;
};

// The system's own.
LatencyCalls& SystemLatencyCalls();

}  // namespace platform
