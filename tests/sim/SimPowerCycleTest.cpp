// tarvisk-sim switched off and on by SIGUSR1, as a person does it for "Send Tarvisk Firmware".

#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <string>

#include "ProgramPort.h"
#include "SimProgramRun.h"
#include "sim/HexLoader.h"

TEST(SimProgramPowerCycle, SigusrOneGivesTheLineToTheLoaderForAMoment) {
  simtest::SimProgramRun run({});
  const std::string device = run.Device();
  ASSERT_FALSE(device.empty()) << run.Out();
  EXPECT_NE(run.Out().find("kill -USR1 " + std::to_string(run.Process().processId())),
            std::string::npos)
      << run.Out();
  simtest::ProgramPort port;
  ASSERT_TRUE(port.Open(device)) << port.Problem();

  EXPECT_EQ(port.ReplyToPrompt("F", 500), "");  // the firmware's command interpreter has the line
  ASSERT_EQ(::kill(static_cast<pid_t>(run.Process().processId()), SIGUSR1), 0);
  ASSERT_TRUE(run.ReadUntil("Switched off and on.")) << run.Out();
  EXPECT_EQ(port.ReplyToPrompt("F", 500), std::string(sim::HexLoader::kBanner) + ">");
  EXPECT_EQ(port.ReplyToPrompt("\r", 500), "\r\n>");
  port.Port().Close();
  EXPECT_EQ(run.Terminate(), 0);
}
