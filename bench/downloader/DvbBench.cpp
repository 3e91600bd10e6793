// Measures "Send DVB Firmware" with a 256 KiB image against the virtual instrument running as a
// separate process at the real line rate (57600 baud 8N1: 5760 bytes/s): the image phase's
// throughput on the wire, and the downloader's processor time against the wall time of the whole
// download. Twice: the window's button, the downloader being this process; and the command line
// (fwsend --dvb), the downloader a process of its own, its image phase taken from the instrument's
// transcript. The instrument's work is not counted. The window runs three times: with the line not
// watched, with a trace file, and with the line monitor open; the command line twice: without and
// with --trace.

#include <sys/resource.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "downloader/window/DownloaderWindow.h"
#include "instrument/EscapeStuffing.h"
#include "instrument/LineSettings.h"
#include "instrument/LineTrace.h"
#include "instrument/Protocol.h"
#include "monitor/LineMonitor.h"
#include "platform/Application.h"
#include "platform/ExitProcess.h"
#include "platform/Pump.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

// This process's processor time, or that of its children that have ended and been waited for.
double CpuSeconds(int who = RUSAGE_SELF) {
  rusage usage{};
  getrusage(who, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The virtual instrument as a program at the real line rate on `line`; false when it does not
// start.
bool StartInstrument(QProcess& instrument, const std::string& line, const std::string& transcript) {
  QStringList arguments{"--pace", "--link", QString::fromStdString(line)};
  if (!transcript.empty()) arguments << "--transcript" << QString::fromStdString(transcript);
  instrument.start(TARVISK_SIM_PROGRAM, arguments);
  if (instrument.waitForReadyRead(5000)) return true;
  std::fprintf(stderr, "dvb_bench: the virtual instrument did not start\n");
  return false;
}

// The image phase in the instrument's transcript: from the first bytes of the program after the
// DVB module's prompt "#" (the frame's header) to the module's "Flashing", which it says once
// the last byte of the image has come. Seconds; negative when the transcript has no such phase.
double ImagePhase(const std::string& transcript) {
  std::istringstream lines(transcript);
  std::string line;
  double start = -1;
  bool prompted = false;
  while (std::getline(lines, line)) {
    double seconds = 0;
    char side[16] = {};
    if (std::sscanf(line.c_str(), "%lf %15s", &seconds, side) != 2) continue;
    const std::string bytes = line.substr(line.find('"'));
    const bool program = std::string(side) == "program";
    if (!program && bytes.find('#') != std::string::npos) prompted = true;
    if (program && prompted && start < 0) start = seconds;
    if (!program && start >= 0 && bytes.find("Flashing") != std::string::npos)
      return seconds - start;
  }
  return -1;
}

void Report(const char* what, size_t wireBytes, double imageSeconds, double wall, double cpu) {
  const double throughput = static_cast<double>(wireBytes) / imageSeconds;
  const double rate = instrument::kBytesPerSecond;
  std::printf("%s\n", what);
  std::printf(
      "  image phase       %8.2f s   %7.1f bytes/s = %5.1f%% of the line's %.0f (target >= 97%%)\n",
      imageSeconds, throughput, 100.0 * throughput / rate, rate);
  std::printf("  whole download    %8.2f s wall, %.2f s processor = %.2f%% (target <= 5%%)\n", wall,
              cpu, 100.0 * cpu / wall);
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

// How the line is watched during a run: not at all, by a trace file, or by the open line monitor.
enum class Watch { kNone, kTraceFile, kMonitor };

const char* Watched(Watch watch) {
  switch (watch) {
    case Watch::kNone:
      return "";
    case Watch::kTraceFile:
      return ", with a trace file";
    case Watch::kMonitor:
      return ", with the line monitor open";
  }
  return "";
}

long FileSize(const std::string& path) {
  return static_cast<long>(testsupport::TempDir::Read(path).size());
}

// The window's "Send DVB Firmware" against a fresh instrument on COM1.
bool WindowRun(testsupport::TempDir& folder, const std::string& path, size_t wireBytes,
               Watch watch) {
  const std::string line = folder.File(std::string("line-window-") + std::to_string(int(watch)));
  QProcess instrument;
  if (!StartInstrument(instrument, line, "")) return false;
  setenv("TARVISK_COM1", line.c_str(), 1);
  const std::string tracePath = folder.File("window.trace");
  std::string error;
  if (watch == Watch::kTraceFile &&
      !instrument::LineTrace::Process().Start(tracePath, "dvb_bench", error)) {
    std::fprintf(stderr, "dvb_bench: %s\n", error.c_str());
    return false;
  }

  testsupport::ScriptedDialogs dialogs;
  dialogs.QueueFile(path);
  int status = -100;
  platform::SetExitHandler([&](int s) { status = s; });

  downloader::DownloaderWindow window(downloader::Variant::Full);
  window.show();
  window.portActions[0]->trigger();
  if (watch == Watch::kMonitor) {
    // Opened and shown before the transfer: what is measured is the line's cost, not the
    // window's first showing.
    window.lineMonitorAction->trigger();
    platform::PumpUntil([] { return false; }, 300);
  }

  QElapsedTimer clock;
  qint64 imageStart = -1, imageEnd = -1;
  QObject::connect(&window, &downloader::DownloaderWindow::StatusTextChanged,
                   [&](const QString& text) {
                     // Said right after the header was written; the image follows at once.
                     if (text == "Downloading.") imageStart = clock.elapsed();
                   });
  auto log = window.link.onLog;
  std::string received;  // the log's entries end wherever a read ended, inside a word too
  window.link.onLog = [&](const std::string& text) {
    // The module says so once the last byte of the image has come over the line.
    received += text;
    if (imageEnd < 0 && received.find("Flashing") != std::string::npos) imageEnd = clock.elapsed();
    log(text);
  };

  const double cpu0 = CpuSeconds();
  clock.start();
  window.dvbButton->click();
  const double wall = static_cast<double>(clock.elapsed()) / 1000.0;
  const double cpu = CpuSeconds() - cpu0;
  instrument.terminate();
  instrument.waitForFinished(5000);
  size_t monitorLines = 0;
  if (window.lineMonitor) {
    window.lineMonitor->Refresh();
    monitorLines = window.lineMonitor->Lines().Lines().size();
    window.lineMonitor->close();
  }
  window.link.ClosePort();
  if (watch == Watch::kTraceFile) instrument::LineTrace::Process().Stop();

  const bool ok = status == 0 && dialogs.MessageTexts().size() == 2 &&
                  dialogs.MessageTexts()[1].rfind("Download comleted.", 0) == 0 &&
                  imageStart >= 0 && imageEnd > imageStart;
  if (!ok) {
    std::fprintf(stderr, "dvb_bench: the download did not complete (status %d)\n", status);
    return false;
  }
  const std::string what = std::string("The window's \"Send DVB Firmware\"") + Watched(watch);
  Report(what.c_str(), wireBytes, static_cast<double>(imageEnd - imageStart) / 1000.0, wall, cpu);
  if (watch == Watch::kTraceFile)
    std::printf("  trace file        %8ld bytes\n", FileSize(tracePath));
  if (watch == Watch::kMonitor) std::printf("  monitor held      %8zu lines\n", monitorLines);
  std::fflush(stdout);
  return true;
}

// "fwsend --dvb", a process of its own, against a fresh instrument that keeps its transcript.
bool CommandLineRun(testsupport::TempDir& folder, const std::string& path, size_t wireBytes,
                    bool trace) {
  const std::string line = folder.File(trace ? "line-cli-trace" : "line-cli");
  const std::string transcript = folder.File("transcript.txt");
  const std::string tracePath = folder.File("fwsend.trace");
  QProcess instrument;
  if (!StartInstrument(instrument, line, transcript)) return false;
  QStringList arguments{"--port", QString::fromStdString(line),
                        "--dvb",  QString::fromStdString(path),
                        "--yes",  "--quiet"};
  if (trace) arguments << "--trace" << QString::fromStdString(tracePath);
  QProcess fwsend;
  QElapsedTimer clock;
  const double childCpu0 = CpuSeconds(RUSAGE_CHILDREN);
  clock.start();
  fwsend.start(FWSEND_PROGRAM, arguments);
  const bool ended = fwsend.waitForFinished(600000);
  const double wall = static_cast<double>(clock.elapsed()) / 1000.0;
  const double cpu = CpuSeconds(RUSAGE_CHILDREN) - childCpu0;  // fwsend alone has ended
  instrument.terminate();
  instrument.waitForFinished(5000);
  const double imageSeconds = ImagePhase(testsupport::TempDir::Read(transcript));
  if (!ended || fwsend.exitStatus() != QProcess::NormalExit || fwsend.exitCode() != 0 ||
      imageSeconds <= 0) {
    std::fprintf(stderr, "dvb_bench: fwsend --dvb did not complete (status %d):\n%s\n",
                 fwsend.exitCode(), fwsend.readAllStandardError().constData());
    return false;
  }
  const std::string what = std::string("The command line \"fwsend --dvb\" (a process of its own)") +
                           (trace ? ", with --trace" : "");
  Report(what.c_str(), wireBytes, imageSeconds, wall, cpu);
  if (trace) std::printf("  trace file        %8ld bytes\n", FileSize(tracePath));
  std::fflush(stdout);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  platform::Application app(argc, argv);
  testsupport::TempDir folder;

  const size_t kSize = 256 * 1024;
  const std::string image = Image(kSize);
  const std::string path = folder.File("dvb.bin");
  testsupport::TempDir::Write(path, image);
  const size_t wireBytes = instrument::kDvbHeaderSize + instrument::Stuff(image).size();

  std::printf("DVB download of a %zu-byte image (%zu bytes on the wire) at 57600 baud\n", kSize,
              wireBytes);
  std::fflush(stdout);
  for (const Watch watch : {Watch::kNone, Watch::kTraceFile, Watch::kMonitor})
    if (!WindowRun(folder, path, wireBytes, watch)) return 1;
  for (const bool trace : {false, true})
    if (!CommandLineRun(folder, path, wireBytes, trace)) return 1;
  return 0;
}
