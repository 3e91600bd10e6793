#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace instrument {

// What both programs keep of the bytes the instrument sent: the bytes since the buffer was last
// cleared, in order. Every exchange clears it, sends a command, and then looks at what arrived.
// The count of valid bytes stays below kCapacity: an append that would reach it is refused and
// leaves the buffer as it was (the programs end before that happens).
class ReceiveBuffer {
 public:
  static constexpr uint32_t kCapacity = 30000;

  // Appends `count` bytes; false, appending nothing, when the count would reach kCapacity.
  bool Append(const uint8_t* data, uint32_t count);
  void Clear() { count_ = 0; }

  uint32_t Count() const { return count_; }
  bool Empty() const { return count_ == 0; }
  // The bytes received since the last Clear.
  std::string_view Received() const {
    return std::string_view(reinterpret_cast<const char*>(bytes_.data()), count_);
  }
  // The last byte received since the last Clear is `c`.
  bool LastByteIs(char c) const;
  // `text` stands among the last `window` bytes received.
  bool RecentlyReceived(std::string_view text, uint32_t window) const;

 private:
  std::array<uint8_t, kCapacity> bytes_{};
  uint32_t count_ = 0;
};

// Limits of the receive, the same in both programs.
constexpr uint32_t kMaxWaitingBytes = 60000;  // more waiting bytes than this are out of bounds

}  // namespace instrument
