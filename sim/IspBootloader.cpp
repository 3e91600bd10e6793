#include "IspBootloader.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "instrument/Protocol.h"
#include "sim/ModuleRegistry.h"
#include "sim/UuCodec.h"

namespace sim {
namespace {

constexpr const char* kSynchronized = "Synchronized";
constexpr const char* kLineEnd = "\r\n";

std::string Line(uint32_t value) {
  return std::to_string(value) + kLineEnd;
}

std::string Code(IspBootloader::ReturnCode code) {
  return Line(static_cast<uint32_t>(code));
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  size_t pos = 0;
  while (pos < line.size()) {
    const size_t start = line.find_first_not_of(' ', pos);
    if (start == std::string::npos) break;
    const size_t end = std::min(line.find(' ', start), line.size());
    words.push_back(line.substr(start, end - start));
    pos = end;
  }
  return words;
}

// A decimal number of 32 bits, digits only.
bool Number(const std::string& word, uint32_t& value) {
  if (word.empty() || word.size() > 10) return false;
  uint64_t v = 0;
  for (const char c : word) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<uint64_t>(c - '0');
  }
  if (v > 0xFFFFFFFFu) return false;
  value = static_cast<uint32_t>(v);
  return true;
}

// The words after the command as exactly `count` numbers.
bool Numbers(const std::vector<std::string>& words, size_t count, std::vector<uint32_t>& values) {
  if (words.size() != count + 1) return false;
  values.assign(count, 0);
  for (size_t i = 0; i < count; ++i)
    if (!Number(words[i + 1], values[i])) return false;
  return true;
}

uint32_t Sum(std::string_view bytes) {
  uint32_t sum = 0;
  for (const char c : bytes)
    sum += static_cast<uint8_t>(c);
  return sum;
}

bool IsBaudRate(uint32_t rate) {
  static const uint32_t kRates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400};
  return std::find(std::begin(kRates), std::end(kRates), rate) != std::end(kRates);
}

}  // namespace

void IspBootloader::Activate(ModuleHost& host) {
  state_ = State::kSync;
  line_.clear();
  overlong_ = false;
  echo_.clear();
  echoOn_ = true;
  unlocked_ = false;
  prepared_.fill(false);
  flash_ = host.Flash().Image(kFlashPart);
  if (flash_.size() != kFlashSize) flash_.assign(kFlashSize, '\xFF');
  ram_.assign(kRamSize, '\0');
  flashChanged_ = false;
  tail_.clear();
  transferAddress_ = transferCount_ = transferDone_ = 0;
  block_.clear();
  blockClaimed_ = 0;
  blockLines_ = 0;
  blockGarbled_ = false;
}

size_t IspBootloader::Receive(ModuleHost& host, std::string_view bytes) {
  const bool silent = host.CurrentFaults().ispSilent;
  const std::string_view resetWord = instrument::kResetWord;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    tail_.push_back(c);
    if (tail_.size() > resetWord.size()) tail_.erase(0, 1);
    if (tail_ == resetWord) {
      // Echoed to its end like all else the bootloader takes; then the module is reset.
      if (echoOn_ && !silent && state_ != State::kSync && state_ != State::kRunning)
        echo_.push_back(c);
      Reply(host, "");
      EndSession(host);
      host.SwitchTo(kCommandInterpreter);
      return i + 1;
    }
    if (silent || state_ == State::kRunning) continue;
    if (state_ == State::kSync) {
      // The autobaud character; a real part measures the line's rate on it.
      if (c == '?') {
        Reply(host, std::string(kSynchronized) + kLineEnd);
        state_ = State::kSyncReply;
      }
      continue;
    }
    if (state_ == State::kSyncReply && c == '?' && line_.empty()) {
      // The host did not hear us and tries again.
      Reply(host, std::string(kSynchronized) + kLineEnd);
      continue;
    }
    if (echoOn_) echo_.push_back(c);
    if (c == '\r' || c == '\n') {
      // CR, LF or both end a line; empty lines are ignored. A CR LF pair is echoed whole before
      // the reply.
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
      if (!line_.empty() || overlong_) TakeLine(host);
      line_.clear();
      overlong_ = false;
    } else if (line_.size() < kMaxLine) {
      line_.push_back(c);
    } else {
      overlong_ = true;
    }
  }
  Reply(host, "");
  return bytes.size();
}

void IspBootloader::Reply(ModuleHost& host, const std::string& reply) {
  host.Send(echo_ + reply);
  echo_.clear();
}

void IspBootloader::TakeLine(ModuleHost& host) {
  switch (state_) {
    case State::kSyncReply:
      if (line_ == kSynchronized && !overlong_) {
        Reply(host, std::string("OK") + kLineEnd);
        state_ = State::kOscillator;
      } else {
        state_ = State::kSync;  // no synchronisation: wait for the next "?"
      }
      break;
    case State::kOscillator: {
      uint32_t kHz = 0;
      if (!overlong_ && Number(line_, kHz) && kHz > 0) {
        Reply(host, std::string("OK") + kLineEnd);
        state_ = State::kCommand;
      }
      break;
    }
    case State::kCommand:
      Reply(host, overlong_ ? Code(kInvalidCommand) : Command(host, line_));
      break;
    case State::kWriteData:
      TakeDataLine(host);
      break;
    case State::kReadData:
      TakeReadAnswer(host);
      break;
    case State::kSync:
    case State::kRunning:
      break;
  }
}

std::string IspBootloader::Command(ModuleHost& host, const std::string& line) {
  const std::vector<std::string> words = Words(line);
  std::vector<uint32_t> n;
  if (words.empty() || words[0].size() != 1) return Code(kInvalidCommand);
  switch (words[0][0]) {
    case 'U':
      if (!Numbers(words, 1, n)) return Code(kParamError);
      if (n[0] != kUnlockCode) return Code(kInvalidCode);
      unlocked_ = true;
      return Code(kCmdSuccess);
    case 'A':
      if (!Numbers(words, 1, n) || n[0] > 1) return Code(kParamError);
      echoOn_ = n[0] == 1;
      return Code(kCmdSuccess);
    case 'B':
      if (!Numbers(words, 2, n)) return Code(kParamError);
      if (!IsBaudRate(n[0])) return Code(kInvalidBaudRate);
      if (n[1] != 1 && n[1] != 2) return Code(kInvalidStopBit);
      return Code(kCmdSuccess);
    case 'J':
      if (words.size() != 1) return Code(kParamError);
      return Code(kCmdSuccess) + Line(kPartId);
    case 'K':
      if (words.size() != 1) return Code(kParamError);
      return Code(kCmdSuccess) + Line(kBootCodeMinor) + Line(kBootCodeMajor);
    case 'P':
      if (!Numbers(words, 2, n)) return Code(kParamError);
      if (!SectorsValid(n[0], n[1])) return Code(kInvalidSector);
      std::fill(prepared_.begin() + n[0], prepared_.begin() + n[1] + 1, true);
      return Code(kCmdSuccess);
    case 'E':
      if (!Numbers(words, 2, n)) return Code(kParamError);
      if (!unlocked_) return Code(kCmdLocked);
      if (!SectorsValid(n[0], n[1])) return Code(kInvalidSector);
      if (!SectorsPrepared(n[0], n[1])) return Code(kSectorNotPrepared);
      std::fill(flash_.begin() + n[0] * kSectorSize, flash_.begin() + (n[1] + 1) * kSectorSize,
                '\xFF');
      prepared_.fill(false);
      flashChanged_ = true;
      return Code(kCmdSuccess);
    case 'I': {
      if (!Numbers(words, 2, n)) return Code(kParamError);
      if (!SectorsValid(n[0], n[1])) return Code(kInvalidSector);
      const size_t start = n[0] * kSectorSize;
      const size_t end = (n[1] + 1) * kSectorSize;
      const size_t used = flash_.find_first_not_of('\xFF', start);
      if (used == std::string::npos || used >= end) return Code(kCmdSuccess);
      const size_t word = used & ~size_t{3};
      uint32_t contents = 0;
      std::memcpy(&contents, flash_.data() + word, 4);
      return Code(kSectorNotBlank) + Line(static_cast<uint32_t>(word)) + Line(contents);
    }
    case 'W':
    case 'R': {
      if (!Numbers(words, 2, n)) return Code(kParamError);
      const bool write = words[0][0] == 'W';
      if (write && !unlocked_) return Code(kCmdLocked);
      if (n[0] % 4 != 0) return Code(kAddrError);
      if (n[1] % 4 != 0) return Code(kCountError);
      if (write ? n[0] < kRamBase || !Memory(n[0], n[1]) : !Memory(n[0], n[1]))
        return Code(kAddrNotMapped);
      transferAddress_ = n[0];
      transferCount_ = n[1];
      transferDone_ = 0;
      block_.clear();
      blockClaimed_ = 0;
      blockLines_ = 0;
      blockGarbled_ = false;
      if (n[1] == 0) return Code(kCmdSuccess);
      state_ = write ? State::kWriteData : State::kReadData;
      if (!write) {
        Reply(host, Code(kCmdSuccess));
        SendReadBlock(host);
        return "";
      }
      return Code(kCmdSuccess);
    }
    case 'C':
      if (!Numbers(words, 3, n)) return Code(kParamError);
      if (!unlocked_) return Code(kCmdLocked);
      return Copy(n[0], n[1], n[2]);
    case 'M':
      if (!Numbers(words, 3, n)) return Code(kParamError);
      return Compare(host, n[0], n[1], n[2]);
    case 'G':
      if (words.size() != 3 || !Number(words[1], transferAddress_) ||
          (words[2] != "A" && words[2] != "T"))
        return Code(kParamError);
      if (!unlocked_) return Code(kCmdLocked);
      // The new program runs: the bootloader has nothing more to say.
      state_ = State::kRunning;
      EndSession(host);
      return Code(kCmdSuccess);
    default:
      return Code(kInvalidCommand);
  }
}

std::string IspBootloader::Copy(uint32_t flash, uint32_t ram, uint32_t count) {
  if (flash % 256 != 0) return Code(kDstAddrError);
  if (ram % 4 != 0) return Code(kSrcAddrError);
  if (count != 256 && count != 512 && count != 1024 && count != 4096) return Code(kCountError);
  if (flash >= kFlashSize || kFlashSize - flash < count) return Code(kDstAddrNotMapped);
  if (ram < kRamBase || !Memory(ram, count)) return Code(kSrcAddrNotMapped);
  if (!SectorsPrepared(flash / kSectorSize, (flash + count - 1) / kSectorSize))
    return Code(kSectorNotPrepared);
  // Programming flash only clears bits: what is not erased first comes out as the AND of both.
  const uint8_t* source = Memory(ram, count);
  for (uint32_t i = 0; i < count; ++i)
    flash_[flash + i] = static_cast<char>(static_cast<uint8_t>(flash_[flash + i]) & source[i]);
  prepared_.fill(false);
  flashChanged_ = true;
  return Code(kCmdSuccess);
}

std::string IspBootloader::Compare(ModuleHost& host, uint32_t first, uint32_t second,
                                   uint32_t count) {
  if (first % 4 != 0) return Code(kSrcAddrError);
  if (second % 4 != 0) return Code(kDstAddrError);
  if (count % 4 != 0) return Code(kCountError);
  const uint8_t* a = Memory(first, count);
  const uint8_t* b = Memory(second, count);
  if (!a) return Code(kSrcAddrNotMapped);
  if (!b) return Code(kDstAddrNotMapped);
  if (host.CurrentFaults().ispCompareError) return Code(kCompareError) + Line(0);
  const auto mismatch = std::mismatch(a, a + count, b);
  if (mismatch.first == a + count) return Code(kCmdSuccess);
  return Code(kCompareError) + Line(static_cast<uint32_t>(mismatch.first - a));
}

void IspBootloader::TakeDataLine(ModuleHost& host) {
  const uint32_t expected = transferCount_ - transferDone_;
  if (blockLines_ < kLinesPerChecksum && blockClaimed_ < expected) {
    // A data line. One that is garbled counts as a full line, so that the checksum is still
    // looked for where the host sends it; the block is then refused.
    std::string bytes;
    if (overlong_ || !UuDecodeLine(line_, bytes)) {
      blockGarbled_ = true;
      blockClaimed_ += kUuLineBytes;
    } else {
      blockClaimed_ += bytes.size();
      block_ += bytes.substr(0, expected - std::min<size_t>(expected, block_.size()));
    }
    ++blockLines_;
    return;
  }
  // The checksum of the lines since the last one.
  uint32_t checksum = 0;
  const bool good = !overlong_ && Number(line_, checksum) && !blockGarbled_ &&
                    checksum == Sum(block_) && !host.CurrentFaults().ispBadChecksum;
  if (good) {
    std::memcpy(Memory(transferAddress_ + transferDone_, static_cast<uint32_t>(block_.size())),
                block_.data(), block_.size());
    transferDone_ += static_cast<uint32_t>(block_.size());
    if (transferDone_ >= transferCount_) state_ = State::kCommand;
  }
  Reply(host, std::string(good ? "OK" : "RESEND") + kLineEnd);
  block_.clear();
  blockClaimed_ = 0;
  blockLines_ = 0;
  blockGarbled_ = false;
}

void IspBootloader::SendReadBlock(ModuleHost& host) {
  const uint32_t left = transferCount_ - transferDone_;
  const uint32_t size =
      std::min<uint32_t>(left, static_cast<uint32_t>(kUuLineBytes) * kLinesPerChecksum);
  const auto* bytes = reinterpret_cast<const char*>(Memory(transferAddress_ + transferDone_, size));
  block_.assign(bytes, size);
  std::string lines;
  for (size_t at = 0; at < block_.size(); at += kUuLineBytes)
    lines += UuEncodeLine(std::string_view(block_).substr(at, kUuLineBytes)) + kLineEnd;
  Reply(host, lines + Line(Sum(block_)));
}

void IspBootloader::TakeReadAnswer(ModuleHost& host) {
  if (line_ == "OK") {
    transferDone_ += static_cast<uint32_t>(block_.size());
    block_.clear();
    if (transferDone_ >= transferCount_)
      state_ = State::kCommand;
    else
      SendReadBlock(host);
  } else if (line_ == "RESEND") {
    SendReadBlock(host);
  }
}

void IspBootloader::EndSession(ModuleHost& host) {
  if (!flashChanged_) return;
  host.Flash().SetImage(kFlashPart, flash_);
  flashChanged_ = false;
}

uint8_t* IspBootloader::Memory(uint32_t address, uint32_t count) {
  auto* flash = reinterpret_cast<uint8_t*>(flash_.data());
  auto* ram = reinterpret_cast<uint8_t*>(ram_.data());
  if (address < kFlashSize && kFlashSize - address >= count) return flash + address;
  if (address >= kRamBase && address - kRamBase < kRamSize &&
      kRamBase + kRamSize - address >= count)
    return ram + (address - kRamBase);
  return nullptr;
}

bool IspBootloader::SectorsValid(uint32_t first, uint32_t last) const {
  return first <= last && last < static_cast<uint32_t>(kSectorCount);
}

bool IspBootloader::SectorsPrepared(uint32_t first, uint32_t last) const {
  return std::all_of(prepared_.begin() + first, prepared_.begin() + last + 1,
                     [](bool prepared) { return prepared; });
}

}  // namespace sim
