// The line back in step: after a transfer that stopped at any point (a meter that hung and
// answered late, a program killed in the middle of a read), the replies that were still to come
// wait in the line; the next transfer must take none of them for its own.

#include <signal.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <string>

#include "InstrumentFixture.h"
#include "instrument/ChannelCommands.h"
#include "platform/Pump.h"
#include "support/LookUntil.h"
#include "support/TraceFile.h"

namespace editortest {
namespace {

using LineInStep = InstrumentTest;

// The probe, GS and GC00 to GC09 of a read: the bytes after which a meter that hangs leaves GC10
// unanswered.
constexpr long kReadUpToGc09 = 1 + 3 + 10 * 5;

// Waits until `instrument` has sent the reply to a command it took late: the first prompt after
// `before` bytes of its output.
bool AnsweredLate(sim::VirtualInstrument& instrument, size_t before) {
  return testsupport::LookUntil(
      [&] { return instrument.Log().Sent().find('>', before) != std::string::npos; }, 10000);
}

// A read stops at GC10 because the meter hangs: no answer. The meter comes back and answers GC10
// into the line, after the read gave up. The next read finds that reply waiting: it must throw it
// away, and then reads the whole list.
TEST_F(LineInStep, AReadAfterOneThatStoppedAtAHangingMeterReadsTheListWhole) {
  sim::VirtualInstrument& instrument = StartInstrument(1);
  ASSERT_TRUE(Transfer().Read());
  const editor::ChannelList demo = list;

  sim::Faults hangs;
  hangs.pauseAfter = static_cast<long>(Sent(instrument).size()) + kReadUpToGc09;
  instrument.SetFaults(hangs);
  list = editor::ChannelList();
  editor::InstrumentTransfer stopped = Transfer();
  stopped.SetPromptTimeoutMs(300);
  EXPECT_FALSE(stopped.Read());
  EXPECT_EQ(stopped.FailureReason(), "no answer to GC10 within 300 ms");
  EXPECT_EQ(stopped.Messages(), std::vector<std::string>{"ERROR, No answer from Tarvisk."});

  const size_t before = instrument.Log().Sent().size();
  instrument.SetFaults(sim::Faults());
  ASSERT_TRUE(AnsweredLate(instrument, before));

  list = editor::ChannelList();
  editor::InstrumentTransfer whole = Transfer();
  EXPECT_TRUE(whole.Read());
  EXPECT_EQ(list, demo);
  EXPECT_TRUE(whole.Messages().empty());
}

// chanedit --read killed in the middle of the read, while the meter hangs at GC10. The trace it
// leaves holds the read up to GC10: it was written out while the program waited. The meter then
// answers GC10 into the line, and the next read reads the whole list.
TEST_F(LineInStep, AReadAfterAProgramKilledInTheMiddleOfOneReadsTheListWhole) {
  sim::VirtualInstrument& instrument = StartInstrument(1);
  ASSERT_TRUE(Transfer().Read());
  const editor::ChannelList demo = list;
  sim::Faults hangs;
  hangs.pauseAfter = static_cast<long>(Sent(instrument).size()) + kReadUpToGc09;
  instrument.SetFaults(hangs);

  testsupport::TempDir dir;
  const std::string trace = dir.File("killed.trace");
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "TARVISK_TRACE"})
    environment.remove(QString::fromLatin1(name));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(
      QStringLiteral(CHANEDIT_PROGRAM),
      {"--read", QString::fromStdString(dir.File("out.clf")), "--port",
       QString::fromStdString(instrument.DevicePath()), "--trace", QString::fromStdString(trace)});
  ASSERT_TRUE(program.waitForStarted(10000));
  // The program waits for GC10's reply (for 5 s): meanwhile its trace reaches the file.
  std::string sent;
  ASSERT_TRUE(testsupport::LookUntil(
      [&] {
        sent = testsupport::TraceBytes(testsupport::ReadTrace(trace), "sent");
        return sent.find("GC10\r") != std::string::npos;
      },
      4500))
      << sent;
  ASSERT_EQ(program.state(), QProcess::Running) << "it ended on its own before it was killed";
  ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
  ASSERT_TRUE(program.waitForFinished(10000));
  EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
  // The whole read as far as it went, and no end: the program did not get to write one.
  std::string read = "\rGS\r";
  for (int m = 0; m <= 10; ++m)
    read += instrument::GetChannelCommand(m);
  EXPECT_EQ(sent, read);
  EXPECT_TRUE(testsupport::TraceEvents(testsupport::ReadTrace(trace), "end").empty());

  const size_t before = instrument.Log().Sent().size();
  instrument.SetFaults(sim::Faults());
  ASSERT_TRUE(AnsweredLate(instrument, before));

  list = editor::ChannelList();
  EXPECT_TRUE(Transfer().Read());
  EXPECT_EQ(list, demo);
  EXPECT_TRUE(dialogs.Messages().empty());
}

}  // namespace
}  // namespace editortest
