#pragma once

// The files a list is loaded from and saved to, as the window and the command line both use them.

#include <cstddef>
#include <string>

namespace editor {

// The most a list file may hold. A .clf of all 100 memories is under 4 KiB, a CSV of them under
// 8 KiB: a larger file is no list, and is refused whole rather than loaded in part.
constexpr size_t kMaxListFileBytes = 1024 * 1024;

enum class ListFormat { kClf, kCsv };

enum class ListFileRead {
  kRead,        // the text is there
  kCannotRead,  // not there, not a regular file, not permitted: the system's reason
  kRefused,     // there, but no list: too large, or a .clf holding a NUL byte
};

// Reads a list file to load it, in text mode (FromTextMode), whole or not at all: a file larger
// than kMaxListFileBytes is refused, and so is a .clf holding a NUL byte anywhere (the editor
// never writes one: such a file is something else). Anything but kRead leaves `text` as it was
// and puts the reason into `reason` ("Larger than 1 MiB", "Not a regular file", the system's
// "No such file or directory").
ListFileRead ReadListFile(const std::string& path, ListFormat format, std::string& text,
                          std::string& reason);

}  // namespace editor
