// The line monitor: its bound, the view in text and hex, pause, clear, save, the command that opens
// it, and that it takes nothing while closed.

#include "monitor/LineMonitor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <cstdlib>
#include <ctime>
#include <string>

#include "instrument/LineTrace.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/TraceFile.h"

using instrument::LineTrace;
using instrument::TraceRecord;
using monitor::LineMonitor;

namespace {

int ViewLines(const LineMonitor& lineMonitor) {
  return lineMonitor.findChild<QPlainTextEdit*>()->document()->blockCount();
}

// A firmware image four times the largest the downloader sends goes through an open monitor:
// it keeps the most recent lines only, the view as many. The man pages give the numbers: the
// monitor keeps 10000 lines, and a line holds at most 64 bytes.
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
  const size_t all = blocks * block.size() / 64 + 1;  // 16384 lines of bytes, and "closed"
  const auto& lines = lineMonitor.Lines();
  EXPECT_EQ(lines.Lines().size(), 10000u);
  EXPECT_EQ(lines.Dropped(), all - 10000);
  EXPECT_EQ(lines.Lines().back().event, "closed");
  EXPECT_EQ(ViewLines(lineMonitor), 10000);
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

  testsupport::TempDir folder;
  const std::string path = folder.File("saved.trace");
  std::string error;
  ASSERT_TRUE(lineMonitor.SaveTo(path, error)) << error;
  const auto saved = testsupport::ReadTrace(path);
  ASSERT_EQ(saved.size(), 4u);
  EXPECT_EQ(saved[0].what, "start");
  EXPECT_EQ(saved[1].bytes, "GS\r");
  EXPECT_EQ(saved[2].bytes, "\x13>");
  EXPECT_EQ(saved[3].what, "held");

  // Cleared, the view holds the start line alone.
  lineMonitor.onClear();
  EXPECT_TRUE(lineMonitor.Lines().Lines().empty());
  EXPECT_EQ(ViewLines(lineMonitor), 1);
  EXPECT_TRUE(lineMonitor.ViewText().contains(QStringLiteral("start")));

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
  testsupport::ScriptedDialogs dialogs;
  testsupport::TempDir folder;
  LineMonitor lineMonitor;
  lineMonitor.show();
  LineTrace::Process().Received("OK\r\n", 4);
  lineMonitor.Refresh();

  dialogs.QueueFile(folder.File("line"));
  lineMonitor.onSaveAs();
  ASSERT_EQ(dialogs.FileDialogs().size(), 1u);
  EXPECT_EQ(dialogs.FileDialogs()[0].kind, platform::FileDialogKind::Save);
  EXPECT_EQ(dialogs.FileDialogs()[0].defaultExt, "trace");
  const std::string saved = testsupport::TempDir::Read(folder.File("line.trace"));
  EXPECT_EQ(saved, LineTrace::Format(LineTrace::Process().StartRecord()) +
                       LineTrace::Format(lineMonitor.Lines().Lines().front()));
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

// The trace's first record gives the program and the wall-clock date and time, so that a trace
// can be matched to other logs: the file begins with it, and so do the monitor's view (which
// opens after it) and the file the monitor saves.
TEST(LineMonitor, BeginsWithTheStartRecordAndItsDateAndTime) {
  testsupport::TempDir folder;
  LineTrace trace;
  std::string error;
  const std::time_t before = std::time(nullptr);
  ASSERT_TRUE(trace.Start(folder.File("file.trace"), "fwsend 9.9", error)) << error;
  const instrument::TraceRecord start = trace.StartRecord();
  trace.Stop();
  EXPECT_EQ(start.ms, 0);
  EXPECT_EQ(start.event, "start");
  // "fwsend 9.9, 2026-12-17 18:09:54 UTC", within a second or two of the start.
  ASSERT_EQ(start.data.rfind("fwsend 9.9, ", 0), 0u) << start.data;
  std::tm utc{};
  ASSERT_NE(::strptime(start.data.c_str() + 12, "%Y-%m-%d %H:%M:%S UTC", &utc), nullptr)
      << start.data;
  EXPECT_LE(std::abs(static_cast<long>(::timegm(&utc) - before)), 2L) << start.data;
  EXPECT_EQ(
      testsupport::TempDir::Read(folder.File("file.trace")).rfind(LineTrace::Format(start), 0), 0u);

  LineTrace::Process().SetProgram("chanedit 9.9");
  LineMonitor lineMonitor;
  lineMonitor.show();
  LineTrace::Process().Sent("GS\r", 3);
  lineMonitor.Refresh();
  const QString firstLine = lineMonitor.ViewText().section(QLatin1Char('\n'), 0, 0);
  EXPECT_EQ(firstLine,
            LineMonitor::ViewLine(LineTrace::Process().StartRecord(), LineMonitor::Shown::kText));
  EXPECT_TRUE(firstLine.contains(QStringLiteral("start     chanedit 9.9, 20")))
      << firstLine.toStdString();
  ASSERT_TRUE(lineMonitor.SaveTo(folder.File("saved.trace"), error)) << error;
  const auto saved = testsupport::ReadTrace(folder.File("saved.trace"));
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0].what, "start");
  EXPECT_EQ(saved[0].details, LineTrace::Process().StartRecord().data);
  EXPECT_EQ(saved[1].bytes, "GS\r");
}

// Lines keep coming, as during a DVB download: the search's short lines first, then the image's,
// which are wider than the view (escaped bytes), so that the horizontal scroll bar comes and the
// view shows one line less. The view follows them to the last, unless the user scrolled up;
// scrolled back to the end, it follows again.
TEST(LineMonitor, TheViewFollowsNewLinesUnlessTheUserScrolledUp) {
  LineMonitor lineMonitor;
  lineMonitor.show();
  QScrollBar* bar = lineMonitor.findChild<QPlainTextEdit*>()->verticalScrollBar();
  auto atTheEnd = [bar] { return bar->maximum() > 0 && bar->value() == bar->maximum(); };
  for (int probe = 0; probe < 40; ++probe)
    LineTrace::Process().Sent("\r", 1);
  lineMonitor.Refresh();
  QCoreApplication::processEvents();
  const std::string piece = std::string(1000, '\x1b') + std::string(100, 'Z');  // 18 lines
  auto pieces = [&](int n) {
    for (int i = 0; i < n; ++i) {
      LineTrace::Process().Sent(piece.data(), piece.size());
      if (i % 4 == 3) lineMonitor.Refresh();  // a refresh every four pieces, as the timer's
      QCoreApplication::processEvents();      // and the window laid out between them
    }
    lineMonitor.Refresh();
    QCoreApplication::processEvents();
  };
  for (int round = 0; round < 10; ++round) {
    pieces(10);
    EXPECT_TRUE(atTheEnd()) << "round " << round << ": " << bar->value() << " of "
                            << bar->maximum();
  }
  EXPECT_TRUE(lineMonitor.findChild<QPlainTextEdit*>()->horizontalScrollBar()->isVisible());
  // The user scrolls up: the view stays there.
  bar->triggerAction(QAbstractSlider::SliderPageStepSub);
  bar->triggerAction(QAbstractSlider::SliderPageStepSub);
  const int kept = bar->value();
  ASSERT_LT(kept, bar->maximum());
  pieces(10);
  EXPECT_EQ(bar->value(), kept);
  // Back at the end, it follows again.
  bar->triggerAction(QAbstractSlider::SliderToMaximum);
  pieces(10);
  EXPECT_TRUE(atTheEnd());
  EXPECT_TRUE(lineMonitor.ViewText().endsWith(QLatin1Char('Z')));
}

// It opens beside its program's window, and always within the screen.
TEST(LineMonitor, OpensBesideItsProgramsWindowOnTheScreen) {
  const QRect screen(0, 0, 1280, 1024);
  const QSize size(720, 420);
  const struct {
    const char* what;
    QRect owner;
    QRect placed;
  } cases[] = {
      {"right of it", QRect(100, 100, 300, 250), QRect(408, 100, 720, 420)},
      {"left of it", QRect(900, 100, 300, 250), QRect(172, 100, 720, 420)},
      {"below it", QRect(300, 50, 700, 300), QRect(300, 358, 720, 420)},
      {"over it, within the screen", QRect(0, 300, 1200, 700), QRect(239, 439, 720, 420)},
      {"an owner partly off the screen", QRect(-200, 900, 300, 250), QRect(108, 604, 720, 420)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LineMonitor::PlaceBeside(c.owner, size, screen), c.placed) << c.what;
  // Larger than the screen: the screen's size.
  EXPECT_EQ(LineMonitor::PlaceBeside(QRect(0, 0, 100, 100), QSize(2000, 1500), screen), screen);

  // A real window and its monitor.
  QWidget owner;
  owner.resize(280, 200);
  owner.move(40, 40);
  owner.show();
  LineMonitor lineMonitor(&owner);
  lineMonitor.resize(300, 200);  // the offscreen screen is small
  lineMonitor.show();
  const QRect available = owner.screen()->availableGeometry();
  EXPECT_TRUE(available.contains(lineMonitor.frameGeometry()))
      << lineMonitor.frameGeometry().x() << "," << lineMonitor.frameGeometry().y();
  EXPECT_FALSE(lineMonitor.frameGeometry().intersects(owner.frameGeometry()));
  EXPECT_LE(std::abs(lineMonitor.frameGeometry().top() - owner.frameGeometry().top()), 1);
}

// The programs' "Line Monitor..." command: one monitor, owned by the window; closed, it is shown
// again, the same window with the lines it kept.
TEST(LineMonitor, TheCommandMakesOneMonitorForItsWindowAndShowsItAgainOnceClosed) {
  QWidget owner;
  owner.show();
  LineMonitor* lineMonitor = nullptr;
  monitor::OpenLineMonitor(lineMonitor, &owner);
  ASSERT_NE(lineMonitor, nullptr);
  EXPECT_EQ(lineMonitor->parentWidget(), &owner);
  EXPECT_TRUE(lineMonitor->isWindow());
  EXPECT_TRUE(lineMonitor->isVisible());
  LineMonitor* const first = lineMonitor;
  lineMonitor->close();
  EXPECT_FALSE(lineMonitor->isVisible());
  monitor::OpenLineMonitor(lineMonitor, &owner);
  EXPECT_EQ(lineMonitor, first);
  EXPECT_TRUE(lineMonitor->isVisible());
}

}  // namespace
