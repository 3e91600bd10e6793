#pragma once

#include <QtGlobal>
#include <string>

#include "instrument/SerialLink.h"

namespace platform {
class DialogService;
}

namespace downloader {

// The downloader's serial link: every read one entry of the received-text log (a read takes at
// most 9999 bytes), and nothing more received once too many bytes were waiting.
constexpr instrument::SerialLink::Settings kLinkSettings{
    9999, true, instrument::SerialLink::AfterTooManyWaiting::kStopReceiving};

// How the opening of a port ended.
enum class PortOpening {
  kOpened,
  kNotOpened,       // it cannot be opened (the link's Port().Reason() says why); no message
  kSettingsFailed,  // it is open, but its line settings could not be read or written
};

// Opens the port `name` and gives it the instrument's line settings, without receiving. The
// messages "ERROR, Can't get commport state." and "ERROR, Can't set commport state." (through
// `dialogs`) say which step failed; the port stays open all the same.
PortOpening OpenConfiguredPort(instrument::SerialLink& link, const std::string& name,
                               platform::DialogService& dialogs);

// Opens the chosen port for the transfers: as OpenConfiguredPort, then (when it is open) the
// receive starts with an empty receive buffer.
PortOpening OpenTransferPort(instrument::SerialLink& link, const std::string& name,
                             platform::DialogService& dialogs);

// Why the port `name` could not be opened, after "ERROR, Can't use comport '<name>'.": the
// port's reason, and when `name` is a COM name and none of COM1..COM8 exists, which ports there
// are to look at and what to do.
std::string CantUseText(const instrument::SerialLink& link, const std::string& name);
// The part of it about COM1..COM8 none of which exists; empty when it does not apply.
std::string NoComPortHint(const instrument::SerialLink& link, const std::string& name);

// The instrument sends more than the program takes: it floods the line (it is not in its normal
// mode, or another device is on the port).
constexpr const char* kFloodText =
    QT_TRANSLATE_NOOP("downloader::TransferPort",
                      "The Instrument sends more than expected.\r\nIs it in its normal mode? "
                      "Switch it off and on again, and retry.");

// What the downloader does when the instrument sent more than it takes, whichever limit it met:
// the port is closed at once, so that nothing more is taken from the line and a running transfer
// ends at its next step without a word of its own (PortClosedUnder), and the message kFloodText,
// titled "ERROR", says why through `dialogs`.
void AnswerOverflow(instrument::SerialLink& link, platform::DialogService& dialogs);

}  // namespace downloader
