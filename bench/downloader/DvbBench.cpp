// Measures "Send DVB Firmware" with a 256 KiB image against the virtual instrument running as a
// separate process at the real line rate (57600 baud 8N1: 5760 bytes/s): the image phase's
// throughput on the wire, and the downloader's processor time against the wall time of the whole
// download. The downloader is this process; the instrument's work is not counted.

#include <sys/resource.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "downloader/DownloaderWindow.h"
#include "headless/ScriptedDialogs.h"
#include "headless/TempDir.h"
#include "instrument/EscapeStuffing.h"
#include "instrument/LineSettings.h"
#include "instrument/Protocol.h"
#include "platform/Application.h"
#include "platform/ExitProcess.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

std::string Image(size_t size) {
  std::string image;
  unsigned state = 12345;
  for (size_t i = 0; i < size; ++i) {
    state = state * 1103515245u + 12345u;
    image.push_back(static_cast<char>(state >> 16));
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  platform::Application app(argc, argv);
  headless::TempDir folder;
  const std::string line = folder.File("line");

  QProcess instrument;
  instrument.start(TARVISK_SIM_PROGRAM, {"--pace", "--link", QString::fromStdString(line)});
  if (!instrument.waitForReadyRead(5000)) {
    std::fprintf(stderr, "dvb_bench: the virtual instrument did not start\n");
    return 1;
  }
  setenv("TARVISK_COM1", line.c_str(), 1);

  const size_t kSize = 256 * 1024;
  const std::string image = Image(kSize);
  const std::string path = folder.File("dvb.bin");
  headless::TempDir::Write(path, image);
  const size_t wireBytes = instrument::kDvbHeaderSize + instrument::Stuff(image).size();

  headless::ScriptedDialogs dialogs;
  dialogs.QueueFile(path);
  int status = -100;
  platform::SetExitHandler([&](int s) { status = s; });

  downloader::DownloaderWindow window(downloader::Variant::Full);
  window.show();
  window.portActions[0]->trigger();

  QElapsedTimer clock;
  qint64 imageStart = -1, imageEnd = -1;
  QObject::connect(&window, &downloader::DownloaderWindow::StatusTextChanged,
                   [&](const QString& text) {
                     // Said right after the header was written; the image follows at once.
                     if (text == "Downloading.") imageStart = clock.elapsed();
                   });
  auto log = window.link.onLog;
  window.link.onLog = [&](const std::string& text) {
    // The module says so once the last byte of the image has come over the line.
    if (imageEnd < 0 && text.find("Flashing") != std::string::npos) imageEnd = clock.elapsed();
    log(text);
  };

  const double cpu0 = CpuSeconds();
  clock.start();
  window.dvbButton->click();
  const double wall = static_cast<double>(clock.elapsed()) / 1000.0;
  const double cpu = CpuSeconds() - cpu0;
  instrument.terminate();
  instrument.waitForFinished(5000);

  const bool ok = status == 0 && dialogs.MessageTexts().size() == 2 &&
                  dialogs.MessageTexts()[1].rfind("Download comleted.", 0) == 0 &&
                  imageStart >= 0 && imageEnd > imageStart;
  if (!ok) {
    std::fprintf(stderr, "dvb_bench: the download did not complete (status %d)\n", status);
    return 1;
  }
  const double imageSeconds = static_cast<double>(imageEnd - imageStart) / 1000.0;
  const double throughput = static_cast<double>(wireBytes) / imageSeconds;
  const double rate = instrument::kBytesPerSecond;
  std::printf("DVB download of a %zu-byte image (%zu bytes on the wire) at 57600 baud\n", kSize,
              wireBytes);
  std::printf(
      "  image phase       %8.2f s   %7.1f bytes/s = %5.1f%% of the line's %.0f (target >= 97%%)\n",
      imageSeconds, throughput, 100.0 * throughput / rate, rate);
  std::printf("  whole download    %8.2f s wall, %.2f s processor = %.2f%% (target <= 5%%)\n", wall,
              cpu, 100.0 * cpu / wall);
  return 0;
}
