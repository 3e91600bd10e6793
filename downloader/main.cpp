// fwsend and fwbasic: the firmware downloader. The build picks the variant with
// DOWNLOADER_BASIC (fwbasic has no channel tables transfer and does not link it).
//
// With a transfer on the command line (fwsend --port COM1 --dvb image.bin) the program runs that
// one transfer without a window and without a display; otherwise it opens its window.

#include <QCoreApplication>
#include <QGuiApplication>

#include "downloader/CommandLine.h"
#include "downloader/ConsoleRun.h"
#include "downloader/DownloaderWindow.h"
#include "platform/Application.h"

#ifdef DOWNLOADER_BASIC
constexpr auto kVariant = downloader::Variant::Basic;
constexpr const downloader::ExtraTransfer* kChannelLists = nullptr;
constexpr const char* kProgram = "fwbasic";
#else
#include "downloader/ChannelTablesTransfer.h"
constexpr auto kVariant = downloader::Variant::Full;
constexpr const downloader::ExtraTransfer* kChannelLists = &downloader::kChannelListsTransfer;
constexpr const char* kProgram = "fwsend";
#endif

int main(int argc, char** argv) {
  if (downloader::CommandLine::AsksForConsole(argc, argv)) {
    QCoreApplication app(argc, argv);
    return downloader::RunFromCommandLine(QCoreApplication::arguments(), kProgram, kChannelLists);
  }
  platform::Application app(argc, argv);
  app.SetTitle("Firmware DL");
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tarvisktools.") +
                                      QLatin1String(kProgram));
  return platform::Application::RunShowingExceptions([&app] {
    downloader::DownloaderWindow window(kVariant, kChannelLists);
    window.show();
    return app.exec();
  });
}
