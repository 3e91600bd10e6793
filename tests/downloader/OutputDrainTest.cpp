// The wait for the driver's output queue to empty: it blocks in the event loop, ends once the
// queue is empty, and gives up on a queue that does not shrink for the port's stall limit.

#include "downloader/transfers/OutputDrain.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "DownloaderHarness.h"
#include "support/EventTicker.h"

using downloadertest::DownloaderHarness;

TEST(OutputDrain, WaitsInTheEventLoopUntilTheQueueIsEmptyOrStaysFull) {
  const struct {
    const char* what;
    long start;    // bytes queued at the first look
    long perLook;  // taken off at each look after it
    bool drained;
    int atLeastMs;  // the wait lasts at least this long
  } cases[] = {
      {"empty at once", 0, 0, true, 0},
      {"shrinking", 2880, 1000, true, 400},  // 500 ms of line at first, then less and less
      {"stuck", 100, 0, false, 300},         // held: nothing leaves for the stall limit
  };
  for (const auto& c : cases) {
    DownloaderHarness h;
    h.ChoosePort(1);
    auto& link = h.Window().link;
    link.Port().SetWriteStallLimitMs(300);
    long queued = c.start;
    int looks = 0;
    downloader::SetOutputQueueCount([&](int fd) -> long {
      EXPECT_EQ(fd, link.Port().Descriptor());
      if (looks++ > 0) queued = std::max(0L, queued - c.perLook);
      return queued;
    });
    testsupport::EventTicker ticker;
    QElapsedTimer took;
    took.start();
    EXPECT_EQ(downloader::DrainOutput(link), c.drained) << c.what;
    downloader::SetOutputQueueCount({});
    EXPECT_GE(took.elapsed(), c.atLeastMs) << c.what;
    EXPECT_LT(took.elapsed(), 2000) << c.what;
    if (c.atLeastMs > 0) {
      EXPECT_GE(ticker.ticks, c.atLeastMs / 20) << c.what << ": events stopped meanwhile";
    }
  }
}

TEST(OutputDrain, TheDriversOwnQueueAndAClosedPort) {
  DownloaderHarness h;
  auto& link = h.Window().link;
  EXPECT_FALSE(downloader::DrainOutput(link));  // no port open
  h.ChoosePort(1);
  ASSERT_EQ(link.SendText("abc"), platform::WriteResult::kWritten);
  EXPECT_TRUE(downloader::DrainOutput(link));  // a pseudo-terminal queues nothing
}
