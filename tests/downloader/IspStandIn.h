#pragma once

// The tests' stand-in for the ISP tool (IspToolStandIn.cpp, built as ISP_TOOL_STANDIN): put on
// PATH under the tool's name, and read back from the record it writes of its run.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace downloadertest {

// A folder with the stand-in under the tool's name, first on PATH.
class StandInOnPath {
 public:
  explicit StandInOnPath(const std::string& name)
      : path_("PATH", bin_.Path() + ":" + std::getenv("PATH")) {
    std::filesystem::create_symlink(ISP_TOOL_STANDIN, bin_.File(name));
  }

 private:
  testsupport::TempDir bin_;
  testsupport::ScopedEnv path_;
};

// What the stand-in wrote about its run so far: its arguments and its values ("pid", "held",
// "start", "end"...).
struct StandInRun {
  explicit StandInRun(const std::string& path) {
    std::istringstream text(testsupport::TempDir::Read(path));
    std::string key;
    std::string value;
    while (text >> key && std::getline(text >> std::ws, value)) {
      if (key == "arg")
        args.push_back(value);
      else
        values[key] = value;
    }
  }
  // A time the stand-in noted (steady clock); the clock's zero when it is not there.
  std::chrono::steady_clock::time_point Time(const std::string& key) const {
    const auto found = values.find(key);
    return std::chrono::steady_clock::time_point(
        std::chrono::nanoseconds(found == values.end() ? 0 : std::stoll(found->second)));
  }
  // A value, empty when it is not there (yet).
  std::string Value(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? "" : found->second;
  }

  std::vector<std::string> args;
  std::map<std::string, std::string> values;
};

}  // namespace downloadertest
