#include "editor/formats/InstrumentBackup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "editor/formats/ClfFile.h"
#include "platform/TextFile.h"

namespace editor {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The process's file mode creation mask (reading it means setting it; it is put back at once).
mode_t CurrentUmask() {
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

std::string Wording(int error) {
  return std::strerror(error);
}

bool WriteWhole(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Writes `bytes` into the file, to the disk, and closes it: 0, or the errno of what failed.
int WriteAndClose(int fd, std::string_view bytes) {
  int failure = 0;
  if (!WriteWhole(fd, bytes) || ::fsync(fd) != 0) failure = errno != 0 ? errno : EIO;
  if (::close(fd) != 0 && failure == 0) failure = errno;
  return failure;
}

// The first free name of base.clf, base_2.clf, ..., made with O_EXCL (a second writer's open
// fails and it takes the next), and `bytes` written into it; a file not written whole is removed.
bool CreateExclusively(const std::string& base, std::string_view bytes, std::string& path,
                       std::string& error) {
  for (int n = 1;; ++n) {
    path = n == 1 ? base + ".clf" : base + "_" + std::to_string(n) + ".clf";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      error = "cannot save " + path + ": " + Wording(errno);
      return false;
    }
    const int failure = WriteAndClose(fd, bytes);
    if (failure != 0) {
      error = "cannot save " + path + ": " + Wording(failure);
      ::unlink(path.c_str());
    }
    return failure == 0;
  }
}

}  // namespace

std::string InstrumentBackupFolder() {
  std::string data = Variable("XDG_DATA_HOME");
  if (data.empty() || data.front() != '/') {
    const std::string home = Variable("HOME");
    if (home.empty()) return "";
    data = home + "/.local/share";
  }
  return data + "/tarvisk-tools/meter-backups";
}

std::string InstrumentBackupName(std::time_t when) {
  std::tm local{};
  ::localtime_r(&when, &local);
  char name[32];
  std::strftime(name, sizeof name, "%Y-%m-%d_%H-%M-%S.clf", &local);
  return name;
}

bool SaveInstrumentBackup(const ChannelList& meter, const std::string& folder, std::string& path,
                          std::string& error) {
  if (folder.empty()) {
    error = "there is no folder for it: neither XDG_DATA_HOME nor HOME is set";
    return false;
  }
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made) {
    error = "cannot make the folder " + folder + ": " + made.message();
    return false;
  }
  const std::string bytes = platform::ToTextMode(WriteChannelList(meter));
  const std::string stem = InstrumentBackupName(std::time(nullptr));
  const std::string base = folder + "/" + stem.substr(0, stem.size() - 4);

  // The whole file is written under a name of its own first; then it takes the first free one of
  // the backup's names by a hard link, which the system makes only where no file of that name
  // exists. So a backup appears whole or not at all, and two writers (two windows, two programs)
  // never take the same name: the second takes the next.
  std::string temporary = folder + "/.backup-XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    error = "cannot save a backup in " + folder + ": " + Wording(errno);
    return false;
  }
  // A temporary file is its owner's alone; the backup gets the usual permissions of a new file.
  ::fchmod(fd, 0666 & ~CurrentUmask());
  if (const int failure = WriteAndClose(fd, bytes); failure != 0) {
    ::unlink(temporary.c_str());
    error = "cannot save " + base + ".clf: " + Wording(failure);
    return false;
  }
  bool linked = false;
  for (int n = 1; !linked; ++n) {
    path = n == 1 ? base + ".clf" : base + "_" + std::to_string(n) + ".clf";
    if (::link(temporary.c_str(), path.c_str()) == 0) {
      linked = true;
    } else if (errno != EEXIST) {
      // A file system without hard links: the name is taken by an exclusive creation instead,
      // and the bytes written into it.
      linked = CreateExclusively(base, bytes, path, error);
      ::unlink(temporary.c_str());
      return linked;
    }
  }
  ::unlink(temporary.c_str());
  return true;
}

}  // namespace editor
