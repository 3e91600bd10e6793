// Who holds a device, from /proc (Linux): every process's open descriptors are links under
// /proc/<pid>/fd, its name is in /proc/<pid>/comm (at most 15 characters) and its command line in
// /proc/<pid>/cmdline.

#include "DeviceHolders.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace platform {
namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
  if (S_ISCHR(a.st_mode) || S_ISBLK(a.st_mode))
    return (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT) && a.st_rdev == b.st_rdev;
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool IsNumber(const char* text) {
  if (!*text) return false;
  for (; *text; ++text)
    if (*text < '0' || *text > '9') return false;
  return true;
}

std::string ReadSmallFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// True when one of the descriptors of process `pid` is `target`.
bool HasOpen(const std::string& pid, const struct stat& target) {
  const std::string folder = "/proc/" + pid + "/fd";
  DIR* fds = ::opendir(folder.c_str());
  if (!fds) return false;  // gone, or not ours to look into
  bool found = false;
  while (const dirent* entry = ::readdir(fds)) {
    if (!IsNumber(entry->d_name)) continue;
    const std::string link = folder + "/" + entry->d_name;
    // Sockets, pipes and the like have no path; only files are worth a stat.
    char target_path[2];
    if (::readlink(link.c_str(), target_path, sizeof target_path) <= 0 || target_path[0] != '/')
      continue;
    struct stat info {};
    if (::stat(link.c_str(), &info) == 0 && SameFile(target, info)) {
      found = true;
      break;
    }
  }
  ::closedir(fds);
  return found;
}

}  // namespace

std::vector<DeviceHolder> FindDeviceHolders(const std::string& path) {
  std::vector<DeviceHolder> holders;
  struct stat target {};
  if (::stat(path.c_str(), &target) != 0) return holders;
  DIR* proc = ::opendir("/proc");
  if (!proc) return holders;
  const std::string self = std::to_string(::getpid());
  while (const dirent* entry = ::readdir(proc)) {
    if (!IsNumber(entry->d_name) || self == entry->d_name) continue;
    if (!HasOpen(entry->d_name, target)) continue;
    const int pid = std::stoi(entry->d_name);
    holders.push_back(DeviceHolder{pid, ProgramName(pid)});
  }
  ::closedir(proc);
  return holders;
}

std::string ProgramName(int pid) {
  const std::string folder = "/proc/" + std::to_string(pid);
  std::string name = ReadSmallFile(folder + "/comm");
  while (!name.empty() && (name.back() == '\n' || name.back() == '\0'))
    name.pop_back();
  // The name is cut at 15 characters: the command line's first word has all of it.
  const std::string commandLine = ReadSmallFile(folder + "/cmdline");
  std::string program = commandLine.substr(0, commandLine.find('\0'));
  program = program.substr(program.rfind('/') == std::string::npos ? 0 : program.rfind('/') + 1);
  if (name.empty() || (name.size() >= 15 && program.compare(0, name.size(), name) == 0))
    return program.empty() ? name : program;
  return name;
}

bool IsPseudoTerminal(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISCHR(info.st_mode)) return false;
  const unsigned int kind = ::major(info.st_rdev);
  // Linux device numbers: 136..143 the slaves (/dev/pts/N), 128..135 and 5:2 (/dev/ptmx) the
  // masters; 2 and 3 the old BSD-style masters and slaves.
  return (kind >= 128 && kind <= 143) || kind == 2 || kind == 3 ||
         (kind == 5 && ::minor(info.st_rdev) == 2);
}

}  // namespace platform
