// The USB serial adapter between the virtual instrument and the program (--adapter-latency): its
// rule on its own, with times of the test's choosing, and then on the line, where a chunk below a
// packet waits for the timer, a full packet does not, and every byte arrives as it was sent.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "InstrumentLink.h"
#include "sim/AdapterDelay.h"

using sim::AdapterDelay;
using simtest::InstrumentLink;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

namespace {

long MsSince(Clock::time_point start) {
  return static_cast<long>(std::chrono::duration_cast<milliseconds>(Clock::now() - start).count());
}

std::string Bytes(size_t count, char first = 'a') {
  std::string bytes;
  for (size_t i = 0; i < count; ++i)
    bytes += static_cast<char>(first + i % 26);
  return bytes;
}

}  // namespace

TEST(AdapterDelay, HoldsAChunkUntilItsPacketFillsOrItsTimerRunsOut) {
  const Clock::time_point t0 = Clock::now();
  const auto at = [t0](int ms) { return t0 + milliseconds(ms); };
  AdapterDelay adapter;
  adapter.SetLatency(milliseconds(16));
  ASSERT_TRUE(adapter.On());

  // A reply shorter than a packet: held for the whole timer, counted from its first byte.
  EXPECT_EQ(adapter.Take(Bytes(10), at(0)), 10u);
  EXPECT_EQ(adapter.Take(Bytes(20), at(3)), 20u);
  EXPECT_EQ(adapter.Deadline(), at(16));
  EXPECT_EQ(adapter.Due(at(15)), 0u);
  EXPECT_EQ(adapter.Due(at(16)), 30u);
  adapter.Handed(30, at(16));
  EXPECT_EQ(adapter.Held(), "");

  // A full packet goes at once; the rest waits for a timer that starts with the packet.
  adapter.Take(Bytes(70), at(100));
  EXPECT_EQ(adapter.Due(at(100)), AdapterDelay::kPacket);
  adapter.Handed(AdapterDelay::kPacket, at(101));
  EXPECT_EQ(adapter.Held(), Bytes(70).substr(62));
  EXPECT_EQ(adapter.Due(at(116)), 0u);
  EXPECT_EQ(adapter.Due(at(117)), 8u);

  // Fewer taken than were due: the rest stays due.
  adapter.Handed(3, at(120));
  EXPECT_EQ(adapter.Due(at(120)), 5u);
  adapter.Handed(5, at(121));

  // A chunk that starts just after a packet went counts from its own first byte; two packets'
  // worth go together.
  adapter.Take(Bytes(130), at(130));
  EXPECT_EQ(adapter.Due(at(130)), 2 * AdapterDelay::kPacket);

  // It holds no more than its capacity: the line waits meanwhile.
  AdapterDelay full;
  full.SetLatency(milliseconds(16));
  EXPECT_EQ(full.Take(Bytes(AdapterDelay::kCapacity + 10), at(0)), AdapterDelay::kCapacity);
  EXPECT_EQ(full.Room(), 0u);

  // Taken back (latency 0), what it holds is due at once.
  full.SetLatency(milliseconds(0));
  EXPECT_EQ(full.Due(at(0)), AdapterDelay::kCapacity);
}

TEST(AdapterDelay, AChunkBelowAPacketReachesTheProgramOnlyOnceTheTimerHasRunOut) {
  sim::VirtualInstrument::Options options;
  options.adapterLatencyMs = 400;
  InstrumentLink link(options);
  ASSERT_TRUE(link.Ready()) << link.Problem();
  const std::string said = Bytes(AdapterDelay::kPacket - 1);
  const auto start = Clock::now();
  link.Instrument().Say(said);
  ASSERT_TRUE(link.WaitForBytes(said.size(), 10000));
  // However busy the machine, the bytes cannot come before the timer has run out.
  EXPECT_GE(MsSince(start), 400);
  EXPECT_EQ(link.Received(), said);
  EXPECT_EQ(link.Instrument().Log().Sent(), said);
}

TEST(AdapterDelay, AFullPacketGoesWithoutWaitingForTheTimer) {
  sim::VirtualInstrument::Options options;
  options.adapterLatencyMs = 255;  // the longest there is; then taken back below
  InstrumentLink link(options);
  ASSERT_TRUE(link.Ready()) << link.Problem();
  link.Instrument().SetAdapterLatency(60000);  // a timer nobody waits for
  const std::string said = Bytes(100);
  link.Instrument().Say(said);
  ASSERT_TRUE(link.WaitForBytes(AdapterDelay::kPacket, 10000));
  // The rest, less than a packet, waits for the timer.
  link.Settle(300);
  EXPECT_EQ(link.Received(), said.substr(0, AdapterDelay::kPacket));
  // Without the adapter it goes at once.
  link.Instrument().SetAdapterLatency(0);
  ASSERT_TRUE(link.WaitForBytes(said.size(), 10000));
  EXPECT_EQ(link.Received(), said);
}

// The real line rate and an adapter at its default timer: the same replies in the same order as
// without it, each shorter than a packet held for the timer.
TEST(AdapterDelay, RepliesAtTheLineRateComeWholeAndInOrder) {
  sim::VirtualInstrument::Options options;
  options.pace = true;
  InstrumentLink plain(options);
  options.adapterLatencyMs = 16;
  InstrumentLink adapted(options);
  ASSERT_TRUE(plain.Ready()) << plain.Problem();
  ASSERT_TRUE(adapted.Ready()) << adapted.Problem();
  for (const char* command : {"\r", "GS\r", "GC04\r", "GC99\r", "\r"}) {
    const std::string expected = plain.ReplyToPrompt(command, 5000);
    ASSERT_EQ(expected.back(), '>') << command;
    const auto start = Clock::now();
    EXPECT_EQ(adapted.ReplyToPrompt(command, 5000), expected) << command;
    if (expected.size() < AdapterDelay::kPacket) {
      EXPECT_GE(MsSince(start), 16) << command;
    }
  }
  EXPECT_EQ(adapted.Instrument().Log().Received(), plain.Instrument().Log().Received());
  EXPECT_EQ(adapted.Instrument().Log().Sent(), plain.Instrument().Log().Sent());
}
