// The virtual instrument's own loader, as a program meets it on the line: caught by "F" after a
// power cycle, its prompt, the download's checks and reports, its holds, its faults.

#include "sim/HexLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "sim/InstrumentLink.h"
#include "sim/Transcript.h"
#include "support/HexText.h"

using hextest::Firmware;
using hextest::Record;
using sim::HexLoader;
using simtest::InstrumentLink;

namespace {

const std::string kFound = std::string(HexLoader::kBanner) + ">";
const std::string kCommandInterpreterPrompt = "  \r\n>";

sim::VirtualInstrument::Options WithLoader(HexLoader::Settings settings) {
  sim::VirtualInstrument::Options options;
  options.modules.Add(sim::kHexLoader,
                      [settings] { return std::make_unique<HexLoader>(settings); });
  return options;
}

HexLoader::Settings Quick() {
  HexLoader::Settings settings;
  settings.startMs = 300;
  settings.quietMs = 100;
  return settings;
}

class HexLoaderLine : public ::testing::Test {
 protected:
  explicit HexLoaderLine(HexLoader::Settings settings = Quick()) : link(WithLoader(settings)) {}
  void SetUp() override { ASSERT_TRUE(link.Ready()) << link.Problem(); }

  // Powers the instrument and catches its loader.
  void Catch() {
    link.Instrument().PowerCycle();
    ASSERT_EQ(link.Reply("F", kFound.size()), kFound);
  }
  // Sends "L", "Y" and the text, and returns what the loader said up to its prompt.
  std::string Download(const std::string& text) {
    link.Clear();
    link.Send("LY" + text);
    link.WaitFor([](const std::string& r) { return !r.empty() && r.back() == '>'; });
    return link.Received();
  }
  // What the loader sends to the program without being asked for, within a while.
  std::string Unasked(const std::string& command) {
    link.Clear();
    link.Send(command);
    link.Settle(100);
    return link.Received();
  }

  InstrumentLink link;
};

HexLoader::Settings Holding(size_t every, int ms) {
  HexLoader::Settings settings = Quick();
  settings.holdEvery = every;
  settings.holdMs = ms;
  return settings;
}

// Holds the line for a while after every two records.
class HoldingLoaderLine : public HexLoaderLine {
 protected:
  HoldingLoaderLine() : HexLoaderLine(Holding(2, 50)) {}
};

// Holds the line after the first record for longer than any test runs.
class StuckLoaderLine : public HexLoaderLine {
 protected:
  StuckLoaderLine() : HexLoaderLine(Holding(1, 600000)) {}
};

std::string Report(const std::string& line) {
  return "\r\n" + line + HexLoader::kDoneStatus + ">";
}
std::string FaultReport(const std::string& line) {
  return "\r\n" + line + HexLoader::kFaultStatus + ">";
}

}  // namespace

TEST_F(HexLoaderLine, APowerCycleHandsTheLineToTheLoaderUntilQ) {
  EXPECT_EQ(link.Reply("\r", kCommandInterpreterPrompt.size()), kCommandInterpreterPrompt);
  EXPECT_EQ(Unasked("F"), "");  // the command interpreter does not know the probe
  Catch();
  EXPECT_EQ(link.Reply("\r", 3), "\r\n>");
  EXPECT_EQ(link.Reply("F", kFound.size()), kFound);
  EXPECT_EQ(link.Reply("LN", 3), "\r\n>");  // anything but "Y" after "L" cancels
  EXPECT_EQ(Unasked("Q"), "");
  EXPECT_EQ(link.Reply("\r", kCommandInterpreterPrompt.size()), kCommandInterpreterPrompt);
}

TEST_F(HexLoaderLine, WithoutTheProbeTheInstrumentStartsItsFirmware) {
  link.Instrument().PowerCycle();
  link.Settle(Quick().startMs + 100);
  // The probe is no command of the firmware's command interpreter.
  EXPECT_EQ(Unasked("F"), "");
  EXPECT_EQ(link.Reply("\r", 8), "F \r\n?\r\n>");
}

TEST_F(HexLoaderLine, ReportsTheProgrammedFirmwareAndKeepsItsText) {
  const std::string plain = Firmware({16, 16, 7});
  const std::string lower = [&] {
    std::string text = plain;
    for (char& c : text)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  }();
  const std::string addressed = Record(0x04, 0, std::string("\x08\x00", 2)) + "\n" +
                                Record(0x00, 0x10, "data") + "\n" +
                                Record(0x05, 0, std::string("\x08\x00\x01\x00", 4)) + "\n" +
                                Record(0x01, 0, "");  // the last line without its line feed
  const struct {
    const char* what;
    std::string text, report;
  } cases[] = {
      {"data and the end", plain, "Firmware programmed: 39 bytes in 4 records."},
      {"CR LF line ends", hextest::WithCrLf(plain), "Firmware programmed: 39 bytes in 4 records."},
      {"lower-case hex", lower, "Firmware programmed: 39 bytes in 4 records."},
      {"blank lines", "\n" + plain.substr(0, 44) + "\n\n" + plain.substr(44),
       "Firmware programmed: 39 bytes in 4 records."},
      {"address records", addressed, "Firmware programmed: 4 bytes in 4 records."},
  };
  Catch();
  int programmed = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(Download(c.text), Report(c.report)) << c.what;
    EXPECT_EQ(link.Instrument().Flash().Image("instrument"), c.text) << c.what;
    EXPECT_EQ(link.Instrument().Flash().Programmed("instrument"), ++programmed) << c.what;
  }
}

TEST_F(HexLoaderLine, ReportsTheFirstFaultWithItsLineAndProgramsNothing) {
  const std::string good = Record(0x00, 0, "0123456789") + "\n";
  const std::string end = Record(0x01, 0, "") + "\n";
  std::string badSum = good;
  badSum[badSum.size() - 2] = badSum[badSum.size() - 2] == '0' ? '1' : '0';
  const struct {
    std::string text, line;
  } cases[] = {
      {good + badSum + end, "?Checksum error in line 2"},
      {good + ";" + good.substr(1) + end, "?No start colon in line 2"},
      {good + "\n" + good.substr(0, 9) + "x" + good.substr(10) + end, "?Bad hex digit in line 3"},
      {good + good.substr(0, good.size() - 2) + "\n" + end, "?Bad length in line 2"},  // odd
      {":0B" + good.substr(3) + end, "?Bad length in line 1"},  // 11 data bytes said, 10 given
      {":0000\n" + end, "?Bad length in line 1"},
      {good + Record(0x06, 0, "") + "\n" + end, "?Unknown record type in line 2"},
      {good + Record(0x01, 0, "x") + "\n", "?Bad length in line 2"},
      {Record(0x04, 0, "abc") + "\n" + end, "?Bad length in line 1"},
      {":" + std::string(HexLoader::kMaxRecord + 1, '0') + "\n" + end, "?Line too long in line 1"},
      {good + end + good, "?Data after end record in line 3"},
      {good + good, "?No end record"},
      {"", "?No end record"},
      {badSum + ";" + end, "?Checksum error in line 1"},  // the first of two
  };
  Catch();
  for (const auto& c : cases)
    EXPECT_EQ(Download(c.text), FaultReport(c.line)) << sim::Transcript::Escape(c.text);
  EXPECT_EQ(link.Instrument().Flash().Programmed("instrument"), 0);
  // The loader is ready for the next try.
  EXPECT_EQ(Download(good + end), Report("Firmware programmed: 10 bytes in 2 records."));
}

TEST_F(HoldingLoaderLine, HoldsTheLineWhileItProgramsAndLosesNothing) {
  const std::string text = Firmware({16, 16, 16, 16, 16, 16, 16, 16, 16});  // 10 records
  Catch();
  EXPECT_EQ(Download(text), Report("Firmware programmed: 144 bytes in 10 records."));
  EXPECT_EQ(link.Instrument().Flash().Image("instrument"), text);
  // The port's flow control takes the XOFF and XON bytes; the transcript shows them. Records
  // that come while the line is held do not hold it again, so how often it was held depends on
  // how the text came in; every hold ends.
  const std::string sent = link.Instrument().Log().Sent();
  const auto holds = std::count(sent.begin(), sent.end(), '\x13');
  EXPECT_GE(holds, 1);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), '\x11'), holds);
}

TEST_F(StuckLoaderLine, APowerCycleLetsTheHeldProgramGoOn) {
  Catch();
  link.Send("LY" + Record(0x00, 0, "ab") + "\n" + Record(0x00, 2, "cd") + "\n");
  auto lastSent = [this](char byte) {
    return [this, byte](const std::string&) {
      const std::string sent = link.Instrument().Log().Sent();
      return !sent.empty() && sent.back() == byte;
    };
  };
  ASSERT_TRUE(link.WaitFor(lastSent('\x13')));
  link.Instrument().PowerCycle();
  EXPECT_TRUE(link.WaitFor(lastSent('\x11')));
  EXPECT_EQ(link.Reply("F", kFound.size()), kFound);
}

TEST(HexLoaderFaults, TheLoaderIsSilentWithoutItsPromptOrLostOnceFound) {
  const struct {
    const char* fault;
    std::string probe, ret, probeAgain;
  } cases[] = {
      {"loader-silent", "", "", ""},
      {"loader-no-prompt", HexLoader::kBanner, "\r\n", HexLoader::kBanner},
      {"loader-lost", kFound, "", ""},
  };
  for (const auto& c : cases) {
    sim::VirtualInstrument::Options options = WithLoader(Quick());
    std::string error;
    ASSERT_TRUE(sim::AddFault(c.fault, options.faults, error)) << error;
    InstrumentLink link(options);
    ASSERT_TRUE(link.Ready()) << link.Problem();
    link.Instrument().PowerCycle();
    auto answer = [&link](const std::string& command) {
      link.Clear();
      link.Send(command);
      link.Settle(100);
      return link.Received();
    };
    EXPECT_EQ(answer("F"), c.probe) << c.fault;
    EXPECT_EQ(answer("\r"), c.ret) << c.fault;
    EXPECT_EQ(answer("F"), c.probeAgain) << c.fault;
  }
}
