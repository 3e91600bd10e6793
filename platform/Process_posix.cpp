// Other programs on POSIX: posix_spawn without a shell, a pidfd to wait on the program's end
// without polling, kill() and waitpid() to end and reap it.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "Process.h"

namespace platform {
namespace {

constexpr const char* kDefaultPath = "/bin:/usr/bin";
// How long SIGKILL may take to end the program before Terminate gives up waiting for it.
constexpr int kKillWaitMs = 5000;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

std::string LowerCase(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The actions and attributes of one posix_spawn, released however the start goes.
class SpawnSetup {
 public:
  SpawnSetup() {
    ::posix_spawn_file_actions_init(&actions_);
    ::posix_spawnattr_init(&attributes_);
  }
  ~SpawnSetup() {
    ::posix_spawnattr_destroy(&attributes_);
    ::posix_spawn_file_actions_destroy(&actions_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  // Standard input from /dev/null (the tool would read the keyboard otherwise), standard output
  // and error as ours or onto the descriptors given (-1: ours), every other descriptor closed; no
  // signal blocked and the usual handling of the signals a program may have set aside.
  int Prepare(int output, int errorOutput) {
    int error =
        ::posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (error == 0 && output >= 0)
      error = ::posix_spawn_file_actions_adddup2(&actions_, output, STDOUT_FILENO);
    if (error == 0 && errorOutput >= 0)
      error = ::posix_spawn_file_actions_adddup2(&actions_, errorOutput, STDERR_FILENO);
    if (error == 0)
      error = ::posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);
    sigset_t none;
    sigset_t defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (const int signal : {SIGPIPE, SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGCHLD})
      sigaddset(&defaults, signal);
    if (error == 0) error = ::posix_spawnattr_setsigmask(&attributes_, &none);
    if (error == 0) error = ::posix_spawnattr_setsigdefault(&attributes_, &defaults);
    if (error == 0)
      error =
          ::posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    return error;
  }

  const posix_spawn_file_actions_t* Actions() const { return &actions_; }
  const posix_spawnattr_t* Attributes() const { return &attributes_; }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attributes_;
};

// A pipe whose ends this program does not hand on; its reading end does not block. False, with
// errno, when there is none.
bool MakePipe(int ends[2]) {
  if (::pipe2(ends, O_CLOEXEC) != 0) return false;
  ::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK);
  return true;
}

void CloseDescriptor(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

Process::~Process() {
  Close();
}

std::vector<std::string> Process::SplitCommandLine(const std::string& commandLine) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : commandLine) {
    if (!IsBlank(c)) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

std::string Process::FindProgram(const std::string& name) {
  if (name.empty()) return "";
  if (name.find('/') != std::string::npos) return IsExecutableFile(name) ? name : "";
  const char* variable = std::getenv("PATH");
  const std::string path = variable ? variable : kDefaultPath;
  size_t start = 0;
  for (;;) {
    const size_t end = std::min(path.find(':', start), path.size());
    const std::string folder = path.substr(start, end - start);
    const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
    if (IsExecutableFile(candidate)) return candidate;
    if (end == path.size()) return "";
    start = end + 1;
  }
}

bool Process::Start(const std::string& commandLine, Output output) {
  Close();
  error_.clear();
  exitStatus_ = 0;
  const std::vector<std::string> words = SplitCommandLine(commandLine);
  if (words.empty()) {
    error_ = "empty command line";
    return false;
  }
  std::string program = FindProgram(words[0]);
  if (program.empty()) program = FindProgram(LowerCase(words[0]));
  if (program.empty()) {
    error_ = words[0] + ": no such program";
    return false;
  }

  std::vector<char*> argv;
  for (const std::string& word : words)
    argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);

  // The writing ends of the pipes go to the program only; the reading ends stay here.
  int outputEnds[2] = {-1, -1};
  int errorEnds[2] = {-1, -1};
  int error = 0;
  if (output == Output::kPiped && (!MakePipe(outputEnds) || !MakePipe(errorEnds))) error = errno;
  SpawnSetup setup;
  if (error == 0) error = setup.Prepare(outputEnds[1], errorEnds[1]);
  pid_t pid = -1;
  if (error == 0)
    error = ::posix_spawn(&pid, program.c_str(), setup.Actions(), setup.Attributes(), argv.data(),
                          environ);
  CloseDescriptor(outputEnds[1]);
  CloseDescriptor(errorEnds[1]);
  if (error != 0) {
    CloseDescriptor(outputEnds[0]);
    CloseDescriptor(errorEnds[0]);
    error_ = "cannot start " + program + ": " + std::strerror(error);
    return false;
  }
  outputPipe_ = outputEnds[0];
  errorPipe_ = errorEnds[0];
  pid_ = pid;
  running_ = true;
  // Without a pidfd (an old kernel) WaitForExit looks at the program now and then instead.
  pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  return true;
}

bool Process::IsRunning() {
  if (!running_) return false;
  int status = 0;
  pid_t done;
  do {
    done = ::waitpid(pid_, &status, WNOHANG);
  } while (done < 0 && errno == EINTR);
  if (done == 0) return true;
  if (done == pid_) {
    Reap(status);
  } else {
    running_ = false;  // reaped elsewhere: no longer ours to wait for
    exitStatus_ = 0;
  }
  return false;
}

bool Process::WaitForExit(int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
  while (IsRunning()) {
    // Rounded up: the wait lasts at least timeoutMs.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    if (pidfd_ >= 0) {
      pollfd ended{pidfd_, POLLIN, 0};
      if (::poll(&ended, 1, static_cast<int>(left)) < 0 && errno != EINTR) return !IsRunning();
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::min<long long>(left, 10)));
    }
  }
  return true;
}

void Process::Terminate() {
  if (!IsRunning()) return;
  // Not reaped yet, so the number is still this program's.
  ::kill(pid_, SIGTERM);
  if (WaitForExit(kTerminateGraceMs)) return;
  ::kill(pid_, SIGKILL);
  if (!WaitForExit(kKillWaitMs))
    error_ = "process " + std::to_string(pid_) + " did not end on SIGKILL";
}

void Process::Close() {
  Terminate();
  CloseDescriptor(pidfd_);
  CloseDescriptor(outputPipe_);
  CloseDescriptor(errorPipe_);
  if (!running_) pid_ = -1;
}

void Process::Reap(int status) {
  running_ = false;
  if (WIFEXITED(status))
    exitStatus_ = WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    exitStatus_ = -WTERMSIG(status);
}

}  // namespace platform
