#pragma once

#include <functional>
#include <string>

#include "instrument/SerialLink.h"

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
// messages "ERROR, Can't get commport state." and "ERROR, Can't set commport state." say which
// step failed; the port stays open all the same.
PortOpening OpenConfiguredPort(instrument::SerialLink& link, const std::string& name);

// Opens the chosen port for the transfers: as OpenConfiguredPort, then (when it is open) the
// receive starts with an empty receive buffer.
PortOpening OpenTransferPort(instrument::SerialLink& link, const std::string& name);

// What the downloader does when the instrument sent more than it takes: too many bytes waiting
// give the message "ERROR, Stat.cbInQue is out of bounds..." and then `exitCommand`; bytes that
// would fill the receive buffer end the process at once with status -1.
void AnswerOverflow(instrument::SerialLink::Overflow overflow,
                    const std::function<void()>& exitCommand);

}  // namespace downloader
