#include "TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {

std::string FromTextMode(std::string_view raw) {
  std::string text;
  text.reserve(raw.size());
  for (char c : raw) {
    if (c == kCtrlZ) break;
    if (c != '\r') text.push_back(c);
  }
  return text;
}

std::string ToTextMode(std::string_view text) {
  std::string raw;
  raw.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') raw.push_back('\r');
    raw.push_back(c);
  }
  return raw;
}

namespace {

// The reason given for a file that is not a regular one.
int NotRegularError(const struct stat& st) {
  return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
}

// Opens `path` for reading when it is a regular file, else -1 with errno set. Anything else is
// refused before it is opened (opening a serial port raises its lines), and once more after,
// should the name have changed hands in between; for that case the open does not wait either
// (O_NONBLOCK: a FIFO without a writer would keep it waiting for one).
int OpenRegularFile(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return -1;
  if (!S_ISREG(st.st_mode)) {
    errno = NotRegularError(st);
    return -1;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  int error = 0;
  if (::fstat(fd, &st) != 0)
    error = errno;
  else if (!S_ISREG(st.st_mode))
    error = NotRegularError(st);
  if (error != 0) {
    ::close(fd);
    errno = error;
    return -1;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

// Reads at most `limit` bytes of `fd`, up to its end. False with errno when a read fails.
bool ReadAtMost(int fd, size_t limit, std::string& raw) {
  char buf[8192];
  while (raw.size() < limit) {
    const ssize_t n = ::read(fd, buf, std::min(sizeof buf, limit - raw.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    raw.append(buf, static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool ReadTextFile(const std::string& path, std::string& text) {
  const int fd = OpenRegularFile(path);
  if (fd < 0) return false;
  std::string raw;
  const bool read = ReadAtMost(fd, kTextFileReadLimit, raw);
  const int error = errno;
  ::close(fd);
  if (!read) {
    errno = error;
    return false;
  }
  text = FromTextMode(raw);
  return true;
}

bool ReadRegularFile(const std::string& path, size_t maxBytes, std::string& bytes) {
  const int fd = OpenRegularFile(path);
  if (fd < 0) return false;
  struct stat st;
  std::string raw;
  int error = 0;
  if (::fstat(fd, &st) != 0)
    error = errno;
  else if (static_cast<unsigned long long>(st.st_size) > maxBytes)
    error = EFBIG;
  // One byte more than allowed tells a file that grew since the fstat.
  else if (!ReadAtMost(fd, maxBytes + 1, raw))
    error = errno;
  else if (raw.size() > maxBytes)
    error = EFBIG;
  ::close(fd);
  if (error != 0) {
    errno = error;
    return false;
  }
  bytes = std::move(raw);
  return true;
}

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The folder part of a path, with its slash ("" for a name in the working folder).
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string BaseNameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file that a save really replaces: the last target of a chain of symbolic links, not the
// link itself. It need not exist: the target of a dangling link is created. False with errno
// when a link cannot be read or the chain does not end (ELOOP).
bool ResolveTarget(const std::string& path, std::string& target) {
  constexpr int kMaxLinks = 40;  // as the system follows them
  std::string current = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat st;
    if (::lstat(current.c_str(), &st) != 0) {
      if (errno != ENOENT) return false;
      target = current;  // created by the save (or its folder is missing, which the save says)
      return true;
    }
    if (!S_ISLNK(st.st_mode)) {
      target = current;
      return true;
    }
    std::vector<char> link(PATH_MAX + 1);
    const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
    if (n < 0) return false;
    if (static_cast<size_t>(n) >= link.size()) {
      errno = ENAMETOOLONG;
      return false;
    }
    const std::string to(link.data(), static_cast<size_t>(n));
    current = !to.empty() && to[0] == '/' ? to : FolderOf(current) + to;
  }
  errno = ELOOP;
  return false;
}

// A temporary file beside `path`, named after it with `infix` and a unique end; -1 with errno
// when it cannot be made.
int MakeFileBeside(const std::string& path, const std::string& prefix, const std::string& infix,
                   std::string& name) {
  const std::string pattern = FolderOf(path) + prefix + BaseNameOf(path) + infix + "XXXXXX";
  std::vector<char> chars(pattern.begin(), pattern.end());
  chars.push_back('\0');
  const int fd = ::mkstemp(chars.data());
  if (fd >= 0) name = chars.data();
  return fd;
}

// Copies all of `from` over the start of `to` and cuts `to` to that length. False with errno.
bool CopyContents(int from, int to) {
  char buf[8192];
  off_t offset = 0;
  for (;;) {
    const ssize_t n = ::pread(from, buf, sizeof buf, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::pwrite(to, buf + done, static_cast<size_t>(n - done), offset + done);
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) return false;
      done += w;
    }
    offset += n;
  }
  return ::ftruncate(to, offset) == 0;
}

// Writes `bytes` over the start of `fd` and cuts it to their length. False with errno.
bool WriteInPlace(int fd, std::string_view bytes) {
  off_t offset = 0;
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
    offset += n;
  }
  return ::ftruncate(fd, offset) == 0;
}

void SyncFolder(const std::string& path) {
  const std::string folder = FolderOf(path);
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The mode the new file of an existing one gets: the old mode, without set-user-ID and
// set-group-ID where the new file could not get the old owner (they would lend the rights of
// whoever saved it), and without set-group-ID where it could not get the old group.
mode_t KeptMode(const struct stat& old, const struct stat& now) {
  mode_t mode = old.st_mode & 07777;
  if (now.st_uid != old.st_uid) mode &= ~(S_ISUID | S_ISGID);
  if (now.st_gid != old.st_gid) mode &= ~S_ISGID;
  return mode;
}

// Gives `fd` the owner and group of `old` as far as the process may: root gives both, another
// user at most a group of theirs. Then the mode that goes with what it got (after the owner,
// since a change of owner clears set-user-ID). False with errno when the mode cannot be set.
bool TakeOwnerAndMode(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0)
    (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  struct stat now;
  if (::fstat(fd, &now) != 0) return false;
  return ::fchmod(fd, KeptMode(old, now)) == 0;
}

// A new file in the folder, renamed over `path` once complete: the name never shows half a file.
bool ReplaceByRename(const std::string& path, const struct stat* old, std::string_view bytes,
                     std::string& error) {
  std::string tmp;
  const int fd = MakeFileBeside(path, ".", ".", tmp);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  int err = 0;
  if (old) {
    if (!TakeOwnerAndMode(fd, *old)) err = errno;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0) err = errno;
  }
  if (!err && !WriteAll(fd, bytes)) err = errno;
  if (!err && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && !err) err = errno;
  if (!err && ::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(tmp.c_str());
    error = std::strerror(err);
    return false;
  }
  SyncFolder(path);  // makes the rename itself durable
  return true;
}

// A file with more than one name (hard links) is written in place, so that every name sees the
// new contents: a new file renamed over one name would leave the others with the old ones. A
// copy of the old contents is made beside it first. Should the writing fail, the copy is put
// back and removed; should even that fail, the copy stays and the error names it.
bool ReplaceInPlace(const std::string& path, const struct stat& old, std::string_view bytes,
                    std::string& error) {
  const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  struct stat st;
  const int statError = ::fstat(fd, &st) != 0 ? errno : 0;
  if (statError != 0 || !S_ISREG(st.st_mode)) {
    error = statError != 0 ? std::strerror(statError) : kNotRegularFileError;
    ::close(fd);
    return false;
  }
  std::string backupName;
  const int backup = MakeFileBeside(path, "", ".backup-", backupName);
  int err = backup < 0 ? errno : 0;
  if (!err) {
    (void)::fchown(backup, old.st_uid, old.st_gid);
    (void)::fchmod(backup, old.st_mode & 0777);
    if (!CopyContents(fd, backup) || ::fsync(backup) != 0) err = errno;
    if (::close(backup) != 0 && !err) err = errno;
    if (err) ::unlink(backupName.c_str());
  }
  if (err) {
    ::close(fd);
    error = std::strerror(err);
    return false;
  }
  if (!WriteInPlace(fd, bytes) || ::fsync(fd) != 0) err = errno;
  bool restored = true;
  if (err) {
    const int copy = ::open(backupName.c_str(), O_RDONLY | O_CLOEXEC);
    restored = copy >= 0 && CopyContents(copy, fd) && ::fsync(fd) == 0;
    if (copy >= 0) ::close(copy);
  }
  ::close(fd);
  if (restored) ::unlink(backupName.c_str());
  if (!err) return true;
  error = std::strerror(err);
  if (!restored) error += "; the old contents are kept in " + backupName;
  return false;
}

}  // namespace

const char kNotRegularFileError[] = "Not a regular file";

bool ReplaceFileContents(const std::string& requested, std::string_view bytes, std::string& error) {
  std::string path;
  if (!ResolveTarget(requested, path)) {
    error = std::strerror(errno);
    return false;
  }
  struct stat st;
  const bool exists = ::lstat(path.c_str(), &st) == 0;
  // A device, a FIFO or a folder is no file to save into: renamed over, it would become one.
  if (exists && !S_ISREG(st.st_mode)) {
    error = kNotRegularFileError;
    return false;
  }
  // A file that may not be written stays as it is. The rename below needs only the folder's
  // permission, and root may write any file: so the owner's write bit counts, not access() alone.
  if (exists && !(st.st_mode & S_IWUSR)) {
    error = std::strerror(EACCES);
    return false;
  }
  if (exists && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
    error = std::strerror(errno);
    return false;
  }
  if (exists && st.st_nlink > 1) return ReplaceInPlace(path, st, bytes, error);
  return ReplaceByRename(path, exists ? &st : nullptr, bytes, error);
}

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsSameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

bool TextFileReader::Open(const std::string& path) {
  Close();
  const int fd = OpenRegularFile(path);
  if (fd < 0) return false;
  file_ = ::fdopen(fd, "rb");
  if (!file_) ::close(fd);
  return file_ != nullptr;
}

int TextFileReader::Get() {
  if (!file_ || ended_) return EOF;
  for (;;) {
    const int c = std::fgetc(file_);
    if (c == '\r') continue;
    if (c == EOF || c == static_cast<unsigned char>(kCtrlZ)) {
      ended_ = true;
      return EOF;
    }
    return c;
  }
}

long TextFileReader::RawSize() {
  if (!file_) return 0;
  std::fseek(file_, 0, SEEK_END);
  const long size = std::ftell(file_);
  Rewind();
  return size;
}

long TextFileReader::RawPosition() const {
  return file_ ? std::ftell(file_) : 0;
}

void TextFileReader::Rewind() {
  if (!file_) return;
  std::fseek(file_, 0, SEEK_SET);
  ended_ = false;
}

void TextFileReader::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  ended_ = false;
}

}  // namespace platform
