// The editor and a line that stops or dies: a command that the line does not take ends the
// transfer at once, as a silent instrument does after its time limit. (A write the instrument
// holds waits in the event loop, up to the stall limit: the serial link's own tests.)

#include <chrono>
#include <string>

#include "InstrumentFixture.h"
#include "platform/Pump.h"
#include "sim/Faults.h"

namespace editortest {
namespace {

using Clock = std::chrono::steady_clock;
using FailingLine = InstrumentTest;

constexpr int kStallLimitMs = 1000;

// The line dies or stalls in the middle of a transfer, between two commands: the transfer ends at
// the next command with the message of a silent instrument (the time limit for a reply is a
// minute here, so only the failed command can end it within seconds), the port closed and the
// view no longer busy.
TEST_F(FailingLine, ATransferEndsAtTheCommandTheLineDoesNotTake) {
  const struct {
    const char* what;
    bool write;              // Instrument Write, else Instrument Read
    const char* stall;       // the stall from the start, after the probe "\r" and whole commands
    const char* hangUpWhen;  // or the hang-up when the status line shows this
    const char* stoppedAt;   // a write: how far it got, after the message
  } cases[] = {
      {"write, held after WS01", true, "stall=31", nullptr,
       "The write stopped at satellite name 2: the instrument confirmed names 0 and 1 and no "
       "memory."},
      {"read, held after GC06", false, "stall=39", nullptr, nullptr},
      {"write, dead after memory 4", true, nullptr, "Writing to instrument. Memory:5",
       "The write stopped at memory 5: the last memory the instrument confirmed is 4 (the names "
       "and memories 0 to 4 were written)."},
      {"read, dead after memory 6", false, nullptr, "Reading from instrument. Memory:6", nullptr},
  };
  for (const auto& c : cases) {
    sim::VirtualInstrument::Options options;
    std::string error;
    if (c.stall) {
      ASSERT_TRUE(sim::AddFault(c.stall, options.faults, error)) << error;
    }
    sim::VirtualInstrument& instrument = StartInstrument(1, options);
    size_t taken = 0;
    if (c.stall) taken = std::stoul(std::string(c.stall).substr(6));
    if (c.hangUpWhen)
      OnStatus(c.hangUpWhen, [&] {
        // The reply of the last command has come: the cable is pulled before the next one.
        taken = Sent(instrument).size();
        sim::Faults dead;
        dead.hangUpAfter = static_cast<long>(taken);
        instrument.SetFaults(dead);
        platform::PumpUntil([&] { return !instrument.Error().empty(); }, 2000);
      });
    link.Port().SetWriteStallLimitMs(kStallLimitMs);
    editor::InstrumentTransfer transfer = Transfer();
    transfer.SetPromptTimeoutMs(60000);
    const auto start = Clock::now();
    EXPECT_FALSE(c.write ? transfer.Write() : transfer.Read()) << c.what;
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(30)) << c.what;
    EXPECT_EQ(transfer.Messages(),
              std::vector<std::string>{
                  "ERROR, No answer from Tarvisk." +
                  (c.stoppedAt ? "\r\n\r\n" + std::string(c.stoppedAt) : std::string())})
        << c.what;
    EXPECT_FALSE(link.IsOpen()) << c.what;
    EXPECT_FALSE(view.busy) << c.what;
    EXPECT_EQ(statuses.back(), "") << c.what;
    EXPECT_EQ(Sent(instrument).size(), taken) << c.what;
    instrument.Stop();
    dialogs.onMessage = nullptr;
  }
}

}  // namespace
}  // namespace editortest
