#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "instrument/ReceiveBuffer.h"

namespace {

using instrument::ReceiveBuffer;

bool Append(ReceiveBuffer& buffer, const std::string& bytes) {
  return buffer.Append(reinterpret_cast<const uint8_t*>(bytes.data()),
                       static_cast<uint32_t>(bytes.size()));
}

// The count stays below the capacity: an append that would reach it takes nothing.
TEST(ReceiveBuffer, RefusesAnAppendThatWouldFillItAndKeepsWhatItHad) {
  struct Case {
    uint32_t before, added;
    bool taken;
  } cases[] = {
      {0, ReceiveBuffer::kCapacity - 1, true},
      {0, ReceiveBuffer::kCapacity, false},
      {29000, 999, true},
      {29000, 1000, false},
      {ReceiveBuffer::kCapacity - 1, 1, false},
      {ReceiveBuffer::kCapacity - 1, 0, true},
  };
  for (const Case& c : cases) {
    ReceiveBuffer buffer;
    ASSERT_TRUE(Append(buffer, std::string(c.before, 'a')));
    EXPECT_EQ(Append(buffer, std::string(c.added, 'b')), c.taken) << c.before << "+" << c.added;
    const uint32_t expected = c.taken ? c.before + c.added : c.before;
    EXPECT_EQ(buffer.Count(), expected) << c.before << "+" << c.added;
    EXPECT_EQ(buffer.Received(),
              std::string(c.before, 'a') + std::string(expected - c.before, 'b'));
  }
}

TEST(ReceiveBuffer, ClearForgetsTheBytesAndTheLastByte) {
  ReceiveBuffer buffer;
  ASSERT_TRUE(Append(buffer, "GS\r\n>"));
  EXPECT_TRUE(buffer.LastByteIs('>'));
  buffer.Clear();
  EXPECT_TRUE(buffer.Empty());
  EXPECT_EQ(buffer.Received(), "");
  EXPECT_FALSE(buffer.LastByteIs('>'));
  // What arrives next stands alone, even over longer old bytes.
  ASSERT_TRUE(Append(buffer, "#"));
  EXPECT_EQ(buffer.Received(), "#");
  EXPECT_TRUE(buffer.LastByteIs('#'));
}

TEST(ReceiveBuffer, RecentlyReceivedLooksOnlyAtTheLastBytesOfTheWindow) {
  const std::string success = "Flashed successfully...";  // 23 bytes
  struct Case {
    std::string received;
    std::string text;
    uint32_t window;
    bool found;
  } cases[] = {
      {"xx" + success, success, 30, true},
      {success + std::string(7, 'y'), success, 30, true},   // ends exactly at the window's start
      {success + std::string(8, 'y'), success, 30, false},  // its first byte is outside
      {success, success, 100, true},                        // a window longer than what arrived
      {"abc", "", 30, false},                               // an empty text is never found
      {"", "a", 30, false},
  };
  for (const Case& c : cases) {
    ReceiveBuffer buffer;
    ASSERT_TRUE(Append(buffer, c.received));
    EXPECT_EQ(buffer.RecentlyReceived(c.text, c.window), c.found) << c.received;
  }
}

}  // namespace
