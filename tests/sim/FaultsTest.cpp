// Faults on request: each one as the program meets it on the line, and the words that ask for
// them on tarvisk-sim's command line.

#include "sim/Faults.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "InstrumentLink.h"
#include "sim/ChannelStore.h"

using sim::Faults;
using simtest::InstrumentLink;

namespace {

Faults FaultsFrom(const std::vector<std::string>& words) {
  Faults faults;
  std::string error;
  for (const std::string& word : words)
    EXPECT_TRUE(sim::AddFault(word, faults, error)) << error;
  return faults;
}

class FaultyInstrument : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(link.Ready()) << link.Problem(); }
  InstrumentLink link;
};

}  // namespace

TEST_F(FaultyInstrument, RepliesAsEachFaultAsksAndAsUsualOnceItIsCleared) {
  struct Case {
    std::vector<std::string> faults;
    std::string command, reply;
  } cases[] = {
      {{"no-prompt"}, "GS\r", "GS\r\n" + simtest::DemoNameBytes() + "\r\n"},
      {{"no-prompt"}, "WD04\r", "WD\r\n"},
      {{"six-fields=03"}, "GC03\r", "GC\r\n03,3900,C Test    ,1,0,7\r\n>"},
      {{"six-fields=03"}, "GC02\r", "GC\r\n02,12188,Polar News,1,1,2203,1\r\n>"},
      {{"renumber=05:100"}, "GC05\r", "GC\r\n100,10992,Corvo Uno ,0,0,305,2\r\n>"},
      {{"renumber=05:123"}, "GC05\r", "GC\r\n123,10992,Corvo Uno ,0,0,305,2\r\n>"},
      {{"renumber=05:-1"}, "GC05\r", "GC\r\n-1,10992,Corvo Uno ,0,0,305,2\r\n>"},
      {{"renumber=02:01"}, "GC02\r", "GC\r\n01,12188,Polar News,1,1,2203,1\r\n>"},
      {{"renumber=02:01"}, "GC01\r", "GC\r\n01,11954,Fjord HD  ,1,1,1102,0\r\n>"},
      {{"satellite=03:12"}, "GC03\r", "GC\r\n03,3900,C Test    ,1,0,7,12\r\n>"},
      {{"satellite=03:-1"}, "GC03\r", "GC\r\n03,3900,C Test    ,1,0,7,-1\r\n>"},
      {{"satellite=04:12"}, "GC04\r", "GC\r\n04,0,          ,0,0,0,12\r\n>"},
      {{"no-prompt", "six-fields=00", "renumber=00:100"},
       "GC00\r",
       "GC\r\n100,11034,Nordic TV ,0,0,1001\r\n"},
  };
  for (const Case& c : cases) {
    const std::string what = c.faults[0] + " " + sim::Transcript::Escape(c.command);
    link.Instrument().SetFaults(FaultsFrom(c.faults));
    EXPECT_EQ(link.Reply(c.command, c.reply.size()), c.reply) << what;
    link.Instrument().SetFaults(Faults());
    const std::string normal = link.Reply("\r", 5);
    EXPECT_EQ(normal, "  \r\n>") << "after " << what;
  }
}

TEST_F(FaultyInstrument, ASilentInstrumentTakesNothingAndSaysNothing) {
  link.Instrument().SetFaults(FaultsFrom({"silence"}));
  link.Send("\rWD00\rGS\r");
  link.Settle(200);
  EXPECT_EQ(link.Received(), "");
  EXPECT_EQ(link.Instrument().Store().Memory(0).frequency, 11034);  // WD00 was not taken
  EXPECT_EQ(link.Instrument().Log().Received(), "\rWD00\rGS\r");    // but it did arrive

  link.Instrument().SetFaults(Faults());
  EXPECT_EQ(link.Reply("WD00\r", 5), "WD\r\n>");
  EXPECT_EQ(link.Instrument().Store().Memory(0).frequency, 0);
}

TEST_F(FaultyInstrument, AForgetfulInstrumentAnswersWritesOfItsMemoryButKeepsWhatItHeld) {
  link.Instrument().SetFaults(FaultsFrom({"forget=03"}));
  EXPECT_EQ(link.Reply("WC03,3950,Other     ,0,1,00008,2\r", 5), "WC\r\n>");
  EXPECT_EQ(link.Reply("WD03\r", 5), "WD\r\n>");
  EXPECT_EQ(link.Reply("WD02\r", 5), "WD\r\n>");
  EXPECT_EQ(link.Instrument().Store().Memory(3).frequency, 3900);  // still C Test
  EXPECT_EQ(link.Instrument().Store().Memory(2).frequency, 0);     // other memories as usual
}

TEST_F(FaultyInstrument, ChattersWithoutEndUntilTold) {
  link.Instrument().SetFaults(FaultsFrom({"chatter"}));
  // More than a program's whole receive buffer, without a word from the program.
  ASSERT_TRUE(link.WaitForBytes(40000, 10000)) << link.Received().size() << " bytes only";
  EXPECT_EQ(link.Received().compare(0, 8, "Tarvisk "), 0);
  EXPECT_EQ(link.Received().find('>'), std::string::npos);
  EXPECT_EQ(link.Instrument().Log().Received(), "");

  link.Instrument().SetFaults(Faults());
  // What was queued drains; then the line is quiet and commands are answered again.
  ASSERT_TRUE(link.WaitFor([&](const std::string&) {
    return link.Instrument().Log().Sent().size() == link.Received().size();
  }));
  link.Settle(50);
  const size_t quiet = link.Received().size();
  link.Settle(100);
  EXPECT_EQ(link.Received().size(), quiet);
  EXPECT_EQ(link.Reply("\r", 5), "  \r\n>");
}

namespace {

// What a set of faults asks for beyond the defaults, by field.
std::vector<std::string> Asked(const Faults& f) {
  const Faults none;
  std::vector<std::string> asked;
  const struct {
    const char* name;
    bool Faults::*flag;
  } switches[] = {{"silence", &Faults::silence},
                  {"noPrompt", &Faults::noPrompt},
                  {"chatter", &Faults::chatter},
                  {"dvbNoPrompt", &Faults::dvbNoPrompt},
                  {"dvbNoSuccess", &Faults::dvbNoSuccess},
                  {"loaderSilent", &Faults::loaderSilent},
                  {"loaderNoPrompt", &Faults::loaderNoPrompt},
                  {"loaderLost", &Faults::loaderLost},
                  {"ispSilent", &Faults::ispSilent},
                  {"ispBadChecksum", &Faults::ispBadChecksum},
                  {"ispCompareError", &Faults::ispCompareError}};
  for (const auto& s : switches)
    if (f.*s.flag != none.*s.flag) asked.push_back(s.name);
  const struct {
    const char* name;
    int Faults::*number;
  } numbers[] = {{"sixFieldsMemory", &Faults::sixFieldsMemory},
                 {"forgetMemory", &Faults::forgetMemory},
                 {"forgetName", &Faults::forgetName}};
  for (const auto& n : numbers)
    if (f.*n.number != none.*n.number) asked.push_back(n.name);
  if (f.replyNumber != none.replyNumber) asked.push_back("replyNumber");
  if (f.satellite != none.satellite) asked.push_back("satellite");
  const struct {
    const char* name;
    long Faults::*count;
  } counts[] = {{"hangUpAfter", &Faults::hangUpAfter},
                {"stallAfter", &Faults::stallAfter},
                {"pauseAfter", &Faults::pauseAfter}};
  for (const auto& c : counts)
    if (f.*c.count != none.*c.count) asked.push_back(c.name);
  return asked;
}

}  // namespace

// Every word of tarvisk-sim's --fault: each asks for its fault and nothing else; words that are
// none are refused, leave the faults as they were, and the refusal lists the words there are.
TEST(Faults, WordsOfTheCommandLine) {
  const struct {
    const char* word;
    const char* field;
    std::function<bool(const Faults&)> asks;
  } good[] = {
      {"silence", "silence", [](const Faults& f) { return f.silence; }},
      {"no-prompt", "noPrompt", [](const Faults& f) { return f.noPrompt; }},
      {"chatter", "chatter", [](const Faults& f) { return f.chatter; }},
      {"six-fields=07", "sixFieldsMemory", [](const Faults& f) { return f.sixFieldsMemory == 7; }},
      {"forget=03", "forgetMemory", [](const Faults& f) { return f.forgetMemory == 3; }},
      {"forget=99", "forgetMemory", [](const Faults& f) { return f.forgetMemory == 99; }},
      {"forget-name=0", "forgetName", [](const Faults& f) { return f.forgetName == 0; }},
      {"forget-name=9", "forgetName", [](const Faults& f) { return f.forgetName == 9; }},
      {"renumber=05:100", "replyNumber",
       [](const Faults& f) {
         return f.replyNumber == std::map<int, int>{{5, 100}};
       }},
      {"renumber=06:-1", "replyNumber",
       [](const Faults& f) {
         return f.replyNumber == std::map<int, int>{{6, -1}};
       }},
      {"satellite=03:12", "satellite",
       [](const Faults& f) {
         return f.satellite == std::map<int, int>{{3, 12}};
       }},
      {"satellite=04:-1", "satellite",
       [](const Faults& f) {
         return f.satellite == std::map<int, int>{{4, -1}};
       }},
      {"dvb-no-prompt", "dvbNoPrompt", [](const Faults& f) { return f.dvbNoPrompt; }},
      {"dvb-no-success", "dvbNoSuccess", [](const Faults& f) { return f.dvbNoSuccess; }},
      {"loader-silent", "loaderSilent", [](const Faults& f) { return f.loaderSilent; }},
      {"loader-no-prompt", "loaderNoPrompt", [](const Faults& f) { return f.loaderNoPrompt; }},
      {"loader-lost", "loaderLost", [](const Faults& f) { return f.loaderLost; }},
      {"isp-silent", "ispSilent", [](const Faults& f) { return f.ispSilent; }},
      {"isp-bad-checksum", "ispBadChecksum", [](const Faults& f) { return f.ispBadChecksum; }},
      {"isp-compare-error", "ispCompareError", [](const Faults& f) { return f.ispCompareError; }},
      {"hang-up=0", "hangUpAfter", [](const Faults& f) { return f.hangUpAfter == 0; }},
      {"hang-up=4096", "hangUpAfter", [](const Faults& f) { return f.hangUpAfter == 4096; }},
      {"stall=0", "stallAfter", [](const Faults& f) { return f.stallAfter == 0; }},
      {"stall=262144", "stallAfter", [](const Faults& f) { return f.stallAfter == 262144; }},
      {"pause=0", "pauseAfter", [](const Faults& f) { return f.pauseAfter == 0; }},
      {"pause=54", "pauseAfter", [](const Faults& f) { return f.pauseAfter == 54; }},
  };
  for (const auto& c : good) {
    Faults f;
    std::string error;
    EXPECT_TRUE(sim::AddFault(c.word, f, error)) << c.word << ": " << error;
    EXPECT_TRUE(c.asks(f)) << c.word;
    EXPECT_EQ(Asked(f), std::vector<std::string>{c.field}) << c.word;
  }
  // The words add up, those of one kind too.
  const Faults several = FaultsFrom(
      {"silence", "renumber=05:100", "renumber=06:-1", "forget=03", "forget-name=4", "stall=8"});
  EXPECT_EQ(several.replyNumber, (std::map<int, int>{{5, 100}, {6, -1}}));
  EXPECT_EQ(Asked(several), (std::vector<std::string>{"silence", "forgetMemory", "forgetName",
                                                      "replyNumber", "stallAfter"}));

  for (const char* word : {"",
                           "silent",
                           "silence=1",
                           "six-fields",
                           "six-fields=",
                           "six-fields=100",
                           "six-fields=-1",
                           "six-fields=5x",
                           "forget",
                           "forget=100",
                           "forget-name",
                           "forget-name=",
                           "forget-name=10",
                           "forget-name=-1",
                           "forget-names=1",
                           "renumber=05",
                           "renumber=05:",
                           "renumber=:5",
                           "renumber=100:5",
                           "satellite=03:x",
                           "satellite=03:1:2",
                           "satellite=03: 1",
                           "hang-up",
                           "hang-up=",
                           "hang-up=-1",
                           "hang-up=x",
                           "hang-up=+5",
                           "stall",
                           "stall=1.5",
                           "stall= 3",
                           "stall=99999999999",
                           "stalled=3",
                           "pause",
                           "pause=-1",
                           "pause=1:5"}) {
    Faults untouched;
    std::string error;
    EXPECT_FALSE(sim::AddFault(word, untouched, error)) << word;
    EXPECT_EQ(Asked(untouched), std::vector<std::string>{}) << word;
    EXPECT_EQ(error.rfind("unknown fault \"" + std::string(word) + "\" (", 0), 0u) << error;
    for (const char* listed : {"six-fields=NN", "forget=NN", "forget-name=S", "hang-up=N",
                               "stall=N", "pause=N", "silence", "isp-compare-error"})
      EXPECT_NE(error.find(listed), std::string::npos) << word << ": " << listed;
  }
}
