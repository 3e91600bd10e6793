#include "LoaderExchange.h"

#include <QCoreApplication>
#include <cstdio>

#include "platform/ShownText.h"

namespace downloader {
namespace {

// Up to the first zero byte.
std::string_view UpToZero(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

}  // namespace

std::string ReadHexBlock(const std::function<int()>& next, bool& ended) {
  std::string block;
  ended = false;
  while (block.size() < kHexBlockSize) {
    const int c = next();
    if (c == EOF) {
      ended = true;
      break;
    }
    block += static_cast<char>(c);
  }
  return block;
}

LoaderReport ReadLoaderReport(std::string_view received) {
  LoaderReport report;
  const size_t e = received.size();
  if (e <= kShortestReport) return report;
  // Back from e - 9 to just after a line feed, never before the first byte.
  size_t s = e - 9;
  while (s > 0 && received[s - 1] != '\n')
    --s;
  if (received[s] == '?') {
    report.kind = LoaderReport::Kind::kError;
    report.text = std::string(UpToZero(received.substr(s, e - 6 - s)));
  } else {
    report.kind = LoaderReport::Kind::kInfo;
    report.text = std::string(UpToZero(received.substr(s, e - 9 - s)));
  }
  return report;
}

std::string LoaderErrorMessage(std::string_view text) {
  //: %1 is the fault as the instrument's firmware loader reports it.
  return platform::Sentence(
      QCoreApplication::translate("downloader::LoaderExchange",
                                  "Error while downloading.\r\n'%1'\r\nPlease try again..."),
      {std::string(UpToZero(text).substr(0, kLongestErrorText))});
}

}  // namespace downloader
