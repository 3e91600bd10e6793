#include "ReceiveBuffer.h"

#include <cstring>

namespace instrument {

bool ReceiveBuffer::Append(const uint8_t* data, uint32_t count) {
  if (count >= kCapacity - count_) return false;
  std::memcpy(bytes_.data() + count_, data, count);
  count_ += count;
  return true;
}

bool ReceiveBuffer::LastByteIs(char c) const {
  return count_ > 0 && bytes_[count_ - 1] == static_cast<uint8_t>(c);
}

bool ReceiveBuffer::RecentlyReceived(std::string_view text, uint32_t window) const {
  const uint32_t start = count_ > window ? count_ - window : 0;
  return !text.empty() && Received().substr(start).find(text) != std::string_view::npos;
}

}  // namespace instrument
