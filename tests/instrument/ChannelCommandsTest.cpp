#include <gtest/gtest.h>

#include <string>

#include "instrument/ChannelCommands.h"
#include "instrument/ChannelRecord.h"

namespace {

// Replies are read from their fifth byte, and never beyond their last one, however short.
TEST(ChannelReplies, AreReadFromTheFifthByteAndNoFurther) {
  struct Case {
    std::string reply;
    bool complete;
    int memory, frequency;  // what was converted
  } cases[] = {
      {"", false, -7, -7},
      {">", false, -7, -7},
      {"GC\r\n>", false, -7, -7},
      {"GC\r\n05,950,Seven     ,1,1,28,3\r\n>", true, 5, 950},
      {"????5,950,Seven     ,1,1,28,3>", true, 5, 950},  // the first four bytes are not looked at
      {"GC\r\n05,950,Sev", false, 5, 950},               // cut short in the name
  };
  for (const Case& c : cases) {
    instrument::ChannelRecord record;
    record.memory = record.frequency = -7;
    EXPECT_EQ(instrument::ScanChannelReply(instrument::ReplyData(c.reply), record), c.complete)
        << c.reply;
    EXPECT_EQ(record.memory, c.memory) << c.reply;
    EXPECT_EQ(record.frequency, c.frequency) << c.reply;
    if (c.complete) {
      EXPECT_EQ(record.name, "Seven     ");
    }
  }

  instrument::NameFields names;
  names.fill("kept");
  EXPECT_EQ(instrument::ScanNameReply(instrument::ReplyData("GS\r"), names), 0);
  EXPECT_EQ(instrument::ScanNameReply(instrument::ReplyData("GS\r\nAlpha     Beta >"), names), 1);
  EXPECT_EQ(names[0], "Alpha     ");
  EXPECT_EQ(names[1], "kept");
}

}  // namespace
