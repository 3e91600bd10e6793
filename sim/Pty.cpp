#include "Pty.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sim {

Pty::~Pty() {
  Close();
}

bool Pty::Open() {
  Close();
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0) return Fail("cannot make a pseudo-terminal");
  char path[128];
  if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0 ||
      ::ptsname_r(master_, path, sizeof path) != 0)
    return Fail("cannot unlock the pseudo-terminal");
  slavePath_ = path;
  // O_NONBLOCK on the descriptor is no terminal setting: the master stays as the kernel made it.
  const int flags = ::fcntl(master_, F_GETFL);
  if (flags < 0 || ::fcntl(master_, F_SETFL, flags | O_NONBLOCK) != 0)
    return Fail("cannot make the pseudo-terminal non-blocking");

  slave_ = ::open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (slave_ < 0) return Fail("cannot open " + slavePath_);
  termios t{};
  if (::tcgetattr(slave_, &t) != 0) return Fail("cannot read the settings of " + slavePath_);
  ::cfmakeraw(&t);
  ::cfsetispeed(&t, B57600);
  ::cfsetospeed(&t, B57600);
  if (::tcsetattr(slave_, TCSANOW, &t) != 0) return Fail("cannot set raw mode on " + slavePath_);
  error_.clear();
  return true;
}

void Pty::Close() {
  if (slave_ >= 0) ::close(slave_);
  if (master_ >= 0) ::close(master_);
  slave_ = master_ = -1;
  slavePath_.clear();
}

bool Pty::SlaveOutputStopped() const {
  if (slave_ < 0) return false;
  pollfd p{slave_, POLLOUT, 0};
  return ::poll(&p, 1, 0) == 0;
}

bool Pty::Fail(const std::string& what) {
  error_ = what + ": " + std::strerror(errno);
  Close();
  return false;
}

}  // namespace sim
