#include "Messages.h"

#include <cstdio>

namespace downloader {

std::string PercentDone(float percent) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f%% done", static_cast<double>(percent));
  return text;
}

}  // namespace downloader
