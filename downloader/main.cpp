// fwsend and fwbasic: the firmware downloader. The build picks the variant with
// DOWNLOADER_BASIC (fwbasic has no channel tables transfer).

#include "downloader/TForm1.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
#ifdef DOWNLOADER_BASIC
  constexpr auto kVariant = downloader::Variant::Basic;
#else
  constexpr auto kVariant = downloader::Variant::Full;
#endif
  platform::Application app(argc, argv);
  app.SetTitle("Firmware DL");
  return platform::Application::RunShowingExceptions([&app] {
    downloader::TForm1 form1(kVariant);
    form1.show();
    return app.exec();
  });
}
