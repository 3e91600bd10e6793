// The downloaders' line trace: a DVB download from the window and from the command line read
// back holds the virtual instrument's own transcript, both ways in order; the ISP tool's run, a
// trace file that cannot be used and a signal are in it as events.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QPushButton>
#include <string>
#include <vector>

#include "DownloaderHarness.h"
#include "IspStandIn.h"
#include "ProgramRun.h"
#include "downloader/transfers/IspDownload.h"
#include "instrument/LineTrace.h"
#include "platform/DialogService.h"
#include "support/FileSizeLimit.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/TraceFile.h"

using downloadertest::DownloaderHarness;
using downloadertest::ProgramRun;
using testsupport::ReadTrace;
using testsupport::TempDir;
using testsupport::TraceBytes;
using testsupport::TraceEvents;
using testsupport::TraceLine;

namespace {

const QString kFwsend = QStringLiteral(FWSEND_PROGRAM);

std::string Image(size_t size) {
  std::string image;
  for (size_t i = 0; i < size; ++i)
    image.push_back(static_cast<char>((i * 13 + i / 7) & 0xFF));  // 0x11, 0x13 and 0x1B too
  return image;
}

// What the instrument sent that a program can read: the serial driver acts on XON and XOFF itself.
std::string Readable(const std::string& bytes) {
  std::string kept;
  for (const char c : bytes)
    if (c != '\x11' && c != '\x13') kept.push_back(c);
  return kept;
}

// Everything the instrument took, once nothing more comes.
std::string Settled(sim::VirtualInstrument& instrument) {
  return DownloaderHarness::SettledReceived(instrument, 100);
}

std::vector<std::string> Words(const std::vector<TraceLine>& lines) {
  std::vector<std::string> words;
  for (const TraceLine& line : lines)
    if (line.what != "sent" && line.what != "received") words.push_back(line.what);
  return words;
}

// The process's trace goes to a file of the test's own while it lives.
struct TraceToFile {
  TraceToFile() {
    std::string error;
    EXPECT_TRUE(instrument::LineTrace::Process().Start(path, "fwsend-test", error)) << error;
  }
  ~TraceToFile() { instrument::LineTrace::Process().Stop(); }
  std::vector<TraceLine> Lines() const {
    instrument::LineTrace::Process().Flush();
    return ReadTrace(path);
  }
  TempDir folder;
  const std::string path = folder.File("fwsend.trace");
};

// The whole download from the window, the instrument holding the line now and then with XOFF.
TEST(LineTraceOfDownloader, ADvbDownloadIsTheInstrumentsTranscriptBothWays) {
  TraceToFile trace;
  const std::string image = Image(6000);
  DownloaderHarness h(downloader::Variant::Full, DownloaderHarness::QuickFlash(300, 1500, 100));
  const std::string path = h.Folder().File("dvb.bin");
  TempDir::Write(path, image);
  h.ChoosePort(1);
  h.Dialogs().QueueFile(path);
  h.Window().dvbButton->click();
  ASSERT_EQ(h.ExitStatus(), 0);
  ASSERT_TRUE(h.WaitForSentEnding("Lotus_Relay_TVM"));

  const std::vector<TraceLine> lines = trace.Lines();
  EXPECT_EQ(TraceBytes(lines, "sent"), Settled(h.Instrument()));
  EXPECT_EQ(TraceBytes(lines, "received"), Readable(h.Instrument().Log().Sent()));
  EXPECT_EQ(TraceEvents(lines, "open"), std::vector<std::string>{h.Instrument().DevicePath()});
  // The port closed, then the program's end (recorded by the harness instead of ending the test).
  const std::vector<std::string> words = Words(lines);
  ASSERT_GE(words.size(), 3u);
  EXPECT_EQ(words.front(), "start");
  EXPECT_EQ(std::vector<std::string>(words.end() - 2, words.end()),
            (std::vector<std::string>{"closed", "end"}));
  EXPECT_EQ(TraceEvents(lines, "end"), std::vector<std::string>{"exit status 0"});
  EXPECT_TRUE(TraceEvents(lines, "failed").empty());
}

// The port goes to the ISP tool and comes back: the trace says when, with the tool's command
// line and how it ended.
TEST(LineTraceOfDownloader, TheIspToolsRunIsInTheTrace) {
  downloadertest::StandInOnPath onPath("LPC21ISP");
  testsupport::ScopedEnv status("ISP_STANDIN_STATUS", "1");
  TraceToFile trace;
  DownloaderHarness h;
  TempDir::Write(h.Folder().File(downloader::IspDownload::kImageFile), "image");
  h.ChoosePort(1);
  h.Window().tt2Button->click();
  ASSERT_TRUE(h.WaitForSentEnding("Lotus_Relay_TVM"));

  const std::vector<TraceLine> lines = trace.Lines();
  std::vector<std::string> words = Words(lines);
  const auto tool = std::find(words.begin(), words.end(), "tool");
  ASSERT_NE(tool, words.end());
  EXPECT_EQ(std::vector<std::string>(tool - 1, words.end()),
            (std::vector<std::string>{"closed", "tool", "tool-end", "open", "settings"}));
  const std::vector<std::string> run = TraceEvents(lines, "tool");
  ASSERT_EQ(run.size(), 1u);
  EXPECT_NE(run[0].find(": LPC21ISP -verify -wipe t-t2.cod " + h.Instrument().DevicePath() +
                        " 38400 12000"),
            std::string::npos)
      << run[0];
  EXPECT_EQ(run[0].rfind("process ", 0), 0u);
  EXPECT_EQ(TraceEvents(lines, "tool-end"), std::vector<std::string>{"status 1"});
  EXPECT_EQ(TraceBytes(lines, "sent"), Settled(h.Instrument()));
}

// From the command line, the file named by TARVISK_TRACE; the same bytes as the instrument's.
TEST(LineTraceOfDownloader, TheCommandLineWritesTheFileTheEnvironmentNames) {
  const std::string image = Image(3000);
  TempDir folder;
  TempDir::Write(folder.File("dvb.bin"), image);
  sim::VirtualInstrument instrument;
  ASSERT_TRUE(instrument.Start(DownloaderHarness::QuickFlash())) << instrument.Error();
  const std::string path = folder.File("from-env.trace");
  testsupport::ScopedEnv trace("TARVISK_TRACE", path);
  ProgramRun run(
      kFwsend,
      {"--port", QString::fromStdString(instrument.DevicePath()), "--dvb", "dvb.bin", "--yes"},
      folder.Path());
  ASSERT_TRUE(run.WaitForEnd(60000));
  EXPECT_EQ(run.Status(), 0) << run.Err();
  const std::vector<TraceLine> lines = ReadTrace(path);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].what, "start");
  EXPECT_EQ(lines[0].details.rfind("fwsend 1.0.0, ", 0), 0u) << lines[0].details;
  EXPECT_EQ(TraceBytes(lines, "sent"), Settled(instrument));
  EXPECT_EQ(TraceBytes(lines, "received"), Readable(instrument.Log().Sent()));
}

// A signal ends the program: the trace is whole up to it, and says so.
TEST(LineTraceOfDownloader, ASignalEndsTheTraceWithItsLine) {
  TempDir folder;
  TempDir::Write(folder.File("dvb.bin"), Image(100));
  sim::VirtualInstrument instrument;
  ASSERT_TRUE(instrument.Start());
  const std::string path = folder.File("signal.trace");
  ProgramRun run(kFwsend,
                 {"--trace", QString::fromStdString(path), "--port",
                  QString::fromStdString(instrument.DevicePath()), "--dvb", "dvb.bin", "--yes"},
                 folder.Path());
  for (int waited = 0; instrument.Log().Received().size() < 3 && waited < 5000; waited += 10)
    run.WaitForEnd(10);
  ASSERT_TRUE(run.Running()) << run.Err();
  run.Terminate();
  ASSERT_TRUE(run.WaitForEnd(10000));
  EXPECT_EQ(run.Status(), 128 + SIGTERM) << run.Err();
  const std::vector<TraceLine> lines = ReadTrace(path);
  EXPECT_EQ(TraceBytes(lines, "sent"), Settled(instrument));
  const std::vector<std::string> words = Words(lines);
  ASSERT_GE(words.size(), 2u);
  EXPECT_EQ(words[words.size() - 2], "closed");
  EXPECT_EQ(lines.back().what, "end");
  // The program takes the signal itself and ends with its status.
  EXPECT_EQ(lines.back().details, "exit status " + std::to_string(128 + SIGTERM));
}

// A trace that cannot be written is bad usage, told before anything else happens.
TEST(LineTraceOfDownloader, ATraceFileThatIsNoRegularFileIsBadUsage) {
  TempDir folder;
  TempDir::Write(folder.File("dvb.bin"), Image(100));
  for (const QString& trace :
       {QString::fromStdString(folder.Path()), QStringLiteral("/dev/null")}) {
    ProgramRun run(kFwsend, {"--trace", trace, "--port", "/dev/nonexistent", "--dvb", "dvb.bin"},
                   folder.Path());
    ASSERT_TRUE(run.WaitForEnd(10000));
    EXPECT_EQ(run.Status(), 2) << run.Err();
    EXPECT_NE(run.Err().find("fwsend: the trace file cannot be used: " + trace.toStdString() +
                             ": not a regular file"),
              std::string::npos)
        << run.Err();
  }
}

// --trace '' names no file: bad usage, with the window as without it, in both programs.
TEST(LineTraceOfDownloader, AnEmptyTraceNameIsBadUsage) {
  TempDir folder;
  TempDir::Write(folder.File("dvb.bin"), Image(100));
  const struct {
    QString program;
    QStringList arguments;
  } cases[] = {
      {kFwsend, {"--trace", ""}},
      {kFwsend, {"--trace=", "--port", "/dev/nonexistent", "--dvb", "dvb.bin"}},
      {QStringLiteral(FWBASIC_PROGRAM), {"--trace", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    ProgramRun run(c.program, c.arguments, folder.Path());
    ASSERT_TRUE(run.WaitForEnd(10000));
    EXPECT_EQ(run.Status(), 2) << run.Err();
    EXPECT_NE(run.Err().find(": --trace needs the name of a file"), std::string::npos) << run.Err();
  }
}

// A trace that cannot be written whole (a full disk; here a limit on the size of the files the
// program writes) is said at the end: on standard error with status 2 from the command line,
// though the download went through; in a message of the window before it ends.
TEST(LineTraceOfDownloader, ATraceThatCannotBeWrittenWholeIsToldAtTheEnd) {
  TempDir folder;
  TempDir::Write(folder.File("dvb.bin"), Image(3000));
  sim::VirtualInstrument instrument;
  ASSERT_TRUE(instrument.Start(DownloaderHarness::QuickFlash())) << instrument.Error();
  const std::string path = folder.File("full.trace");
  // 1024 bytes at most per file (ulimit counts 512-byte blocks); SIGXFSZ ignored, so that a
  // write beyond fails instead of ending the program.
  ProgramRun run(QStringLiteral("/bin/sh"),
                 {"-c", "trap '' XFSZ; ulimit -f 2; exec \"$0\" \"$@\"", kFwsend, "--trace",
                  QString::fromStdString(path), "--port",
                  QString::fromStdString(instrument.DevicePath()), "--dvb", "dvb.bin", "--yes"},
                 folder.Path());
  ASSERT_TRUE(run.WaitForEnd(60000));
  EXPECT_EQ(run.Status(), 2) << run.Err();
  EXPECT_NE(run.Err().find("fwsend: The line trace " + path + " is incomplete: "),
            std::string::npos)
      << run.Err();
  EXPECT_NE(Settled(instrument).find("Lotus_Relay_TVM"), std::string::npos);  // it went through
  instrument.Stop();

  TraceToFile trace;
  DownloaderHarness h(downloader::Variant::Full, DownloaderHarness::QuickFlash(300));
  const std::string image = h.Folder().File("dvb.bin");
  TempDir::Write(image, Image(3000));
  h.ChoosePort(1);
  h.Dialogs().QueueFile(image);
  struct stat st {};
  ASSERT_EQ(::stat(trace.path.c_str(), &st), 0);
  {
    testsupport::FileSizeLimit limit(static_cast<rlim_t>(st.st_size) + 300);
    ASSERT_TRUE(limit.Ok());
    h.Window().dvbButton->click();
  }
  ASSERT_EQ(h.ExitStatus(), 0);
  const std::vector<std::string> messages = h.Dialogs().MessageTexts();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().rfind("The line trace " + trace.path + " is incomplete: ", 0), 0u)
      << messages.back();
  EXPECT_EQ(h.Dialogs().Messages().back().title, "ERROR");
}

}  // namespace
