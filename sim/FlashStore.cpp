#include "FlashStore.h"

namespace sim {

void FlashStore::SetImage(const std::string& part, const std::string& bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  images_[part] = bytes;
  ++programmed_[part];
}

std::string FlashStore::Image(const std::string& part) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = images_.find(part);
  return found == images_.end() ? std::string() : found->second;
}

int FlashStore::Programmed(const std::string& part) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = programmed_.find(part);
  return found == programmed_.end() ? 0 : found->second;
}

void FlashStore::AddTableLine(const std::string& line) {
  std::lock_guard<std::mutex> lock(mutex_);
  tableLines_.push_back(line);
}

std::vector<std::string> FlashStore::TableLines() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return tableLines_;
}

}  // namespace sim
