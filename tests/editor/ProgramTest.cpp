// chanedit run as a program: --help and --version without any display, and an option it does not
// know.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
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
