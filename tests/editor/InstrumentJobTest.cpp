// chanedit --read and --write: the instrument without a window, against virtual instruments,
// judged by their exit statuses, what they print, what they save and what the instrument holds.

#include <QProcess>
#include <cstdio>
#include <memory>

#include "InstrumentFixture.h"
#include "editor/formats/ClfFile.h"
#include "editor/formats/CsvFile.h"
#include "editor/jobs/CommandLine.h"
#include "editor/jobs/InstrumentJob.h"
#include "platform/TextFile.h"

namespace editortest {
namespace {

using editor::InstrumentJob;
using sim::ChannelStore;

// The exit statuses of --read and --write, as chanedit(1) gives them under EXIT STATUS: scripts
// test for these numbers, so the tests take them as numbers, not by the program's own names.
constexpr int kDone = 0;
constexpr int kAnsweredNo = 1;
constexpr int kBadUsageOrFile = 2;
constexpr int kPortOrLine = 3;
constexpr int kNoAnswer = 4;
constexpr int kVerifyFailed = 5;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

class InstrumentJobs : public InstrumentTest {
 protected:
  // Runs `job`; the answers typed at the question, if any, come from `typed` on a "terminal".
  int Run(const InstrumentJob& job, const char* typed = nullptr) {
    File messages(std::tmpfile());
    std::string text = typed ? typed : "";
    File answers(fmemopen(text.data(), text.size() + 1, "r"));
    File out(std::tmpfile());
    const int status =
        editor::RunInstrumentJob(job, messages.get(), answers.get(), typed != nullptr, out.get());
    printed = Contents(messages.get());
    printedOut = Contents(out.get());
    return status;
  }
  static std::string Contents(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
      text.append(buffer, n);
    return text;
  }
  static InstrumentJob Read(const std::string& out, const std::string& port = "") {
    return InstrumentJob{InstrumentJob::Kind::kRead, port, out, false};
  }
  static InstrumentJob Write(const std::string& list, bool yes, const std::string& port = "") {
    return InstrumentJob{InstrumentJob::Kind::kWrite, port, list, yes};
  }

  std::string printed;     // what the last run printed as messages
  std::string printedOut;  // and as its output
  testsupport::TempDir dir;
};

TEST_F(InstrumentJobs, ReadSavesTheInstrumentsListOrSaysWhyNot) {
  const std::string device = StartInstrument(2).DevicePath();
  editor::ChannelList demo;
  ASSERT_TRUE(Transfer().Read());  // the demo list as a read gives it
  demo = list;

  EXPECT_EQ(Run(Read(dir.File("meter.csv"))), kDone) << printed;
  EXPECT_EQ(testsupport::TempDir::Read(dir.File("meter.csv")), editor::WriteCsv(demo));
  EXPECT_NE(printed.find("chanedit: Tarvisk on COM2"), std::string::npos) << printed;
  EXPECT_EQ(Run(Read(dir.File("meter.clf"), "COM2")), kDone) << printed;
  EXPECT_EQ(testsupport::TempDir::Read(dir.File("meter.clf")),
            platform::ToTextMode(editor::WriteChannelList(demo)));
  // A port given as a device is named as it was given.
  EXPECT_EQ(Run(Read(dir.File("by-device.clf"), device)), kDone) << printed;
  EXPECT_NE(printed.find("chanedit: Tarvisk on " + device + "\n"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("--port"), std::string::npos) << printed;

  testsupport::TempDir::Write(dir.File("plain-file"), "");  // no serial line
  SetPort(1, dir.File("plain-file"));
  struct Case {
    std::string port;
    int status;
    std::string says;
  } cases[] = {
      {"COM1", kPortOrLine, "These ports could not be used:"},
      {"COM5", kPortOrLine, "COM5 has no device"},
      {dir.File("no-such-device"), kPortOrLine, "no-such-device: no such device"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(Read(dir.File("not-saved.clf"), c.port)), c.status) << c.port << printed;
    EXPECT_NE(printed.find(c.says), std::string::npos) << printed;
    EXPECT_EQ(testsupport::TempDir::Read(dir.File("not-saved.clf")), "");
  }
}

TEST_F(InstrumentJobs, ASilentInstrumentIsNoAnswer) {
  sim::VirtualInstrument::Options options;
  options.faults.silence = true;
  StartInstrument(1, options);
  EXPECT_EQ(Run(Read(dir.File("meter.clf"))), kNoAnswer);
  EXPECT_NE(printed.find("ERROR, Tarvisk not found."), std::string::npos) << printed;
  EXPECT_NE(printed.find("chanedit: the read stopped: Tarvisk was not found; nothing was saved"),
            std::string::npos)
      << printed;
}

// A read that stops says why; one whose replies carried other memory numbers than asked for
// keeps them (the Part's rule) and says which.
TEST_F(InstrumentJobs, ReadSaysWhyItStoppedAndWhichRepliesCarriedAnotherNumber) {
  sim::VirtualInstrument::Options options;
  options.faults.sixFieldsMemory = 4;
  sim::VirtualInstrument& instrument = StartInstrument(1, options);
  EXPECT_EQ(Run(Read(dir.File("meter.clf"))), kNoAnswer);
  EXPECT_NE(printed.find("chanedit: the read stopped: its reply to GC04 could not be read; "
                         "nothing was saved"),
            std::string::npos)
      << printed;
  EXPECT_EQ(testsupport::TempDir::Read(dir.File("meter.clf")), "");

  sim::Faults renumber;
  renumber.replyNumber = {{7, 8}, {20, 100}};
  instrument.SetFaults(renumber);
  EXPECT_EQ(Run(Read(dir.File("meter.clf"))), kDone) << printed;
  EXPECT_NE(printed.find("chanedit: Answered with another memory number: GC07 as 8 and GC20 as "
                         "100 (no memory: left out).\n"),
            std::string::npos)
      << printed;
}

// A list whose names hold control characters is refused before anything is sent, every name
// listed; the exit status is that of a file that cannot be used.
TEST_F(InstrumentJobs, WriteRefusesNamesWithControlCharactersBeforeSendingAnything) {
  sim::VirtualInstrument& instrument = StartInstrument(1);
  editor::ChannelList bad;
  for (int m = 0; m < 25; ++m)
    bad.SetMemory(m, Filled(11000 + m, "N\x13" + std::to_string(m), false, false, 1, 0));
  testsupport::TempDir::Write(dir.File("bad.clf"),
                              platform::ToTextMode(editor::WriteChannelList(bad)));
  EXPECT_EQ(Run(Write(dir.File("bad.clf"), true)), kBadUsageOrFile) << printed;
  EXPECT_NE(printed.find("chanedit: ERROR, Instrument Write refuses this list"), std::string::npos)
      << printed;
  for (int m = 0; m < 25; ++m)  // all of them: a terminal scrolls
    EXPECT_NE(printed.find("chanedit: Memory " + std::to_string(m) + ": \"N\\x13" +
                           std::to_string(m) + " "),
              std::string::npos)
        << m << "\n"
        << printed;
  EXPECT_EQ(Sent(instrument), "");
  EXPECT_TRUE(Backups().empty());
}

TEST_F(InstrumentJobs, WriteBacksUpAsksWritesAndVerifies) {
  sim::VirtualInstrument& instrument = StartInstrument(1);
  const std::string worked = Fixture("worked-example.clf");

  // Nobody to ask and no --yes: nothing happens at all.
  EXPECT_EQ(Run(Write(worked, false)), kBadUsageOrFile);
  EXPECT_NE(printed.find("--yes"), std::string::npos) << printed;
  EXPECT_EQ(Sent(instrument), "");

  // Answered no on the terminal, then yes.
  EXPECT_EQ(Run(Write(worked, false), "n\n"), kAnsweredNo) << printed;
  EXPECT_EQ(instrument.Store().AllMemories(), ChannelStore::DemoMemories());
  EXPECT_NE(printed.find("chanedit: Memory 12: Empty -> 12750 | Demo, one "), std::string::npos)
      << printed;
  EXPECT_NE(printed.find("[y/N]"), std::string::npos) << printed;
  EXPECT_EQ(Run(Write(worked, false), "y\n"), kDone) << printed;
  EXPECT_NE(printed.find("chanedit: Written and verified."), std::string::npos) << printed;
  EXPECT_EQ(instrument.Store().Memory(12).frequency, 12750);
  EXPECT_EQ(Backups().size(), 2u);
  EXPECT_NE(printed.find("the instrument's list was kept in " + Backups()[1]), std::string::npos)
      << printed;

  // Once more: nothing differs.
  EXPECT_EQ(Run(Write(worked, true)), kDone) << printed;
  EXPECT_NE(printed.find("nothing was written"), std::string::npos) << printed;
  // A list that cannot be read.
  EXPECT_EQ(Run(Write(dir.File("missing.clf"), true)), kBadUsageOrFile);
}

// --diff: what a write would change, on standard output; nothing written, nothing backed up.
TEST_F(InstrumentJobs, DiffPrintsWhatAWriteWouldChangeAndWritesNothing) {
  sim::VirtualInstrument& instrument = StartInstrument(1);
  const InstrumentJob diff{InstrumentJob::Kind::kDiff, "", Fixture("worked-example.clf"), false};
  EXPECT_EQ(Run(diff), editor::kInstrumentJobDone) << printed;
  EXPECT_NE(printedOut.find("Memory 12: Empty -> 12750 | Demo, one "), std::string::npos)
      << printedOut;
  EXPECT_EQ(printedOut.find("chanedit:"), std::string::npos) << printedOut;
  EXPECT_EQ(instrument.Store().AllMemories(), ChannelStore::DemoMemories());
  EXPECT_TRUE(Backups().empty());
  for (const char* write : {"WS", "WC", "WD"})
    EXPECT_EQ(Sent(instrument).find(write), std::string::npos) << Sent(instrument);

  // Once written, nothing differs.
  EXPECT_EQ(Run(Write(Fixture("worked-example.clf"), true)), editor::kInstrumentJobDone) << printed;
  EXPECT_EQ(Run(diff), editor::kInstrumentJobDone) << printed;
  EXPECT_EQ(printedOut, "");
  EXPECT_NE(printed.find("a write would change nothing"), std::string::npos) << printed;
  // A list that cannot be read: status 2, the meter not asked.
  const InstrumentJob missing{InstrumentJob::Kind::kDiff, "", dir.File("missing.clf"), false};
  EXPECT_EQ(Run(missing), editor::kInstrumentJobBadUsageOrFile);
}

// A list with a line that cannot be read is refused before the meter is looked for: status 2,
// the line named, not one byte on the line, the meter's memories as they were.
TEST_F(InstrumentJobs, AListWithALineThatCannotBeReadIsNotWritten) {
  sim::VirtualInstrument& instrument = StartInstrument(1);
  EXPECT_EQ(Run(Write(Fixture("typo-in-frequency.clf"), true)), kBadUsageOrFile);
  EXPECT_NE(printed.find("typo-in-frequency.clf is refused, nothing was changed: line 4 cannot be "
                         "read: frequency '12l88' is not a number"),
            std::string::npos)
      << printed;
  EXPECT_EQ(Sent(instrument), "");
  EXPECT_EQ(instrument.Store().AllMemories(), ChannelStore::DemoMemories());
  EXPECT_TRUE(Backups().empty());
}

TEST_F(InstrumentJobs, AWriteThatFailsSaysHowByItsStatus) {
  struct Case {
    const char* what;
    sim::Faults faults;
    int status;
    std::string says;
    std::string alsoSays;  // then this, when not empty ("BACKUP": where the backup is)
  } cases[5];
  cases[0] = {"a memory not stored",
              {},
              kVerifyFailed,
              "ERROR, Verify failed: the instrument does not hold what was written in memory 5.",
              "BACKUP"};
  cases[0].faults.forgetMemory = 5;
  // The backup's read is "\r" and 101 commands of 3 or 5 bytes: the line dies in the names, in
  // the second of 15 bytes.
  cases[1] = {
      "the line hung up",
      {},
      kPortOrLine,
      "ERROR, No answer from Tarvisk.\nchanedit: The write stopped at satellite name 1: the "
      "instrument confirmed name 0 and no memory.",
      "BACKUP"};
  cases[1].faults.hangUpAfter = 1 + 3 + 100 * 5 + 20;
  cases[2] = {"an unreadable reply", {}, kNoAnswer, "its reply to GC04 could not", ""};
  cases[2].faults.sixFieldsMemory = 4;
  cases[3] = {"no backup folder", {}, kBadUsageOrFile, "cannot make the folder", ""};
  cases[4] = {"a reply for another memory",
              {},
              kNoAnswer,
              "its reply to GC00 was for memory 1.\nchanedit: Nothing was written.",
              ""};
  cases[4].faults.replyNumber = {{0, 1}};
  for (int com = 1; com <= 5; ++com) {
    const Case& c = cases[com - 1];
    sim::VirtualInstrument::Options options;
    options.faults = c.faults;
    sim::VirtualInstrument& instrument = StartInstrument(com, options);
    testsupport::TempDir::Write(dir.File("data-file"), "a file where the data folder goes");
    testsupport::ScopedEnv dataHomeOfTheCase("XDG_DATA_HOME",
                                             com == 4 ? dir.File("data-file") : dataHome.Path());
    EXPECT_EQ(Run(Write(Fixture("worked-example.clf"), true, "COM" + std::to_string(com))),
              c.status)
        << c.what << "\n"
        << printed;
    EXPECT_NE(printed.find(c.says), std::string::npos) << c.what << "\n" << printed;
    if (c.alsoSays == "BACKUP") {
      const size_t kept = printed.find("chanedit: the instrument's list was kept in ");
      ASSERT_NE(kept, std::string::npos) << printed;
      const std::string path = printed.substr(kept + 44, printed.find('\n', kept) - kept - 44);
      EXPECT_NE(
          printed.find("chanedit: Its list as it was before the write is kept in " + path + ".\n",
                       printed.find(c.says)),
          std::string::npos)
          << c.what << "\n"
          << printed;
    }
    if (c.status != kVerifyFailed && c.status != kPortOrLine) {
      EXPECT_EQ(instrument.Store().AllMemories(), ChannelStore::DemoMemories()) << c.what;
    }
  }
}

TEST(InstrumentJobCommandLine, OptionsMakeTheJobOrSayWhatIsWrong) {
  struct Case {
    QStringList arguments;
    std::string error;  // a part of the message; empty: the job is made
  } cases[] = {
      {{"chanedit", "--read", "out.csv"}, ""},
      {{"chanedit", "--port", "/dev/ttyUSB0", "--write", "l.clf", "--yes"}, ""},
      {{"chanedit", "--read", "a", "--write", "b"}, "do not go together"},
      {{"chanedit", "--port", "COM1"}, "--read OUT or --write LIST"},
      {{"chanedit", "--yes", "--read", "a"}, "--yes goes with --write"},
      {{"chanedit", "--read", "a", "--save", "b"}, "--read does not go with --save"},
      {{"chanedit", "--write", "a", "--import", "t"}, "--write does not go with --import"},
      {{"chanedit", "list.clf", "--write", "a"}, "no FILE besides"},
      {{"chanedit", "list.clf", "--diff"}, ""},
      {{"chanedit", "list.clf", "--diff", "--port", "COM2"}, ""},
      {{"chanedit", "--diff"}, "name it, chanedit LIST --diff"},
      {{"chanedit", "list.clf", "--diff", "--yes"}, "--yes goes with --write"},
      {{"chanedit", "list.clf", "--diff", "--save", "b"}, "--diff does not go with --save"},
      {{"chanedit", "--read", "a", "l.clf", "--diff"}, "do not go together"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    editor::CommandLine commandLine;
    ASSERT_FALSE(commandLine.AsksForInfo(c.arguments));
    EXPECT_TRUE(commandLine.RunsWithoutWindow());
    EXPECT_TRUE(commandLine.UsesInstrument());
    std::string error;
    ASSERT_TRUE(commandLine.Parse(c.arguments, error)) << error;
    InstrumentJob job;
    EXPECT_EQ(commandLine.Job(job, error), c.error.empty());
    if (!c.error.empty()) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
  editor::CommandLine commandLine;
  const QStringList write = {"chanedit", "--port", "COM3", "--write", "l.clf", "--yes"};
  ASSERT_FALSE(commandLine.AsksForInfo(write));
  std::string error;
  ASSERT_TRUE(commandLine.Parse(write, error));
  InstrumentJob job;
  ASSERT_TRUE(commandLine.Job(job, error)) << error;
  EXPECT_EQ(job.kind, InstrumentJob::Kind::kWrite);
  EXPECT_EQ(job.port, "COM3");
  EXPECT_EQ(job.file, "l.clf");
  EXPECT_TRUE(job.yes);
}

// The program itself, with no display: its exit status and what it saved.
TEST_F(InstrumentJobs, TheProgramReadsWithoutADisplay) {
  StartInstrument(1);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(CHANEDIT_PROGRAM),
                {QStringLiteral("--read"), QString::fromStdString(dir.File("out.csv"))});
  ASSERT_TRUE(process.waitForFinished(20000));
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  EXPECT_EQ(testsupport::TempDir::Read(dir.File("out.csv")).substr(0, 8), "memory,f");
}

}  // namespace
}  // namespace editortest
