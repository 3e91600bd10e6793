#include "HoldingProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testsupport {

HoldingProcess::HoldingProcess(const std::string& path) {
  posix_spawn_file_actions_t actions;
  if (::posix_spawn_file_actions_init(&actions) != 0) return;
  // The file is opened in the new process before `sleep` runs, and posix_spawn returns only after
  // that: once it has returned, the file is held.
  ::posix_spawn_file_actions_addopen(&actions, 3, path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK, 0);
  char name[] = "sleep";
  char seconds[] = "300";
  char* argv[] = {name, seconds, nullptr};
  pid_t pid = -1;
  if (::posix_spawnp(&pid, name, &actions, nullptr, argv, environ) == 0) pid_ = pid;
  ::posix_spawn_file_actions_destroy(&actions);
  // A failed open ends the new process at once with status 127.
  int status = 0;
  if (pid_ > 0 && ::waitpid(pid_, &status, WNOHANG) == pid_) pid_ = -1;
}

HoldingProcess::~HoldingProcess() {
  Stop();
}

void HoldingProcess::Stop() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

bool LoseAccessTo(const std::string& path) {
  if (::geteuid() != 0) return ::chmod(path.c_str(), 0) == 0;
  const passwd* nobody = ::getpwnam("nobody");
  const uid_t uid = nobody ? nobody->pw_uid : 65534;
  const gid_t gid = nobody ? nobody->pw_gid : 65534;
  return ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0;
}

}  // namespace testsupport
