#include "editor/ListFiles.h"

#include <cerrno>
#include <cstring>

#include "platform/TextFile.h"

namespace editor {

ListFileRead ReadListFile(const std::string& path, ListFormat format, std::string& text,
                          std::string& reason) {
  std::string raw;
  errno = 0;
  if (!platform::ReadRegularFile(path, kMaxListFileBytes, raw)) {
    switch (errno) {
      case EFBIG:
        reason = "Larger than " + std::to_string(kMaxListFileBytes >> 20) + " MiB";
        return ListFileRead::kRefused;
      case EINVAL:  // a device or a FIFO
        reason = platform::kNotRegularFileError;
        break;
      default:
        reason = errno != 0 ? std::strerror(errno) : "";
    }
    return ListFileRead::kCannotRead;
  }
  if (format == ListFormat::kClf && raw.find('\0') != std::string::npos) {
    reason = "Holds a NUL byte, which no channel list file does";
    return ListFileRead::kRefused;
  }
  text = platform::FromTextMode(raw);
  return ListFileRead::kRead;
}

}  // namespace editor
