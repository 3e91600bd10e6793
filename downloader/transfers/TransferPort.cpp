#include "TransferPort.h"

#include "downloader/transfers/Messages.h"
#include "platform/ComPorts.h"
#include "platform/DialogService.h"

namespace downloader {

PortOpening OpenConfiguredPort(instrument::SerialLink& link, const std::string& name,
                               platform::DialogService& dialogs) {
  if (!link.OpenPort(name)) return PortOpening::kNotOpened;
  // Nothing is taken from the line before it has its settings.
  link.SetReceiving(false);
  const instrument::SerialLink::SettingsOutcome settings = link.ApplyLineSettings();
  if (!settings.read) dialogs.Message({"ERROR, Can't get commport state.", ""});
  if (!settings.written) dialogs.Message({"ERROR, Can't set commport state.", ""});
  return settings.Applied() ? PortOpening::kOpened : PortOpening::kSettingsFailed;
}

PortOpening OpenTransferPort(instrument::SerialLink& link, const std::string& name,
                             platform::DialogService& dialogs) {
  const PortOpening opening = OpenConfiguredPort(link, name, dialogs);
  if (opening == PortOpening::kNotOpened) return opening;
  link.receiveBuffer.Clear();
  link.SetReceiving(true);
  return opening;
}

std::string NoComPortHint(const instrument::SerialLink& link, const std::string& name) {
  if (link.Port().Problem() != platform::PortProblem::kNoDevice || !platform::IsComPortName(name) ||
      !platform::NoComPortExists())
    return std::string();
  return platform::NoComPortText();
}

std::string CantUseText(const instrument::SerialLink& link, const std::string& name) {
  std::string text = "ERROR, Can't use comport '" + name + "'.\r\n" + link.Port().Reason();
  const std::string hint = NoComPortHint(link, name);
  return hint.empty() ? text : text + "\r\n\r\n" + hint;
}

void AnswerOverflow(instrument::SerialLink& link, platform::DialogService& dialogs) {
  link.ClosePort();
  dialogs.Message({kFloodText, kErrorTitle});
}

}  // namespace downloader
