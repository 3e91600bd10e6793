// chanedit run as a program: --help and --version without any display, and an option it does not
// know.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <string>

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

TEST(ChaneditProgram, RefusesAnOptionItDoesNotKnow) {
  const ProgramRun run = RunChanedit({"--bogus"}, true);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("bogus"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
}
