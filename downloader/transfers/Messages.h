#pragma once

// Texts the firmware transfers share.

#include <string>

namespace downloader {

// No port is open. The instrument firmware download writes "Instrument" with a capital.
constexpr const char* kSelectComport =
    "Select the comport that the\r\ninstrument is connected to...";
constexpr const char* kSelectComportForInstrument =
    "Select the comport that the\r\nInstrument is connected to...";
// The instructions of the DVB and T/T2 downloads.
constexpr const char* kTurnOnInstructions =
    "1. Turn on the instrument.\r\n2. Wait for instrument to startup completely.\r\n3. Klick "
    "OK.\r\n";
constexpr const char* kNoContact =
    "No contact with Instrument...\r\nRemove power from Instrument and retry.\r\nCheck comport!";
constexpr const char* kErrorTitle = "ERROR";
// The abort control while the loader is searched for.
constexpr const char* kAbortSearchCaption = "Abort Search...";
// The abort control while a transfer can stop safely, and the progress text of one it stopped.
constexpr const char* kCancelCaption = "Cancel";
constexpr const char* kCancelledLabel = "CANCELLED";

// The progress text: the percentage as "%.0f%% done" writes it.
std::string PercentDone(float percent);

}  // namespace downloader
