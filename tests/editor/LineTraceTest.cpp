// The line trace of the editor's transfers against the virtual instrument: read back, it holds the
// bytes of the instrument's own transcript, both ways in order, and the events around them; the
// line monitor opens from the Tools menu.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <utility>
#include <vector>

#include "InstrumentFixture.h"
#include "instrument/LineTrace.h"
#include "monitor/LineMonitor.h"
#include "support/FileSizeLimit.h"
#include "support/TraceFile.h"

namespace editortest {
namespace {

using Direction = sim::Transcript::Direction;
using testsupport::ReadTrace;
using testsupport::TraceEvents;
using testsupport::TraceLine;

// The process's trace goes to a file of the test's own while it lives.
class TraceToFile {
 public:
  TraceToFile() {
    std::string error;
    started = instrument::LineTrace::Process().Start(path, "chanedit-test", error);
  }
  ~TraceToFile() { instrument::LineTrace::Process().Stop(); }
  std::vector<TraceLine> Lines() const {
    instrument::LineTrace::Process().Flush();
    return ReadTrace(path);
  }

  testsupport::TempDir folder;
  const std::string path = folder.File("chanedit.trace");
  bool started = false;
};

// The line as one list of turns: each the bytes that went one way before the other way had any.
// The instrument's XON and XOFF are left out: the serial driver acts on them and hands them to no
// program.
using Turns = std::vector<std::pair<bool, std::string>>;  // (from the program, bytes)

void AddTurn(Turns& turns, bool fromProgram, const std::string& bytes) {
  std::string kept;
  for (const char c : bytes)
    if (fromProgram || (c != '\x11' && c != '\x13')) kept.push_back(c);
  if (kept.empty()) return;
  if (!turns.empty() && turns.back().first == fromProgram)
    turns.back().second += kept;
  else
    turns.emplace_back(fromProgram, kept);
}

Turns TranscriptTurns(const sim::Transcript& transcript) {
  Turns turns;
  for (const sim::Transcript::Entry& entry : transcript.Entries())
    AddTurn(turns, entry.direction == Direction::kFromProgram, entry.bytes);
  return turns;
}

Turns TraceTurns(const std::vector<TraceLine>& lines) {
  Turns turns;
  for (const TraceLine& line : lines)
    if (line.what == "sent" || line.what == "received")
      AddTurn(turns, line.what == "sent", line.bytes);
  return turns;
}

std::vector<std::string> Words(const std::vector<TraceLine>& lines) {
  std::vector<std::string> words;
  for (const TraceLine& line : lines)
    if (line.what != "sent" && line.what != "received") words.push_back(line.what);
  return words;
}

using LineTraceOfEditor = InstrumentTest;

// Instrument Read from the window: the search's probe, the 101 commands and every reply, as the
// instrument saw them, in the same turns; the port's opening with its settings and its closing.
TEST_F(LineTraceOfEditor, AnInstrumentReadIsTheInstrumentsTranscriptBothWaysInOrder) {
  TraceToFile trace;
  ASSERT_TRUE(trace.started);
  sim::VirtualInstrument& instrument = StartInstrument(1);
  mainWindow.onInstrumentRead();
  ASSERT_EQ(statuses.back(), "Read 100 memories.");
  const std::string device = instrument.DevicePath();
  instrument.Stop();

  const std::vector<TraceLine> lines = trace.Lines();
  const Turns expected = TranscriptTurns(instrument.Log());
  ASSERT_GT(expected.size(), 200u);  // a command and its reply per memory
  EXPECT_EQ(TraceTurns(lines), expected);
  EXPECT_EQ(TraceEvents(lines, "open"), std::vector<std::string>{device});
  EXPECT_EQ(TraceEvents(lines, "settings"),
            std::vector<std::string>{"57600 8N1, XON/XOFF both ways"});
  EXPECT_EQ(Words(lines), (std::vector<std::string>{"start", "open", "settings", "closed"}));
  // The times never go back.
  for (size_t i = 1; i < lines.size(); ++i)
    EXPECT_LE(lines[i - 1].ms, lines[i].ms);
}

// What goes wrong on the line is in the trace where it happened: a port that cannot be used and
// why, a line that hangs up, a line held by the instrument's XOFF, released in time or not.
TEST_F(LineTraceOfEditor, ARefusedPortAHangUpAndAHeldLineAreEvents) {
  testsupport::TempDir dir;
  enum class Line { kMissing, kHangsUp, kHeldAWhile, kHeldForGood };
  const struct {
    const char* what;
    Line line;
    std::vector<std::string> words;  // the events after "start", in order
    const char* detail;              // in the details of the last event but "closed"
  } cases[] = {
      {"refused", Line::kMissing, {"refused"}, "missing: no such device"},
      // A pseudo-terminal whose other end is gone answers the count of waiting bytes with EIO,
      // as a USB adapter that was pulled out does.
      {"hang-up", Line::kHangsUp, {"open", "settings", "failed", "closed"}, "Input/output error"},
      {"held a while",
       Line::kHeldAWhile,
       {"open", "settings", "held", "released", "closed"},
       "the line takes bytes again after"},
      {"held for good",
       Line::kHeldForGood,
       {"open", "settings", "held", "failed", "closed"},
       "held for 300 ms"},
  };
  for (const auto& c : cases) {
    TraceToFile trace;
    ASSERT_TRUE(trace.started);
    sim::VirtualInstrument* instrument = nullptr;
    if (c.line == Line::kMissing) {
      SetPort(1, dir.File("missing"));
    } else {
      sim::VirtualInstrument::Options options;
      if (c.line == Line::kHangsUp) options.faults.hangUpAfter = 30;
      instrument = &StartInstrument(1, options);
    }
    // The next command finds the line held.
    if (c.line == Line::kHeldAWhile || c.line == Line::kHeldForGood)
      OnStatus("Reading from instrument. Memory:50", [instrument, &c] {
        instrument->HoldLine(true);
        if (c.line == Line::kHeldAWhile)
          QTimer::singleShot(100, [instrument] { instrument->HoldLine(false); });
      });
    link.Port().SetWriteStallLimitMs(300);
    EXPECT_EQ(Transfer().Read(), c.line == Line::kHeldAWhile) << c.what;
    const std::vector<TraceLine> lines = trace.Lines();
    std::vector<std::string> words = Words(lines);
    ASSERT_FALSE(words.empty());
    words.erase(words.begin());  // "start"
    EXPECT_EQ(words, c.words) << c.what;
    std::string last;
    for (const TraceLine& line : lines)
      if (line.what != "closed" && line.what != "sent" && line.what != "received")
        last = line.details;
    EXPECT_NE(last.find(c.detail), std::string::npos) << c.what << ": " << last;
    if (instrument) {
      // The driver took the bytes the trace shows as sent; the instrument read them unless the
      // line went down first.
      const std::string sent = testsupport::TraceBytes(lines, "sent");
      const std::string taken = Sent(*instrument);
      EXPECT_EQ(sent.substr(0, taken.size()), taken) << c.what;
      if (c.line == Line::kHeldAWhile) {
        EXPECT_EQ(sent, taken);
      }
      instrument->Stop();
    }
  }
}

// A trace that cannot be written whole (a full disk; here a limit on the file's size) is said
// once the transfer has ended, in a message of the window; the read itself goes on. A later read
// that loses nothing says nothing.
TEST_F(LineTraceOfEditor, ATraceThatCannotBeWrittenWholeIsToldInTheWindowAtTheEnd) {
  TraceToFile trace;
  ASSERT_TRUE(trace.started);
  StartInstrument(1);
  struct stat st {};
  ASSERT_EQ(::stat(trace.path.c_str(), &st), 0);
  {
    testsupport::FileSizeLimit limit(static_cast<rlim_t>(st.st_size) + 300);
    ASSERT_TRUE(limit.Ok());
    mainWindow.onInstrumentRead();
  }
  EXPECT_EQ(statuses.back(), "Read 100 memories.");
  ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
  EXPECT_EQ(dialogs.MessageTexts()[0].rfind(
                "ERROR, The line trace " + trace.path + " is incomplete: ", 0),
            0u)
      << dialogs.MessageTexts()[0];

  mainWindow.onInstrumentRead();
  EXPECT_EQ(dialogs.MessageTexts().size(), 1u);
}

// From the command line: standard error says so at the end and the status is 2, though the list
// was read and saved. The program runs with a limit on the size of the files it writes, which
// the list file keeps within and the trace does not.
TEST_F(LineTraceOfEditor, ATraceThatCannotBeWrittenWholeEndsTheCommandLineWithStatus2) {
  sim::VirtualInstrument& instrument = StartInstrument(1);
  testsupport::TempDir dir;
  const std::string trace = dir.File("full.trace");
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("TARVISK_TRACE"));
  program.setProcessEnvironment(environment);
  // 1024 bytes at most per file (ulimit counts 512-byte blocks); SIGXFSZ ignored, so that a write
  // beyond fails instead of ending the program.
  program.start(
      QStringLiteral("/bin/sh"),
      {"-c", "trap '' XFSZ; ulimit -f 2; exec \"$0\" \"$@\"", CHANEDIT_PROGRAM, "--read",
       QString::fromStdString(dir.File("out.clf")), "--port",
       QString::fromStdString(instrument.DevicePath()), "--trace", QString::fromStdString(trace)});
  ASSERT_TRUE(program.waitForFinished(30000));
  const std::string err = program.readAllStandardError().toStdString();
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 2) << err;
  EXPECT_NE(err.find("chanedit: The line trace " + trace + " is incomplete: "), std::string::npos)
      << err;
  EXPECT_NE(err.find("read the instrument's list into"), std::string::npos) << err;
  EXPECT_FALSE(testsupport::TempDir::Read(dir.File("out.clf")).empty());
}

// Tools > Line Monitor..., after the Edit menu, opens the monitor, which shows the line live.
TEST_F(LineTraceOfEditor, TheLineMonitorOpensFromTheToolsMenuAndShowsTheRead) {
  QStringList menus;
  for (const QAction* action : mainWindow.menuBar()->actions())
    menus << action->text();
  ASSERT_GE(menus.size(), 3);
  EXPECT_EQ(menus.mid(0, 3), (QStringList{"&File", "&Edit", "&Tools"}));
  EXPECT_EQ(mainWindow.LineMonitorAction()->text(), "&Line Monitor...");
  EXPECT_EQ(mainWindow.LineMonitorWindow(), nullptr);

  mainWindow.LineMonitorAction()->trigger();
  monitor::LineMonitor* lineMonitor = mainWindow.LineMonitorWindow();
  ASSERT_NE(lineMonitor, nullptr);
  EXPECT_TRUE(lineMonitor->isVisible());
  sim::VirtualInstrument& instrument = StartInstrument(1);
  mainWindow.onInstrumentRead();
  instrument.Stop();
  lineMonitor->Refresh();
  std::string received;
  for (const instrument::TraceRecord& record : lineMonitor->Lines().Lines())
    if (record.kind == instrument::TraceRecord::Kind::kReceived) received += record.data;
  std::string expected;
  for (const char c : instrument.Log().Sent())
    if (c != '\x11' && c != '\x13') expected.push_back(c);
  EXPECT_EQ(received, expected);
  EXPECT_TRUE(lineMonitor->ViewText().contains(QStringLiteral("sent      GS\\r")));
  // Closed, it takes nothing more. The second read goes to an instrument of its own: the
  // stopped one's pseudo-terminal may be another test's by now.
  lineMonitor->close();
  const size_t kept = lineMonitor->Lines().Lines().size();
  StartInstrument(1);
  mainWindow.onInstrumentRead();
  ASSERT_EQ(statuses.back(), "Read 100 memories.");
  EXPECT_EQ(lineMonitor->Lines().Lines().size(), kept);
}

}  // namespace
}  // namespace editortest
