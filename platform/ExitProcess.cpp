/*
 * Ends the process through two replaceable hooks: the flush runs first, then either the handler or
 * the real ending.
 */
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
std::function<void(int)>& Flush() {
  static std::function<void(int)> flush;
  return flush;
}
}  // namespace

void ExitProcess(int status) {
  if (Flush()) Flush()(status);
  if (Handler()) {
    Handler()(status);
    return;
  }
  // _exit skips stdio's own flushing at exit, so buffered C output would be lost without this.
  std::fflush(nullptr);
  ::_exit(status);
}

void SetExitHandler(std::function<void(int)> handler) {
  Handler() = std::move(handler);
}

void SetExitFlush(std::function<void(int)> flush) {
  Flush() = std::move(flush);
}

}  // namespace platform
