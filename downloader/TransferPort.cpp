#include "TransferPort.h"

#include "platform/DialogService.h"
#include "platform/ExitProcess.h"

namespace downloader {

PortOpening OpenConfiguredPort(instrument::SerialLink& link, const std::string& name) {
  if (!link.OpenPort(name)) return PortOpening::kNotOpened;
  // Nothing is taken from the line before it has its settings.
  link.SetReceiving(false);
  const instrument::SerialLink::SettingsOutcome settings = link.ApplyLineSettings();
  if (!settings.read) platform::MessageBox("ERROR, Can't get commport state.", "");
  if (!settings.written) platform::MessageBox("ERROR, Can't set commport state.", "");
  return settings.Applied() ? PortOpening::kOpened : PortOpening::kSettingsFailed;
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
