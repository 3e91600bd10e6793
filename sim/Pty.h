#pragma once

#include <string>

namespace sim {

// A pseudo-terminal: the master side is the virtual instrument's end of the line, the slave is
// the device the programs open as their COM port.
//
// Two facts of pseudo-terminals shape it: a read on the master fails with EIO while no slave
// descriptor is open, so the pty keeps one of its own open for its whole life; and termios calls
// on the master change the slave's settings, so nothing here ever sets the master's. The slave
// is put into raw mode once, when it is made; after that its settings are the program's.
class Pty {
 public:
  Pty() = default;
  ~Pty();
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;

  // Makes a new pseudo-terminal. False, with the reason in Error(), when that fails.
  bool Open();
  void Close();

  int Master() const { return master_; }  // non-blocking
  const std::string& SlavePath() const { return slavePath_; }
  const std::string& Error() const { return error_; }

  // True while the slave's output is stopped: by an XOFF the master wrote (with the program's
  // IXON on), or because the line towards the master is full.
  bool SlaveOutputStopped() const;

 private:
  bool Fail(const std::string& what);

  int master_ = -1;
  int slave_ = -1;
  std::string slavePath_;
  std::string error_;
};

}  // namespace sim
