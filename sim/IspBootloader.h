#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "sim/Module.h"

namespace sim {

// The T/T2 module's serial ISP bootloader, which has the line after "Sx\r": the boot ROM of an
// NXP LPC2103 (32 KB flash in eight 4 KB sectors, 8 KB RAM), as an ISP tool such as lpc21isp
// programs it.
//
// A "?" starts the synchronisation: "Synchronized" both ways, then "OK"; the oscillator line in
// kHz, then "OK". After that it takes command lines (ended by CR and/or LF; every byte echoed
// while echo is on) and answers each with its return code, then the command's data, each on a
// line of its own ended by CR LF:
//   U 23130         unlock (needed by W, E, C and G)     A 0|1         echo off/on
//   B baud stop     baud rate (the line ignores it)      J             part id
//   K               boot code version (minor, major)     P first last  prepare sectors
//   E first last    erase prepared sectors               I first last  blank check
//   W ram count     write to RAM: uuencoded lines follow, each 20 lines and the last followed by
//                   the decimal sum of their bytes, answered "OK" (or "RESEND", and the host
//                   sends those lines again)
//   R addr count    read memory: the same, the other way round
//   C flash ram n   copy n (256, 512, 1024 or 4096) bytes from RAM into prepared flash
//   M a b n         compare: 0, or 10 and the offset of the first difference
//   G addr A|T      start the program: the bootloader leaves the line alone
// The flash starts as the "t2" image of the instrument's FlashStore (erased when there is none)
// and goes back there when a session changed it and ends: with G, or with the reset word, which
// returns the line to the command interpreter in every state. Faults: ispSilent (takes nothing
// but the reset word, answers nothing), ispBadChecksum (every checksum is answered "RESEND"),
// ispCompareError (every M reports a difference at offset 0).
class IspBootloader : public Module {
 public:
  // The return codes of the ISP commands.
  enum ReturnCode {
    kCmdSuccess = 0,
    kInvalidCommand = 1,
    kSrcAddrError = 2,
    kDstAddrError = 3,
    kSrcAddrNotMapped = 4,
    kDstAddrNotMapped = 5,
    kCountError = 6,
    kInvalidSector = 7,
    kSectorNotBlank = 8,
    kSectorNotPrepared = 9,
    kCompareError = 10,
    kParamError = 12,
    kAddrError = 13,
    kAddrNotMapped = 14,
    kCmdLocked = 15,
    kInvalidCode = 16,
    kInvalidBaudRate = 17,
    kInvalidStopBit = 18,
  };

  static constexpr uint32_t kPartId = 0x0004FF11;  // LPC2103
  static constexpr int kBootCodeMajor = 2;
  static constexpr int kBootCodeMinor = 11;
  static constexpr uint32_t kUnlockCode = 23130;
  static constexpr uint32_t kSectorSize = 4096;
  static constexpr int kSectorCount = 8;
  static constexpr uint32_t kFlashSize = kSectorSize * kSectorCount;
  static constexpr uint32_t kRamBase = 0x40000000;
  static constexpr uint32_t kRamSize = 8 * 1024;
  static constexpr int kLinesPerChecksum = 20;
  static constexpr size_t kMaxLine = 128;  // a longer line is no command
  // The part of the instrument's FlashStore that holds the module's flash.
  static constexpr const char* kFlashPart = "t2";

  void Activate(ModuleHost& host) override;
  size_t Receive(ModuleHost& host, std::string_view bytes) override;

 private:
  enum class State { kSync, kSyncReply, kOscillator, kCommand, kWriteData, kReadData, kRunning };

  // Ends the handler's output: the echo so far, then `reply`.
  void Reply(ModuleHost& host, const std::string& reply);
  void TakeLine(ModuleHost& host);
  // Carries out a command line; the reply (return code and data).
  std::string Command(ModuleHost& host, const std::string& line);
  std::string Copy(uint32_t flash, uint32_t ram, uint32_t count);
  std::string Compare(ModuleHost& host, uint32_t first, uint32_t second, uint32_t count);
  void TakeDataLine(ModuleHost& host);
  void SendReadBlock(ModuleHost& host);
  void TakeReadAnswer(ModuleHost& host);
  void EndSession(ModuleHost& host);

  // Memory of the part; null when [address, address + count) is not all flash or all RAM.
  uint8_t* Memory(uint32_t address, uint32_t count);
  bool SectorsValid(uint32_t first, uint32_t last) const;
  bool SectorsPrepared(uint32_t first, uint32_t last) const;

  State state_ = State::kSync;
  std::string line_;
  bool overlong_ = false;
  std::string echo_;  // bytes to echo, sent ahead of the next reply
  bool echoOn_ = true;
  bool unlocked_ = false;
  std::array<bool, kSectorCount> prepared_{};
  std::string flash_;
  std::string ram_;
  bool flashChanged_ = false;
  std::string tail_;  // the last bytes received, to catch the reset word

  // The data transfer of W or R: its memory range, how far it got, and the block of lines
  // since the last checksum.
  uint32_t transferAddress_ = 0;
  uint32_t transferCount_ = 0;
  uint32_t transferDone_ = 0;
  std::string block_;
  size_t blockClaimed_ = 0;  // the bytes its lines stand for
  int blockLines_ = 0;
  bool blockGarbled_ = false;
};

}  // namespace sim
