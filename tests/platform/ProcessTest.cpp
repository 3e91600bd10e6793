// Other programs: the command line's words, the lookup on PATH, the start without a shell, and
// the end: waited for, terminated, reaped.

#include "platform/Process.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

using platform::Process;
using testsupport::TempDir;

namespace {

// Programs written by the test, in folders it puts on PATH instead of the usual ones (plus
// /bin for the shell the scripts run in).
class ProgramFolders {
 public:
  explicit ProgramFolders(int count = 1) : folders_(count), path_("PATH", SearchPath(folders_)) {}

  // A shell script `name` in folder `index`; executable unless told otherwise.
  std::string Script(size_t index, const std::string& name, const std::string& body,
                     bool executable = true) {
    const std::string path = folders_[index].File(name);
    TempDir::Write(path, "#!/bin/sh\n" + body + "\n");
    ::chmod(path.c_str(), executable ? 0755 : 0644);
    return path;
  }
  std::string Folder(size_t index) const { return folders_[index].Path(); }

 private:
  static std::string SearchPath(const std::vector<TempDir>& folders) {
    std::string path;
    for (const TempDir& folder : folders)
      path += folder.Path() + ":";
    return path + "/bin:/usr/bin";
  }

  std::vector<TempDir> folders_;
  testsupport::ScopedEnv path_;
};

// The process is gone for good: reaped, not a zombie.
bool Reaped(int pid) {
  return ::waitpid(pid, nullptr, WNOHANG) == -1 && errno == ECHILD && ::kill(pid, 0) == -1 &&
         errno == ESRCH;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

TEST(Process, SplitsTheCommandLineAtBlanksAndTheCarriageReturnEndsTheLastWord) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
  } cases[] = {
      {"LPC21ISP -verify -wipe t-t2.cod /dev/ttyS0 38400 12000\r",
       {"LPC21ISP", "-verify", "-wipe", "t-t2.cod", "/dev/ttyS0", "38400", "12000"}},
      {"  tool   a\tb \r\n", {"tool", "a", "b"}},
      {"tool", {"tool"}},
      {"\"a b\"", {"\"a", "b\""}},  // no quoting
      {"", {}},
      {" \r", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Process::SplitCommandLine(c.line), c.words) << '"' << c.line << '"';
}

TEST(Process, FindsTheFirstExecutableFileOfThatNameOnPath) {
  ProgramFolders folders(3);
  folders.Script(0, "tool", "exit 0", false);                      // not executable: passed over
  std::filesystem::create_directory(folders.Folder(1) + "/tool");  // a folder: passed over
  const std::string found = folders.Script(2, "tool", "exit 0");
  folders.Script(2, "other", "exit 0");
  EXPECT_EQ(Process::FindProgram("tool"), found);
  EXPECT_EQ(Process::FindProgram("TOOL"), "");  // names are case-sensitive here
  EXPECT_EQ(Process::FindProgram("missing"), "");
  EXPECT_EQ(Process::FindProgram(""), "");
  // A name with a slash is a path: no lookup.
  EXPECT_EQ(Process::FindProgram(found), found);
  EXPECT_EQ(Process::FindProgram(folders.Folder(0) + "/tool"), "");
  EXPECT_EQ(Process::FindProgram("./tool"), "");
}

TEST(Process, StartsTheProgramByItsNameOrElseItsLowerCaseNameWithTheWordsAsArguments) {
  ProgramFolders folders(2);
  // Writes its arguments, its working folder and where its standard input comes from.
  const std::string record =
      "out=$(pwd)/record-$1.txt; printf '%s\\n' \"$@\" > \"$out\"; pwd >> \"$out\"; "
      "readlink /proc/self/fd/0 >> \"$out\"";
  folders.Script(0, "lpc21isp", record);
  TempDir work;
  const auto oldDir = std::filesystem::current_path();
  std::filesystem::current_path(work.Path());
  struct Case {
    std::string commandLine;
    std::string tag;
  } cases[] = {
      // No LPC21ISP anywhere: the lower-case name.
      {"LPC21ISP lower -verify t-t2.cod /dev/pts/9 38400 12000\r", "lower"},
      {"lpc21isp exact  a\tb\r", "exact"},
  };
  for (const Case& c : cases) {
    Process process;
    ASSERT_TRUE(process.Start(c.commandLine)) << process.LastError();
    ASSERT_TRUE(process.WaitForExit(5000));
    EXPECT_EQ(process.ExitStatus(), 0);
    std::vector<std::string> expected = Process::SplitCommandLine(c.commandLine);
    expected.erase(expected.begin());
    std::string lines;
    for (const std::string& word : expected)
      lines += word + "\n";
    EXPECT_EQ(TempDir::Read(work.File("record-" + c.tag + ".txt")),
              lines + work.Path() + "\n/dev/null\n")
        << c.commandLine;
  }
  // A program of the exact name goes first, even when it comes later on PATH.
  folders.Script(1, "LPC21ISP", "exit 7");
  Process process;
  ASSERT_TRUE(process.Start("LPC21ISP upper\r"));
  ASSERT_TRUE(process.WaitForExit(5000));
  EXPECT_EQ(process.ExitStatus(), 7);
  std::filesystem::current_path(oldDir);
}

TEST(Process, AProgramThatCannotBeFoundOrStartedIsReportedWithTheReason) {
  ProgramFolders folders;
  folders.Script(0, "plain", "exit 0", false);
  folders.Script(0, "broken", "exit 0");
  TempDir::Write(folders.Folder(0) + "/broken",
                 "\x7F"
                 "ELF not really");
  struct Case {
    std::string commandLine;
    std::string reason;
  } cases[] = {
      {"missing-tool -a\r", "missing-tool: no such program"},
      {"plain\r", "plain: no such program"},  // not executable
      {"", "empty command line"},
      {"\r", "empty command line"},
  };
  for (const Case& c : cases) {
    Process process;
    EXPECT_FALSE(process.Start(c.commandLine)) << c.commandLine;
    EXPECT_EQ(process.LastError(), c.reason);
    EXPECT_FALSE(process.IsRunning());
    EXPECT_EQ(process.Pid(), -1);
  }
  Process process;
  EXPECT_FALSE(process.Start("broken"));
  EXPECT_EQ(process.LastError().rfind("cannot start " + folders.Folder(0) + "/broken: ", 0), 0u)
      << process.LastError();
}

TEST(Process, TerminateEndsTheProgramWithSigtermOrElseSigkillAndReapsIt) {
  ProgramFolders folders;
  folders.Script(0, "sleeper", "exec sleep 30");
  folders.Script(0, "stubborn", "trap '' TERM; while :; do sleep 0.05; done");
  folders.Script(0, "quick", "exit 3");
  struct Case {
    const char* program;
    int status;
    double atLeast;  // seconds Terminate takes
  } cases[] = {
      {"sleeper", -SIGTERM, 0.0},
      {"stubborn", -SIGKILL, Process::kTerminateGraceMs / 1000.0},
  };
  for (const Case& c : cases) {
    Process process;
    ASSERT_TRUE(process.Start(c.program));
    const int pid = process.Pid();
    EXPECT_FALSE(process.WaitForExit(300)) << c.program;
    EXPECT_TRUE(process.IsRunning());
    const auto start = std::chrono::steady_clock::now();
    process.Terminate();
    EXPECT_GE(SecondsSince(start), c.atLeast) << c.program;
    EXPECT_FALSE(process.IsRunning());
    EXPECT_EQ(process.ExitStatus(), c.status) << c.program;
    EXPECT_TRUE(Reaped(pid)) << c.program;
  }

  // A program that has ended is reaped as soon as it is looked at, and Terminate sends it
  // nothing.
  Process quick;
  ASSERT_TRUE(quick.Start("quick"));
  const int pid = quick.Pid();
  ASSERT_TRUE(quick.WaitForExit(5000));
  EXPECT_TRUE(Reaped(pid));
  quick.Terminate();
  EXPECT_EQ(quick.ExitStatus(), 3);
  quick.Close();
  EXPECT_EQ(quick.Pid(), -1);
}

TEST(Process, ClosingOrDestroyingTheObjectLeavesNoProgramBehind) {
  ProgramFolders folders;
  folders.Script(0, "sleeper", "exec sleep 30");
  int pid = -1;
  {
    Process process;
    ASSERT_TRUE(process.Start("sleeper"));
    pid = process.Pid();
  }
  EXPECT_TRUE(Reaped(pid));

  Process process;
  ASSERT_TRUE(process.Start("sleeper"));
  const int first = process.Pid();
  ASSERT_TRUE(process.Start("sleeper"));  // a second start ends the first program
  EXPECT_TRUE(Reaped(first));
  EXPECT_NE(process.Pid(), first);
  const int second = process.Pid();
  process.Close();
  EXPECT_TRUE(Reaped(second));
}

// The program's end can be waited for in an event loop: its descriptor becomes readable when it
// ends, not before; there is none while no program runs.
TEST(Process, TheEndDescriptorBecomesReadableWhenTheProgramEnds) {
  ProgramFolders folders;
  folders.Script(0, "brief", "sleep 0.3; exit 4");
  Process process;
  EXPECT_EQ(process.EndDescriptor(), -1);
  ASSERT_TRUE(process.Start("brief"));
  const int fd = process.EndDescriptor();
  ASSERT_GE(fd, 0) << "this system gives no process descriptor";
  pollfd ended{fd, POLLIN, 0};
  EXPECT_EQ(::poll(&ended, 1, 0), 0);  // still running
  EXPECT_EQ(::poll(&ended, 1, 10000), 1);
  EXPECT_TRUE(ended.revents & POLLIN);
  EXPECT_FALSE(process.IsRunning());
  EXPECT_EQ(process.ExitStatus(), 4);
  EXPECT_EQ(process.EndDescriptor(), -1);  // reaped: nothing more to wait for
}
