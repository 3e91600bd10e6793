// tarvisk-sim, the program: its help, its option errors, and a run as a person would use it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QProcess>
#include <QStringList>
#include <chrono>
#include <string>
#include <vector>

#include "ProgramPort.h"
#include "SimProgramRun.h"
#include "sim/Faults.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

struct ProgramRun {
  int status = -1;
  std::string out, err;
};

ProgramRun RunToEnd(const QStringList& arguments) {
  QProcess process;
  process.start(TARVISK_SIM_PROGRAM, arguments);
  process.waitForFinished(10000);
  return ProgramRun{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                    process.readAllStandardOutput().toStdString(),
                    process.readAllStandardError().toStdString()};
}

std::string LinkTarget(const std::string& link) {
  char target[256];
  const ssize_t n = ::readlink(link.c_str(), target, sizeof target);
  return n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
}

}  // namespace

// The help says how to use it with the programs and names every option and every fault word: the
// words are those the refusal of an unknown one lists, which are all the program takes.
TEST(SimProgram, HelpSaysHowToUseItWithThePrograms) {
  const ProgramRun run = RunToEnd({"--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* text : {"TARVISK_COM1=", "chanedit", "--pace", "--link PATH",
                           "--transcript FILE", "--clf FILE", "--fault", "--adapter-latency MS",
                           "--help", "--version", "SIGUSR1", "Send Tarvisk Firmware"})
    EXPECT_NE(run.out.find(text), std::string::npos) << text;

  sim::Faults faults;
  std::string refusal;
  ASSERT_FALSE(sim::AddFault("no such fault", faults, refusal));
  const size_t open = refusal.find('(');
  ASSERT_NE(open, std::string::npos) << refusal;
  std::vector<std::string> words;
  std::string list = refusal.substr(open + 1, refusal.rfind(')') - open - 1) + ",";
  for (size_t at = 0, comma; (comma = list.find(',', at)) != std::string::npos; at = comma + 1)
    words.push_back(list.substr(at, comma - at).substr(at == 0 ? 0 : 1));
  ASSERT_GT(words.size(), 10u) << refusal;
  for (const std::string& word : words)
    EXPECT_NE(run.out.find(" " + word + " "), std::string::npos) << word;
}

TEST(SimProgram, VersionIsTheProjectsVersion) {
  const ProgramRun run = RunToEnd({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "tarvisk-sim " TARVISK_VERSION "\n");
  EXPECT_EQ(run.err, "");
}

TEST(SimProgram, RefusesWhatItDoesNotKnow) {
  const QStringList cases[] = {{"--bogus"},
                               {"--link"},
                               {"--fault"},
                               {"--fault", "loud"},
                               {"--fault", "six-fields=100"},
                               {"--adapter-latency"},
                               {"--adapter-latency", "256"},
                               {"--adapter-latency", "-1"},
                               {"--adapter-latency", "16ms"},
                               {"--adapter-latency", ""}};
  for (const QStringList& arguments : cases) {
    const ProgramRun run = RunToEnd(arguments);
    EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
    EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
  }
}

TEST(SimProgram, ServesAProgramThroughItsLinkAndLeavesATranscript) {
  testsupport::TempDir dir;
  const std::string link = dir.File("tarvisk");
  const std::string transcript = dir.File("transcript.txt");
  simtest::SimProgramRun run({"--link", QString::fromStdString(link), "--transcript",
                              QString::fromStdString(transcript), "--fault", "no-prompt"});
  const std::string device = LinkTarget(link);
  ASSERT_EQ(device.rfind("/dev/pts/", 0), 0u) << run.Out();
  EXPECT_NE(run.Out().find(device), std::string::npos) << run.Out();
  EXPECT_NE(run.Out().find("TARVISK_COM1=" + link), std::string::npos) << run.Out();

  simtest::ProgramPort port;
  {
    testsupport::ScopedEnv com4("TARVISK_COM4", link);
    ASSERT_TRUE(port.Open("COM4")) << port.Problem();
  }
  EXPECT_EQ(port.Reply("\r", 4), "  \r\n");  // the fault asked for: no prompt
  port.Port().Close();

  EXPECT_EQ(run.Terminate(), 0);                // SIGTERM
  EXPECT_EQ(::access(link.c_str(), F_OK), -1);  // the link is gone
  const std::string log = testsupport::TempDir::Read(transcript);
  EXPECT_NE(log.find("program    \"\\r\""), std::string::npos) << log;
  EXPECT_NE(log.find("instrument \"  \\r\\n\""), std::string::npos) << log;
}

TEST(SimProgram, StartsWithTheListOfAChannelListFile) {
  const QString list = QStringLiteral(TARVISK_TEST_DATA "/worked-example.clf");
  simtest::SimProgramRun run({"--clf", list});
  simtest::ProgramPort port;
  ASSERT_TRUE(port.Open(run.Device())) << run.Out();
  auto reply = [&port](const std::string& command) { return port.ReplyToPrompt(command); };
  EXPECT_EQ(reply("GS\r"),
            "GS\r\nSat 0     Orbit EastOrbit WestSat 3     Sat 4     Sat 5     Sat 6     Sat 7     "
            "Sat 8     Sat 9     \r\n>");
  EXPECT_EQ(reply("GC12\r"), "GC\r\n12,12750,Demo, one ,1,1,65535,2\r\n>");
  EXPECT_EQ(reply("GC05\r"), "GC\r\n05,0,          ,0,0,0,0\r\n>");  // not in the file: empty
  port.Port().Close();
  EXPECT_EQ(run.Terminate(), 0);

  const ProgramRun missing = RunToEnd({"--clf", "/no/such/list.clf"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("cannot read the channel list file /no/such/list.clf"),
            std::string::npos)
      << missing.err;
}

TEST(SimProgram, HoldsItsRepliesAsAUsbAdapterWhenAskedTo) {
  simtest::SimProgramRun run({"--adapter-latency", "200"});
  EXPECT_NE(run.Out().find("wait up to 200 ms"), std::string::npos) << run.Out();
  simtest::ProgramPort port;
  ASSERT_TRUE(port.Open(run.Device())) << run.Out();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(port.ReplyToPrompt("GC05\r", 10000), "GC\r\n05,10992,Corvo Uno ,0,0,305,2\r\n>");
  // A reply shorter than a USB packet comes no sooner than the adapter's timer lets it.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
  port.Port().Close();
  EXPECT_EQ(run.Terminate(), 0);
}
