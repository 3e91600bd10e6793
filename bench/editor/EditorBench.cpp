// bench-editor: how long the channel list editor takes to read and to write the instrument's 100
// memories, against the design's floor, and how much CPU it spends meanwhile.
//
// The virtual instrument runs as its own process (tarvisk-sim --pace, at the real line rate of
// 5760 bytes/s), so the CPU time measured here is the editor's alone. The transfers run through
// the real menu handlers of the main window on Qt's offscreen platform.
//
// The floor: the search spends 200 ms before opening COM1 and 200 ms waiting for the answer to
// its probe, then every exchange (a command and its reply) is noticed at the next tick of the
// 100 ms receive poll, provided its bytes take less than a poll on the line; so
//   floor = 0.4 s + exchanges x 0.1 s      (read: 101 exchanges, write: 110).

#include <sys/resource.h>

#include <QProcess>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "editor/ChannelTable.h"
#include "editor/MainWindow.h"
#include "editor/MemoryDialog.h"
#include "editor/SatelliteNamesDialog.h"
#include "instrument/LineSettings.h"
#include "instrument/Protocol.h"
#include "platform/Application.h"
#include "platform/DialogService.h"

namespace {

constexpr double kSearchFloorS = 0.4;
constexpr double kPollS = 0.1;
constexpr int kReadExchanges = 1 + instrument::kMemoryCount;                        // GS, GC
constexpr int kWriteExchanges = instrument::kNameCount + instrument::kMemoryCount;  // WS, WC/WD

// Message boxes are printed and answered OK: a benchmark has nobody to read them.
class PrintedDialogs : public platform::DialogService {
 public:
  platform::MsgAnswer Message(const platform::MessageRequest& request) override {
    std::fprintf(stderr, "bench-editor: message box: %s\n", request.text.c_str());
    ++messages;
    return platform::MsgAnswer::Ok;
  }
  bool ChooseFile(const platform::FileRequest&, std::string&) override { return false; }
  int messages = 0;
};

double CpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Figures {
  double wall = 0, cpu = 0;
};

template <typename Handler>
Figures Measure(Handler handler) {
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = CpuSeconds();
  handler();
  Figures f;
  f.cpu = CpuSeconds() - cpuStart;
  f.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return f;
}

void PrintRow(const char* name, int exchanges, const Figures& f) {
  const double floor = kSearchFloorS + exchanges * kPollS;
  std::printf("%-8s %9d %9.2f %9.2f %11.3f %8.3f %9.2f%%\n", name, exchanges, f.wall, floor,
              f.wall / floor, f.cpu, 100.0 * f.cpu / f.wall);
}

// The line time of the longest exchange: the names, "GS\r" and its reply of 4 + 100 + 2 bytes
// and the prompt.
double LongestExchangeMs() {
  const double bytes = 3 + instrument::kReplySkip + 10 * instrument::kNameLength + 2 + 1;
  return 1000.0 * bytes / instrument::kBytesPerSecond;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  platform::Application app(argc, argv);
  const QString simProgram = argc > 1 ? QString::fromLocal8Bit(argv[1]) : TARVISK_SIM_PROGRAM;

  QProcess sim;
  sim.start(simProgram, {"--pace"});
  std::string banner;
  while (banner.find("Ctrl+C") == std::string::npos && sim.waitForReadyRead(10000))
    banner += sim.readAll().toStdString();
  const size_t at = banner.find("/dev/");
  if (at == std::string::npos) {
    std::fprintf(stderr, "bench-editor: %s does not start: %s\n",
                 simProgram.toLocal8Bit().constData(), sim.readAllStandardError().constData());
    return 1;
  }
  const std::string device = banner.substr(at, banner.find_first_of(" \n", at) - at);
  ::setenv("TARVISK_COM1", device.c_str(), 1);

  PrintedDialogs dialogs;
  platform::SetDialogService(&dialogs);
  int filled = 0;
  Figures read, write;
  {
    editor::MainWindow mainWindow;
    editor::MemoryDialog memoryDialog(mainWindow);
    editor::SatelliteNamesDialog namesDialog(mainWindow);
    mainWindow.SetDialogs(&memoryDialog, &namesDialog);
    mainWindow.show();
    read = Measure([&] { mainWindow.onInstrumentRead(); });
    for (int memory = 0; memory < instrument::kMemoryCount; ++memory)
      filled += editor::MemoryInUse(mainWindow.channels, memory) ? 1 : 0;
    write = Measure([&] { mainWindow.onInstrumentWrite(); });
  }
  platform::SetDialogService(nullptr);
  sim.terminate();
  sim.waitForFinished(5000);

  std::printf("chanedit against tarvisk-sim --pace on %s (%u bytes/s), Qt offscreen\n",
              device.c_str(), instrument::kBytesPerSecond);
  std::printf(
      "floor = %.1f s search + exchanges x %.0f ms poll (longest exchange %.1f ms on the "
      "line)\n\n",
      kSearchFloorS, kPollS * 1000, LongestExchangeMs());
  std::printf("%-8s %9s %9s %9s %11s %8s %10s\n", "transfer", "exchanges", "wall s", "floor s",
              "wall/floor", "CPU s", "CPU/wall");
  PrintRow("read", kReadExchanges, read);
  PrintRow("write", kWriteExchanges, write);
  std::printf("\ntargets: CPU/wall at most 5%%, wall/floor at most 1.10\n");
  std::printf("memories read: %d, message boxes: %d\n", filled, dialogs.messages);
  return filled > 0 && dialogs.messages == 0 ? 0 : 1;
}
