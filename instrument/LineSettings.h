#pragma once

#include "platform/CommSettings.h"

namespace instrument {

constexpr uint32_t kBaudRate = 57600;
// 8 data bits, no parity, one stop bit: ten bit times per byte.
constexpr uint32_t kBytesPerSecond = kBaudRate / 10;

// The instrument's line settings applied to what the driver reported: 57600 8N1, XON/XOFF both
// ways with DC1/DC3, DTR and RTS on. The line uses every field, so none keeps the driver's value.
platform::CommSettings LineSettings(platform::CommSettings fromDriver);

}  // namespace instrument
