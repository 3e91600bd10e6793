#include <gtest/gtest.h>

#include <string>

#include "InstrumentLink.h"
#include "instrument/EscapeStuffing.h"
#include "sim/DvbLoader.h"
#include "sim/ModuleRegistry.h"

namespace {

using simtest::InstrumentLink;

sim::VirtualInstrument::Options WithLoader(const sim::DvbLoader::Settings& settings,
                                           const sim::Faults& faults = {}) {
  sim::VirtualInstrument::Options options;
  options.faults = faults;
  options.modules.Add(sim::kDvbLoader,
                      [settings] { return std::make_unique<sim::DvbLoader>(settings); });
  return options;
}

sim::DvbLoader::Settings Quick() {
  sim::DvbLoader::Settings settings;
  settings.flashMs = 100;
  settings.quietMs = 200;
  return settings;
}

std::string Header(uint32_t length, uint32_t magic = 0x12345678) {
  std::string h = "\x23\x04";
  for (uint32_t v : {magic, length})
    for (int i = 0; i < 4; ++i)
      h.push_back(static_cast<char>(v >> (8 * i)));
  return h;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Wakes the loader: "SX\r", then the carriage return that brings its prompt.
void Wake(InstrumentLink& link) {
  link.Send("SX\r");
  ASSERT_TRUE(
      link.WaitFor([](const std::string& r) { return r.find("DVB loader") != std::string::npos; }));
  link.Clear();
  link.Send("\r");
}

}  // namespace

TEST(DvbLoader, TakesAFrameFlashesItAndGoesBackOnTheResetWord) {
  InstrumentLink link(WithLoader(Quick()));
  ASSERT_TRUE(link.Ready()) << link.Problem();
  Wake(link);
  ASSERT_TRUE(link.WaitFor([](const std::string& r) { return r == "#"; }));
  std::string image;
  for (int i = 0; i < 600; ++i)
    image.push_back(static_cast<char>(i));  // escapes included
  link.Send(Header(600) + instrument::Stuff(image));
  ASSERT_TRUE(link.WaitFor(
      [](const std::string& r) { return EndsWith(r, "Flashed successfully...\r\n"); }));
  EXPECT_EQ(link.Instrument().Flash().Image("dvb"), image);
  link.Send("Lotus_Relay_TVM");
  link.Clear();
  link.Send("\r");  // the command interpreter has the line again
  EXPECT_TRUE(link.WaitFor([](const std::string& r) { return r == "  \r\n>"; }));
}

TEST(DvbLoader, AWrongFrameIsReportedByATextOfItsOwn) {
  struct Case {
    const char* what;
    std::string frame;
    std::string report;
  } cases[] = {
      {"bad magic", Header(4, 0x12345679) + "abcd", sim::DvbLoader::kBadHeader},
      {"bad start", "\x24" + Header(4).substr(1) + "abcd", sim::DvbLoader::kBadHeader},
      {"image shorter than its length", Header(10) + "abcd", sim::DvbLoader::kShortImage},
      {"image longer than its length", Header(2) + "abcd", sim::DvbLoader::kLongImage},
  };
  for (const auto& c : cases) {
    InstrumentLink link(WithLoader(Quick()));
    ASSERT_TRUE(link.Ready()) << link.Problem();
    Wake(link);
    ASSERT_TRUE(link.WaitFor([](const std::string& r) { return r == "#"; })) << c.what;
    link.Send(c.frame);
    EXPECT_TRUE(link.WaitFor([&](const std::string& r) { return EndsWith(r, c.report); }))
        << c.what << ": " << link.Received();
    link.Settle(300);
    EXPECT_EQ(link.Received().find("Flashed successfully"), std::string::npos) << c.what;
    EXPECT_EQ(link.Instrument().Flash().Programmed("dvb"), 0) << c.what;
  }
}

TEST(DvbLoader, FaultsKeepThePromptOrTheSuccessTextBack) {
  sim::Faults noPrompt;
  noPrompt.dvbNoPrompt = true;
  {
    InstrumentLink link(WithLoader(Quick(), noPrompt));
    Wake(link);
    link.Settle(200);
    EXPECT_EQ(link.Received(), "");
  }
  sim::Faults noSuccess;
  noSuccess.dvbNoSuccess = true;
  {
    InstrumentLink link(WithLoader(Quick(), noSuccess));
    Wake(link);
    link.Send(Header(3) + "xyz");
    link.Settle(400);
    EXPECT_EQ(link.Received().find("Flashed successfully"), std::string::npos);
    EXPECT_NE(link.Received().find("Flashing"), std::string::npos);
  }
}

TEST(DvbLoader, AHoldOnTheProgramEndsWhenTheLoaderLosesTheLine) {
  sim::DvbLoader::Settings settings = Quick();
  settings.holdEvery = 2;
  settings.holdMs = 60000;  // holds far longer than the test
  settings.quietMs = 60000;
  InstrumentLink link(WithLoader(settings));
  Wake(link);
  ASSERT_TRUE(link.WaitFor([](const std::string& r) { return r == "#"; }));
  link.Send(Header(100) + "abc");
  link.Settle(100);
  EXPECT_TRUE(EndsWith(link.Instrument().Log().Sent(), "\x13"));
  // Switched off and on: whatever has the line now, the program may send again.
  link.Instrument().PowerCycle();
  link.Settle(100);
  const std::string sent = link.Instrument().Log().Sent();
  const size_t hold = sent.find('\x13');
  ASSERT_NE(hold, std::string::npos);
  EXPECT_NE(sent.find('\x11', hold), std::string::npos);
}
