// The programs' serial link on its own: the receive as bytes arrive, its limits and what it
// reports, a line that hangs up, the search probe and an abandoned link, over pseudo-terminals,
// regular files standing in for ports, and the virtual instrument.

#include "instrument/SerialLink.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QTimer>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "instrument/LineTrace.h"
#include "platform/Pump.h"
#include "sim/VirtualInstrument.h"
#include "support/LoopPasses.h"
#include "support/TempDir.h"
#include "support/TestPty.h"
#include "support/TraceFile.h"

using instrument::SerialLink;
using Overflow = instrument::SerialLink::Overflow;
using AfterTooManyWaiting = instrument::SerialLink::AfterTooManyWaiting;
using Clock = std::chrono::steady_clock;

namespace {

// The test's pseudo-terminal: the link opens its slave with the instrument's line settings, the
// test plays the instrument on the master.
struct TestPty : testsupport::TestPty {
  void Send(const std::string& bytes) const {
    ASSERT_EQ(::write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // Waits until `count` bytes wait at the slave, so that the link finds them at one look.
  bool Waiting(int count) const {
    for (int i = 0; i < 200; ++i) {
      int waiting = 0;
      if (::ioctl(slave, FIONREAD, &waiting) == 0 && waiting >= count) return true;
      ::usleep(5000);
    }
    return false;
  }
  // Holds the line with XOFF (or lets it go with XON), and waits until the slave has taken it: its
  // line discipline does so a moment after the master wrote it.
  bool Hold(bool hold) const {
    Send(hold ? "\x13" : "\x11");
    return platform::PumpUntil([&] { return OutputStopped() == hold; }, 5000);
  }
  bool OutputStopped() const {
    pollfd watched{slave, POLLOUT, 0};
    return ::poll(&watched, 1, 0) == 0;
  }
  // What the slave wrote, once `count` bytes of it have come (for at most 5 s).
  std::string Received(size_t count) const {
    std::string bytes;
    for (int i = 0; i < 1000 && bytes.size() < count; ++i) {
      char piece[256];
      const ssize_t n = ::read(master, piece, sizeof piece);
      if (n > 0) bytes.append(piece, static_cast<size_t>(n));
      if (n <= 0) ::usleep(5000);
    }
    return bytes;
  }
  // Whether any byte from the slave waits at the master.
  bool AnyReceived() const {
    int waiting = 0;
    return ::ioctl(master, FIONREAD, &waiting) == 0 && waiting > 0;
  }
  void HangUp() {
    ::close(master);
    master = -1;
  }
};

void OpenWithLineSettings(SerialLink& link, const TestPty& pty) {
  ASSERT_TRUE(pty.Ok());
  ASSERT_TRUE(link.OpenPort(pty.path)) << link.Port().LastError();
  ASSERT_TRUE(link.ApplyLineSettings().Applied()) << link.Port().LastError();
}

std::string Pattern(size_t size) {
  std::string bytes;
  for (size_t i = 0; i < size; ++i)
    bytes.push_back(static_cast<char>('a' + i % 26));
  return bytes;
}

long MsSince(Clock::time_point start) {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

}  // namespace

// The receive needs no timer: one pass of the event loop, which does not wait, takes bytes that
// have arrived.
TEST(SerialLink, BytesAreTakenAsSoonAsTheyArrive) {
  TestPty pty;
  SerialLink link;
  OpenWithLineSettings(link, pty);
  EXPECT_TRUE(link.Receiving());
  pty.Send(std::string("AB\0C", 4));
  ASSERT_TRUE(pty.Waiting(4));
  platform::ProcessMessages();
  EXPECT_EQ(link.receiveBuffer.Received(), std::string_view("AB\0C", 4));

  // And a wait for them ends when they come.
  link.receiveBuffer.Clear();
  pty.Send(">");
  EXPECT_TRUE(link.WaitUntil([&] { return link.Holds('>'); }, 5000));
}

// Everything waiting is taken in order, in reads of at most the read piece; with the log on,
// each read is one entry, cut at its first zero byte.
TEST(SerialLink, TakesWhatWaitsInReadsOfThePieceAndLogsEachRead) {
  TestPty pty;
  SerialLink link({4, true, AfterTooManyWaiting::kReadTheLimit});
  std::vector<std::string> log;
  link.onLog = [&](const std::string& text) { log.push_back(text); };
  OpenWithLineSettings(link, pty);
  link.SetReceiving(false);
  const std::string sent("ab\0cdefgh\0", 10);
  pty.Send(sent);
  ASSERT_TRUE(pty.Waiting(10));
  link.SetReceiving(true);
  ASSERT_TRUE(link.WaitUntil([&] { return link.receiveBuffer.Count() == 10; }, 5000));
  EXPECT_EQ(link.receiveBuffer.Received(), sent);
  EXPECT_EQ(log, (std::vector<std::string>{"ab", "defg", "h"}));
}

// More than 60000 bytes waiting at one look: one report, the owner's message lets events run
// without a second one, and then the receive either stops or takes the limit and goes on. A
// regular file stands in for a port whose driver holds that many.
TEST(SerialLink, TooManyWaitingBytesAreReportedOnceAndThenStopOrReadTheLimit) {
  struct Case {
    AfterTooManyWaiting after;
    size_t taken;  // bytes that reached the log
  } cases[] = {
      {AfterTooManyWaiting::kStopReceiving, 0},
      {AfterTooManyWaiting::kReadTheLimit, 70000},
  };
  testsupport::TempDir folder;
  const std::string flood = Pattern(70000);
  testsupport::TempDir::Write(folder.File("flood"), flood);
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.after));
    SerialLink link({9999, true, c.after});
    std::vector<Overflow> reports;
    std::string logged;
    link.onLog = [&](const std::string& text) {
      logged += text;
      link.receiveBuffer.Clear();  // the owner keeps up with what comes
    };
    link.onOverflow = [&](Overflow overflow) {
      reports.push_back(overflow);
      platform::PumpUntil([] { return false; }, 100);  // a message box open for a while
    };
    ASSERT_TRUE(link.OpenPort(folder.File("flood"))) << link.Port().LastError();
    // The file has ended, or the receive stopped: either way it is over.
    EXPECT_TRUE(link.WaitUntil([&] { return !link.Receiving(); }, 5000));
    EXPECT_EQ(reports, std::vector<Overflow>{Overflow::kTooManyWaiting});
    EXPECT_EQ(logged, flood.substr(0, c.taken));
    EXPECT_TRUE(link.IsOpen());
  }
}

// Bytes that would fill the receive buffer are dropped, not left for later, and reported once.
TEST(SerialLink, BytesThatWouldFillTheBufferAreDroppedAndReportedOnce) {
  TestPty pty;
  SerialLink link({9999, true, AfterTooManyWaiting::kStopReceiving});
  std::string logged;
  link.onLog = [&](const std::string& text) { logged += text; };
  std::vector<Overflow> reports;
  link.onOverflow = [&](Overflow overflow) { reports.push_back(overflow); };
  OpenWithLineSettings(link, pty);
  const std::string almostFull(instrument::ReceiveBuffer::kCapacity - 2, 'x');
  ASSERT_TRUE(link.receiveBuffer.Append(reinterpret_cast<const uint8_t*>(almostFull.data()),
                                        static_cast<uint32_t>(almostFull.size())));

  pty.Send("yz");  // 30000 would be reached
  ASSERT_TRUE(link.WaitUntil([&] { return !reports.empty(); }, 5000));
  link.WaitMs(100);
  EXPECT_EQ(reports, std::vector<Overflow>{Overflow::kBufferFull});
  EXPECT_EQ(link.receiveBuffer.Count(), almostFull.size());
  EXPECT_EQ(logged, "");

  // The receive goes on; the dropped bytes do not come back.
  link.receiveBuffer.Clear();
  pty.Send("ok");
  ASSERT_TRUE(link.WaitUntil([&] { return link.receiveBuffer.Count() >= 2; }, 5000));
  EXPECT_EQ(link.receiveBuffer.Received(), "ok");
  EXPECT_EQ(logged, "ok");
  EXPECT_EQ(reports.size(), 1u);
}

// An owner that opens a port while it is told of an overflow keeps the receive of the new port.
TEST(SerialLink, APortOpenedDuringTheReportKeepsItsReceive) {
  testsupport::TempDir folder;
  testsupport::TempDir::Write(folder.File("flood"), Pattern(70000));
  TestPty pty;
  ASSERT_TRUE(pty.Ok());
  SerialLink link({9999, false, AfterTooManyWaiting::kStopReceiving});
  link.onOverflow = [&](Overflow) {
    ASSERT_TRUE(link.OpenPort(pty.path));
    ASSERT_TRUE(link.ApplyLineSettings().Applied());
  };
  ASSERT_TRUE(link.OpenPort(folder.File("flood")));
  ASSERT_TRUE(link.WaitUntil([&] { return link.Port().DeviceName() == pty.path; }, 5000));
  EXPECT_TRUE(link.Receiving());
  pty.Send(">");
  EXPECT_TRUE(link.WaitUntil([&] { return link.Holds('>'); }, 5000));
}

// Once the other end has hung up the descriptor is readable for ever: the receive stops instead
// of waking the event loop again and again.
TEST(SerialLink, ALineThatHangsUpStopsTheReceiveWithoutSpinning) {
  TestPty pty;
  SerialLink link;
  OpenWithLineSettings(link, pty);
  testsupport::LoopPasses passes;
  pty.HangUp();
  EXPECT_TRUE(link.WaitUntil([&] { return !link.Receiving(); }, 5000));
  link.WaitMs(300);
  // The hang-up and the wait's own end: a few passes of the event loop. A descriptor still
  // watched after the hang-up would wake it again and again, thousands of times meanwhile.
  EXPECT_LT(passes.count, 50);
  EXPECT_FALSE(link.Receiving());
  EXPECT_TRUE(link.IsOpen());
  EXPECT_TRUE(link.receiveBuffer.Empty());
}

// The search probe reads its answer itself: the prompt is found in what the instrument answers,
// a silent one gives kNone after the answer time, and the receive buffer gets nothing.
TEST(SerialLink, TheProbeFindsThePromptInTheAnswerOfTheInstrument) {
  struct Case {
    bool silent;
    SerialLink::ProbeAnswer answer;
  } cases[] = {
      {false, SerialLink::ProbeAnswer::kFound},
      {true, SerialLink::ProbeAnswer::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.silent ? "silent" : "answering");
    sim::VirtualInstrument instrument;
    sim::VirtualInstrument::Options options;
    options.faults.silence = c.silent;
    ASSERT_TRUE(instrument.Start(options)) << instrument.Error();
    SerialLink link;
    ASSERT_TRUE(link.OpenPort(instrument.DevicePath())) << link.Port().LastError();
    ASSERT_TRUE(link.ApplyLineSettings().Applied());
    link.SetReceiving(false);
    EXPECT_EQ(link.Probe("\r", '>', 1000), c.answer);
    EXPECT_EQ(instrument.Log().Received(), "\r");
    link.SetReceiving(true);
    link.WaitMs(50);
    EXPECT_TRUE(link.receiveBuffer.Empty());
    instrument.Stop();
  }
}

// Abandoned (its window has closed): waits return at once, and a write the line holds does not
// wait for the stall limit. Each of the three would take 10 s or more otherwise.
TEST(SerialLink, AnAbandonedLinksWaitsReturnAtOnce) {
  TestPty pty;
  SerialLink link;
  OpenWithLineSettings(link, pty);
  ASSERT_TRUE(pty.Hold(true));
  link.Port().SetWriteStallLimitMs(10000);
  link.Abandon();
  const auto start = Clock::now();
  link.WaitMs(10000);
  EXPECT_FALSE(link.WaitUntil([] { return false; }, 10000));
  EXPECT_EQ(link.SendText("abc"), platform::WriteResult::kFailed);
  EXPECT_LT(MsSince(start), 5000);
  EXPECT_TRUE(link.Abandoned());
}

// A write the other end holds with XOFF waits in the event loop, for at most the port's stall
// limit: an event meanwhile (here a timer 100 ms into the write) lets the line go, and the write
// ends once the bytes are taken; an event that abandons the link (its window closed) ends it at
// once; a line held past the limit fails the write, and the port says that the line was held.
// The writes that an event ends have the default limit of 30 s: a write that stopped events would
// wait for it, and fail.
TEST(SerialLink, AWriteTheLineHoldsWaitsInTheEventLoopUpToTheStallLimit) {
  const struct {
    const char* what;
    int stallLimitMs;
    std::function<void(TestPty&, SerialLink&)> meanwhile;  // nullptr: nothing happens
    platform::WriteResult result;
    std::string arrived;
    bool saysHeld;  // LastError says why: the line was held
    int atLeastMs;
  } cases[] = {
      {"let go", platform::SerialPort::kWriteStallLimitMs,
       [](TestPty& pty, SerialLink&) { ASSERT_TRUE(pty.Hold(false)); },
       platform::WriteResult::kWritten, "abc", false, 100},
      {"abandoned", platform::SerialPort::kWriteStallLimitMs,
       [](TestPty&, SerialLink& link) { link.Abandon(); }, platform::WriteResult::kFailed, "",
       false, 100},
      {"held past the limit", 300, nullptr, platform::WriteResult::kFailed, "", true, 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestPty pty;
    SerialLink link;
    OpenWithLineSettings(link, pty);
    link.Port().SetWriteStallLimitMs(c.stallLimitMs);
    ASSERT_TRUE(pty.Hold(true));
    bool happened = false;
    QTimer meanwhile;
    meanwhile.setSingleShot(true);
    meanwhile.setTimerType(Qt::PreciseTimer);
    QObject::connect(&meanwhile, &QTimer::timeout, [&] {
      if (c.meanwhile) c.meanwhile(pty, link);
      happened = true;
    });
    const auto start = Clock::now();
    meanwhile.start(100);
    EXPECT_EQ(link.SendText("abc"), c.result);
    const long tookMs = MsSince(start);
    EXPECT_GE(tookMs, c.atLeastMs);
    // Ended by the event (or at the short limit), long before the default limit.
    EXPECT_LT(tookMs, platform::SerialPort::kWriteStallLimitMs / 3);
    EXPECT_TRUE(happened);  // events ran while the write waited
    EXPECT_EQ(link.Port().LastError().find("held") != std::string::npos, c.saysHeld)
        << link.Port().LastError();
    if (c.arrived.empty()) {
      ASSERT_TRUE(pty.Hold(false));
      platform::PumpUntil([] { return false; }, 50);
      EXPECT_FALSE(pty.AnyReceived());  // the line took nothing
    } else {
      EXPECT_EQ(pty.Received(c.arrived.size()), c.arrived);
    }
    EXPECT_TRUE(link.IsOpen());
  }
}

// Before a command the line is brought back in step: what waits from before and what is left at
// the end of the receive buffer are dropped, as is what comes until the line falls quiet; then
// the receive goes on as before. A line that was in step is not waited on: what comes after the
// call is the next reply's.
TEST(SerialLink, DiscardDropsWhatCameUnaskedOnceTheLineIsQuiet) {
  TestPty pty;
  SerialLink link;
  OpenWithLineSettings(link, pty);
  const std::string reply = "GC\r\n00,11034>";
  link.receiveBuffer.Append(reinterpret_cast<const uint8_t*>(reply.data()),
                            static_cast<uint32_t>(reply.size()));
  link.SetReceiving(false);
  pty.Send("late reply>");
  ASSERT_TRUE(pty.Waiting(11));
  link.SetReceiving(true);
  // More comes while the discard waits for quiet: in two pieces, 20 ms apart.
  QTimer::singleShot(20, [&] { pty.Send("more "); });
  QTimer::singleShot(40, [&] { pty.Send("and more>"); });
  const SerialLink::Discarded discarded = link.DiscardUnasked(3, false, 100, 5000);
  EXPECT_EQ(discarded.bytes, 3u + 11u + 5u + 9u);
  EXPECT_TRUE(discarded.quiet);
  EXPECT_TRUE(link.receiveBuffer.Empty());
  EXPECT_TRUE(link.Receiving());

  // In step: nothing waits and nothing is left over. The call does not wait, and the answer to
  // the next command is received as always.
  const SerialLink::Discarded none = link.DiscardUnasked(0, false, 100, 5000);
  EXPECT_EQ(none.bytes, 0u);
  pty.Send("answer>");
  ASSERT_TRUE(link.WaitUntil([&] { return link.Holds('>'); }, 5000));
  EXPECT_EQ(link.receiveBuffer.Received(), "answer>");
}

// A port just opened settles: what an adapter still delivers a moment later is dropped too. And a
// line that does not fall quiet is given up at the limit, its bytes dropped all the same.
TEST(SerialLink, DiscardSettlesAFreshPortAndGivesUpOnALineThatNeverFallsQuiet) {
  TestPty pty;
  SerialLink link;
  OpenWithLineSettings(link, pty);
  QTimer::singleShot(30, [&] { pty.Send("kept by the adapter>"); });
  const SerialLink::Discarded settled = link.DiscardUnasked(0, true, 300, 5000);
  EXPECT_EQ(settled.bytes, 20u);
  EXPECT_TRUE(settled.quiet);

  QTimer chatter;
  chatter.setInterval(10);
  size_t chattered = 0;
  QObject::connect(&chatter, &QTimer::timeout, [&] {
    pty.Send("blah ");
    chattered += 5;
  });
  chatter.start();
  const SerialLink::Discarded busy = link.DiscardUnasked(0, true, 300, 1000);
  chatter.stop();
  EXPECT_FALSE(busy.quiet);
  EXPECT_GT(busy.bytes, 0u);
  EXPECT_LE(busy.bytes, chattered);
  EXPECT_TRUE(link.Receiving());
}

// While a port is open the trace's lines reach the file within a second, with no event to take
// them: a program killed in the middle of a transfer leaves them.
TEST(SerialLink, WhileAPortIsOpenTheTraceReachesItsFileWithoutAnEvent) {
  testsupport::TempDir folder;
  const std::string path = folder.File("open.trace");
  instrument::LineTrace& trace = instrument::LineTrace::Process();
  std::string error;
  ASSERT_TRUE(trace.Start(path, "tester", error)) << error;
  TestPty pty;
  SerialLink link;
  OpenWithLineSettings(link, pty);
  ASSERT_EQ(link.SendText("GS\r"), platform::WriteResult::kWritten);
  EXPECT_TRUE(platform::PumpUntil(
      [&] { return testsupport::TraceBytes(testsupport::ReadTrace(path), "sent") == "GS\r"; },
      5000));
  EXPECT_TRUE(link.IsOpen());
  link.ClosePort();
  trace.Stop();
}
