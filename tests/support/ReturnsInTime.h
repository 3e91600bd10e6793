#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace testsupport {

// Runs `call` on a thread of its own. A call that still waits after 10 s is freed by `release`
// and counts as hung: false.
inline bool ReturnsInTime(const std::function<void()>& call, const std::function<void()>& release) {
  std::promise<void> returned;
  std::future<void> done = returned.get_future();
  std::thread caller([&] {
    call();
    returned.set_value();
  });
  const bool inTime = done.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  if (!inTime) release();
  caller.join();
  return inTime;
}

}  // namespace testsupport
