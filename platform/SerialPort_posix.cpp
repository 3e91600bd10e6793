// The serial port on POSIX terminals: a tty device (a USB adapter, a built-in port, or the
// pseudo-terminal of the virtual instrument) opened exclusively and driven in non-blocking mode.
//
// Line settings map to termios as follows:
//   BaudRate                 the termios speed (both directions); rates termios lacks fail
//   ByteSize 5..8            CS5..CS8
//   Parity                   PARENB/PARODD (never INPCK: parity is not checked on input)
//   StopBits                 CSTOPB for 1.5 and 2 (the UART gives 1.5 with 5 data bits)
//   fOutX, fInX              IXON, IXOFF (never IXANY: only XON releases the line)
//   XonChar, XoffChar        VSTART, VSTOP
//   dtrRaised, rtsRaised     DTR and RTS raised or dropped (TIOCMBIS/TIOCMBIC); a device without
//                            modem lines (a pseudo-terminal) keeps them from the last SetSettings
// always: raw mode, CLOCAL|CREAD, no CRTSCTS, VMIN=0/VTIME=0 (reads return at once).
//
// Opening also asks for low latency (LatencyCalls.h): the driver's low-latency flag, and a USB
// serial adapter's latency timer at 1 ms; Close gives back what it changed.

#include "SerialPort.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "ComPorts.h"
#include "DeviceHolders.h"
#include "Translatable.h"

namespace platform {
namespace {

struct Rate {
  uint32_t bitsPerSecond;
  speed_t speed;
};

constexpr Rate kRates[] = {
    {50, B50},           {75, B75},           {110, B110},         {134, B134},
    {150, B150},         {200, B200},         {300, B300},         {600, B600},
    {1200, B1200},       {1800, B1800},       {2400, B2400},       {4800, B4800},
    {9600, B9600},       {19200, B19200},     {38400, B38400},     {57600, B57600},
    {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000},
    {1500000, B1500000}, {2000000, B2000000}, {3000000, B3000000}, {4000000, B4000000},
};

bool SpeedFor(uint32_t bitsPerSecond, speed_t& speed) {
  for (const Rate& r : kRates)
    if (r.bitsPerSecond == bitsPerSecond) {
      speed = r.speed;
      return true;
    }
  return false;
}

bool RateFor(speed_t speed, uint32_t& bitsPerSecond) {
  for (const Rate& r : kRates)
    if (r.speed == speed) {
      bitsPerSecond = r.bitsPerSecond;
      return true;
    }
  return false;
}

// What SetSettings asks of the driver and checks afterwards, beside the rate: the framing, and no
// RTS/CTS handshake.
constexpr tcflag_t kFramingFlags = CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS;

// Raises or drops one modem line. A pseudo-terminal has no modem lines: that is no failure.
bool SetModemLine(int fd, int line, bool raised) {
  if (::ioctl(fd, raised ? TIOCMBIS : TIOCMBIC, &line) == 0) return true;
  return errno == ENOTTY || errno == EINVAL;
}

// "COM1".."COM8".
bool IsComName(const std::string& name) {
  return name.size() == 4 && name.compare(0, 3, "COM") == 0 && name[3] >= '1' && name[3] <= '8';
}

// What a failed open() means for the person who wanted the port.
PortProblem ProblemOfOpen(int error) {
  switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case EIO:  // a ttyS node without a UART behind it
      return PortProblem::kNoDevice;
    case EACCES:
    case EPERM:
      return PortProblem::kPermissionDenied;
    case EBUSY:  // the terminal's exclusive mode, taken by another program
      return PortProblem::kHeld;
    default:
      return PortProblem::kOther;
  }
}

// What a failed tcgetattr() means: a device without line settings is no terminal.
PortProblem ProblemOfSettingsRead(int error) {
  if (error == ENOTTY || error == EINVAL) return PortProblem::kNotATerminal;
  if (error == EIO) return PortProblem::kNoDevice;  // unplugged since it was opened
  return PortProblem::kOther;
}

// The terminal's name under /sys/class/tty ("ttyUSB0") for a device path that may be a link to it
// (/dev/serial/by-id/..., the virtual meter's --link).
std::string TtyName(const std::string& device) {
  char real[PATH_MAX];
  const std::string path = ::realpath(device.c_str(), real) ? std::string(real) : device;
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

SerialPort::~SerialPort() {
  Close();
}

std::string SerialPort::DevicePath(const std::string& comName) {
  return IsComName(comName) ? CurrentComPort(comName[3] - '0').device : comName;
}

bool SerialPort::Open(const std::string& comName) {
  Close();
  requested_ = comName;
  device_ = DevicePath(comName);
  kept_ = CommSettings();
  problem_ = PortProblem::kNone;
  holders_.clear();
  if (device_.empty()) return Refuse(PortProblem::kNoDevice, ENODEV, comName + " has no device");

  // 1. Open without becoming its controlling terminal and without waiting for a carrier. The
  //    descriptor stays non-blocking: reads return at once, writes wait in poll() (Write).
  const int fd = ::open(device_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    const PortProblem problem = ProblemOfOpen(error);
    if (problem == PortProblem::kHeld && ChecksHolders(-1)) NameHolders();
    return Refuse(problem, error, "cannot open " + device_);
  }

  // 2. No sharing: a port that another program holds fails to open (the problem kHeld).
  //    Programs that lock their ports take this advisory lock...
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (ChecksHolders(fd)) NameHolders();
    ::close(fd);
    return Refuse(PortProblem::kHeld, error, device_ + " is in use by another program");
  }
  // 3. ...a serial device that another process simply has open is held as well (HolderCheck)...
  if (ChecksHolders(fd)) {
    NameHolders();
    if (!holders_.empty()) {
      ::close(fd);
      return Refuse(PortProblem::kHeld, EBUSY, device_ + " is open in " + holders_);
    }
  }
  // 4. ...and the terminal's exclusive mode turns away every later open() but root's. A device
  //    that is not a terminal has no such mode (its settings fail later, in GetSettings).
  if (::ioctl(fd, TIOCEXCL) != 0 && errno != ENOTTY && errno != EINVAL) {
    const int error = errno;
    ::close(fd);
    return Refuse(PortProblem::kOther, error, "cannot take " + device_ + " for this program alone");
  }
  fd_ = fd;
  error_.clear();
  // 5. Ask for low latency, where the device lets us; the port works without it as well.
  AskForLowLatency();
  return true;
}

LatencyCalls& SerialPort::Calls() const {
  return latencyCalls_ ? *latencyCalls_ : SystemLatencyCalls();
}

void SerialPort::AskForLowLatency() {
  latency_ = Latency();
  askedWith_ = &Calls();
  LatencyCalls& calls = *askedWith_;
  // The driver's flag: honoured by the FTDI driver (which then runs the timer at 1 ms, and shows
  // 1 in its file) and by any user; a device without a serial driver refuses.
  bool wasOn = false;
  if (calls.SetLowLatency(fd_, true, wasOn) == 0) {
    latency_.driverFlag = true;
    flagChanged_ = !wasOn;
  }
  // The adapter's latency timer, where it has one: 1 ms, if this user may write it.
  timerFile_ = calls.TimerFile(TtyName(device_));
  int ms = -1;
  if (timerFile_.empty() || calls.ReadTimer(timerFile_, ms) != 0) {
    timerFile_.clear();
    return;
  }
  latency_.timerMs = ms;
  if (ms <= kLowLatencyTimerMs) return;
  const int error = calls.WriteTimer(timerFile_, kLowLatencyTimerMs);
  if (error == 0) {
    timerWas_ = ms;
    int now = kLowLatencyTimerMs;
    calls.ReadTimer(timerFile_, now);
    latency_.timerMs = now;
    if (now <= kLowLatencyTimerMs) return;
  }
  std::string why;
  if (error == EACCES || error == EPERM || error == EROFS)
    why = "this user may not set it to 1 ms";
  else if (error != 0)
    why = std::string("it cannot be set to 1 ms: ") + std::strerror(error);
  else
    why = "the adapter does not take 1 ms";
  latency_.note = device_ + ": the adapter holds received bytes for up to " +
                  std::to_string(latency_.timerMs) + " ms (its latency timer " + timerFile_ + "; " +
                  why + ")";
}

void SerialPort::RestoreLatency() {
  if (askedWith_) {
    if (timerWas_ >= 0) askedWith_->WriteTimer(timerFile_, timerWas_);
    bool wasOn = false;
    if (flagChanged_) askedWith_->SetLowLatency(fd_, false, wasOn);
  }
  askedWith_ = nullptr;
  latency_ = Latency();
  flagChanged_ = false;
  timerFile_.clear();
  timerWas_ = -1;
}

bool SerialPort::ChecksHolders(int fd) const {
  if (holderCheck_ == HolderCheck::kEveryDevice) return true;
  // A device that did not open is a terminal if it refused us for exclusive mode (EBUSY).
  return (fd < 0 || ::isatty(fd)) && !IsPseudoTerminal(device_);
}

void SerialPort::NameHolders() {
  holders_.clear();
  for (const DeviceHolder& holder : FindDeviceHolders(device_)) {
    if (!holders_.empty()) holders_ += ", ";
    holders_ += (holder.program.empty() ? std::string("a program") : holder.program) +
                " (process " + std::to_string(holder.pid) + ")";
  }
}

Wording SerialPort::ReasonWording() const {
  const std::string subject = device_.empty() ? requested_ : device_;
  switch (problem_) {
    case PortProblem::kNone:
      return Wording{};
    case PortProblem::kNoDevice:
      if (device_.empty() && IsComName(requested_))
        return {TARVISK_TRANSLATABLE("platform::SerialPort",
                                     "%1: no such device (the machine has no serial port for it, "
                                     "and TARVISK_%2 is not set)"),
                {subject, requested_}};
      return {TARVISK_TRANSLATABLE("platform::SerialPort", "%1: no such device"), {subject}};
    case PortProblem::kPermissionDenied:
      return {TARVISK_TRANSLATABLE("platform::SerialPort", "%1: permission denied"), {subject}};
    case PortProblem::kHeld:
      if (holders_.empty())
        return {TARVISK_TRANSLATABLE("platform::SerialPort", "%1: held by another program"),
                {subject}};
      return {TARVISK_TRANSLATABLE("platform::SerialPort", "%1: held by another program: %2"),
              {subject, holders_}};
    case PortProblem::kNotATerminal:
      return {TARVISK_TRANSLATABLE("platform::SerialPort", "%1: not a terminal"), {subject}};
    case PortProblem::kSettingsRefused:
      return {
          TARVISK_TRANSLATABLE("platform::SerialPort", "%1: the line settings were refused (%2)"),
          {subject, error_}};
    case PortProblem::kOther:
      break;
  }
  // The system's own words about the step that failed.
  return {"%1", {error_}};
}

std::string SerialPort::Reason() const {
  return Filled(ReasonWording());
}

bool SerialPort::GetSettings(CommSettings& settings) {
  if (fd_ < 0) return Refuse(PortProblem::kOther, EBADF, "no port open");
  termios t{};
  if (::tcgetattr(fd_, &t) != 0) {
    const int error = errno;
    return Refuse(ProblemOfSettingsRead(error), error,
                  "cannot read the line settings of " + device_);
  }

  CommSettings s = kept_;
  uint32_t rate = 0;
  if (RateFor(::cfgetospeed(&t), rate)) s.BaudRate = rate;
  switch (t.c_cflag & CSIZE) {
    case CS5:
      s.ByteSize = 5;
      break;
    case CS6:
      s.ByteSize = 6;
      break;
    case CS7:
      s.ByteSize = 7;
      break;
    default:
      s.ByteSize = 8;
      break;
  }
  if (!(t.c_cflag & PARENB))
    s.Parity = CommSettings::kNoParity;
  else
    s.Parity = (t.c_cflag & PARODD) ? CommSettings::kOddParity : CommSettings::kEvenParity;
  if (!(t.c_cflag & CSTOPB))
    s.StopBits = CommSettings::kOneStopBit;
  else
    s.StopBits = s.ByteSize == 5 ? CommSettings::kOne5StopBits : CommSettings::kTwoStopBits;
  s.fOutX = (t.c_iflag & IXON) != 0;
  s.fInX = (t.c_iflag & IXOFF) != 0;
  s.XonChar = static_cast<char>(t.c_cc[VSTART]);
  s.XoffChar = static_cast<char>(t.c_cc[VSTOP]);

  // The modem lines, where the device has them (a pseudo-terminal has none).
  int lines = 0;
  if (::ioctl(fd_, TIOCMGET, &lines) == 0) {
    s.dtrRaised = (lines & TIOCM_DTR) != 0;
    s.rtsRaised = (lines & TIOCM_RTS) != 0;
  }
  settings = s;
  problem_ = PortProblem::kNone;
  return true;
}

bool SerialPort::SetSettings(const CommSettings& s) {
  if (!ApplySettings(s)) {
    if (problem_ == PortProblem::kNone) problem_ = PortProblem::kSettingsRefused;
    return false;
  }
  problem_ = PortProblem::kNone;
  return true;
}

bool SerialPort::ApplySettings(const CommSettings& s) {
  problem_ = PortProblem::kNone;
  if (fd_ < 0) return Refuse(PortProblem::kOther, EBADF, "no port open");
  speed_t speed = B0;
  if (!SpeedFor(s.BaudRate, speed))
    return FailWith(EINVAL, std::to_string(s.BaudRate) + " baud is not a rate of this system");
  tcflag_t size = CS8;
  switch (s.ByteSize) {
    case 5:
      size = CS5;
      break;
    case 6:
      size = CS6;
      break;
    case 7:
      size = CS7;
      break;
    case 8:
      size = CS8;
      break;
    default:
      return FailWith(EINVAL, std::to_string(s.ByteSize) + " data bits cannot be had");
  }
  if (s.Parity > CommSettings::kEvenParity) return FailWith(EINVAL, "unknown parity");
  if (s.StopBits > CommSettings::kTwoStopBits) return FailWith(EINVAL, "unknown stop bits");

  termios t{};
  if (::tcgetattr(fd_, &t) != 0) {
    const int error = errno;
    return Refuse(ProblemOfSettingsRead(error), error,
                  "cannot read the line settings of " + device_);
  }
  ::cfmakeraw(&t);
  ::cfsetispeed(&t, speed);
  ::cfsetospeed(&t, speed);
  t.c_cflag &= ~kFramingFlags;
  t.c_cflag |= size | CLOCAL | CREAD;
  if (s.Parity != CommSettings::kNoParity) t.c_cflag |= PARENB;
  if (s.Parity == CommSettings::kOddParity) t.c_cflag |= PARODD;
  if (s.StopBits != CommSettings::kOneStopBit) t.c_cflag |= CSTOPB;
  t.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
  if (s.fOutX) t.c_iflag |= IXON;
  if (s.fInX) t.c_iflag |= IXOFF;
  t.c_cc[VSTART] = static_cast<cc_t>(s.XonChar);
  t.c_cc[VSTOP] = static_cast<cc_t>(s.XoffChar);
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  if (::tcsetattr(fd_, TCSANOW, &t) != 0) return Fail("cannot set the line settings of " + device_);

  // tcsetattr succeeds when the driver took any part of the settings: read them back to see
  // that it took the rate and the framing.
  termios back{};
  if (::tcgetattr(fd_, &back) != 0) return Fail("cannot read the line settings of " + device_);
  if (::cfgetospeed(&back) != speed ||
      (back.c_cflag & kFramingFlags) != (t.c_cflag & kFramingFlags))
    return FailWith(EINVAL, device_ + " does not take these line settings");

  if (!SetModemLine(fd_, TIOCM_DTR, s.dtrRaised) || !SetModemLine(fd_, TIOCM_RTS, s.rtsRaised))
    return Fail("cannot set the modem lines of " + device_);
  kept_ = s;
  return true;
}

bool SerialPort::WaitingBytes(uint32_t& count) {
  count = 0;
  if (fd_ < 0) return FailWith(EBADF, "no port open");
  int waiting = 0;
  if (::ioctl(fd_, FIONREAD, &waiting) != 0) return Fail("cannot count the bytes from " + device_);
  count = waiting > 0 ? static_cast<uint32_t>(waiting) : 0;
  return true;
}

namespace {

// One read or write of the non-blocking descriptor, repeated when a signal interrupts it: the
// bytes moved, 0 when the line has none to give or no room now, -1 on a failure (errno says it).
template <typename Io>
long NonBlocking(Io io) {
  for (;;) {
    const ssize_t n = io();
    if (n >= 0) return static_cast<long>(n);
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
    return -1;
  }
}

}  // namespace

long SerialPort::Read(void* buffer, size_t size) {
  if (fd_ < 0) {
    FailWith(EBADF, "no port open");
    return -1;
  }
  const long n = NonBlocking([&] { return ::read(fd_, buffer, size); });
  if (n < 0) Fail("cannot read from " + device_);
  return n;
}

long SerialPort::WriteSome(const void* data, size_t size) {
  if (fd_ < 0) {
    FailWith(EBADF, "no port open");
    return -1;
  }
  const long n = NonBlocking([&] { return ::write(fd_, data, size); });
  if (n < 0) Fail("cannot write to " + device_);
  return n;
}

bool SerialPort::FailHeld(long heldMs) {
  return FailWith(
      ETIMEDOUT, "the line to " + device_ + " has been held for " + std::to_string(heldMs) + " ms");
}

long SerialPort::Write(const void* data, size_t size) {
  if (fd_ < 0) {
    FailWith(EBADF, "no port open");
    return -1;
  }
  using Clock = std::chrono::steady_clock;
  const char* bytes = static_cast<const char*>(data);
  size_t done = 0;
  auto lastProgress = Clock::now();
  while (done < size) {
    const long n = WriteSome(bytes + done, size - done);
    if (n < 0) break;
    if (n > 0) {
      done += static_cast<size_t>(n);
      lastProgress = Clock::now();
      continue;
    }
    // The driver takes nothing now: the other end holds the line with XOFF, or the output queue
    // is full. Sleep until it takes bytes again, but give up after the stall limit.
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastProgress);
    const long left = stallLimitMs_ - static_cast<long>(waited.count());
    if (left <= 0) {
      FailHeld(stallLimitMs_);
      break;
    }
    pollfd p{fd_, POLLOUT, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno != EINTR) {
      Fail("cannot wait for " + device_);
      break;
    }
    if (ready > 0 && !(p.revents & POLLOUT) && (p.revents & (POLLERR | POLLHUP | POLLNVAL))) {
      FailWith(EIO, "the line to " + device_ + " is gone");
      break;
    }
  }
  return static_cast<long>(done);
}

void SerialPort::Close() {
  if (fd_ < 0) return;
  // Leave exclusive mode before closing: on a terminal that another descriptor keeps open (the
  // slave of a pseudo-terminal that the virtual instrument holds, for one) the flag would outlive
  // this descriptor, and every later open() but root's would fail with EBUSY. The lock goes with
  // the descriptor.
  RestoreLatency();
  ::ioctl(fd_, TIOCNXCL);
  ::close(fd_);
  fd_ = -1;
}

bool SerialPort::Fail(const std::string& what) {
  return FailWith(errno, what);
}

bool SerialPort::FailWith(int error, const std::string& what) {
  error_ = what + ": " + std::strerror(error);
  return false;
}

bool SerialPort::Refuse(PortProblem problem, int error, const std::string& what) {
  problem_ = problem;
  return FailWith(error, what);
}

}  // namespace platform
