#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace sim {

// What the instrument's parts took in and keep: the firmware images their loaders programmed,
// by part ("dvb", "instrument", "t2"), and the lines of channel tables the instrument received.
// Safe to use from any thread.
class FlashStore {
 public:
  void SetImage(const std::string& part, const std::string& bytes);
  // The image last programmed into that part; empty when none was.
  std::string Image(const std::string& part) const;
  // How many times that part was programmed.
  int Programmed(const std::string& part) const;

  void AddTableLine(const std::string& line);
  std::vector<std::string> TableLines() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::string> images_;
  std::map<std::string, int> programmed_;
  std::vector<std::string> tableLines_;
};

}  // namespace sim
