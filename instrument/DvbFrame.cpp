#include "DvbFrame.h"

namespace instrument {
namespace {

void PutLittleEndian(DvbHeader& header, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i)
    header[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

DvbHeader DvbFrameHeader(uint32_t imageLength) {
  DvbHeader header{};
  header[0] = kDvbFrameStart;
  header[1] = kDvbFrameType;
  PutLittleEndian(header, 2, kDvbMagic);
  PutLittleEndian(header, 6, imageLength);
  return header;
}

}  // namespace instrument
