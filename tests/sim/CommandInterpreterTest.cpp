// The command interpreter end to end: through a real serial port on the virtual instrument's
// pseudo-terminal, byte for byte.

#include <gtest/gtest.h>

#include <string>

#include "InstrumentLink.h"
#include "sim/ChannelStore.h"

using sim::ChannelMemory;
using sim::ChannelStore;
using simtest::InstrumentLink;

namespace {

class CommandInterpreter : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(link.Ready()) << link.Problem(); }

  void ExpectReply(const std::string& command, const std::string& expected) {
    EXPECT_EQ(link.Reply(command, expected.size()), expected)
        << "command \"" << sim::Transcript::Escape(command) << "\"";
  }

  InstrumentLink link;
};

}  // namespace

TEST_F(CommandInterpreter, AnswersEachCommandWithEchoDataAndPrompt) {
  struct Case {
    std::string command, reply;
  } cases[] = {
      {"\r", "  \r\n>"},
      {"GS\r", "GS\r\n" + simtest::DemoNameBytes() + "\r\n>"},
      {"GC00\r", "GC\r\n00,11034,Nordic TV ,0,0,1001,0\r\n>"},
      {"GC03\r", "GC\r\n03,3900,C Test    ,1,0,7,4\r\n>"},
      {"GC04\r", "GC\r\n04,0,          ,0,0,0,0\r\n>"},  // an empty memory
      {"GC99\r", "GC\r\n99,12722,Last Slot ,1,1,65535,1\r\n>"},
      {"WS03Sirius 4E \r", "WS\r\n>"},
      {"WC07,0950,Short     ,1,1,00028,3\r", "WC\r\n>"},
      {"WD00\r", "WD\r\n>"},
  };
  for (const Case& c : cases)
    ExpectReply(c.command, c.reply);
}

TEST_F(CommandInterpreter, WritesChangeTheStoreAndReadBackTheSame) {
  ChannelStore& store = link.Instrument().Store();

  ExpectReply("WS03Sirius 4E \r", "WS\r\n>");
  EXPECT_EQ(store.Name(3), "Sirius 4E ");
  std::string names = simtest::DemoNameBytes();
  names.replace(30, 10, "Sirius 4E ");
  ExpectReply("GS\r", "GS\r\n" + names + "\r\n>");

  // A name may hold commas and blanks: its 10 characters are taken by position.
  ExpectReply("WC07,0950,A,b ,c, d ,1,1,00028,3\r", "WC\r\n>");
  EXPECT_EQ(store.Memory(7), (ChannelMemory{950, "A,b ,c, d ", 1, 1, 28, 3}));
  ExpectReply("GC07\r", "GC\r\n07,950,A,b ,c, d ,1,1,28,3\r\n>");

  // The editor sends the satellite index signed; it is kept as sent.
  ExpectReply("WC08,12345,Wide      ,0,0,-0001,-1\r", "WC\r\n>");
  ExpectReply("GC08\r", "GC\r\n08,12345,Wide      ,0,0,-1,-1\r\n>");

  ExpectReply("WD00\r", "WD\r\n>");
  EXPECT_EQ(store.Memory(0), ChannelMemory());
  ExpectReply("GC00\r", "GC\r\n00,0,          ,0,0,0,0\r\n>");
}

TEST_F(CommandInterpreter, AnswersUnknownAndMalformedCommandsWithAQuestionMark) {
  const std::string commands[] = {
      "XY",
      "gs",   // commands are upper case
      "GS1",  // nothing may follow GS
      "GC5",  // memory numbers have two digits
      "GC100",
      "GCab",
      "WS10Name      ",  // names 00..09
      "WS03short",       // names have 10 characters
      "WS03TooLongName",
      "WC07,0950,Short     ,1,1,00028",  // six fields
      "WC07,0950,Short,1,1,00028,3",     // a name cut short
      "WC07,09x0,Short     ,1,1,00028,3",
      "WC07,0950,Short     ,1,1,00028,3,",
      "WD",
      "WD1x",
      std::string(300, 'A'),  // longer than any command
  };
  for (const std::string& command : commands) {
    std::string echo = command.substr(0, 2);
    ExpectReply(command + "\r", echo + "\r\n?\r\n>");
  }
  ExpectReply("G\r", "G \r\n?\r\n>");
  // None of them changed anything.
  EXPECT_EQ(link.Instrument().Store().AllMemories(), ChannelStore::DemoMemories());
  EXPECT_EQ(link.Instrument().Store().AllNames(), ChannelStore::DemoNames());
}

TEST_F(CommandInterpreter, ALineEndedByLineFeedIsNoCommand) {
  // "WD00" ended by LF is dropped; the CR after it is a probe of its own.
  ExpectReply("WD00\n\r", "  \r\n>");
  ExpectReply("GC00\r", "GC\r\n00,11034,Nordic TV ,0,0,1001,0\r\n>");
  ExpectReply("some text of a table\nGC04\r", "GC\r\n04,0,          ,0,0,0,0\r\n>");
}

TEST_F(CommandInterpreter, TakesCommandsInPiecesAndSeveralAtOnce) {
  link.Clear();
  link.Send("G");
  link.Settle(20);
  link.Send("C0");
  link.Settle(20);
  link.Send("3\rGC04\r\r");
  const std::string expected =
      "GC\r\n03,3900,C Test    ,1,0,7,4\r\n>"
      "GC\r\n04,0,          ,0,0,0,0\r\n>"
      "  \r\n>";
  link.WaitForBytes(expected.size());
  link.Settle(20);
  EXPECT_EQ(link.Received(), expected);
}
