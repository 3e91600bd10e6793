// Entry point of every test program: an application object on Qt's offscreen platform (unless
// the environment names another), then GoogleTest. The machine's own serial ports stay out of the
// tests: a test names its ports through TARVISK_COMn or a port list of its own (ScopedPortList).
// Nor are the user's settings touched: each test program keeps the settings it writes in a folder
// of its own, deleted at its end.

#include <gtest/gtest.h>

#include <QDir>
#include <cstdlib>
#include <string>

#include "platform/Application.h"
#include "platform/ComPorts.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Death tests re-run this program; with the virtual instrument's threads running a plain
  // fork would be unsafe.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // A death test's child keeps its parent's folder.
  std::string settings;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (!config || std::string(config).rfind("/tmp/tarvisk-test-settings.", 0) != 0) {
    settings = "/tmp/tarvisk-test-settings.XXXXXX";
    if (!::mkdtemp(settings.data())) return 2;
    setenv("XDG_CONFIG_HOME", settings.c_str(), 1);
  }
  platform::Application app(argc, argv);
  platform::SetPortLister(nullptr);
  const int result = RUN_ALL_TESTS();
  if (!settings.empty()) QDir(QString::fromLocal8Bit(settings.c_str())).removeRecursively();
  return result;
}
