// tarvisk-sim: the virtual instrument as a program, for people trying the tools without a meter.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "editor/formats/ClfFile.h"
#include "editor/model/ChannelList.h"
#include "editor/model/MemoryRecord.h"
#include "instrument/LineSettings.h"
#include "platform/TextFile.h"
#include "sim/VirtualInstrument.h"

namespace {

constexpr const char* kUsage =
    R"(Usage: tarvisk-sim [--pace] [--adapter-latency MS] [--link PATH] [--transcript FILE]
                   [--clf FILE] [--fault FAULT]...

A virtual Tarvisk meter on a pseudo-terminal, for chanedit, fwsend and fwbasic without the
hardware. It prints the device of its line, for example /dev/pts/3. The programs open COM1 to
COM8 as the devices in the environment variables TARVISK_COM1 to TARVISK_COM8, so start one
with that device as one of its ports:

    TARVISK_COM1=/dev/pts/3 chanedit

It answers the channel-memory commands with its own list of 100 memories and 10 satellite
names (a small demo list, or the list of a channel list file), and runs until Ctrl+C (SIGINT) or
SIGTERM. SIGUSR1 (kill -USR1 PID) switches it off and on: while it starts, for a second, its own
loader answers the probe of "Send Tarvisk Firmware" (fwsend, fwbasic) and takes the .hex file.
"Send DVB Firmware" finds its DVB module's loader, "Send T/T2 Firmware" its T/T2 module's ISP
bootloader (which the lpc21isp tool programs), and "Send Channel lists" its channel tables.

Options:
  --pace             carry bytes no faster than the real line does (57600 baud 8N1, 5760 bytes/s)
  --adapter-latency MS
                     hold what the meter sends as a USB serial adapter with a latency timer of
                     MS milliseconds (1 to 255; 16 is the FTDI chips' default) does: until 62
                     bytes are waiting (a USB packet) or MS have passed since the first of them
                     came; the programs' bytes are not held. 0: no adapter (the default)
  --link PATH        make PATH a symbolic link to the device as well (removed at exit), so that
                     TARVISK_COM1=PATH stays the same from run to run
  --transcript FILE  at exit, write every byte exchanged, both ways, with times, to FILE
  --clf FILE         start with the memories and names of the channel list file FILE (.clf,
                     as chanedit saves it) instead of the demo list
  --fault FAULT      misbehave on purpose (may be given more than once):
                       silence           take no command, answer nothing
                       no-prompt         answer without the closing ">"
                       six-fields=NN     answer GCNN with six fields only
                       forget=NN         answer WCNN and WDNN but store nothing
                       forget-name=S     answer WS0S (satellite name S, 0 to 9) but store
                                         nothing
                       renumber=NN:MM    answer GCNN as memory MM (MM may be 100, 123, -1...)
                       satellite=NN:S    report satellite index S (12, -1...) for memory NN
                       chatter           send an endless stream of text
                       loader-silent     the loader never answers (the instrument starts as
                                         if nobody had asked for it)
                       loader-no-prompt  the loader answers without the closing ">"
                       loader-lost       the loader goes silent once it has been found
                       dvb-no-prompt     the DVB module's loader never shows its prompt "#"
                       dvb-no-success    the DVB module never reports a successful flashing
                       isp-silent        the T/T2 module's ISP bootloader never answers
                       isp-bad-checksum  the ISP bootloader refuses the data's checksums
                       isp-compare-error the ISP bootloader reports a compare error
                       hang-up=N         after N bytes from the program the line hangs up, as
                                         a pulled cable: the device is gone and the program's
                                         writes fail (0: dead from the start)
                       stall=N           after N bytes from the program hold the line with XOFF
                                         for good and take no byte more (0: not even the
                                         first); N counts every byte since the start
                       pause=N           after N bytes from the program take no byte more and
                                         answer nothing, for good, without holding the line, as
                                         a meter that hangs; N counts as for stall (0: from the
                                         start)
  --help             this text
  --version          the program's version
)";

// The longest latency timer the adapters have.
constexpr int kMaxAdapterLatencyMs = 255;

// A whole number of milliseconds, 0 to kMaxAdapterLatencyMs, digits only.
bool ParseLatency(const std::string& text, int& ms) {
  if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  ms = std::stoi(text);
  return ms <= kMaxAdapterLatencyMs;
}

int Usage(const std::string& problem) {
  std::fprintf(stderr, "tarvisk-sim: %s\n(tarvisk-sim --help tells how to use it)\n",
               problem.c_str());
  return 2;
}

// Makes `link` point at `device`. An old symbolic link of that name (left by a run that was
// killed) is replaced; any other file is left alone.
bool MakeLink(const std::string& link, const std::string& device, std::string& error) {
  struct stat info {};
  if (::lstat(link.c_str(), &info) == 0) {
    if (!S_ISLNK(info.st_mode)) {
      error = link + " exists and is not a symbolic link";
      return false;
    }
    ::unlink(link.c_str());
  }
  if (::symlink(device.c_str(), link.c_str()) != 0) {
    error = "cannot make " + link + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

// Removes `link` if it still points at `device`.
void RemoveLink(const std::string& link, const std::string& device) {
  char target[4096];
  const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
  if (n >= 0 && std::string(target, static_cast<size_t>(n)) == device) ::unlink(link.c_str());
}

// Reads a channel list file the way chanedit loads it, into the instrument's form of the list.
bool LoadChannelList(const std::string& path, sim::ChannelStore::Names& names,
                     sim::ChannelStore::Memories& memories, std::string& error) {
  std::string text;
  errno = 0;
  if (!platform::ReadTextFile(path, text)) {
    error = "cannot read the channel list file " + path;
    if (errno != 0) error += std::string(": ") + std::strerror(errno);
    return false;
  }
  editor::ChannelList list;
  editor::ReadChannelList(text, list);
  for (int i = 0; i < editor::ChannelList::kNameCount; ++i)
    names[static_cast<size_t>(i)] = sim::ChannelStore::FitName(list.Name(i));
  for (int n = 0; n < editor::ChannelList::kMemoryCount; ++n) {
    sim::ChannelMemory& memory = memories[static_cast<size_t>(n)];
    memory = sim::ChannelMemory();
    if (!list.Memory(n).InUse()) continue;
    const instrument::ChannelRecord record = editor::RecordOf(list, n);
    memory.frequency = record.frequency;
    memory.name = sim::ChannelStore::FitName(record.name);
    memory.v18 = record.lnb18V;
    memory.tone22 = record.tone22k;
    memory.serviceId = record.serviceId;
    memory.satellite = record.satellite;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  sim::VirtualInstrument::Options options;
  std::string link;
  std::string transcriptFile;
  std::string channelList;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (arg == "--version") {
      std::printf("tarvisk-sim %s\n", TARVISK_VERSION);
      return 0;
    } else if (arg == "--pace") {
      options.pace = true;
    } else if (arg == "--adapter-latency" && hasValue) {
      if (!ParseLatency(argv[++i], options.adapterLatencyMs))
        return Usage(std::string("--adapter-latency takes milliseconds from 0 to ") +
                     std::to_string(kMaxAdapterLatencyMs) + ", not " + argv[i]);
    } else if (arg == "--link" && hasValue) {
      link = argv[++i];
    } else if (arg == "--transcript" && hasValue) {
      transcriptFile = argv[++i];
    } else if (arg == "--clf" && hasValue) {
      channelList = argv[++i];
    } else if (arg == "--fault" && hasValue) {
      std::string error;
      if (!sim::AddFault(argv[++i], options.faults, error)) return Usage(error);
    } else {
      return Usage("unknown option or missing value: " + arg);
    }
  }

  // The signals that end the program, and the one that switches the instrument off and on, are
  // taken by sigwait() below, so every thread blocks them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGHUP);
  sigaddset(&signals, SIGUSR1);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  sim::VirtualInstrument instrument;
  if (!channelList.empty()) {
    sim::ChannelStore::Names names;
    sim::ChannelStore::Memories memories;
    std::string error;
    if (!LoadChannelList(channelList, names, memories, error)) {
      std::fprintf(stderr, "tarvisk-sim: %s\n", error.c_str());
      return 1;
    }
    instrument.Store().Replace(names, memories);
  }
  if (!instrument.Start(options)) {
    std::fprintf(stderr, "tarvisk-sim: %s\n", instrument.Error().c_str());
    return 1;
  }
  const std::string device = instrument.DevicePath();
  if (!link.empty()) {
    std::string error;
    if (!MakeLink(link, device, error)) {
      std::fprintf(stderr, "tarvisk-sim: %s\n", error.c_str());
      return 1;
    }
  }
  const std::string port = link.empty() ? device : link;
  std::printf("Virtual Tarvisk instrument on %s%s%s%s\n", device.c_str(), link.empty() ? "" : " (",
              link.c_str(), link.empty() ? "" : ")");
  std::printf("Use it as a COM port of the programs, for example:\n  TARVISK_COM1=%s chanedit\n",
              port.c_str());
  std::printf("kill -USR1 %d switches it off and on, for \"Send Tarvisk Firmware\".\n",
              static_cast<int>(::getpid()));
  if (options.adapterLatencyMs > 0)
    std::printf("Its replies wait up to %d ms, as behind a USB serial adapter.\n",
                options.adapterLatencyMs);
  std::printf("%s. Ctrl+C ends it.\n",
              options.pace ? "Carrying 5760 bytes/s like the real line" : "Running at full speed");
  std::fflush(stdout);

  int signal = 0;
  while (sigwait(&signals, &signal) == 0 && signal == SIGUSR1) {
    instrument.PowerCycle();
    std::printf("Switched off and on.\n");
    std::fflush(stdout);
  }

  instrument.Stop();
  if (!link.empty()) RemoveLink(link, device);
  if (!transcriptFile.empty()) {
    std::ofstream out(transcriptFile, std::ios::binary | std::ios::trunc);
    out << instrument.Log().Format();
    out.close();
    if (!out) {
      std::fprintf(stderr, "tarvisk-sim: cannot write the transcript to %s\n",
                   transcriptFile.c_str());
      return 1;
    }
  }
  return 0;
}
