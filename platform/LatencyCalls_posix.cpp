// The system calls behind a port's request for low latency, on Linux: the serial driver's
// settings (struct serial_struct of TIOCGSERIAL / TIOCSSERIAL) and the latency timer that USB
// serial drivers show in sysfs.

#include "LatencyCalls.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {

class SystemCalls final : public LatencyCalls {
 public:
  int SetLowLatency(int fd, bool on, bool& wasOn) override {
    serial_struct settings{};
    if (::ioctl(fd, TIOCGSERIAL, &settings) != 0) return errno;
    wasOn = (settings.flags & ASYNC_LOW_LATENCY) != 0;
    if (wasOn == on) return 0;
    if (on)
      settings.flags |= ASYNC_LOW_LATENCY;
    else
      settings.flags &= ~ASYNC_LOW_LATENCY;
    return ::ioctl(fd, TIOCSSERIAL, &settings) == 0 ? 0 : errno;
  }

  std::string TimerFile(const std::string& tty) override {
    // The name comes from the device's own path; nothing that could lead elsewhere in sysfs.
    if (tty.empty() || tty == "." || tty == ".." || tty.find('/') != std::string::npos)
      return std::string();
    for (const std::string& file : {"/sys/class/tty/" + tty + "/device/latency_timer",
                                    "/sys/bus/usb-serial/devices/" + tty + "/latency_timer"})
      if (::access(file.c_str(), F_OK) == 0) return file;
    return std::string();
  }

  int ReadTimer(const std::string& file, int& ms) override {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    char text[16] = {};
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    const int error = errno;
    ::close(fd);
    if (n <= 0) return n < 0 ? error : EINVAL;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || value < 0 || value > 1000) return EINVAL;
    ms = static_cast<int>(value);
    return 0;
  }

  int WriteTimer(const std::string& file, int ms) override {
    // Never created: a file that is not there is no timer.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    const std::string text = std::to_string(ms);
    const ssize_t n = ::write(fd, text.data(), text.size());
    const int error = n < 0 ? errno : 0;
    ::close(fd);
    if (n < 0) return error;
    return static_cast<size_t>(n) == text.size() ? 0 : EIO;
  }
};

}  // namespace

LatencyCalls& SystemLatencyCalls() {
  static SystemCalls calls;
  return calls;
}

}  // namespace platform
