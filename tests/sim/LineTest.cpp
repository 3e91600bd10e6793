// The virtual instrument's line: transcript, pacing at the real line rate, XON/XOFF both ways,
// and the core's offer to modules (timers, switching, sending at once).

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "InstrumentLink.h"
#include "instrument/LineSettings.h"
#include "sim/LinePacer.h"
#include "sim/Module.h"
#include "sim/ModuleRegistry.h"

using sim::Transcript;
using simtest::InstrumentLink;
using Clock = std::chrono::steady_clock;

namespace {

// How often the threads of this process but the calling one have gone to sleep so far (their
// voluntary context switches): the virtual instrument's thread, and any that idles.
long OtherThreadsSleeps() {
  long total = 0;
  const std::string self = std::to_string(::gettid());
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    if (task.path().filename() == self) continue;
    std::ifstream status(task.path() / "status");
    const std::string key = "voluntary_ctxt_switches:";
    for (std::string line; std::getline(status, line);)
      if (line.rfind(key, 0) == 0) total += std::stol(line.substr(key.size()));
  }
  return total;
}

long MsSince(Clock::time_point start) {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// Prompts counted in what came back.
size_t Prompts(const std::string& received) {
  size_t count = 0;
  for (const char c : received)
    count += c == '>';
  return count;
}

// A module for trying out what the core offers:
//   T  starts timer 1 (40 ms), which sends "tick"
//   B  sends 600 bytes at once, whatever the pacing
//   S  hands the line to the command interpreter; the bytes after it go there
//   U  asks for a module that does not exist and says "refused"
class ProbeModule : public sim::Module {
 public:
  void Activate(sim::ModuleHost& host) override { host.Send("probe module\r\n"); }
  size_t Receive(sim::ModuleHost& host, std::string_view bytes) override {
    for (size_t i = 0; i < bytes.size(); ++i) {
      switch (bytes[i]) {
        case 'T':
          host.StartTimer(1, 40);
          break;
        case 'B':
          host.Send(std::string(600, 'b'), sim::Pace::kAtOnce);
          break;
        case 'U':
          if (!host.SwitchTo("no such module")) host.Send("refused");
          break;
        case 'S':
          host.SwitchTo(sim::kCommandInterpreter);
          return i + 1;
      }
    }
    return bytes.size();
  }
  void TimerExpired(sim::ModuleHost& host, int timer) override {
    if (timer == 1) host.Send("tick");
  }
};

sim::VirtualInstrument::Options WithProbeModule() {
  sim::VirtualInstrument::Options options;
  options.modules.Add("probe", [] { return std::make_unique<ProbeModule>(); });
  options.firstModule = "probe";
  return options;
}

}  // namespace

TEST(Line, TheTranscriptHoldsEveryByteBothWaysInOrderWithTimes) {
  InstrumentLink link;
  ASSERT_TRUE(link.Ready()) << link.Problem();
  Transcript& log = link.Instrument().Log();
  const auto before = Clock::now();
  link.Reply("\r", 5);
  link.Reply("GC04\r", 30);
  EXPECT_EQ(log.Received(), "\rGC04\r");
  EXPECT_EQ(log.Sent(), "  \r\n>GC\r\n04,0,          ,0,0,0,0\r\n>");

  const auto entries = log.Entries();
  ASSERT_GE(entries.size(), 4u);
  EXPECT_EQ(entries.front().direction, Transcript::Direction::kFromProgram);
  EXPECT_EQ(entries.back().direction, Transcript::Direction::kToProgram);
  EXPECT_GE(entries.front().time, before);
  for (size_t i = 1; i < entries.size(); ++i)
    EXPECT_LE(entries[i - 1].time, entries[i].time);

  log.Clear();
  EXPECT_TRUE(log.Entries().empty());
  link.Reply("\r", 5);
  EXPECT_EQ(log.Received(), "\r");
}

TEST(Line, PacedRepliesTakeAtLeastTheLinesTime) {
  sim::VirtualInstrument::Options options;
  options.pace = true;
  InstrumentLink link(options);
  ASSERT_TRUE(link.Ready()) << link.Problem();
  // Five names replies, 5 x 107 = 535 bytes: about 93 ms at 5760 bytes/s.
  const auto start = Clock::now();
  link.Send("GS\rGS\rGS\rGS\rGS\r");
  ASSERT_TRUE(link.WaitFor([](const std::string& r) { return Prompts(r) == 5; }, 5000));
  EXPECT_GE(MsSince(start), 85);
  EXPECT_EQ(link.Received().size(), 535u);
}

TEST(Line, PacedInputIsTakenNoFasterThanTheLineCarriesIt) {
  InstrumentLink link;
  ASSERT_TRUE(link.Ready()) << link.Problem();
  link.Instrument().SetPacing(true);  // while running
  // 576 bytes: 100 ms of the line before the probe at their end is even seen.
  const auto start = Clock::now();
  link.Send(std::string(574, 'x') + "\n\r");
  ASSERT_TRUE(link.WaitFor([](const std::string& r) { return Prompts(r) == 1; }, 5000));
  EXPECT_GE(MsSince(start), 90);
  EXPECT_EQ(link.Received(), "  \r\n>");
  // No read took a byte before the line could have carried it: by each read, at most as many
  // bytes as 5760 a second allow since the program wrote them. (A busy machine makes the reads
  // later and larger, never earlier.)
  size_t taken = 0;
  for (const auto& entry : link.Instrument().Log().Entries()) {
    if (entry.direction != Transcript::Direction::kFromProgram) continue;
    taken += entry.bytes.size();
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(entry.time - start).count();
    EXPECT_LE(taken, static_cast<size_t>(micros) * instrument::kBytesPerSecond / 1000000 + 1)
        << taken << " bytes taken " << micros << " us after they were written";
  }
  EXPECT_EQ(taken, 576u);
}

TEST(Line, PacingSleepsInsteadOfSpinning) {
  sim::Faults chatter;
  chatter.chatter = true;
  sim::VirtualInstrument::Options options;
  options.pace = true;
  options.faults = chatter;
  InstrumentLink link(options);
  ASSERT_TRUE(link.Ready()) << link.Problem();
  const long sleeps0 = OtherThreadsSleeps();
  ASSERT_TRUE(link.WaitForBytes(1000, 10000));  // it chatters, at the line's pace
  const long sleeps = OtherThreadsSleeps() - sleeps0;
  const size_t pieces =
      link.Received().size() / sim::LinePacer(instrument::kBytesPerSecond).Piece();
  // Its thread slept between the pieces it sent (about 10 ms of the line each): a thread that spun
  // between them would not sleep at all. And it woke no more than it had pieces to send, give or
  // take: a thread that slept a moment at a time would sleep hundreds of times meanwhile.
  EXPECT_GE(sleeps, 3) << pieces << " pieces";
  EXPECT_LE(sleeps, static_cast<long>(2 * pieces + 20)) << pieces << " pieces";
}

TEST(Line, TheInstrumentsXoffHoldsTheProgramsOutputUntilXon) {
  InstrumentLink link;
  ASSERT_TRUE(link.Ready()) << link.Problem();
  sim::VirtualInstrument& instrument = link.Instrument();
  instrument.HoldLine(true);
  std::string seenWhileHeld = "(not looked)";
  std::thread busy([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    seenWhileHeld = instrument.Log().Received();
    instrument.HoldLine(false);
  });
  const auto start = Clock::now();
  link.Send("GC04\r");  // blocks in the port until XON
  const long held = MsSince(start);
  busy.join();
  EXPECT_GE(held, 150);
  EXPECT_EQ(seenWhileHeld, "");
  ASSERT_TRUE(link.WaitForBytes(30));
  EXPECT_EQ(link.Received(), "GC\r\n04,0,          ,0,0,0,0\r\n>");
  EXPECT_EQ(instrument.Log().Received(), "GC04\r");
  EXPECT_EQ(instrument.Log().Sent(), "\x13\x11GC\r\n04,0,          ,0,0,0,0\r\n>");
}

TEST(Line, TheProgramsXoffHoldsTheInstrumentsReplies) {
  InstrumentLink link;
  ASSERT_TRUE(link.Ready()) << link.Problem();
  link.Send("\x13GC04\r");
  link.Settle(150);
  EXPECT_EQ(link.Received(), "");
  link.Send("\x11");
  ASSERT_TRUE(link.WaitForBytes(30));
  link.Settle(20);
  // XOFF and XON were flow control, not part of the command.
  EXPECT_EQ(link.Received(), "GC\r\n04,0,          ,0,0,0,0\r\n>");
}

TEST(Line, ModulesGetTimersSwitchesAndSendingAtOnce) {
  InstrumentLink link(WithProbeModule());
  ASSERT_TRUE(link.Ready()) << link.Problem();
  ASSERT_TRUE(link.WaitFor([](const std::string& r) { return r == "probe module\r\n"; }));

  EXPECT_EQ(link.Reply("U", 7), "refused");

  link.Clear();
  const auto start = Clock::now();
  link.Send("T");
  ASSERT_TRUE(link.WaitFor([](const std::string& r) { return r == "tick"; }));
  EXPECT_GE(MsSince(start), 35);

  // With pacing on, bytes sent at once go in one piece.
  link.Instrument().SetPacing(true);
  link.Instrument().Log().Clear();
  EXPECT_EQ(link.Reply("B", 600), std::string(600, 'b'));
  size_t pieces = 0;
  for (const auto& entry : link.Instrument().Log().Entries())
    pieces += entry.direction == Transcript::Direction::kToProgram;
  EXPECT_EQ(pieces, 1u);
  link.Instrument().SetPacing(false);

  // A switch stops the module's timers; the rest of the bytes go to the next module.
  EXPECT_EQ(link.Reply("TSGC04\r", 30), "GC\r\n04,0,          ,0,0,0,0\r\n>");
  link.Settle(80);
  EXPECT_EQ(link.Received(), "GC\r\n04,0,          ,0,0,0,0\r\n>");  // no "tick"
}

TEST(Line, ThePacerWakesNoEarlierThanTheBytesAreCarried) {
  // If When() rounded down, the core would wake a moment too early, find too little carried,
  // and go round without sleeping.
  sim::LinePacer pacer(instrument::kBytesPerSecond);
  const auto start = Clock::now();
  pacer.Begin(start);
  EXPECT_EQ(pacer.Carried(start), 0u);
  for (size_t count = 1; count < 2000; count += 7) {
    EXPECT_GE(pacer.Carried(pacer.When(count)), count) << count;
    EXPECT_LT(pacer.Carried(pacer.When(count) - std::chrono::microseconds(1)), count) << count;
  }
  EXPECT_EQ(pacer.Carried(start + std::chrono::milliseconds(100)), 576u);
  pacer.Take(500);
  EXPECT_EQ(pacer.Carried(start + std::chrono::milliseconds(100)), 76u);
}
