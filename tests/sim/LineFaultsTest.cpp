// The faults of the line itself: a hang-up (the cable pulled), a stall (the instrument stops
// taking bytes and holds the line) and a pause (it stops taking bytes and answering, the line
// free), each after a chosen number of bytes from the program.

#include <gtest/gtest.h>

#include <string>

#include "InstrumentLink.h"
#include "ProgramPort.h"
#include "SimProgramRun.h"
#include "platform/Pump.h"
#include "platform/SerialPort.h"
#include "sim/Faults.h"

using sim::Faults;
using simtest::InstrumentLink;

namespace {

sim::VirtualInstrument::Options WithFault(const std::string& word) {
  sim::VirtualInstrument::Options options;
  std::string error;
  EXPECT_TRUE(sim::AddFault(word, options.faults, error)) << error;
  return options;
}

// Pumps events until the instrument has taken `count` bytes from the program.
bool TakenBytes(InstrumentLink& link, size_t count) {
  return link.WaitFor(
      [&](const std::string&) { return link.Instrument().Log().Received().size() >= count; });
}

}  // namespace

// (The words hang-up=N, stall=N and pause=N: FaultsTest.cpp, with the others.)

TEST(LineFaults, AHangUpTakesTheFirstNBytesAndThenEveryWriteFails) {
  const struct {
    const char* fault;
    std::string first;  // written whole before the hang-up
    std::string taken;  // what the instrument took of it
  } cases[] = {
      {"hang-up=5", "GS\rGC01\r", "GS\rGC"},
      {"hang-up=3", "GS\r", "GS\r"},
  };
  for (const auto& c : cases) {
    InstrumentLink link(WithFault(c.fault));
    ASSERT_TRUE(link.Ready()) << link.Problem();
    link.Send(c.first);
    // The instrument notices the bytes on its own thread; the line is gone once it has.
    ASSERT_TRUE(link.WaitFor([&](const std::string&) {
      return !link.Instrument().Error().empty();
    })) << c.fault;
    EXPECT_NE(link.Instrument().Error().find("hung up"), std::string::npos) << c.fault;
    platform::SerialPort& port = link.Port();
    EXPECT_EQ(port.WriteSome("x", 1), -1) << c.fault;
    EXPECT_NE(port.LastError().find("Input/output error"), std::string::npos) << port.LastError();
    EXPECT_EQ(link.Instrument().Log().Received(), c.taken) << c.fault;
  }
}

TEST(LineFaults, AHangUpAfterNoByteLeavesNoDeviceToOpen) {
  sim::VirtualInstrument instrument;
  ASSERT_TRUE(instrument.Start(WithFault("hang-up=0"))) << instrument.Error();
  ASSERT_TRUE(platform::PumpUntil([&] { return !instrument.Error().empty(); }, 2000));
  platform::SerialPort port;
  EXPECT_FALSE(port.Open(instrument.DevicePath()));
  EXPECT_NE(port.LastError().find("No such file"), std::string::npos) << port.LastError();
}

TEST(LineFaults, AHangUpComesAtOnceWhenTheProgramHasSentThatManyAlready) {
  InstrumentLink link;
  ASSERT_TRUE(link.Ready()) << link.Problem();
  EXPECT_EQ(link.ReplyToPrompt("GS\r").find('>') != std::string::npos, true);
  Faults faults;
  faults.hangUpAfter = 3;
  link.Instrument().SetFaults(faults);
  ASSERT_TRUE(link.WaitFor([&](const std::string&) { return !link.Instrument().Error().empty(); }));
  EXPECT_EQ(link.Port().WriteSome("\r", 1), -1);
}

TEST(LineFaults, AStallHoldsTheLineAfterNBytesUntilTheFaultIsTakenBack) {
  InstrumentLink link(WithFault("stall=4"));
  ASSERT_TRUE(link.Ready()) << link.Problem();
  link.Send("GS\rGC00\r");  // goes whole into the line; the instrument takes four bytes of it
  ASSERT_TRUE(TakenBytes(link, 4));
  link.Settle(100);
  EXPECT_EQ(link.Instrument().Log().Received(), "GS\rG");
  // The XOFF stops the program's output: the driver takes nothing more.
  platform::SerialPort& port = link.Port();
  EXPECT_EQ(port.WriteSome("x", 1), 0);
  // What it took is still answered; nothing more is taken while the fault lasts.
  EXPECT_TRUE(link.WaitFor([](const std::string& r) { return r.find('>') != std::string::npos; }))
      << link.Received();
  EXPECT_EQ(link.Received().rfind("GS\r\n", 0), 0u) << link.Received();
  // A hold the module asks for and ends meanwhile does not lift the stall.
  link.Instrument().HoldLine(true);
  link.Instrument().HoldLine(false);
  link.Settle(50);
  EXPECT_EQ(port.WriteSome("x", 1), 0);
  EXPECT_EQ(link.Instrument().Log().Received(), "GS\rG");

  // Taken back: the line goes again, and the rest is taken (the "x" never went out).
  link.Instrument().SetFaults(Faults());
  ASSERT_TRUE(TakenBytes(link, 8)) << link.Instrument().Log().Received();
  // (The XON reaches the program's side a moment after the instrument sent it.)
  EXPECT_TRUE(link.WaitFor([&](const std::string&) { return port.WriteSome("y", 1) == 1; }));
  ASSERT_TRUE(TakenBytes(link, 9)) << link.Instrument().Log().Received();
  EXPECT_EQ(link.Instrument().Log().Received(), "GS\rGC00\ry");
}

// A paused instrument, as one that hangs: after N bytes it takes nothing and answers nothing,
// but the line stays free, so the program's commands pile up in it. Taken back, it answers them
// all, late.
TEST(LineFaults, APauseLeavesTheCommandsAfterNBytesUnansweredUntilItIsTakenBack) {
  InstrumentLink link(WithFault("pause=3"));
  ASSERT_TRUE(link.Ready()) << link.Problem();
  link.Send("GS\rGC00\r");
  ASSERT_TRUE(link.WaitFor([](const std::string& r) { return r.find('>') != std::string::npos; }))
      << link.Received();
  EXPECT_EQ(link.Received().rfind("GS\r\n", 0), 0u) << link.Received();
  platform::SerialPort& port = link.Port();
  EXPECT_EQ(port.WriteSome("\r", 1), 1);  // not held: the line takes it
  link.Settle(200);
  EXPECT_EQ(link.Instrument().Log().Received(), "GS\r");
  const size_t answered = link.Received().size();

  link.Instrument().SetFaults(Faults());
  ASSERT_TRUE(TakenBytes(link, 9)) << link.Instrument().Log().Received();
  EXPECT_EQ(link.Instrument().Log().Received(), "GS\rGC00\r\r");
  EXPECT_TRUE(link.WaitFor([&](const std::string& r) {
    return r.find("  \r\n>", answered) != std::string::npos;
  })) << link.Received();
  EXPECT_NE(link.Received().find("GC\r\n00,", answered), std::string::npos) << link.Received();
}

TEST(LineFaults, TheProgramTakesTheFaultsOnItsCommandLine) {
  simtest::SimProgramRun run({"--fault", "hang-up=2"});
  simtest::ProgramPort port;
  ASSERT_TRUE(port.Open(run.Device())) << run.Out();
  port.Send("ab");
  EXPECT_TRUE(
      port.WaitFor([&](const std::string&) { return port.Port().WriteSome("c", 1) < 0; }, 3000))
      << "the line did not hang up";
  port.Port().Close();
  EXPECT_EQ(run.Terminate(), 0);
}
