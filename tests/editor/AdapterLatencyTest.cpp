// The editor behind a USB serial adapter: a read against a virtual instrument whose replies wait
// for an adapter's default latency timer still goes through within the editor's time limits, with
// the same bytes in the same order; and an adapter whose timer stays above 1 ms is said in the
// line trace when the port opens.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#include "InstrumentFixture.h"
#include "instrument/LineTrace.h"
#include "platform/LatencyCalls.h"

namespace editortest {
namespace {

using AdapterLatency = InstrumentTest;
using Clock = std::chrono::steady_clock;

// The FTDI chips' default latency timer.
constexpr int kDefaultTimerMs = 16;

TEST_F(AdapterLatency, AReadBehindAnAdapterAtItsDefaultTimerStillGoesThrough) {
  sim::VirtualInstrument::Options options;
  options.pace = true;
  sim::VirtualInstrument& instrument = StartInstrument(1, options);
  ASSERT_TRUE(Transfer().Read());
  const editor::ChannelList direct = list;
  const std::string sentDirect = Sent(instrument);
  const std::string repliesDirect = instrument.Log().Sent();
  const std::vector<std::string> statusesDirect = statuses;
  ASSERT_NE(direct, editor::ChannelList());

  instrument.Log().Clear();
  statuses.clear();
  list = editor::ChannelList();
  instrument.SetAdapterLatency(kDefaultTimerMs);
  const auto start = Clock::now();
  // The editor's own limits: 200 ms for the search's answer, 5 s for each reply's prompt.
  ASSERT_TRUE(Transfer().Read());
  // The 101 replies (GS, GC00 to GC99), each shorter than a packet, each waited for the timer.
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(101 * kDefaultTimerMs));
  EXPECT_EQ(list, direct);
  EXPECT_EQ(Sent(instrument), sentDirect);
  EXPECT_EQ(instrument.Log().Sent(), repliesDirect);
  EXPECT_EQ(statuses, statusesDirect);
}

// An adapter whose driver refuses the low-latency flag and whose timer this user may not write.
class LockedAdapter : public platform::LatencyCalls {
 public:
  int SetLowLatency(int, bool, bool&) override { return EINVAL; }
  std::string TimerFile(const std::string&) override { return kFile; }
  int ReadTimer(const std::string&, int& ms) override {
    ms = kDefaultTimerMs;
    return 0;
  }
  int WriteTimer(const std::string&, int) override { return EACCES; }
  static constexpr const char* kFile = "/sys/bus/usb-serial/devices/ttyUSB0/latency_timer";
};

TEST_F(AdapterLatency, ATimerThatStaysAboveOneMsIsSaidInTheTraceWhenThePortOpens) {
  StartInstrument(1);
  std::vector<instrument::TraceRecord> events;
  instrument::LineTrace::Process().SetSink([&events](const instrument::TraceRecord& record) {
    if (record.kind == instrument::TraceRecord::Kind::kEvent) events.push_back(record);
  });
  LockedAdapter adapter;
  link.Port().SetLatencyCalls(&adapter);
  const bool read = Transfer().Read();
  link.Port().SetLatencyCalls(nullptr);
  instrument::LineTrace::Process().SetSink({});
  EXPECT_TRUE(read);

  std::vector<std::string> words;
  for (const instrument::TraceRecord& event : events)
    words.push_back(event.event);
  EXPECT_EQ(words, (std::vector<std::string>{"open", "latency", "settings", "closed"}));
  ASSERT_EQ(events.size(), 4u);
  const std::string& said = events[1].data;
  for (const std::string& part : {events[0].data + ": ", std::string("up to 16 ms"),
                                  std::string(LockedAdapter::kFile), std::string("may not")})
    EXPECT_NE(said.find(part), std::string::npos) << part << " in " << said;
}

}  // namespace
}  // namespace editortest
