/*
 * Turns the checks on an input file into one string: empty when the file can be sent, otherwise
 * the translated sentence to show. A failed open or read leaves its cause in errno, which is put
 * into words here; an empty file raises no such error, so both readers test for it themselves.
 * Choosing another path opens nothing.
 */
#include "InputFile.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/ShownText.h"
#include "platform/TextFile.h"

namespace downloader {

namespace {

constexpr const char* kEmpty = QT_TRANSLATE_NOOP("downloader::InputFile", "%1 is empty.");

// A sentence about the file `path` (%1), with `more` at %2...
std::string AboutFile(const char* sentence, const std::string& path,
                      std::vector<std::string> more = {}) {
  // The path goes in front, so it fills %1 and extras move up: {"1024"} becomes {path, "1024"},
  // with 1024 at %2.
  more.insert(more.begin(), path);
  return platform::Sentence(QCoreApplication::translate("downloader::InputFile", sentence), more);
}

}  // namespace

std::string InputFileProblem(const std::string& path, int error, size_t maxBytes) {
  switch (error) {
    case ENOENT:
      return AboutFile(QT_TRANSLATE_NOOP("downloader::InputFile", "%1 can't be found."), path);
    case EISDIR:
      return AboutFile(QT_TRANSLATE_NOOP("downloader::InputFile", "%1 is a folder, not a file."),
                       path);
    case EINVAL:
      return AboutFile(QT_TRANSLATE_NOOP("downloader::InputFile", "%1 is not a regular file."),
                       path);
    case EFBIG:
      //: %1 is the file, %2 the largest size the transfer takes.
      return AboutFile(
          QT_TRANSLATE_NOOP("downloader::InputFile", "%1 is too large: more than %2 bytes."), path,
          {std::to_string(maxBytes)});
    default:
      //: %1 is the file, %2 the system's own words about why it cannot be read.
      return AboutFile(QT_TRANSLATE_NOOP("downloader::InputFile", "%1 can't be read: %2."), path,
                       {std::strerror(error)});
  }
}

bool FileMissing(const std::string& path) {
  struct stat info {};
  // Other failures, such as a folder that denies access, don't count as missing; the later read
  // then reports them.
  return ::stat(path.c_str(), &info) != 0 && errno == ENOENT;
}

std::optional<std::string> FileOrChosen(const std::string& path, const FileChoice& choose) {
  if (!choose || !FileMissing(path)) return path;
  return choose();
}

std::string ReadInputFile(const std::string& path, size_t maxBytes, std::string& bytes) {
  if (!platform::ReadRegularFile(path, maxBytes, bytes))
    return InputFileProblem(path, errno, maxBytes);
  if (bytes.empty()) return AboutFile(kEmpty, path);
  return std::string();
}

std::string OpenTextInput(platform::TextFileReader& file, const std::string& path) {
  if (!file.Open(path)) return InputFileProblem(path, errno);
  // This test consumes a character, so the rewind must follow before the caller reads, or the text
  // would lose its first one.
  const bool empty = file.Get() == EOF;
  file.Rewind();
  if (empty) {
    file.Close();
    return AboutFile(kEmpty, path);
  }
  return std::string();
}

}  // namespace downloader
