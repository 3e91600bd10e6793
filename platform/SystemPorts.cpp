#include "SystemPorts.h"

#include <QSerialPortInfo>

#include "Latin1.h"

namespace platform {

std::vector<PortInfo> ListSystemPorts() {
  std::vector<PortInfo> ports;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    PortInfo port;
    // Local 8-bit: the path as the file system spells it, for open().
    port.device = info.systemLocation().toLocal8Bit().toStdString();
    // Texts for people, which the windows show as Latin-1 like every other text.
    port.description = FromQString(info.description());
    port.manufacturer = FromQString(info.manufacturer());
    port.hasUsbIds = info.hasVendorIdentifier() && info.hasProductIdentifier();
    if (port.hasUsbIds) {
      port.vendorId = info.vendorIdentifier();
      port.productId = info.productIdentifier();
    }
    ports.push_back(std::move(port));
  }
  return ports;
}

void UseSystemPorts() {
  SetPortLister(&ListSystemPorts);
}

}  // namespace platform
