#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

namespace testsupport {

// A pseudo-terminal of the test's own: the port under test opens the slave by its path, the test
// plays the other end on the master and keeps a descriptor of the slave of its own.
struct TestPty {
  TestPty() {
    master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char name[128] = "";
    if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0 &&
        ::ptsname_r(master, name, sizeof name) == 0)
      path = name;
    slave = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  }
  ~TestPty() {
    if (slave >= 0) ::close(slave);
    if (master >= 0) ::close(master);
  }
  TestPty(const TestPty&) = delete;
  TestPty& operator=(const TestPty&) = delete;
  bool Ok() const { return master >= 0 && slave >= 0; }

  int master = -1;
  int slave = -1;
  std::string path;
};

}  // namespace testsupport
