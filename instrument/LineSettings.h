#pragma once

#include "platform/CommSettings.h"

namespace instrument {

constexpr uint32_t kBaudRate = 57600;
// 8 data bits, no parity, one stop bit: ten bit times per byte.
constexpr uint32_t kBytesPerSecond = kBaudRate / 10;

// The instrument's line settings applied to what the driver reported: 57600 8N1, XON/XOFF both
// ways, DTR and RTS on. Fields the line does not care about keep the driver's values.
platform::CommSettings LineSettings(platform::CommSettings fromDriver);

}  // namespace instrument
