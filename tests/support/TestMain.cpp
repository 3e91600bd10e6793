// Entry point of every test program: an application object on Qt's offscreen platform (unless
// the environment names another), then GoogleTest. The machine's own serial ports stay out of the
// tests: a test names its ports through TARVISK_COMn or a port list of its own (ScopedPortList).

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Application.h"
#include "platform/ComPorts.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Death tests re-run this program; with the virtual instrument's threads running a plain
  // fork would be unsafe.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  platform::Application app(argc, argv);
  platform::SetPortLister(nullptr);
  return RUN_ALL_TESTS();
}
