#pragma once

// The parts of the .hex firmware download that need no window: the blocks the file's text goes
// out in, and the reading of the loader's final report.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace downloader {

// The file's text goes out in blocks of this many characters (the last one may be shorter).
constexpr size_t kHexBlockSize = 100;

// Reads the next block: characters from `next` (0..255, or EOF at the end of the text) until the
// block holds kHexBlockSize of them or the end is met. `ended` tells whether the end was met; a
// full block stops before it, so the end of a text of exactly 200 characters is met by the third
// read, which gives an empty block.
std::string ReadHexBlock(const std::function<int()>& next, bool& ended);

// What the loader said at the end of a download.
struct LoaderReport {
  enum class Kind {
    kTooShort,  // kShortestReport bytes or fewer: no report at all
    kError,     // the report line begins with "?": `text` names the fault
    kInfo,      // any other report line: `text` is the whole message
  };
  Kind kind = Kind::kTooShort;
  std::string text;
};

// A final report of this many bytes or fewer counts as none.
constexpr size_t kShortestReport = 20;
// The longest error text the message holds; a longer one is cut to this length.
constexpr size_t kLongestErrorText = 54;

// Reads the report from the bytes received since the last full block. The report line begins
// after the last line feed at or before 10 bytes from the end, or at the first byte when there is
// none; the end of what was received is no part of the texts: an error text loses the last 6
// bytes, an information text the last 9. A zero byte ends either text, as it ends a C string.
LoaderReport ReadLoaderReport(std::string_view received);

// The message that shows the loader's error text between quotes, the text cut to
// kLongestErrorText characters.
std::string LoaderErrorMessage(std::string_view text);

}  // namespace downloader
