#include "ExitProcess.h"

#include <unistd.h>

#include <cstdio>
#include <utility>

namespace platform {
namespace {
std::function<void(int)>& Handler() {
  static std::function<void(int)> handler;
  return handler;
}
}  // namespace

void ExitProcess(int status) {
  if (Handler()) {
    Handler()(status);
    return;
  }
  std::fflush(nullptr);
  ::_exit(status);
}

void SetExitHandler(std::function<void(int)> handler) {
  Handler() = std::move(handler);
}

}  // namespace platform
