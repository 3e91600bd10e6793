// chanedit run as a program: --help and --version without any display, and an option it does not
// know.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstring>
#include <string>
#include <vector>

#include "support/TempDir.h"

extern char** environ;

namespace {

struct ProgramRun {
  int status = -1;
  std::string out, err;
};

// Runs chanedit to its end; `display` false takes away every way to a display.
ProgramRun RunChanedit(const QStringList& arguments, bool display) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  if (display) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(CHANEDIT_PROGRAM), arguments);
  if (!process.waitForFinished(20000)) process.kill();
  process.waitForFinished(2000);
  return ProgramRun{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                    process.readAllStandardOutput().toStdString(),
                    process.readAllStandardError().toStdString()};
}

// Runs chanedit to its end with `arguments` as bytes, as a shell passes them (QProcess would take
// them as text), and without any display; its status, standard error in `errors`.
int RunChaneditWithBytes(const std::vector<std::string>& arguments, const std::string& errors) {
  std::vector<std::string> words = arguments;
  words.insert(words.begin(), CHANEDIT_PROGRAM);
  std::vector<char*> argv;
  for (std::string& word : words)
    argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<char*> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "WAYLAND_DISPLAY=", 16) != 0 &&
        std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
      env.push_back(*e);
  env.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace

TEST(ChaneditProgram, HelpAndVersionPrintWithoutADisplay) {
  const ProgramRun help = RunChanedit({"--help"}, false);
  EXPECT_EQ(help.status, 0) << help.err;
  for (const char* text : {"chanedit", "[FILE]", "--help", "--version", ".clf"})
    EXPECT_NE(help.out.find(text), std::string::npos) << text << " in\n" << help.out;

  const ProgramRun version = RunChanedit({"--version"}, false);
  EXPECT_EQ(version.status, 0) << version.err;
  EXPECT_EQ(version.out, "chanedit " TARVISK_VERSION "\n");
}

// A command line that cannot be used is told with or without a display, before any window: the
// usage on standard error and status 2. The window framework's own options are not wrong.
TEST(ChaneditProgram, RefusesAnOptionItDoesNotKnow) {
  struct Case {
    QStringList arguments;
    bool display;
    const char* named;  // what the message names
  } cases[] = {
      {{"--bogus"}, true, "bogus"},
      {{"--bogus"}, false, "bogus"},
      {{"-platform", "offscreen", "-reverse", "--bogus"}, false, "bogus"},
      {{"a.clf", "b.clf"}, false, "one channel list file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString() + (c.display ? "" : ", no display"));
    const ProgramRun run = RunChanedit(c.arguments, c.display);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("platform"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Usage: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

// Loading, importing and saving need no window and no display.
TEST(ChaneditProgram, ImportsAndSavesWithoutADisplay) {
  QTemporaryDir dir;
  const QString zap = dir.filePath(QStringLiteral("channels.conf"));
  const QString out = dir.filePath(QStringLiteral("out.csv"));
  {
    QFile file(zap);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "Das Erste HD:11494:h:0:22000:5101:5102:10301\n"
        "Broken line\n");
  }
  const ProgramRun run = RunChanedit({"--import", zap, "--to-memory", "5", "--save", out}, false);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("skipped line 2"), std::string::npos) << run.err;
  QFile saved(out);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll().toStdString(),
            "memory,frequency,name,lnb,tone,service_id,satellite,satellite_name\r\n"
            "5,11494,\"Das Erste \",18V,Off,10301,0,Sat 0\r\n");

  const ProgramRun wrong = RunChanedit({"--to-memory", "5", "--save", out}, false);
  EXPECT_EQ(wrong.status, 2);
  EXPECT_NE(wrong.err.find("--to-memory goes with --import"), std::string::npos) << wrong.err;
}

// A list with a line that cannot be read is refused without a window: status 2, the line named,
// nothing saved.
TEST(ChaneditProgram, RefusesAListWithALineThatCannotBeRead) {
  QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("out.clf"));
  const QString bad = QStringLiteral(TARVISK_TEST_DATA "/typo-in-frequency.clf");
  const ProgramRun run = RunChanedit({bad, "--save", out}, false);
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_EQ(run.err, "chanedit: " + bad.toStdString() +
                         " is refused, nothing was changed: line 4 cannot be read: frequency "
                         "'12l88' is not a number\n");
  EXPECT_FALSE(QFile::exists(out));
}

// File names are bytes: a list, an import and an output whose names are not UTF-8 (from an old
// Latin-1 system) are read and written as they are named.
TEST(ChaneditProgram, NamesThatAreNotUtf8AreTheFilesTheyName) {
  testsupport::TempDir dir;
  const std::string list = dir.File("list\xe9.clf"), scan = dir.File("scan\xe9.conf");
  const std::string out = dir.File("out\xe9.clf"), errors = dir.File("errors");
  testsupport::TempDir::Write(list,
                              std::string(100, ' ') + "\r\n03,3900,C Test    ,1,0,00007,0\r\n");
  testsupport::TempDir::Write(scan, "Das Erste HD:11494:h:0:22000:5101:5102:10301\n");
  const int status =
      RunChaneditWithBytes({list, "--import", scan, "--to-memory", "5", "--save", out}, errors);
  EXPECT_EQ(status, 0) << testsupport::TempDir::Read(errors);
  // Satellite 0 has a memory already: the import takes the first that has none.
  EXPECT_EQ(testsupport::TempDir::Read(out), std::string(100, ' ') +
                                                 "\r\n03,3900,C Test    ,1,0,00007,0\r\n"
                                                 "05,11494,Das Erste ,1,0,10301,1\r\n");
}

// The instrument's jobs take their file names as bytes too: the list to write is read as it is
// named, so the job gets as far as the port (which has no device: status 3), not "cannot read".
TEST(ChaneditProgram, TheInstrumentJobsTakeNamesThatAreNotUtf8AsTheyAre) {
  testsupport::TempDir dir;
  const std::string list = dir.File("list\xe9.clf"), errors = dir.File("errors");
  testsupport::TempDir::Write(list,
                              std::string(100, ' ') + "\r\n03,3900,C Test    ,1,0,00007,0\r\n");
  const int status =
      RunChaneditWithBytes({"--write", list, "--yes", "--port", "/dev/nonexistent"}, errors);
  const std::string said = testsupport::TempDir::Read(errors);
  EXPECT_EQ(status, 3) << said;
  EXPECT_EQ(said.find("cannot read"), std::string::npos) << said;
}

namespace {

// A trace file that is no regular file is bad usage without a window, before the meter is
// looked for; a run that does not use the line does not start the trace.
TEST(ChaneditProgram, ATraceFileThatIsNoRegularFileIsBadUsage) {
  QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("out.clf"));
  for (const QString& trace : {dir.path(), QStringLiteral("/dev/null")}) {
    const ProgramRun run =
        RunChanedit({"--trace", trace, "--port", "/dev/nonexistent", "--read", out}, false);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("chanedit: the trace file cannot be used: " + trace.toStdString() +
                           ": not a regular file"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(QFile::exists(out));
  }
  // Saving uses no line: the trace is not started, and nothing stands in the way.
  const QString saved = dir.filePath(QStringLiteral("empty.clf"));
  const ProgramRun save = RunChanedit({"--trace", dir.path(), "--save", saved}, false);
  EXPECT_EQ(save.status, 0) << save.err;
  EXPECT_TRUE(QFile::exists(saved));
}

// --trace '' names no file: refused with the window, with the meter and without either, rather
// than taken as a run without a trace.
TEST(ChaneditProgram, AnEmptyTraceNameIsRefused) {
  QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("out.clf"));
  struct Case {
    QStringList arguments;
    bool display;
  } cases[] = {
      {{"--trace", ""}, true},
      {{"--trace="}, true},
      {{"--trace", "", "--port", "/dev/nonexistent", "--read", out}, false},
      {{"--trace", "", "--save", out}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const ProgramRun run = RunChanedit(c.arguments, c.display);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("chanedit: --trace needs the name of a file"), std::string::npos)
        << run.err;
    EXPECT_FALSE(QFile::exists(out));
  }
}

}  // namespace
