#include "Messages.h"

#include <QCoreApplication>
#include <cstdio>

#include "platform/ShownText.h"

namespace downloader {

std::string MessageText(const char* text) {
  return platform::Sentence(QCoreApplication::translate("downloader::Messages", text));
}

std::string PercentDone(float percent) {
  char number[32];
  std::snprintf(number, sizeof number, "%.0f", static_cast<double>(percent));
  //: The large progress text of a transfer: how much of the file has gone out, in per cent.
  return platform::Sentence(QCoreApplication::translate("downloader::Messages", "%1% done"),
                            {number});
}

}  // namespace downloader
