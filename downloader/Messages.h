#pragma once

// Texts the firmware transfers share.

namespace downloader {

constexpr const char* kSelectComport =
    "Select the comport that the\r\ninstrument is connected to...";
constexpr const char* kTurnOnInstructions =
    "1. Turn on the instrument.\r\n2. Wait for instrument to startup completely.\r\n3. Klick "
    "OK.\r\n";
constexpr const char* kNoContact =
    "No contact with Instrument...\r\nRemove power from Instrument and retry.\r\nCheck comport!";
constexpr const char* kErrorTitle = "ERROR";

}  // namespace downloader
