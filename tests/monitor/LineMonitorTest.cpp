// The line monitor: its bound, the view in text and hex, pause, clear, save, and that it takes
// nothing while closed.

#include "monitor/LineMonitor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QPlainTextEdit>
#include <string>

#include "headless/ScriptedDialogs.h"
#include "headless/TempDir.h"
#include "instrument/LineTrace.h"
#include "support/TraceFile.h"

using instrument::LineTrace;
using instrument::TraceRecord;
using monitor::LineMonitor;
using monitor::MonitorLines;

namespace {

int ViewLines(const LineMonitor& lineMonitor) {
  return lineMonitor.findChild<QPlainTextEdit*>()->document()->blockCount();
}

// A firmware image four times the largest the downloader sends goes through an open monitor:
// it keeps the most recent lines only, the view as many.
TEST(LineMonitor, KeepsTheMostRecentLinesWithinItsBound) {
  LineMonitor lineMonitor;
  lineMonitor.show();
  const std::string block(1024, '\x5a');
  const size_t blocks = 4 * 256;
  for (size_t i = 0; i < blocks; ++i) {
    LineTrace::Process().Sent(block.data(), block.size());
    if (i % 64 == 0) lineMonitor.Refresh();  // as the timer would, now and then
  }
  LineTrace::Process().Event("closed", "/dev/last");
  lineMonitor.Refresh();
  const size_t all = blocks * block.size() / LineTrace::kBytesPerLine + 1;
  ASSERT_GT(all, MonitorLines::kDefaultBound);
  const auto& lines = lineMonitor.Lines();
  EXPECT_EQ(lines.Lines().size(), MonitorLines::kDefaultBound);
  EXPECT_EQ(lines.Dropped(), all - MonitorLines::kDefaultBound);
  EXPECT_EQ(lines.Lines().back().event, "closed");
  EXPECT_EQ(ViewLines(lineMonitor), static_cast<int>(MonitorLines::kDefaultBound));
  EXPECT_TRUE(lineMonitor.ViewText().endsWith(QStringLiteral("closed    /dev/last")));
}

TEST(LineMonitor, ShowsTextOrHexPausesClearsAndSavesATraceFile) {
  LineMonitor lineMonitor(nullptr, 3);
  lineMonitor.show();
  LineTrace::Process().Sent("GS\r", 3);
  LineTrace::Process().Received("\x13>", 2);
  lineMonitor.Refresh();
  EXPECT_TRUE(lineMonitor.ViewText().contains(QStringLiteral("sent      GS\\r")));
  EXPECT_TRUE(lineMonitor.ViewText().contains(QStringLiteral("received  \\x13>")));
  lineMonitor.SetShown(LineMonitor::Shown::kHex);
  EXPECT_TRUE(lineMonitor.ViewText().contains(QStringLiteral("sent      47 53 0d")));
  EXPECT_TRUE(lineMonitor.ViewText().contains(QStringLiteral("received  13 3e")));

  // Paused, the view stays; the lines are still kept and come on once it goes on.
  lineMonitor.SetPaused(true);
  LineTrace::Process().Event("held", "the line takes no bytes");
  lineMonitor.Refresh();
  EXPECT_FALSE(lineMonitor.ViewText().contains(QStringLiteral("held")));
  EXPECT_EQ(lineMonitor.Lines().Lines().size(), 3u);
  lineMonitor.SetPaused(false);
  EXPECT_TRUE(lineMonitor.ViewText().contains(QStringLiteral("held      the line takes no bytes")));

  headless::TempDir folder;
  const std::string path = folder.File("saved.trace");
  std::string error;
  ASSERT_TRUE(lineMonitor.SaveTo(path, error)) << error;
  const auto saved = testsupport::ReadTrace(path);
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[0].bytes, "GS\r");
  EXPECT_EQ(saved[1].bytes, "\x13>");
  EXPECT_EQ(saved[2].what, "held");

  lineMonitor.onClear();
  EXPECT_TRUE(lineMonitor.Lines().Lines().empty());
  EXPECT_EQ(lineMonitor.ViewText(), QString());

  // Closed, the monitor takes nothing: the trace formats nothing for it.
  lineMonitor.close();
  EXPECT_FALSE(LineTrace::Process().Active());
  LineTrace::Process().Sent("X", 1);
  lineMonitor.show();
  lineMonitor.Refresh();
  EXPECT_TRUE(lineMonitor.Lines().Lines().empty());
}

// "Save As..." asks for the file (".trace" added to a name without one) and writes the kept lines;
// a file that cannot be written is said, and nothing else changes.
TEST(LineMonitor, SaveAsAsksForTheFileAndSaysWhenItCannotWriteIt) {
  headless::ScriptedDialogs dialogs;
  headless::TempDir folder;
  LineMonitor lineMonitor;
  lineMonitor.show();
  LineTrace::Process().Received("OK\r\n", 4);
  lineMonitor.Refresh();

  dialogs.QueueFile(folder.File("line"));
  lineMonitor.onSaveAs();
  ASSERT_EQ(dialogs.FileDialogs().size(), 1u);
  EXPECT_EQ(dialogs.FileDialogs()[0].kind, platform::FileDialogKind::Save);
  EXPECT_EQ(dialogs.FileDialogs()[0].defaultExt, "trace");
  const std::string saved = headless::TempDir::Read(folder.File("line.trace"));
  EXPECT_EQ(saved, LineTrace::Format(lineMonitor.Lines().Lines().front()));
  EXPECT_NE(saved.find("\treceived\t4f 4b 0d 0a\tOK\\r\\n\n"), std::string::npos) << saved;
  EXPECT_TRUE(dialogs.MessageTexts().empty());

  const std::string notAFile = folder.File("folder.trace");
  ASSERT_EQ(::mkdir(notAFile.c_str(), 0700), 0);
  dialogs.QueueFile(notAFile);
  lineMonitor.onSaveAs();
  ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
  EXPECT_EQ(dialogs.MessageTexts()[0].rfind("The trace was not saved.\r\n", 0), 0u);
  EXPECT_EQ(lineMonitor.Lines().Lines().size(), 1u);
}

}  // namespace
