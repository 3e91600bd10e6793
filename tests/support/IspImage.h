#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace isptest {

// An image of `size` bytes that runs through every byte value with no period a block of the
// transfer shares.
std::string Image(size_t size);
// The image as Intel HEX, the form the ISP tool reads "t-t2.cod" in: data records of 16 bytes
// from address 0, then the end record, each line ended by CR LF.
std::string IntelHex(const std::string& image);
// The sum of the eight exception vector words (little-endian, 0x00..0x1F). The ISP tool sets the
// word at 0x14 so that a valid image sums to 0.
uint32_t VectorSum(const std::string& flash);

}  // namespace isptest
