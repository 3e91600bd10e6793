// The virtual T/T2 module's ISP bootloader, as an ISP tool meets it on the line: the
// synchronisation, the commands with their echo and return codes, the uuencoded data both ways
// with the checksum after every 20 lines, the flash it keeps, its faults, and the reset word.

#include "sim/IspBootloader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/InstrumentLink.h"
#include "sim/UuCodec.h"
#include "support/IspImage.h"

using sim::IspBootloader;
using simtest::InstrumentLink;

namespace {

constexpr const char* kInterpreterPrompt = "  \r\n>";
constexpr const char* kResetWord = "Lotus_Relay_TVM";
constexpr uint32_t kRam = IspBootloader::kRamBase + 0x200;  // above the bootloader's own RAM

sim::VirtualInstrument::Options OnTheLine(sim::Faults faults = {}) {
  sim::VirtualInstrument::Options options;
  options.firstModule = sim::kIspBootloader;
  options.faults = faults;
  return options;
}

// The lines that carry `bytes`, 45 to a line, each ended by CR LF.
std::vector<std::string> DataLines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < bytes.size(); at += sim::kUuLineBytes)
    lines.push_back(sim::UuEncodeLine(bytes.substr(at, sim::kUuLineBytes)) + "\r\n");
  return lines;
}

std::string Join(const std::vector<std::string>& lines, size_t first, size_t last) {
  std::string text;
  for (size_t i = first; i < last && i < lines.size(); ++i)
    text += lines[i];
  return text;
}

uint32_t Word(const std::string& bytes, size_t at) {
  uint32_t word = 0;
  for (size_t k = 0; k < 4; ++k)
    word |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + k])) << (8 * k);
  return word;
}

uint32_t Sum(const std::string& bytes) {
  uint32_t sum = 0;
  for (const char c : bytes)
    sum += static_cast<uint8_t>(c);
  return sum;
}

class IspLine : public ::testing::Test {
 protected:
  explicit IspLine(sim::Faults faults = {}) : link(OnTheLine(faults)) {}
  void SetUp() override { ASSERT_TRUE(link.Ready()) << link.Problem(); }

  // What the bootloader answers to a command line, echo included.
  std::string Command(const std::string& line, const std::string& expected) {
    return link.Reply(line + "\r\n", expected.size());
  }
  void Expect(const std::string& line, const std::string& reply) {
    EXPECT_EQ(Command(line, line + "\r\n" + reply), line + "\r\n" + reply) << line;
  }
  void Synchronise() {
    ASSERT_EQ(link.Reply("?", 14), "Synchronized\r\n");
    ASSERT_EQ(link.Reply("Synchronized\r\n", 18), "Synchronized\r\nOK\r\n");
    ASSERT_EQ(link.Reply("12000\r\n", 11), "12000\r\nOK\r\n");
  }
  void Unlock() {
    Synchronise();
    Expect("U 23130", "0\r\n");
  }
  // Writes the bytes to RAM at `address` the way the tools do: the W command, then blocks of
  // at most 20 lines, each followed by its checksum and answered "OK".
  void WriteRam(uint32_t address, const std::string& bytes) {
    Expect("W " + std::to_string(address) + " " + std::to_string(bytes.size()), "0\r\n");
    const std::vector<std::string> lines = DataLines(bytes);
    for (size_t first = 0; first < lines.size(); first += IspBootloader::kLinesPerChecksum) {
      const std::string block = Join(lines, first, first + IspBootloader::kLinesPerChecksum);
      EXPECT_EQ(link.Reply(block, block.size()), block);  // echoed, no answer yet
      const std::string data = bytes.substr(first * sim::kUuLineBytes,
                                            IspBootloader::kLinesPerChecksum * sim::kUuLineBytes);
      Expect(std::to_string(Sum(data)), "OK\r\n");
    }
  }
  // Reads memory with R, answering "OK" to every block; the bytes as decoded.
  std::string ReadMemory(uint32_t address, uint32_t count) {
    const std::string command = "R " + std::to_string(address) + " " + std::to_string(count);
    link.Clear();
    link.Send(command + "\r\n");
    size_t used = 0;
    // The next line received, without its CR LF.
    auto nextLine = [&](std::string& line) {
      if (!link.WaitFor([&](const std::string& r) { return r.find("\r\n", used) != r.npos; }))
        return false;
      const size_t end = link.Received().find("\r\n", used);
      line = link.Received().substr(used, end - used);
      used = end + 2;
      return true;
    };
    std::string line;
    if (!nextLine(line) || line != command || !nextLine(line) || line != "0") {
      ADD_FAILURE() << "R is answered " << link.Received();
      return "";
    }
    std::string bytes;
    while (bytes.size() < count) {
      // A block: up to 20 lines, then the checksum of their bytes.
      std::string block;
      for (int lines = 0;
           lines < IspBootloader::kLinesPerChecksum && bytes.size() + block.size() < count;
           ++lines) {
        std::string decoded;
        if (!nextLine(line) || !sim::UuDecodeLine(line, decoded)) {
          ADD_FAILURE() << "no data line after " << bytes.size() + block.size() << " bytes";
          return bytes;
        }
        block += decoded;
      }
      EXPECT_TRUE(nextLine(line));
      EXPECT_EQ(line, std::to_string(Sum(block)));
      bytes += block;
      link.Send("OK\r\n");
      EXPECT_TRUE(nextLine(line));
      EXPECT_EQ(line, "OK");  // the echo
    }
    link.Settle(20);
    EXPECT_EQ(used, link.Received().size()) << "more than asked for";
    return bytes;
  }
  // The reset word, which the bootloader echoes while it is synchronised; then the line is the
  // command interpreter's again, and it answers the probe with its prompt.
  void Reset(const std::string& echo) {
    EXPECT_EQ(link.Reply(kResetWord, echo.size()), echo);
    EXPECT_EQ(link.Reply("\r", 5), kInterpreterPrompt);
  }

  InstrumentLink link;
};

}  // namespace

TEST_F(IspLine, SynchronisesAndAnswersEveryCommandWithItsEchoAndReturnCode) {
  EXPECT_EQ(link.Reply("abc\r\n", 0), "");  // nothing before the "?"
  Synchronise();
  struct Step {
    const char* line;
    const char* reply;
  } steps[] = {
      {"J", "0\r\n327441\r\n"},  // LPC2103
      {"K", "0\r\n11\r\n2\r\n"},
      {"I 0 7", "0\r\n"},  // the flash starts erased
      // Locked until unlocked.
      {"W 1073742336 4", "15\r\n"},
      {"E 0 0", "15\r\n"},
      {"C 0 1073742336 256", "15\r\n"},
      {"G 0 A", "15\r\n"},
      {"U 23131", "16\r\n"},
      {"U", "12\r\n"},
      {"U 23130", "0\r\n"},
      {"X 1", "1\r\n"},
      {"WW 1 2", "1\r\n"},
      {"P 0 8", "7\r\n"},
      {"P 3 2", "7\r\n"},
      {"P 0 -1", "12\r\n"},
      {"E 0 0", "9\r\n"},  // not prepared
      {"W 1073742337 4", "13\r\n"},
      {"W 1073742336 6", "6\r\n"},
      {"W 4096 4", "14\r\n"},  // flash is no RAM
      {"W 1073750000 400", "14\r\n"},
      {"R 1073750016 4", "14\r\n"},
      {"C 100 1073742336 256", "3\r\n"},
      {"C 0 1073742338 256", "2\r\n"},
      {"C 0 1073742336 100", "6\r\n"},
      {"C 32768 1073742336 256", "5\r\n"},
      {"C 0 4096 256", "4\r\n"},
      {"C 0 1073742336 256", "9\r\n"},
      {"M 0 2 4", "3\r\n"},
      {"M 0 4 6", "6\r\n"},
      {"M 0 40000 4", "5\r\n"},
      {"B 9600 1", "0\r\n"},
      {"B 1234 1", "17\r\n"},
      {"B 9600 3", "18\r\n"},
      {"G 0 Z", "12\r\n"},
      {"A 2", "12\r\n"},
      {"A 0", "0\r\n"},
  };
  for (const Step& step : steps)
    Expect(step.line, step.reply);
  // Echo off: the answer alone.
  EXPECT_EQ(Command("J", "0\r\n327441\r\n"), "0\r\n327441\r\n");
  EXPECT_EQ(Command(std::string(200, '1'), "1\r\n"), "1\r\n");  // no command is that long
}

TEST_F(IspLine, WritesRamInBlocksOfTwentyLinesCopiesItIntoFlashAndReadsItBack) {
  const std::string image = isptest::Image(1024);  // 23 lines: a block of 20 and one of 3
  Unlock();
  WriteRam(kRam, image);
  Expect("P 0 0", "0\r\n");
  Expect("E 0 0", "0\r\n");
  Expect("P 0 0", "0\r\n");
  Expect("C 0 " + std::to_string(kRam) + " 1024", "0\r\n");
  Expect("C 0 " + std::to_string(kRam) + " 1024", "9\r\n");  // each copy needs its own prepare
  Expect("M 0 " + std::to_string(kRam) + " 1024", "0\r\n");
  Expect("M 4 " + std::to_string(kRam) + " 8", "10\r\n0\r\n");  // differs from its first byte
  Expect("I 0 0", "8\r\n0\r\n" + std::to_string(Word(image, 0)) + "\r\n");
  Expect("I 1 7", "0\r\n");
  EXPECT_EQ(ReadMemory(0, 1024), image);
  EXPECT_EQ(ReadMemory(kRam + 4, 8), image.substr(4, 8));

  EXPECT_EQ(link.Instrument().Flash().Programmed(IspBootloader::kFlashPart), 0);
  Expect("G 0 A", "0\r\n");
  const std::string flash = link.Instrument().Flash().Image(IspBootloader::kFlashPart);
  ASSERT_EQ(flash.size(), IspBootloader::kFlashSize);
  EXPECT_EQ(flash.substr(0, 1024), image);
  EXPECT_EQ(flash.substr(1024), std::string(IspBootloader::kFlashSize - 1024, '\xFF'));
  EXPECT_EQ(link.Instrument().Flash().Programmed(IspBootloader::kFlashPart), 1);

  // The new program runs: no more answers, until the reset word hands the line back.
  EXPECT_EQ(link.Reply("J\r\n", 0), "");
  Reset("");
  EXPECT_EQ(link.Instrument().Flash().Programmed(IspBootloader::kFlashPart), 1);
}

TEST_F(IspLine, AWrongChecksumIsAnsweredResendAndTheLinesCountOnlyOnceTheyArrivedWhole) {
  Unlock();
  const std::string data("\x01\x02\x03\x04", 4);
  Expect("W " + std::to_string(kRam) + " 4", "0\r\n");
  const std::string line = sim::UuEncodeLine(data) + "\r\n";
  EXPECT_EQ(link.Reply(line, line.size()), line);
  Expect("11", "RESEND\r\n");                                                  // the sum is 10
  EXPECT_EQ(link.Reply("#\x7F\x7F\x7F\x7F\r\n", 7), "#\x7F\x7F\x7F\x7F\r\n");  // garbled
  Expect("10", "RESEND\r\n");
  EXPECT_EQ(link.Reply(line, line.size()), line);
  Expect("10", "OK\r\n");
  EXPECT_EQ(ReadMemory(kRam, 4), data);
}

TEST_F(IspLine, CopyingOverFlashThatWasNotErasedOnlyClearsBits) {
  Unlock();
  const std::string first(256, '\x0F');
  const std::string second(256, '\x3C');
  WriteRam(kRam, first);
  Expect("P 2 2", "0\r\n");
  Expect("C 8192 " + std::to_string(kRam) + " 256", "0\r\n");
  WriteRam(kRam, second);
  Expect("P 2 2", "0\r\n");
  Expect("C 8192 " + std::to_string(kRam) + " 256", "0\r\n");
  EXPECT_EQ(ReadMemory(8192, 256), std::string(256, '\x0C'));
  Expect("M 8192 " + std::to_string(kRam) + " 256", "10\r\n0\r\n");
}

TEST_F(IspLine, TheFlashOutlivesTheSessionAndTheResetWordEndsAnyState) {
  Unlock();
  const std::string data = isptest::Image(256);
  WriteRam(kRam, data);
  Expect("P 7 7", "0\r\n");
  Expect("C 28672 " + std::to_string(kRam) + " 256", "0\r\n");
  // Halfway through another write, the reset word: the flash as it was changed goes to the
  // store, and the line to the command interpreter.
  Expect("W " + std::to_string(kRam) + " 256", "0\r\n");
  const std::string line = sim::UuEncodeLine(data) + "\r\n";
  EXPECT_EQ(link.Reply(line, line.size()), line);
  Reset(kResetWord);
  EXPECT_EQ(link.Instrument().Flash().Programmed(IspBootloader::kFlashPart), 1);

  // The next session, through the command interpreter, starts locked with that flash.
  EXPECT_EQ(link.Reply("Sx\r", 4), "Sx\r\n");
  Synchronise();
  Expect("E 7 7", "15\r\n");
  EXPECT_EQ(ReadMemory(28672, 256), data);
}

namespace {

sim::Faults With(bool sim::Faults::*fault) {
  sim::Faults faults;
  faults.*fault = true;
  return faults;
}

class IspFaultLine : public IspLine {
 protected:
  explicit IspFaultLine(bool sim::Faults::*fault) : IspLine(With(fault)) {}
};

class SilentIspLine : public IspFaultLine {
 protected:
  SilentIspLine() : IspFaultLine(&sim::Faults::ispSilent) {}
};
class BadChecksumIspLine : public IspFaultLine {
 protected:
  BadChecksumIspLine() : IspFaultLine(&sim::Faults::ispBadChecksum) {}
};
class CompareErrorIspLine : public IspFaultLine {
 protected:
  CompareErrorIspLine() : IspFaultLine(&sim::Faults::ispCompareError) {}
};

}  // namespace

TEST_F(SilentIspLine, NeverAnswersButTheResetWordStillHandsTheLineBack) {
  EXPECT_EQ(link.Reply("?", 0), "");
  EXPECT_EQ(link.Reply("?Synchronized\r\n12000\r\nJ\r\n", 0), "");
  Reset("");
}

TEST_F(BadChecksumIspLine, RefusesEvenTheRightChecksum) {
  Unlock();
  Expect("W " + std::to_string(kRam) + " 4", "0\r\n");
  const std::string line = sim::UuEncodeLine(std::string("\x01\x02\x03\x04", 4)) + "\r\n";
  EXPECT_EQ(link.Reply(line, line.size()), line);
  Expect("10", "RESEND\r\n");
  Reset(kResetWord);
}

TEST_F(CompareErrorIspLine, ReportsACompareErrorForEqualMemory) {
  Unlock();
  Expect("M 0 0 4", "10\r\n0\r\n");
  Reset(kResetWord);
}
