// A stand-in for the ISP tool, started by the downloader under the tool's name. It programs
// nothing; it writes how it was started to "isp-tool-run.txt" in its working folder:
//   start <ns>      CLOCK_MONOTONIC when it started (std::chrono::steady_clock of the tests)
//   pid <pid>
//   stdin null|other
//   descriptors <n> open descriptors besides 0, 1, 2 and the record itself
//   arg <word>      one line for each of its arguments, argv[0] first
//   held <0|1>      with ISP_STANDIN_HOLD_MS: whether it could open the device (the fifth word)
//   end <ns>        just before it ends
// ISP_STANDIN_HOLD_MS=n makes it hold the device open for n ms before it ends;
// ISP_STANDIN_STATUS=n makes it end with status n, as the tool does when programming failed.
// On its standard output it says "stand-in for the ISP tool: <image>", as the tool talks there.
// ISP_STANDIN_TALK=1 makes it talk as it works, each piece written at once: before it holds the
// device "Synchronizing... OK\r\n" and the start of a line, "Sector 0: ", on its standard output,
// and "stand-in: a note on standard error\n" on its standard error; "talked" in the record once
// all that is written; after its hold the end of that line, "done\n".

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

long long Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

bool StdinIsNull() {
  struct stat in {};
  struct stat null {};
  return fstat(STDIN_FILENO, &in) == 0 && stat("/dev/null", &null) == 0 && S_ISCHR(in.st_mode) &&
         in.st_rdev == null.st_rdev;
}

// Open descriptors above 2, without the record and the folder listing itself.
int OtherDescriptors(int record) {
  DIR* folder = opendir("/proc/self/fd");
  if (!folder) return -1;
  int count = 0;
  while (const dirent* entry = readdir(folder)) {
    const int fd = std::atoi(entry->d_name);
    if (entry->d_name[0] != '.' && fd > STDERR_FILENO && fd != record && fd != dirfd(folder))
      ++count;
  }
  closedir(folder);
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  const long long start = Now();
  std::FILE* record = std::fopen("isp-tool-run.txt", "w");
  if (!record) return 2;
  std::fprintf(record, "start %lld\npid %d\nstdin %s\ndescriptors %d\n", start,
               static_cast<int>(getpid()), StdinIsNull() ? "null" : "other",
               OtherDescriptors(fileno(record)));
  for (int i = 0; i < argc; ++i)
    std::fprintf(record, "arg %s\n", argv[i]);
  std::fflush(record);

  const bool talk = std::getenv("ISP_STANDIN_TALK") != nullptr;
  if (talk) {
    std::fputs("Synchronizing... OK\r\n", stdout);
    std::fflush(stdout);
    std::fputs("stand-in: a note on standard error\n", stderr);
    std::fputs("Sector 0: ", stdout);
    std::fflush(stdout);
    std::fputs("talked 1\n", record);
    std::fflush(record);
  }
  if (const char* hold = std::getenv("ISP_STANDIN_HOLD_MS")) {
    const int device = argc > 4 ? open(argv[4], O_RDWR | O_NOCTTY) : -1;
    std::fprintf(record, "held %d\n", device >= 0 ? 1 : 0);
    std::fflush(record);
    const long ms = std::atol(hold);
    timespec pause{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&pause, &pause) != 0) {
    }
    if (device >= 0) close(device);
  }
  if (talk) {
    std::fputs("done\n", stdout);
    std::fflush(stdout);
  }
  std::fprintf(record, "end %lld\n", Now());
  std::fclose(record);
  std::printf("stand-in for the ISP tool: %s\n", argc > 3 ? argv[3] : "");
  const char* status = std::getenv("ISP_STANDIN_STATUS");
  return status ? std::atoi(status) : 0;
}
