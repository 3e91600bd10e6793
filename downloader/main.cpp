// fwsend and fwbasic: the firmware downloader. The build picks the variant with
// DOWNLOADER_BASIC (fwbasic has no channel tables transfer and does not link it).
//
// With a transfer on the command line (fwsend --port COM1 --dvb image.bin) the program runs that
// one transfer without a window and without a display; with nothing but the toolkit's own options
// it opens its window. The command line is read before anything needs a display: one that cannot
// run is refused with its usage and status 2 on a machine without one too.

#include <QCoreApplication>
#include <QGuiApplication>

#include "downloader/console/CommandLine.h"
#include "downloader/console/ConsoleRun.h"
#include "downloader/window/DownloaderWindow.h"
#include "instrument/LineTrace.h"
#include "platform/Application.h"
#include "platform/DialogService.h"
#include "platform/Translations.h"

#ifdef DOWNLOADER_BASIC
constexpr auto kVariant = downloader::Variant::Basic;
constexpr const downloader::ExtraTransfer* kChannelLists = nullptr;
constexpr const char* kProgram = "fwbasic";
#else
#include "downloader/transfers/ChannelTablesTransfer.h"
constexpr auto kVariant = downloader::Variant::Full;
constexpr const downloader::ExtraTransfer* kChannelLists = &downloader::kChannelListsTransfer;
constexpr const char* kProgram = "fwsend";
#endif

int main(int argc, char** argv) {
  const downloader::CommandLine commandLine(downloader::CommandLine::Arguments(argc, argv),
                                            kChannelLists);
  if (!commandLine.OpensWindow())
    return downloader::RunFromCommandLine(commandLine, argc, argv, kProgram, kChannelLists);
  platform::Application app(argc, argv);
  platform::InstallTranslations();  // the window speaks the desktop's language
  app.SetTitle(QCoreApplication::translate("fwsend", "Firmware DL").toStdString());
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tarvisktools.") +
                                      QLatin1String(kProgram));
  app.SetIcon(std::string("org.tarvisktools.") + kProgram);
  // A trace that cannot be written is told once the window is there; the program runs without it.
  std::string traceError;
  instrument::StartProcessTrace(commandLine.Trace(), std::string(kProgram) + " " + TARVISK_VERSION,
                                traceError);
  return platform::Application::RunShowingExceptions([&app, &traceError] {
    downloader::DownloaderWindow window(kVariant, kChannelLists);
    window.show();
    if (!traceError.empty())
      platform::MessageBox(instrument::TraceRefusalText(traceError), "Firmware DL");
    return app.exec();
  });
}
