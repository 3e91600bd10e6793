#pragma once

// What the programs send to the instrument and what they rely on in return: prompts, command
// words and formats, defined once for the channel list editor, the firmware downloaders and the
// virtual instrument.

#include <cstdint>

namespace instrument {

// Prompts.
constexpr char kPrompt = '>';     // the command interpreter or the loader is ready
constexpr char kDvbPrompt = '#';  // the DVB module's loader is ready for the frame

// Flow control and escape bytes of the line.
constexpr char kXon = 0x11;
constexpr char kXoff = 0x13;
constexpr char kEscape = 0x1B;

// Channel memories and satellite names.
constexpr int kMemoryCount = 100;
constexpr int kNameCount = 10;
constexpr int kNameLength = 10;

// The command interpreter. Every reply starts with kReplySkip bytes that carry no data.
constexpr const char* kProbe = "\r";
constexpr const char* kGetNames = "GS\r";
constexpr const char* kGetChannelFormat = "GC%02d\r";
constexpr const char* kWriteNameFormat = "WS%02d";  // then the name as 10 characters, then "\r"
constexpr const char* kWriteChannelFormat = "WC%02d,%04d,%s,%d,%d,%05d,%d\r";
constexpr const char* kDeleteChannelFormat = "WD%02d\r";
constexpr int kReplySkip = 4;

// The instrument's own loader (.hex firmware).
constexpr char kLoaderProbe = 'F';
constexpr char kLoaderLoad = 'L';
constexpr char kLoaderYes = 'Y';
constexpr char kLoaderQuit = 'Q';
constexpr char kLoaderErrorMark = '?';  // first character of a report line that names a fault

// The DVB module's loader; its frame is built in DvbFrame.h.
constexpr const char* kDvbDownloadCommand = "SX\r";
constexpr uint8_t kDvbFrameStart = 0x23;
constexpr uint8_t kDvbFrameType = 0x04;
constexpr uint32_t kDvbMagic = 0x12345678;
constexpr int kDvbHeaderSize = 10;
constexpr const char* kDvbSuccessText = "Flashed successfully...";

// The T/T2 module: this command hands the line to its ISP bootloader.
constexpr const char* kIspCommand = "Sx\r";

// Resets the DVB part and returns the line to the command interpreter; no reply.
constexpr const char* kResetWord = "Lotus_Relay_TVM";

}  // namespace instrument
