/*
 * Opens the serial port in two layers, words the reason when that fails, and answers a flood. The
 * inner layer leaves the port open but not receiving; the outer one empties the buffer and then
 * turns receiving on. Failed settings do not close the port, so only kNotOpened means that there
 * is no port to use. The failure texts describe the link's port as it stands when they are asked
 * for, so they belong right after the failed opening.
 */
#include "TransferPort.h"

#include <QCoreApplication>

#include "downloader/transfers/Messages.h"
#include "platform/ComPorts.h"
#include "platform/DialogService.h"
#include "platform/ShownText.h"

namespace downloader {

PortOpening OpenConfiguredPort(instrument::SerialLink& link, const std::string& name,
                               platform::DialogService& dialogs) {
  if (!link.OpenPort(name)) return PortOpening::kNotOpened;
  // Nothing is taken from the line before it has its settings.
  link.SetReceiving(false);
  const instrument::SerialLink::SettingsOutcome settings = link.ApplyLineSettings();
  if (!settings.read)
    dialogs.Message({platform::Sentence(QCoreApplication::translate(
                         "downloader::TransferPort", "ERROR, Can't get commport state.")),
                     ""});
  // Tested separately from the read, so one opening can show both messages, one after the other.
  if (!settings.written)
    dialogs.Message({platform::Sentence(QCoreApplication::translate(
                         "downloader::TransferPort", "ERROR, Can't set commport state.")),
                     ""});
  return settings.Applied() ? PortOpening::kOpened : PortOpening::kSettingsFailed;
}

PortOpening OpenTransferPort(instrument::SerialLink& link, const std::string& name,
                             platform::DialogService& dialogs) {
  const PortOpening opening = OpenConfiguredPort(link, name, dialogs);
  // kSettingsFailed passes this check: receiving starts on such a port too, and the caller still
  // gets the failure as the result.
  if (opening == PortOpening::kNotOpened) return opening;
  link.receiveBuffer.Clear();
  link.SetReceiving(true);
  return opening;
}

std::string NoComPortHint(const instrument::SerialLink& link, const std::string& name) {
  // The hint needs all three at once: a missing device, a COM name, and no COM port to be found.
  // If one condition fails, the result is empty and CantUseText returns its text without the extra
  // blank line.
  if (link.Port().Problem() != platform::PortProblem::kNoDevice || !platform::IsComPortName(name) ||
      !platform::NoComPortExists())
    return std::string();
  return platform::Sentence(
      QCoreApplication::translate("platform::ComPorts", platform::NoComPortText().c_str()));
}

std::string CantUseText(const instrument::SerialLink& link, const std::string& name) {
  //: %1 is the COM name or device chosen, %2 the reason it cannot be used.
  const std::string text = platform::Sentence(
      QCoreApplication::translate("downloader::TransferPort",
                                  "ERROR, Can't use comport '%1'.\r\n%2"),
      {name, platform::Translated("platform::SerialPort", link.Port().ReasonWording())});
  const std::string hint = NoComPortHint(link, name);
  return hint.empty() ? text : text + "\r\n\r\n" + hint;
}

void AnswerOverflow(instrument::SerialLink& link, platform::DialogService& dialogs) {
  link.ClosePort();
  dialogs.Message(
      {platform::Sentence(QCoreApplication::translate("downloader::TransferPort", kFloodText)),
       MessageText(kErrorTitle)});
}

}  // namespace downloader
