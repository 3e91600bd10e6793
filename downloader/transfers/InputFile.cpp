#include "InputFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/TextFile.h"

namespace downloader {

std::string InputFileProblem(const std::string& path, int error, size_t maxBytes) {
  switch (error) {
    case ENOENT:
      return path + " can't be found.";
    case EISDIR:
      return path + " is a folder, not a file.";
    case EINVAL:
      return path + " is not a regular file.";
    case EFBIG:
      return path + " is too large: more than " + std::to_string(maxBytes) + " bytes.";
    default:
      return path + " can't be read: " + std::strerror(error) + ".";
  }
}

bool FileMissing(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) != 0 && errno == ENOENT;
}

std::optional<std::string> FileOrChosen(const std::string& path, const FileChoice& choose) {
  if (!choose || !FileMissing(path)) return path;
  return choose();
}

std::string ReadInputFile(const std::string& path, size_t maxBytes, std::string& bytes) {
  if (!platform::ReadRegularFile(path, maxBytes, bytes))
    return InputFileProblem(path, errno, maxBytes);
  if (bytes.empty()) return path + " is empty.";
  return std::string();
}

std::string OpenTextInput(platform::TextFileReader& file, const std::string& path) {
  if (!file.Open(path)) return InputFileProblem(path, errno);
  const bool empty = file.Get() == EOF;
  file.Rewind();
  if (empty) {
    file.Close();
    return path + " is empty.";
  }
  return std::string();
}

}  // namespace downloader
