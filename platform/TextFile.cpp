#include "TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool ReadTextFile(const std::string& path, std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::string raw;
  char buf[8192];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
    raw.append(buf, n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  if (ok) text = FromTextMode(raw);
  return ok;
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
  file_ = std::fopen(path.c_str(), "rb");
  ended_ = false;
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
