#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <ctime>

#include "platform/ExitProcess.h"
#include "platform/Pump.h"

namespace {
double CpuSeconds() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}
}  // namespace

TEST(Pump, PumpUntilRunsTimersAndBlocksInsteadOfSpinning) {
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(10);
  QElapsedTimer wall;
  wall.start();
  const double cpu0 = CpuSeconds();
  EXPECT_TRUE(platform::PumpUntil([&] { return ticks >= 30; }));
  const double cpu = CpuSeconds() - cpu0;
  EXPECT_GE(wall.elapsed(), 250);
  // A spinning wait would burn the whole 300 ms.
  EXPECT_LT(cpu, 0.15) << "cpu " << cpu << " s";
}

TEST(Pump, PumpUntilGivesUpAtItsDeadline) {
  QElapsedTimer wall;
  wall.start();
  EXPECT_FALSE(platform::PumpUntil([] { return false; }, 200));
  EXPECT_GE(wall.elapsed(), 195);
  EXPECT_LT(wall.elapsed(), 1000);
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
