// bench-editor: how long the channel list editor takes to read and to write the instrument's 100
// memories, against the floor the line allows, and how much CPU it spends meanwhile.
//
// The virtual instrument runs as its own process (tarvisk-sim --pace, at the real line rate of
// 5760 bytes/s), so the CPU time measured here is the editor's alone; a fresh one for each
// transfer, whose transcript gives the bytes that crossed the line. The transfers run through the
// real menu handlers of the main window on Qt's offscreen platform.
//
// The floor: the search waits 200 ms before it opens COM1 (time the meter is given), and then
// every byte crosses the line one after the other, commands and replies never at the same time:
//   floor = 0.2 s + (bytes sent + bytes received) / 5760 bytes/s
//
// The write is the whole of Instrument Write: the read of the instrument's list for its backup,
// the question before the write (answered Write by the benchmark as soon as it is up), the write,
// and the read back that verifies it. The backup goes to a temporary data folder.
//
// Three times: with the line not watched, with a trace file written, and with the line monitor
// open (its view brought up to date as its timer does).
//
// The virtual instrument's processor time is printed beside the editor's: at the real line rate it
// paces its bytes by sleeping until they are due, not by spinning.
//
// Then behind a USB serial adapter (tarvisk-sim --adapter-latency MS): none, the FTDI chips'
// default latency timer of 16 ms, and the 1 ms that the programs ask for when a port opens; for
// the read, the write alone (the names and the 100 memories written, nothing read; a transfer
// without a window) and the safe write. Each reply shorter than a USB packet waits for the timer,
// so the cost per exchange against no adapter is printed too.
//
// Last, the processor time of a wait of one second in the event loop: with nothing to do, and on
// the serial link of a line whose other end has hung up (its descriptor readable for ever). A
// wait that spun would take the whole second.

#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "editor/model/ChannelList.h"
#include "editor/transfers/InstrumentTransfer.h"
#include "editor/transfers/TransferView.h"
#include "editor/ui/MainWindow.h"
#include "editor/ui/WriteChangesDialog.h"
#include "instrument/LineSettings.h"
#include "instrument/LineTrace.h"
#include "instrument/Protocol.h"
#include "instrument/SerialLink.h"
#include "monitor/LineMonitor.h"
#include "platform/Application.h"
#include "platform/DialogService.h"
#include "platform/Pump.h"

namespace {

constexpr double kKeptWaitsS = 0.2;  // the search's wait before COM1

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

// Answers the question before the write with Write once it is shown.
class WriteAnswer : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* question = qobject_cast<editor::WriteChangesDialog*>(watched))
        QTimer::singleShot(
            0, question, [question] { question->buttons->button(QDialogButtonBox::Ok)->click(); });
    return false;
  }
};

// A transfer without a window shows nothing.
class NoView : public editor::TransferView {
 public:
  void SetStatusText(const std::string&) override {}
  void SetDeviceText(const std::string&) override {}
  void SetBusy(bool) override {}
  void ListChanged(int) override {}
};

struct Figures {
  double wall = 0, cpu = 0;
  double simCpu = 0;   // the virtual instrument's, a process of its own
  long bytes = 0;      // both ways, from the instrument's transcript
  long exchanges = 0;  // commands the editor sent (each ends with a carriage return), probe too
  double Floor() const { return kKeptWaitsS + double(bytes) / instrument::kBytesPerSecond; }
};

// One transcript line's quoted bytes (escaped as the transcript escapes them: \r, \n, \\,
// \", \xNN) as they were.
std::string Unescaped(const std::string& quoted) {
  std::string bytes;
  for (size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] != '\\' || i + 1 == quoted.size()) {
      bytes += quoted[i];
      continue;
    }
    const char c = quoted[++i];
    if (c == 'r') {
      bytes += '\r';
    } else if (c == 'n') {
      bytes += '\n';
    } else if (c == 'x' && i + 2 < quoted.size()) {
      bytes += static_cast<char>(std::stoi(quoted.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      bytes += c;
    }
  }
  return bytes;
}

// Every byte of a transcript file (the part between the first and the last quote of each line),
// and the carriage returns among the program's.
void ReadTranscript(const std::string& path, Figures& f) {
  std::ifstream in(path);
  f.bytes = f.exchanges = 0;
  for (std::string line; std::getline(in, line);) {
    const size_t open = line.find('"');
    const size_t close = line.rfind('"');
    if (open == std::string::npos || close <= open) continue;
    const std::string bytes = Unescaped(line.substr(open + 1, close - open - 1));
    f.bytes += static_cast<long>(bytes.size());
    if (line.find(" program ") != std::string::npos)
      for (const char c : bytes)
        f.exchanges += c == '\r';
  }
}

// This process's processor time, or that of its children that have ended and been waited for.
double CpuSeconds(int who = RUSAGE_SELF) {
  rusage usage{};
  ::getrusage(who, &usage);
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Starts a paced virtual instrument that keeps its transcript in `transcript`, on COM1, behind an
// adapter with a latency timer of `adapterMs` (0: none).
bool StartInstrument(QProcess& sim, const QString& program, const QString& transcript,
                     int adapterMs) {
  QStringList arguments = {"--pace", "--transcript", transcript};
  if (adapterMs > 0) arguments << "--adapter-latency" << QString::number(adapterMs);
  sim.start(program, arguments);
  std::string banner;
  while (banner.find("Ctrl+C") == std::string::npos && sim.waitForReadyRead(10000))
    banner += sim.readAll().toStdString();
  const size_t at = banner.find("/dev/");
  if (at == std::string::npos) {
    std::fprintf(stderr, "bench-editor: %s does not start: %s\n", program.toLocal8Bit().constData(),
                 sim.readAllStandardError().constData());
    return false;
  }
  const std::string device = banner.substr(at, banner.find_first_of(" \n", at) - at);
  ::setenv("TARVISK_COM1", device.c_str(), 1);
  return true;
}

// Runs `handler` against a fresh instrument; its figures, the bytes from the transcript the
// instrument writes when it ends.
bool Measure(const QString& simProgram, const QString& transcript,
             const std::function<void()>& handler, Figures& f, int adapterMs = 0) {
  QProcess sim;
  const double simCpuBefore = CpuSeconds(RUSAGE_CHILDREN);
  if (!StartInstrument(sim, simProgram, transcript, adapterMs)) return false;
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = CpuSeconds();
  handler();
  f.cpu = CpuSeconds() - cpuStart;
  f.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  sim.terminate();
  sim.waitForFinished(5000);
  f.simCpu = CpuSeconds(RUSAGE_CHILDREN) - simCpuBefore;
  ReadTranscript(transcript.toStdString(), f);
  return f.bytes > 0;
}

void PrintRow(const char* name, const char* watched, const Figures& f) {
  std::printf("%-10s %-14s %9ld %9.2f %9.2f %11.3f %8.3f %9.2f%% %10.3f\n", name, watched, f.bytes,
              f.wall, f.Floor(), f.wall / f.Floor(), f.cpu, 100.0 * f.cpu / f.wall, f.simCpu);
}

// The processor time of `wait`, which waits a second.
double WaitCpu(const std::function<void()>& wait) {
  const double before = CpuSeconds();
  wait();
  return CpuSeconds() - before;
}

// A second's wait on the serial link of a pseudo-terminal whose other end has hung up; -1 when
// there is no pseudo-terminal to be had.
double HungUpLineWaitCpu() {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  char name[128] = "";
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0 ||
      ::ptsname_r(master, name, sizeof name) != 0) {
    if (master >= 0) ::close(master);
    return -1;
  }
  instrument::SerialLink link;
  if (!link.OpenPort(name)) {
    ::close(master);
    return -1;
  }
  ::close(master);  // the other end hangs up
  return WaitCpu([&link] { link.WaitMs(1000); });
}

// How the line is watched during a run: not at all, by a trace file, or by the open line monitor.
enum class Watch { kNone, kTraceFile, kMonitor };

struct Run {
  Figures read, write;
  int filled = 0;
  bool measured = false;
  bool verified = false;
  long traceBytes = 0;      // the trace file's size, with kTraceFile
  size_t monitorLines = 0;  // the lines the monitor held, with kMonitor
};

// Instrument Read, then Instrument Write of one memory more, in a fresh main window.
Run RunBoth(QApplication& app, const QString& simProgram, const QTemporaryDir& dir, Watch watch) {
  Run run;
  const std::string tracePath = dir.filePath("editor.trace").toStdString();
  std::string error;
  if (watch == Watch::kTraceFile &&
      !instrument::LineTrace::Process().Start(tracePath, "bench-editor", error)) {
    std::fprintf(stderr, "bench-editor: %s\n", error.c_str());
    return run;
  }
  editor::MainWindow mainWindow;
  mainWindow.show();
  if (watch == Watch::kMonitor) {
    // Opened and shown before the transfers: what is measured is the line's cost, not the
    // window's first showing.
    mainWindow.LineMonitorAction()->trigger();
    platform::PumpUntil([] { return false; }, 300);
  }
  run.measured = Measure(
      simProgram, dir.filePath("read.txt"), [&] { mainWindow.onInstrumentRead(); }, run.read);
  for (int memory = 0; memory < instrument::kMemoryCount; ++memory)
    run.filled += mainWindow.List().Memory(memory).InUse() ? 1 : 0;
  // One memory more than the instrument holds, so that the write has something to write.
  editor::ChannelList changed = mainWindow.List();
  editor::ChannelMemory added;
  added.filled = true;
  added.frequency = 11222;
  added.name = "Bench";
  changed.SetMemory(50, added);
  mainWindow.ReplaceList(changed, "");
  // The question before the write, answered Write as soon as it is up.
  WriteAnswer answer;
  app.installEventFilter(&answer);
  run.measured = run.measured && Measure(
                                     simProgram, dir.filePath("write.txt"),
                                     [&] { mainWindow.onInstrumentWrite(); }, run.write);
  app.removeEventFilter(&answer);
  run.verified = mainWindow.StatusText() == "Written and verified.";
  if (watch == Watch::kMonitor && mainWindow.LineMonitorWindow()) {
    mainWindow.LineMonitorWindow()->Refresh();
    run.monitorLines = mainWindow.LineMonitorWindow()->Lines().Lines().size();
    mainWindow.LineMonitorWindow()->close();
  }
  if (watch == Watch::kTraceFile) {
    instrument::LineTrace::Process().Stop();
    std::ifstream trace(tracePath, std::ios::binary | std::ios::ate);
    run.traceBytes = static_cast<long>(trace.tellg());
  }
  return run;
}

// The three transfers behind one adapter, the line not watched.
struct AdapterRun {
  int adapterMs = 0;
  Figures read, write, safeWrite;
  bool measured = false;
  bool fine = false;  // each went through: memories read, written, written and verified
};

AdapterRun RunBehindAdapter(QApplication& app, const QString& simProgram, const QTemporaryDir& dir,
                            int adapterMs) {
  AdapterRun run;
  run.adapterMs = adapterMs;
  editor::MainWindow mainWindow;
  mainWindow.show();
  bool read = Measure(
      simProgram, dir.filePath("adapter-read.txt"), [&] { mainWindow.onInstrumentRead(); },
      run.read, adapterMs);
  editor::ChannelList changed = mainWindow.List();
  int filled = 0;
  for (int memory = 0; memory < instrument::kMemoryCount; ++memory)
    filled += changed.Memory(memory).InUse() ? 1 : 0;
  editor::ChannelMemory added;
  added.filled = true;
  added.frequency = 11222;
  added.name = "Bench";
  changed.SetMemory(50, added);

  // The write alone, as Instrument Write was before it became safe.
  instrument::SerialLink link(editor::EditorLinkSettings());
  NoView view;
  editor::ChannelList toWrite = changed;
  editor::InstrumentTransfer transfer(link, toWrite, view);
  bool written = false;
  const bool write = Measure(
      simProgram, dir.filePath("adapter-write.txt"), [&] { written = transfer.Write(); }, run.write,
      adapterMs);

  mainWindow.ReplaceList(changed, "");
  WriteAnswer answer;
  app.installEventFilter(&answer);
  const bool safeWrite = Measure(
      simProgram, dir.filePath("adapter-safe-write.txt"), [&] { mainWindow.onInstrumentWrite(); },
      run.safeWrite, adapterMs);
  app.removeEventFilter(&answer);
  run.measured = read && write && safeWrite;
  run.fine = filled > 0 && written && mainWindow.StatusText() == "Written and verified.";
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  platform::Application app(argc, argv);
  const QString simProgram = argc > 1 ? QString::fromLocal8Bit(argv[1]) : TARVISK_SIM_PROGRAM;
  QTemporaryDir dir;
  ::setenv("XDG_DATA_HOME", dir.path().toLocal8Bit().constData(), 1);

  PrintedDialogs dialogs;
  platform::SetDialogService(&dialogs);
  const Run plain = RunBoth(app, simProgram, dir, Watch::kNone);
  const Run traced = RunBoth(app, simProgram, dir, Watch::kTraceFile);
  const Run monitored = RunBoth(app, simProgram, dir, Watch::kMonitor);
  const AdapterRun adapters[] = {RunBehindAdapter(app, simProgram, dir, 0),
                                 RunBehindAdapter(app, simProgram, dir, 16),
                                 RunBehindAdapter(app, simProgram, dir, 1)};
  platform::SetDialogService(nullptr);
  if (!plain.measured || !traced.measured || !monitored.measured) return 1;
  for (const AdapterRun& run : adapters)
    if (!run.measured) return 1;

  std::printf("chanedit against tarvisk-sim --pace (%u bytes/s), Qt offscreen\n",
              instrument::kBytesPerSecond);
  std::printf("floor = %.1f s kept waits + line bytes both ways / %u bytes/s\n\n", kKeptWaitsS,
              instrument::kBytesPerSecond);
  std::printf("%-10s %-14s %9s %9s %9s %11s %8s %10s %10s\n", "transfer", "line watched", "bytes",
              "wall s", "floor s", "wall/floor", "CPU s", "CPU/wall", "sim CPU s");
  const struct {
    const char* watched;
    const Run& run;
  } rows[] = {{"no", plain}, {"trace file", traced}, {"monitor open", monitored}};
  for (const auto& row : rows) {
    PrintRow("read", row.watched, row.run.read);
    PrintRow("safe write", row.watched, row.run.write);
  }
  std::printf("\ntargets: CPU/wall at most 5%%, wall/floor at most 1.30\n");
  std::printf("trace file: %ld bytes; the monitor held %zu lines\n", traced.traceBytes,
              monitored.monitorLines);
  bool fine = dialogs.messages == 0;
  for (const auto& row : rows) {
    std::printf("line watched: %s: memories read: %d, the write %s\n", row.watched, row.run.filled,
                row.run.verified ? "verified" : "NOT verified");
    fine = fine && row.run.filled > 0 && row.run.verified;
  }

  std::printf(
      "\nbehind a USB serial adapter (tarvisk-sim --pace --adapter-latency MS), line not watched\n"
      "(write: the names and memories alone, without a window; safe write: Instrument Write)\n\n");
  std::printf("%-10s %-8s %9s %9s %9s %9s %11s %8s %12s\n", "transfer", "adapter", "exchanges",
              "bytes", "wall s", "floor s", "wall/floor", "CPU s", "ms/exchange");
  const struct {
    const char* name;
    Figures AdapterRun::*figures;
  } transfers[] = {{"read", &AdapterRun::read},
                   {"write", &AdapterRun::write},
                   {"safe write", &AdapterRun::safeWrite}};
  for (const auto& transfer : transfers) {
    const Figures& none = adapters[0].*transfer.figures;
    for (const AdapterRun& run : adapters) {
      const Figures& f = run.*transfer.figures;
      const std::string adapter = run.adapterMs ? std::to_string(run.adapterMs) + " ms" : "none";
      // What the adapter adds to each exchange, against no adapter.
      const double perExchange = f.exchanges ? 1000.0 * (f.wall - none.wall) / f.exchanges : 0;
      std::printf("%-10s %-8s %9ld %9ld %9.2f %9.2f %11.3f %8.3f %+12.1f\n", transfer.name,
                  adapter.c_str(), f.exchanges, f.bytes, f.wall, f.Floor(), f.wall / f.Floor(),
                  f.cpu, perExchange);
    }
  }
  for (const AdapterRun& run : adapters) {
    std::printf("adapter %d ms: %s\n", run.adapterMs,
                run.fine ? "read, written, written and verified" : "a transfer did NOT go through");
    fine = fine && run.fine;
  }
  std::printf("message boxes: %d\n", dialogs.messages);

  const double idle = WaitCpu([] { platform::PumpUntil([] { return false; }, 1000); });
  const double hungUp = HungUpLineWaitCpu();
  std::printf(
      "\na wait of 1 s in the event loop: %.4f s processor with nothing to do, %.4f s on "
      "a line that hung up (a spinning wait: about 1 s)\n",
      idle, hungUp);
  fine = fine && hungUp >= 0;
  return fine ? 0 : 1;
}
