// The DVB module's frame header: its bytes, and the fields the download writes it in.

#include "instrument/DvbFrame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Copies the header into a vector, the type of the expected bytes, so that one comparison covers
// both length and content.
std::vector<uint8_t> Bytes(const instrument::DvbHeader& header) {
  return {header.begin(), header.end()};
}

TEST(DvbFrame, TheHeaderHoldsStartTypeMagicAndTheLengthLittleEndian) {
  const struct {
    uint32_t length;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {1, {0x23, 0x04, 0x78, 0x56, 0x34, 0x12, 0x01, 0x00, 0x00, 0x00}},
      {0x00ABCDEF, {0x23, 0x04, 0x78, 0x56, 0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x00}},
      {0xFFFFFFFF, {0x23, 0x04, 0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF}},
  };
  // A length of 0x00ABCDEF must go out as EF CD AB 00, which a swapped byte order would fail.
  for (const auto& c : cases)
    EXPECT_EQ(Bytes(instrument::DvbFrameHeader(c.length)), c.bytes) << c.length;
}

TEST(DvbFrame, TheFieldsCoverTheHeaderInOrderWithoutAGap) {
  size_t at = 0;
  for (const auto& field : instrument::kDvbHeaderFields) {
    // `at` is where the previous field ended, so a gap, an overlap or a wrong order fails here.
    EXPECT_EQ(field.offset, at);
    EXPECT_GT(field.size, 0u);
    at += field.size;
  }
  EXPECT_EQ(at, static_cast<size_t>(instrument::kDvbHeaderSize));
}

}  // namespace
