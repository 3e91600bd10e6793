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

// The file that a save really replaces: the target of a symbolic link, not the link itself.
std::string ResolveTarget(const std::string& path) {
  char resolved[PATH_MAX];
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && ::realpath(path.c_str(), resolved))
    return resolved;
  return path;
}

}  // namespace

bool ReplaceFileContents(const std::string& requested, std::string_view bytes, std::string& error) {
  const std::string path = ResolveTarget(requested);
  struct stat st;
  const bool exists = ::stat(path.c_str(), &st) == 0;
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
  const size_t slash = path.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::string pattern = (dir == "." ? std::string() : dir) + "." + base + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');

  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  const std::string tmp(name.data());
  mode_t mode = 0666;
  if (exists) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }
  int err = 0;
  if (::fchmod(fd, mode) != 0) err = errno;
  if (!err && !WriteAll(fd, bytes)) err = errno;
  if (!err && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && !err) err = errno;
  if (!err && ::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(tmp.c_str());
    error = std::strerror(err);
    return false;
  }
  // Make the rename itself durable.
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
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
