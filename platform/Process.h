#pragma once

#include <string>
#include <vector>

namespace platform {

// Another program that this one starts (the ISP tool): started from a command line without a
// shell, watched until it ends, terminated, and reaped, so that none is left behind as a zombie.
class Process {
 public:
  // How long Terminate lets the program end after SIGTERM before it sends SIGKILL.
  static constexpr int kTerminateGraceMs = 2000;

  Process() = default;
  // A program still running is terminated (Close).
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // The words of a command line, split at blanks (spaces and tabs). Carriage returns and line
  // feeds separate words too, so the carriage return that ends a command line belongs to no word.
  // There is no quoting.
  static std::vector<std::string> SplitCommandLine(const std::string& commandLine);

  // The program file a name stands for: a name with a slash as it stands; otherwise the first
  // executable regular file of that name in the folders of PATH, in order (an empty entry is the
  // working folder; no PATH at all means /bin:/usr/bin). Empty when there is none.
  static std::string FindProgram(const std::string& name);

  // Where the program's standard output and standard error go.
  enum class Output {
    kShared,  // to this program's own
    kPiped,   // each into a pipe of its own, read through OutputDescriptor and ErrorDescriptor
  };

  // Starts the program named by the command line's first word, found by FindProgram under that
  // name or, when there is none, under the same word in lower case. Its arguments are the words,
  // the first word as written included. Standard input is /dev/null; standard output and
  // standard error as `output` says; the environment and the working folder are this program's;
  // no other descriptor is inherited. False, with the reason in LastError(), when there is no such
  // program or it cannot be started. A program started earlier is terminated first.
  bool Start(const std::string& commandLine, Output output = Output::kShared);

  // True while the program started has not ended. A program that has ended is reaped here.
  bool IsRunning();
  // Waits up to `timeoutMs` for the program to end, without events; true once it has ended (or
  // when none runs).
  bool WaitForExit(int timeoutMs);
  // Ends the program if it still runs: SIGTERM, then SIGKILL when it has not ended within
  // kTerminateGraceMs; then reaps it. A program that has ended already is left as it was: its
  // number may belong to another process by now, and nothing is sent to it.
  void Terminate();
  // Lets go of the program: terminates it if it still runs and releases the descriptor kept for
  // it. The object can start another program afterwards.
  void Close();

  // A descriptor that becomes readable when the program ends, for an event loop to wait on (it
  // stays readable from then on); -1 when none runs or the system has none, where IsRunning must
  // be asked now and then instead. It belongs to this object.
  int EndDescriptor() const { return running_ ? pidfd_ : -1; }

  // With Output::kPiped: the reading ends of the pipes of the program's standard output and
  // standard error, non-blocking; -1 otherwise. They stay open after the program's end, for what
  // it wrote last, until Close or the next Start. They belong to this object.
  int OutputDescriptor() const { return outputPipe_; }
  int ErrorDescriptor() const { return errorPipe_; }

  // The process id of the program last started, or -1.
  int Pid() const { return pid_; }
  // How the program ended, once IsRunning() has told so: its exit status (0..255), or the
  // negated number of the signal that ended it.
  int ExitStatus() const { return exitStatus_; }
  const std::string& LastError() const { return error_; }

 private:
  void Reap(int status);

  int pid_ = -1;
  int pidfd_ = -1;  // becomes readable when the program ends; -1 where the system has none
  int outputPipe_ = -1;
  int errorPipe_ = -1;
  bool running_ = false;
  int exitStatus_ = 0;
  std::string error_;
};

}  // namespace platform
