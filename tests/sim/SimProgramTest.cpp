// tarvisk-sim, the program: its help, its option errors, and a run as a person would use it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <string>

#include "instrument/LineSettings.h"
#include "platform/Pump.h"
#include "platform/SerialPort.h"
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

TEST(SimProgram, HelpSaysHowToUseItWithThePrograms) {
  const ProgramRun run = RunToEnd({"--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* text : {"TARVISK_COM1=", "chanedit", "--pace", "--link PATH",
                           "--transcript FILE", "--fault", "renumber=NN:MM"})
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
}

TEST(SimProgram, RefusesWhatItDoesNotKnow) {
  const QStringList cases[] = {
      {"--bogus"}, {"--link"}, {"--fault"}, {"--fault", "loud"}, {"--fault", "six-fields=100"}};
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
  QProcess process;
  process.start(TARVISK_SIM_PROGRAM, {"--link", QString::fromStdString(link), "--transcript",
                                      QString::fromStdString(transcript), "--fault", "no-prompt"});
  std::string banner;
  while (banner.find("Ctrl+C") == std::string::npos && process.waitForReadyRead(10000))
    banner += process.readAll().toStdString();
  const std::string device = LinkTarget(link);
  ASSERT_EQ(device.rfind("/dev/pts/", 0), 0u) << banner;
  EXPECT_NE(banner.find(device), std::string::npos) << banner;
  EXPECT_NE(banner.find("TARVISK_COM1=" + link), std::string::npos) << banner;

  ::setenv("TARVISK_COM4", link.c_str(), 1);
  platform::SerialPort port;
  ASSERT_TRUE(port.Open("COM4")) << port.LastError();
  ::unsetenv("TARVISK_COM4");
  platform::CommSettings settings;
  ASSERT_TRUE(port.GetSettings(settings));
  ASSERT_TRUE(port.SetSettings(instrument::LineSettings(settings)));
  ASSERT_EQ(port.Write("\r", 1), 1);
  std::string reply;
  QTimer poll;  // the receive poll's ticks, as in the programs
  poll.start(5);
  platform::PumpUntil(
      [&] {
        char buffer[16];
        const long n = port.Read(buffer, sizeof buffer);
        if (n > 0) reply.append(buffer, static_cast<size_t>(n));
        return reply.size() >= 4;
      },
      2000);
  EXPECT_EQ(reply, "  \r\n");  // the fault asked for: no prompt
  port.Close();

  process.terminate();  // SIGTERM
  ASSERT_TRUE(process.waitForFinished(5000));
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 0);
  EXPECT_EQ(::access(link.c_str(), F_OK), -1);  // the link is gone
  const std::string log = testsupport::TempDir::Read(transcript);
  EXPECT_NE(log.find("program    \"\\r\""), std::string::npos) << log;
  EXPECT_NE(log.find("instrument \"  \\r\\n\""), std::string::npos) << log;
}

TEST(SimProgram, StartsWithTheListOfAChannelListFile) {
  const QString list = QStringLiteral(TARVISK_TEST_DATA "/worked-example.clf");
  QProcess process;
  process.start(TARVISK_SIM_PROGRAM, {"--clf", list});
  std::string banner;
  while (banner.find("Ctrl+C") == std::string::npos && process.waitForReadyRead(10000))
    banner += process.readAll().toStdString();
  const size_t at = banner.find("/dev/pts/");
  ASSERT_NE(at, std::string::npos) << banner;
  const std::string device = banner.substr(at, banner.find_first_of(" \n", at) - at);

  platform::SerialPort port;
  ASSERT_TRUE(port.Open(device)) << port.LastError();
  platform::CommSettings settings;
  ASSERT_TRUE(port.GetSettings(settings));
  ASSERT_TRUE(port.SetSettings(instrument::LineSettings(settings)));
  QTimer poll;
  poll.start(5);
  auto reply = [&port](const std::string& command) {
    EXPECT_EQ(port.Write(command.data(), command.size()), static_cast<long>(command.size()));
    std::string bytes;
    platform::PumpUntil(
        [&] {
          char buffer[256];
          const long n = port.Read(buffer, sizeof buffer);
          if (n > 0) bytes.append(buffer, static_cast<size_t>(n));
          return bytes.find('>') != std::string::npos;
        },
        2000);
    return bytes;
  };
  EXPECT_EQ(reply("GS\r"),
            "GS\r\nSat 0     Orbit EastOrbit WestSat 3     Sat 4     Sat 5     Sat 6     Sat 7     "
            "Sat 8     Sat 9     \r\n>");
  EXPECT_EQ(reply("GC12\r"), "GC\r\n12,12750,Demo, one ,1,1,65535,2\r\n>");
  EXPECT_EQ(reply("GC05\r"), "GC\r\n05,0,          ,0,0,0,0\r\n>");  // not in the file: empty
  port.Close();
  process.terminate();
  ASSERT_TRUE(process.waitForFinished(5000));
  EXPECT_EQ(process.exitCode(), 0);

  const ProgramRun missing = RunToEnd({"--clf", "/no/such/list.clf"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("cannot read the channel list file /no/such/list.clf"),
            std::string::npos)
      << missing.err;
}
