// The wait for the driver's output queue to empty: it blocks in the event loop, ends once the
// queue is empty, and gives up on a queue that does not shrink for the port's stall limit. A
// driver that cannot report its queue is waited on as a held write is: until the line takes bytes.

#include "downloader/transfers/OutputDrain.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

#include "DownloaderHarness.h"
#include "platform/SerialPort.h"

using downloadertest::DownloaderHarness;

namespace {

// The stall limit of the cases that end at it.
constexpr int kStallLimitMs = 300;
// The cases that end by an event get the default limit: a wait that stopped events would run
// into it, which no check below lets pass.
constexpr int kLongStallLimitMs = platform::SerialPort::kWriteStallLimitMs;
// Every wait here ends by its event or at the short stall limit, all well within this.
constexpr int kEndsWithinMs = 10000;

// Whether the port's line takes bytes now.
bool TakesBytes(int descriptor) {
  pollfd watched{descriptor, POLLOUT, 0};
  return ::poll(&watched, 1, 0) == 1 && (watched.revents & POLLOUT) != 0;
}

}  // namespace

TEST(OutputDrain, WaitsInTheEventLoopUntilTheQueueIsEmptyOrStaysFull) {
  const struct {
    const char* what;
    long start;       // bytes queued at the first look
    long perLook;     // taken off at each look after it
    int emptiedAtMs;  // a timer empties the queue then; -1: none
    int stallLimitMs;
    bool drained;
    int looks;      // how often the queue was looked at; 0: as often as the time allows
    int atLeastMs;  // the wait lasts at least this long
  } cases[] = {
      {"empty at once", 0, 0, -1, kStallLimitMs, true, 1, 0},
      // 500 ms of line at first, then less and less: each look comes once the line could have
      // carried what the one before saw, and no sooner.
      {"shrinking", 2880, 1000, -1, kStallLimitMs, true, 4, 400},
      // Held: nothing leaves for the stall limit.
      {"stuck", 100, 0, -1, kStallLimitMs, false, 0, kStallLimitMs},
      // Only an event of the event loop empties it.
      {"emptied by an event", 100, 0, 100, kLongStallLimitMs, true, 0, 100},
  };
  for (const auto& c : cases) {
    DownloaderHarness h;
    h.ChoosePort(1);
    auto& link = h.Window().link;
    link.Port().SetWriteStallLimitMs(c.stallLimitMs);
    long queued = c.start;
    int looks = 0;
    downloader::SetOutputQueueCount([&](int fd) -> long {
      EXPECT_EQ(fd, link.Port().Descriptor());
      if (looks++ > 0) queued = std::max(0L, queued - c.perLook);
      return queued;
    });
    QElapsedTimer took;
    took.start();
    if (c.emptiedAtMs >= 0) QTimer::singleShot(c.emptiedAtMs, [&queued] { queued = 0; });
    EXPECT_EQ(downloader::DrainOutput(link), c.drained) << c.what;
    const qint64 tookMs = took.elapsed();
    downloader::SetOutputQueueCount({});
    if (c.looks > 0) {
      EXPECT_EQ(looks, c.looks) << c.what;
    }
    EXPECT_GE(tookMs, c.atLeastMs) << c.what;
    EXPECT_LT(tookMs, kEndsWithinMs) << c.what;
  }
}

// A driver that cannot report its queue (TIOCOUTQ fails) has not said that it is empty: the wait
// is that of a held write, until the line takes bytes. The meter holds the line with XOFF here;
// the pseudo-terminal then takes no bytes, as a serial port whose queue is full.
TEST(OutputDrain, AQueueThatCannotBeKnownIsWaitedOnAsAHeldWrite) {
  const struct {
    const char* what;
    bool held;
    int releaseMs;  // a timer lets the line go then; -1: never
    int stallLimitMs;
    bool drained;
    int atLeastMs;
  } cases[] = {
      {"the line takes bytes", false, -1, kLongStallLimitMs, true, 0},
      {"held, then let go by an event", true, 100, kLongStallLimitMs, true, 100},
      {"held past the stall limit", true, -1, kStallLimitMs, false, kStallLimitMs},
  };
  for (const auto& c : cases) {
    DownloaderHarness h;
    h.ChoosePort(1);
    auto& link = h.Window().link;
    link.Port().SetWriteStallLimitMs(c.stallLimitMs);
    int looks = 0;
    downloader::SetOutputQueueCount([&looks](int) -> long {
      ++looks;
      return -1;
    });
    if (c.held) {
      h.Instrument().HoldLine(true);
      // The port's side has taken the XOFF: the line takes no bytes.
      ASSERT_TRUE(h.WaitFor([&link] { return !TakesBytes(link.Port().Descriptor()); }, 5000));
    }
    bool released = false;
    QElapsedTimer took;
    took.start();
    if (c.releaseMs >= 0)
      QTimer::singleShot(c.releaseMs, &h.Window(), [&] {
        h.Instrument().HoldLine(false);
        released = true;
      });
    EXPECT_EQ(downloader::DrainOutput(link), c.drained) << c.what;
    const qint64 tookMs = took.elapsed();
    downloader::SetOutputQueueCount({});
    EXPECT_EQ(looks, 1) << c.what;
    EXPECT_EQ(released, c.releaseMs >= 0) << c.what;
    EXPECT_GE(tookMs, c.atLeastMs) << c.what;
    EXPECT_LT(tookMs, kEndsWithinMs) << c.what;
    EXPECT_TRUE(link.IsOpen()) << c.what;
    h.Instrument().HoldLine(false);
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
