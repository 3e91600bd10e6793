// Faults on request: each one as the program meets it on the line, and the words that ask for
// them on tarvisk-sim's command line.

#include "sim/Faults.h"

#include <gtest/gtest.h>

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

TEST(Faults, WordsOfTheCommandLine) {
  Faults f;
  std::string error;
  for (const char* word : {"silence", "no-prompt", "chatter", "six-fields=07", "renumber=05:100",
                           "renumber=06:-1", "satellite=03:12", "satellite=04:-1"})
    EXPECT_TRUE(sim::AddFault(word, f, error)) << word << ": " << error;
  EXPECT_TRUE(f.silence);
  EXPECT_TRUE(f.noPrompt);
  EXPECT_TRUE(f.chatter);
  // The faults of the loaders, each switched on by its own word.
  const struct {
    const char* word;
    bool Faults::*flag;
  } switches[] = {{"dvb-no-prompt", &Faults::dvbNoPrompt},
                  {"dvb-no-success", &Faults::dvbNoSuccess},
                  {"loader-silent", &Faults::loaderSilent},
                  {"loader-no-prompt", &Faults::loaderNoPrompt},
                  {"loader-lost", &Faults::loaderLost},
                  {"isp-silent", &Faults::ispSilent},
                  {"isp-bad-checksum", &Faults::ispBadChecksum},
                  {"isp-compare-error", &Faults::ispCompareError}};
  for (const auto& s : switches) {
    Faults one;
    EXPECT_TRUE(sim::AddFault(s.word, one, error)) << s.word;
    EXPECT_TRUE(one.*s.flag) << s.word;
    EXPECT_FALSE(one.silence || one.noPrompt || one.chatter) << s.word;
  }
  EXPECT_EQ(f.sixFieldsMemory, 7);
  EXPECT_EQ(f.replyNumber, (std::map<int, int>{{5, 100}, {6, -1}}));
  EXPECT_EQ(f.satellite, (std::map<int, int>{{3, 12}, {4, -1}}));

  for (const char* word :
       {"", "silent", "silence=1", "six-fields", "six-fields=", "six-fields=100", "six-fields=-1",
        "six-fields=5x", "renumber=05", "renumber=05:", "renumber=:5", "renumber=100:5",
        "satellite=03:x", "satellite=03:1:2", "satellite=03: 1"}) {
    Faults untouched;
    error.clear();
    EXPECT_FALSE(sim::AddFault(word, untouched, error)) << word;
    EXPECT_NE(error.find("unknown fault"), std::string::npos) << word;
    EXPECT_EQ(untouched.sixFieldsMemory, -1) << word;
    EXPECT_TRUE(untouched.replyNumber.empty() && untouched.satellite.empty()) << word;
  }
}
