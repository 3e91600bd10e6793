#pragma once

// Texts the firmware transfers share. They are marked for translation in the context
// "downloader::Messages" and shown through MessageText: translated in the window, English on the
// command line, which installs no translator.

#include <QtGlobal>
#include <string>

namespace downloader {

// `text`, one of the texts below, in the language of the program's translator (UTF-8 bytes).
std::string MessageText(const char* text);

// No port is open. The instrument firmware download writes "Instrument" with a capital.
constexpr const char* kSelectComport = QT_TRANSLATE_NOOP(
    "downloader::Messages", "Select the comport that the\r\ninstrument is connected to...");
constexpr const char* kSelectComportForInstrument = QT_TRANSLATE_NOOP(
    "downloader::Messages", "Select the comport that the\r\nInstrument is connected to...");
// The instructions of the DVB and T/T2 downloads.
constexpr const char* kTurnOnInstructions = QT_TRANSLATE_NOOP(
    "downloader::Messages",
    "1. Turn on the instrument.\r\n2. Wait for instrument to startup completely.\r\n3. Klick "
    "OK.\r\n");
constexpr const char* kNoContact = QT_TRANSLATE_NOOP(
    "downloader::Messages",
    "No contact with Instrument...\r\nRemove power from Instrument and retry.\r\nCheck comport!");
//: The title of an error message.
constexpr const char* kErrorTitle = QT_TRANSLATE_NOOP("downloader::Messages", "ERROR");
// The abort control while the loader is searched for.
constexpr const char* kAbortSearchCaption =
    QT_TRANSLATE_NOOP("downloader::Messages", "Abort Search...");
// The abort control while a transfer can stop safely, and the progress text of one it stopped.
//: The button that stops a transfer where it can stop safely.
constexpr const char* kCancelCaption = QT_TRANSLATE_NOOP("downloader::Messages", "Cancel");
//: The large progress text of a transfer that was stopped.
constexpr const char* kCancelledLabel = QT_TRANSLATE_NOOP("downloader::Messages", "CANCELLED");
// The status line while the instrument is searched for, and once it answered.
constexpr const char* kSearchingText = QT_TRANSLATE_NOOP("downloader::Messages", "Searching...");
constexpr const char* kFoundText = QT_TRANSLATE_NOOP("downloader::Messages", "Found Instrument.");

// The progress text: the percentage as "%.0f%% done" writes it (translated, with the number as
// printf writes it).
std::string PercentDone(float percent);

}  // namespace downloader
