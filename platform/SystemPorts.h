#pragma once

#include <vector>

#include "platform/ComPorts.h"

namespace platform {

// The machine's serial ports as Qt's serial port module lists them: each with its description,
// manufacturer and USB ids, and without the ttyS nodes that have no UART behind them.
std::vector<PortInfo> ListSystemPorts();

// Makes ListSystemPorts the list that COM names are resolved against (SetPortLister). The
// programs' application object calls it as it starts.
void UseSystemPorts();

}  // namespace platform
