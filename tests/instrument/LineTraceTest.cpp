// The line trace: its lines as a script reads them, the file it goes to, and its buffer written
// out at events, at the end, at ExitProcess and when a signal ends the program.

#include "instrument/LineTrace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "platform/ExitProcess.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"
#include "support/TraceFile.h"

using instrument::LineTrace;
using instrument::TraceRecord;
using testsupport::TempDir;

namespace {

TraceRecord Record(int64_t ms, TraceRecord::Kind kind, const std::string& event,
                   const std::string& data) {
  TraceRecord record;
  record.ms = ms;
  record.kind = kind;
  record.event = event;
  record.data = data;
  return record;
}

// The lines of a file without their "start" line's details (which hold the time of day).
std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> lines;
  for (const testsupport::TraceLine& line : testsupport::ReadTrace(path))
    lines.push_back(line.what + (line.what == "start" ? "" : " " + line.details));
  return lines;
}

TEST(LineTrace, EachKindOfLineHasItsFieldsAndEveryByteIsReadable) {
  const struct {
    TraceRecord record;
    std::string line;
  } cases[] = {
      {Record(12, TraceRecord::Kind::kSent, "", "GS\r"), "12\tsent\t47 53 0d\tGS\\r\n"},
      {Record(0, TraceRecord::Kind::kReceived, "", std::string("\0\\\t\x13\xff A\n", 8)),
       "0\treceived\t00 5c 09 13 ff 20 41 0a\t\\x00\\\\\\t\\x13\\xff A\\n\n"},
      {Record(70123, TraceRecord::Kind::kEvent, "open", "/dev/pts/3"), "70123\topen\t/dev/pts/3\n"},
      {Record(5, TraceRecord::Kind::kEvent, "refused", "/dev/t\xe9\t: held"),
       "5\trefused\t/dev/t\\xe9\\t: held\n"},
      {Record(9, TraceRecord::Kind::kEvent, "end", ""), "9\tend\t\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LineTrace::Format(c.record), c.line);
    // The fields read back: the bytes from the hex field, nothing lost.
    const std::string line = c.line.substr(0, c.line.size() - 1);
    const std::vector<std::string> fields = testsupport::SplitAtTabs(line);
    if (c.record.kind != TraceRecord::Kind::kEvent) {
      ASSERT_EQ(fields.size(), 4u) << line;
      EXPECT_EQ(testsupport::FromHex(fields[2]), c.record.data);
    } else {
      EXPECT_EQ(fields.size(), 3u) << line;
    }
  }
}

// Bytes wait in the buffer until an event, the end or a flush; a long piece is split into lines of
// 64 bytes with one time; the monitor's sink gets the same records.
TEST(LineTrace, BytesAreBufferedUntilAnEventAndLongPiecesSplitIntoLines) {
  TempDir folder;
  const std::string path = folder.File("line.trace");
  LineTrace trace;
  std::vector<TraceRecord> taken;
  trace.SetSink([&taken](const TraceRecord& record) { taken.push_back(record); });
  std::string error;
  ASSERT_TRUE(trace.Start(path, "tester 1.0", error)) << error;
  const auto started = testsupport::ReadTrace(path);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].what, "start");
  EXPECT_EQ(started[0].details.rfind("tester 1.0, ", 0), 0u);

  std::string piece;
  for (int i = 0; i < 150; ++i)
    piece.push_back(static_cast<char>(i));
  trace.Sent(piece.data(), piece.size());
  EXPECT_EQ(testsupport::ReadTrace(path).size(), 1u);  // still in the buffer
  trace.Event("held", "the line takes no bytes");
  const auto lines = testsupport::ReadTrace(path);
  ASSERT_EQ(lines.size(), 5u);
  for (size_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(lines[i].what, "sent");
    EXPECT_EQ(lines[i].ms, lines[1].ms);
  }
  EXPECT_EQ(lines[1].bytes.size(), 64u);  // the man pages' "more than 64 bytes goes on"
  EXPECT_EQ(testsupport::TraceBytes(lines, "sent"), piece);
  EXPECT_EQ(lines[4].what, "held");

  ASSERT_EQ(taken.size(), 5u);  // start, three pieces, held
  EXPECT_EQ(taken[1].data + taken[2].data + taken[3].data, piece);

  trace.Received("x", 1);
  trace.Stop();
  EXPECT_EQ(Lines(path).back(), "end ");
  EXPECT_EQ(testsupport::TraceBytes(testsupport::ReadTrace(path), "received"), "x");
}

// A file that is there is appended to: each run adds its own lines after a "start" line.
TEST(LineTrace, AFileThatIsThereIsAppendedTo) {
  TempDir folder;
  const std::string path = folder.File("t\xe9.trace");  // a name that is no UTF-8
  TempDir::Write(path, "1\tsent\t41\tA\n");
  LineTrace trace;
  std::string error;
  ASSERT_TRUE(trace.Start(path, "tester", error)) << error;
  trace.Sent("B", 1);
  trace.Stop();
  EXPECT_EQ(Lines(path), (std::vector<std::string>{"sent A", "start", "sent B", "end "}));
}

// What is no regular file is refused before anything is written to it or waits on it: a FIFO
// without a reader would block the program, a device take the lines elsewhere.
TEST(LineTrace, APathThatIsNoRegularFileIsRefused) {
  TempDir folder;
  const std::string fifo = folder.File("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {folder.Path(), "not a regular file"},
      {fifo, "not a regular file"},
      {"/dev/null", "not a regular file"},
      {folder.File("missing/trace"), "No such file or directory"},
      {"", "empty"},
  };
  for (const auto& c : cases) {
    LineTrace trace;
    std::string error;
    EXPECT_FALSE(trace.Start(c.path, "tester", error)) << c.path;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_FALSE(trace.Writing());
  }
  std::string error;
  EXPECT_FALSE(instrument::StartProcessTrace(fifo, "tester", error));
  EXPECT_EQ(error.rfind("the trace file cannot be used: " + fifo + ": not a regular file", 0), 0u)
      << error;
  // A window says it so, and goes on.
  EXPECT_EQ(instrument::TraceRefusalText(error),
            "The trace file cannot be used: " + fifo +
                ": not a regular file (a trace goes to a new or a regular file).\r\n\r\nThe "
                "program runs without a line trace.");
  EXPECT_TRUE(instrument::StartProcessTrace("", "tester", error));  // none asked for
  EXPECT_FALSE(LineTrace::Process().Writing());
}

// The program ends by a signal or through ExitProcess (which skips every destructor): what was
// buffered is in the file all the same.
TEST(LineTrace, TheBufferIsWrittenWhenASignalOrExitProcessEndsTheProgram) {
  TempDir folder;
  const struct {
    const char* name;
    bool bySignal;
  } cases[] = {{"signal.trace", true}, {"exit.trace", false}};
  for (const auto& c : cases) {
    const std::string path = folder.File(c.name);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::string error;
      if (!instrument::StartProcessTrace(path, "child", error)) ::_exit(100);
      LineTrace::Process().Sent("GS\r", 3);
      LineTrace::Process().Received("\x13", 1);
      if (c.bySignal) ::raise(SIGTERM);
      platform::ExitProcess(3);
      ::_exit(101);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (c.bySignal) {
      ASSERT_TRUE(WIFSIGNALED(status));
      EXPECT_EQ(WTERMSIG(status), SIGTERM);
    } else {
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 3);
    }
    std::vector<std::string> expected = {"start", "sent GS\\r", "received \\x13"};
    expected.push_back(c.bySignal ? "end signal " + std::to_string(SIGTERM) : "end exit status 3");
    EXPECT_EQ(Lines(path), expected) << c.name;
  }
}

// A file that takes no more (a full disk; here a limit on the file's size) does not stop the
// program: what does not go is counted, and the program is told once per loss, with the file's
// name and the reason, everything buffered having been tried first.
TEST(LineTrace, LinesThatCannotBeWrittenAreCountedAndToldOncePerLoss) {
  TempDir folder;
  const std::string path = folder.File("full.trace");
  LineTrace trace;
  std::string error;
  ASSERT_TRUE(trace.Start(path, "tester", error)) << error;
  std::string text;
  EXPECT_FALSE(trace.TakeUnreportedFailure(text));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  {
    testsupport::FileSizeLimit limit(static_cast<rlim_t>(st.st_size) + 100);
    ASSERT_TRUE(limit.Ok());
    const std::string bytes(1000, 'x');
    trace.Sent(bytes.data(), bytes.size());
    EXPECT_FALSE(trace.WriteFailed());  // still in the buffer
    ASSERT_TRUE(trace.TakeUnreportedFailure(text));
    EXPECT_TRUE(trace.WriteFailed());
    EXPECT_EQ(text.rfind("The line trace " + path + " is incomplete: ", 0), 0u) << text;
    EXPECT_NE(text.find(std::strerror(EFBIG)), std::string::npos) << text;
    EXPECT_FALSE(trace.TakeUnreportedFailure(text));  // told already
    trace.Event("held", "more that does not go");
    EXPECT_TRUE(trace.TakeUnreportedFailure(text));
  }
  // What went is whole lines up to the limit.
  EXPECT_EQ(testsupport::ReadTrace(path).front().what, "start");
  trace.Stop();
}

// A line waits in the buffer no longer than a second: the next one takes it out with it.
TEST(LineTrace, ALineThatWaitedASecondGoesOutWithTheNext) {
  TempDir folder;
  const std::string path = folder.File("slow.trace");
  LineTrace trace;
  std::string error;
  ASSERT_TRUE(trace.Start(path, "tester", error)) << error;
  trace.Sent("a", 1);
  trace.Sent("b", 1);
  EXPECT_EQ(testsupport::ReadTrace(path).size(), 1u);  // start only: both wait
  ::usleep(static_cast<useconds_t>(LineTrace::kFlushAfterMs + 100) * 1000);
  trace.Sent("c", 1);
  EXPECT_EQ(testsupport::TraceBytes(testsupport::ReadTrace(path), "sent"), "ab");
  trace.Stop();
}

TEST(LineTrace, TheTraceFileComesFromTheCommandLineElseFromTheEnvironment) {
  const char* kept = std::getenv("TARVISK_TRACE");
  const std::string before = kept ? kept : "";
  ::setenv("TARVISK_TRACE", "/tmp/from-env.trace", 1);
  EXPECT_EQ(instrument::ChosenTracePath(true, "given.trace"), "given.trace");
  EXPECT_EQ(instrument::ChosenTracePath(false, ""), "/tmp/from-env.trace");
  ::unsetenv("TARVISK_TRACE");
  EXPECT_EQ(instrument::ChosenTracePath(false, ""), "");
  // An empty name on the command line names no file: refused, not taken as no trace.
  EXPECT_NE(instrument::TraceOptionError(true, ""), "");
  EXPECT_EQ(instrument::TraceOptionError(true, "given.trace"), "");
  EXPECT_EQ(instrument::TraceOptionError(false, ""), "");
  if (kept) ::setenv("TARVISK_TRACE", before.c_str(), 1);
}

}  // namespace
