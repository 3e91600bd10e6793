#pragma once

#include <sys/types.h>

#include <string>

namespace testsupport {

// Another program that has a device (or any file) open, as a terminal program left running
// would: a `sleep` started with the file open on its descriptor 3, without a lock and without
// the terminal's exclusive mode. It is killed when the object goes.
class HoldingProcess {
 public:
  explicit HoldingProcess(const std::string& path);
  ~HoldingProcess();
  HoldingProcess(const HoldingProcess&) = delete;
  HoldingProcess& operator=(const HoldingProcess&) = delete;

  // True once the process runs with the file open.
  bool Ok() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  // Ends the process now.
  void Stop();

 private:
  pid_t pid_ = -1;
};

// Makes `path` a file that this process may not open, for the rest of its life: as root (which
// file modes do not stop) by becoming the user nobody, otherwise by taking every permission off
// the file. Only for a process of its own, such as the child of a death test. False when neither
// works.
bool LoseAccessTo(const std::string& path);

}  // namespace testsupport
