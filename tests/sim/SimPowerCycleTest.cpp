// tarvisk-sim switched off and on by SIGUSR1, as a person does it for "Send Tarvisk Firmware".

#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <QTimer>
#include <string>

#include "instrument/LineSettings.h"
#include "platform/Pump.h"
#include "platform/SerialPort.h"
#include "sim/HexLoader.h"

namespace {

// Reads the program's standard output until `text` has come.
bool ReadUntil(QProcess& process, std::string& out, const std::string& text) {
  while (out.find(text) == std::string::npos && process.waitForReadyRead(10000))
    out += process.readAll().toStdString();
  return out.find(text) != std::string::npos;
}

}  // namespace

TEST(SimProgramPowerCycle, SigusrOneGivesTheLineToTheLoaderForAMoment) {
  QProcess process;
  process.start(TARVISK_SIM_PROGRAM, QStringList());
  std::string out;
  ASSERT_TRUE(ReadUntil(process, out, "Ctrl+C")) << out;
  EXPECT_NE(out.find("kill -USR1 " + std::to_string(process.processId())), std::string::npos)
      << out;
  const size_t at = out.find("/dev/pts/");
  ASSERT_NE(at, std::string::npos) << out;
  const std::string device = out.substr(at, out.find_first_of(" \n", at) - at);

  platform::SerialPort port;
  ASSERT_TRUE(port.Open(device)) << port.LastError();
  platform::CommSettings settings;
  ASSERT_TRUE(port.GetSettings(settings));
  ASSERT_TRUE(port.SetSettings(instrument::LineSettings(settings)));
  QTimer poll;
  poll.start(5);
  auto reply = [&port](char command) {
    EXPECT_EQ(port.Write(&command, 1), 1);
    std::string bytes;
    platform::PumpUntil(
        [&] {
          char buffer[64];
          const long n = port.Read(buffer, sizeof buffer);
          if (n > 0) bytes.append(buffer, static_cast<size_t>(n));
          return !bytes.empty() && bytes.back() == '>';
        },
        500);
    return bytes;
  };

  EXPECT_EQ(reply('F'), "");  // the firmware's command interpreter has the line
  ASSERT_EQ(::kill(static_cast<pid_t>(process.processId()), SIGUSR1), 0);
  ASSERT_TRUE(ReadUntil(process, out, "Switched off and on.")) << out;
  EXPECT_EQ(reply('F'), std::string(sim::HexLoader::kBanner) + ">");
  EXPECT_EQ(reply('\r'), "\r\n>");
  port.Close();

  process.terminate();
  ASSERT_TRUE(process.waitForFinished(5000));
  EXPECT_EQ(process.exitCode(), 0);
}

TEST(SimProgramPowerCycle, HelpTellsHowAndTheLoadersFaults) {
  QProcess process;
  process.start(TARVISK_SIM_PROGRAM, {"--help"});
  ASSERT_TRUE(process.waitForFinished(10000));
  const std::string help = process.readAllStandardOutput().toStdString();
  for (const char* text :
       {"SIGUSR1", "Send Tarvisk Firmware", "loader-silent", "loader-no-prompt", "loader-lost"})
    EXPECT_NE(help.find(text), std::string::npos) << text;
}
