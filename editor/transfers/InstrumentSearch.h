#pragma once

#include <optional>
#include <string>
#include <vector>

#include "instrument/SerialLink.h"
#include "platform/ComPorts.h"
#include "platform/SerialPort.h"

namespace editor {

class TransferView;

// A port that has a device but could not be used, and why.
struct UnusablePort {
  std::string com;  // "COM1"
  platform::PortProblem problem;
  std::string reason;  // SerialPort::Reason(): "/dev/ttyUSB0: permission denied"
};

constexpr int kSearchPortCount = 8;  // COM1 to COM8
constexpr int kSearchProbeCount = 3;

// The search for the instrument with which Instrument Read and Write begin: COM1 to COM8 in turn,
// each opened with the instrument's line settings and probed with a carriage return at most three
// times until an answer holds the prompt. Before each probe what the port holds from before is
// discarded, once the line has fallen quiet (SerialLink::DiscardUnasked). Afterwards the link is
// open on the first port that answered (receiving, the receive buffer empty), or closed. The view
// shows each port tried. The ports that have a device but could not be used go into `unusable`, in
// COM order. With `only`, that port alone is tried, in the same way.
bool FindInstrument(instrument::SerialLink& link, TransferView& view,
                    std::vector<UnusablePort>& unusable,
                    const std::optional<platform::ComPort>& only = std::nullopt);

}  // namespace editor
