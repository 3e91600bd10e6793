#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

#include "platform/ExitProcess.h"
#include "platform/Pump.h"

// The condition is looked at before every wait: a wait that blocks until the next event looks
// once per event, where one that spins looks again and again, thousands of times a second.
TEST(Pump, PumpUntilRunsTimersAndBlocksInsteadOfSpinning) {
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(10);
  int looks = 0;
  QElapsedTimer wall;
  wall.start();
  EXPECT_TRUE(platform::PumpUntil([&] {
    ++looks;
    return ticks >= 30;
  }));
  EXPECT_GE(wall.elapsed(), 250);
  // One look for each of the 30 ticks and the one before them; the rest is room for other events
  // of the application.
  EXPECT_LT(looks, 100) << looks << " looks";
}

// Without any event the wait ends at its deadline: long before an event that would come 10 s
// later.
TEST(Pump, PumpUntilGivesUpAtItsDeadline) {
  QTimer later;
  later.setSingleShot(true);
  later.start(10000);
  QElapsedTimer wall;
  wall.start();
  EXPECT_FALSE(platform::PumpUntil([] { return false; }, 200));
  EXPECT_GE(wall.elapsed(), 195);
  EXPECT_LT(wall.elapsed(), 5000);
  EXPECT_TRUE(later.isActive());
  EXPECT_TRUE(platform::PumpUntil([] { return true; }, 0));
}

TEST(ExitProcessDeathTest, EndsWithTheGivenStatus) {
  EXPECT_EXIT(platform::ExitProcess(0), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(platform::ExitProcess(-1), ::testing::ExitedWithCode(255), "");
}

TEST(ExitProcess, TestsCanReplaceTheEnding) {
  int status = 1234;
  platform::SetExitHandler([&](int s) { status = s; });
  platform::ExitProcess(-1);
  platform::SetExitHandler(nullptr);
  EXPECT_EQ(status, -1);
}
