// fwsend and fwbasic: the firmware downloader. The build picks the variant with
// DOWNLOADER_BASIC (fwbasic has no channel tables transfer and does not link it).

#include "downloader/DownloaderWindow.h"
#include "platform/Application.h"

#ifdef DOWNLOADER_BASIC
constexpr auto kVariant = downloader::Variant::Basic;
constexpr const downloader::ExtraTransfer* kChannelLists = nullptr;
#else
#include "downloader/ChannelTablesTransfer.h"
constexpr auto kVariant = downloader::Variant::Full;
constexpr const downloader::ExtraTransfer* kChannelLists = &downloader::kChannelListsTransfer;
#endif

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  app.SetTitle("Firmware DL");
  return platform::Application::RunShowingExceptions([&app] {
    downloader::DownloaderWindow window(kVariant, kChannelLists);
    window.show();
    return app.exec();
  });
}
