#pragma once

// The frame the DVB module's loader takes once it shows its prompt ("#" after "SX\r"): a header of
// kDvbHeaderSize bytes, then the image, escape-stuffed as every binary byte on the line
// (EscapeStuffing.h; SerialLink::SendStuffed). The header is never stuffed: the start byte 0x23,
// the type 0x04, the magic word 0x12345678 and the image's length in bytes, both little-endian.
// The loader flashes the image once it has the length's bytes of it.

#include <array>
#include <cstddef>
#include <cstdint>

#include "instrument/Protocol.h"

namespace instrument {

using DvbHeader = std::array<uint8_t, kDvbHeaderSize>;

// The header of the frame of an image of `imageLength` bytes.
DvbHeader DvbFrameHeader(uint32_t imageLength);

// The header's fields as the download writes them, each a write of its own: where in the header
// it begins and how many bytes it has (start, type, magic word, length).
struct DvbHeaderField {
  size_t offset;
  size_t size;
};
constexpr std::array<DvbHeaderField, 4> kDvbHeaderFields{{{0, 1}, {1, 1}, {2, 4}, {6, 4}}};

}  // namespace instrument
