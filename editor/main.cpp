// chanedit: the channel list editor.

#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>

#include "editor/jobs/CommandLine.h"
#include "editor/ui/MainWindow.h"
#include "instrument/LineTrace.h"
#include "platform/Application.h"
#include "platform/DialogService.h"
#include "platform/SystemPorts.h"
#include "platform/Translations.h"

namespace {

// "chanedit 1.0.0", as the trace's first line names the program.
std::string ProgramAndVersion() {
  return std::string("chanedit ") + editor::CommandLine::Version();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationVersion(QString::fromLatin1(editor::CommandLine::Version()));
  // The arguments are read from argv, not from QCoreApplication::arguments(), which would turn a
  // file name that is not UTF-8 into another name; the application objects take their own options
  // out of argv as they start.
  editor::CommandLine commandLine;
  // --help and --version need no window, and no display: a plain application object is enough
  // for them.
  if (commandLine.AsksForInfo(editor::CommandLine::Arguments(argc, argv))) {
    QCoreApplication core(argc, argv);
    std::fputs(commandLine.InfoText().c_str(), stdout);
    return 0;
  }
  // Loading, importing and saving need no window, and no display; nor do reading and writing the
  // instrument.
  if (commandLine.RunsWithoutWindow() && commandLine.UsesInstrument()) {
    QCoreApplication core(argc, argv);
    platform::UseSystemPorts();  // COM1..COM8 as the window has them
    std::string error;
    editor::InstrumentJob job;
    if (!commandLine.Parse(editor::CommandLine::Arguments(argc, argv), error) ||
        !commandLine.Job(job, error)) {
      std::fprintf(stderr, "chanedit: %s\n(chanedit --help tells how to use it)\n", error.c_str());
      return editor::kInstrumentJobBadUsageOrFile;
    }
    if (!instrument::StartProcessTrace(commandLine.TraceFile(), ProgramAndVersion(), error)) {
      std::fprintf(stderr, "chanedit: %s\n", error.c_str());
      return editor::kInstrumentJobBadUsageOrFile;
    }
    return editor::RunInstrumentJob(job, stderr, stdin, ::isatty(STDIN_FILENO) == 1);
  }
  if (commandLine.RunsWithoutWindow()) {
    QCoreApplication core(argc, argv);
    std::string error;
    editor::ListJob job;
    if (!commandLine.Parse(editor::CommandLine::Arguments(argc, argv), error) ||
        !commandLine.Job(job, error)) {
      std::fprintf(stderr, "chanedit: %s\n(chanedit --help tells how to use it)\n", error.c_str());
      return editor::kJobBadUsageOrFile;
    }
    // Loading, importing and saving do not use the line: there is nothing to trace.
    return editor::RunListJob(job, stderr);
  }

  // A command line that cannot be used is told before the window's application object, which
  // needs a display, is made.
  {
    std::string error;
    if (!commandLine.FirstReadingFine(error)) {
      std::fprintf(stderr, "chanedit: %s\n%s\n(chanedit --help tells how to use it)\n",
                   error.c_str(), commandLine.UsageLine().c_str());
      return 2;
    }
  }
  platform::Application app(argc, argv);
  platform::InstallTranslations();  // the window speaks the desktop's language
  app.SetTitle(QCoreApplication::translate("chanedit", "Channel list editor").toStdString());
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tarvisktools.chanedit"));
  app.SetIcon("org.tarvisktools.chanedit");
  std::string error;
  if (!commandLine.Parse(editor::CommandLine::Arguments(argc, argv), error)) {
    std::fprintf(stderr, "chanedit: %s\n(chanedit --help tells how to use it)\n", error.c_str());
    return 2;
  }
  // A trace that cannot be written is told once the window is there; the program runs without it.
  std::string traceError;
  instrument::StartProcessTrace(commandLine.TraceFile(), ProgramAndVersion(), traceError);
  return platform::Application::RunShowingExceptions([&app, &commandLine, &traceError] {
    editor::MainWindow mainWindow;  // with its memory dialog and satellite names dialog
    mainWindow.show();
    if (!traceError.empty())
      platform::MessageBox(instrument::TraceRefusalText(traceError), "Channel list editor");
    // A file named on the command line is loaded as File Load would load it; since it was asked
    // for by name, a file that cannot be read is reported.
    if (!commandLine.File().empty()) mainWindow.LoadFile(commandLine.File(), true);
    return app.exec();
  });
}
