#include "TransferPort.h"

#include "instrument/LineSettings.h"
#include "platform/CommSettings.h"
#include "platform/DialogService.h"
#include "platform/ExitProcess.h"

namespace downloader {

PortOpening OpenConfiguredPort(instrument::SerialLink& link, const std::string& name) {
  if (!link.OpenPort(name)) return PortOpening::kNotOpened;
  // Nothing is taken from the line before it has its settings.
  link.SetReceiving(false);
  platform::CommSettings settings;
  bool configured = link.Port().GetSettings(settings);
  if (!configured) platform::MessageBox("ERROR, Can't get commport state.", "");
  if (!link.Port().SetSettings(instrument::LineSettings(settings))) {
    platform::MessageBox("ERROR, Can't set commport state.", "");
    configured = false;
  }
  return configured ? PortOpening::kOpened : PortOpening::kSettingsFailed;
}

PortOpening OpenTransferPort(instrument::SerialLink& link, const std::string& name) {
  const PortOpening opening = OpenConfiguredPort(link, name);
  if (opening == PortOpening::kNotOpened) return opening;
  link.receiveBuffer.Clear();
  link.SetReceiving(true);
  return opening;
}

void AnswerOverflow(instrument::SerialLink::Overflow overflow,
                    const std::function<void()>& exitCommand) {
  if (overflow == instrument::SerialLink::Overflow::kTooManyWaiting) {
    platform::MessageBox("ERROR, Stat.cbInQue is out of bounds...", "");
    exitCommand();
    return;
  }
  platform::ExitProcess(-1);
}

}  // namespace downloader
