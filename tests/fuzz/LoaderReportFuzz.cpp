// What the instrument's loader sent after a .hex download, any bytes, read as the downloader
// reads its report. Besides the sanitizers' checks, the report is compared with the line found
// another way: the text after the last line feed before the last 9 bytes, without the loader's
// status at the end (6 bytes after a fault, 9 after a report), up to a zero byte.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "downloader/transfers/LoaderExchange.h"
#include "support/FuzzCheck.h"

using downloader::LoaderReport;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view received(reinterpret_cast<const char*>(data), size);
  const LoaderReport report = downloader::ReadLoaderReport(received);
  if (size <= downloader::kShortestReport) {
    FUZZ_CHECK(report.kind == LoaderReport::Kind::kTooShort && report.text.empty());
    return 0;
  }
  const size_t lineFeed = received.substr(0, size - 9).rfind('\n');
  const size_t start = lineFeed == std::string_view::npos ? 0 : lineFeed + 1;
  const bool fault = received[start] == '?';
  std::string_view line = received.substr(start, size - (fault ? 6 : 9) - start);
  line = line.substr(0, line.find('\0'));
  FUZZ_CHECK(report.kind == (fault ? LoaderReport::Kind::kError : LoaderReport::Kind::kInfo));
  FUZZ_CHECK(report.text == line);

  const std::string message = downloader::LoaderErrorMessage(report.text);
  const std::string shown(line.substr(0, downloader::kLongestErrorText));
  FUZZ_CHECK(message.find("'" + shown + "'") != std::string::npos);
  FUZZ_CHECK(message.size() - shown.size() == downloader::LoaderErrorMessage("").size());
  return 0;
}
