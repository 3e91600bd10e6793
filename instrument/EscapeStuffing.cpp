#include "EscapeStuffing.h"

#include "Protocol.h"

namespace instrument {

void Stuff(const uint8_t* data, size_t size, std::string& out) {
  out.reserve(out.size() + size + size / 8);
  for (size_t i = 0; i < size; ++i) {
    const uint8_t b = data[i];
    if (NeedsEscape(b)) {
      out.push_back(kEscape);
      out.push_back(static_cast<char>(b & 0xF0));
      out.push_back(static_cast<char>(b & 0x0F));
    } else {
      out.push_back(static_cast<char>(b));
    }
  }
}

std::string Stuff(std::string_view data) {
  std::string out;
  Stuff(reinterpret_cast<const uint8_t*>(data.data()), data.size(), out);
  return out;
}

bool Unstuffer::Feed(uint8_t in, uint8_t& out) {
  switch (state_) {
    case 1:
      high_ = in;
      state_ = 2;
      return false;
    case 2:
      state_ = 0;
      out = static_cast<uint8_t>(high_ + in);
      return true;
    default:
      if (in == static_cast<uint8_t>(kEscape)) {
        state_ = 1;
        return false;
      }
      out = in;
      return true;
  }
}

}  // namespace instrument
