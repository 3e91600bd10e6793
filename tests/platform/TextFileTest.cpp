#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "platform/TextFile.h"
#include "support/FileSizeLimit.h"
#include "support/ReturnsInTime.h"
#include "support/TempDir.h"

using platform::FromTextMode;
using platform::ToTextMode;
using testsupport::TempDir;

TEST(TextMode, ReadingDropsCrAndStopsAtCtrlZ) {
  struct Case {
    std::string raw, text;
  } cases[] = {
      {"", ""},
      {"a\r\nb\r\n", "a\nb\n"},
      {"a\rb", "ab"},  // a lone CR goes too
      {"ab\x1a"
       "cd\r\n",
       "ab"},  // nothing after the first Ctrl-Z
      {"\x1a", ""},
      {std::string("x\0y\xff", 4), std::string("x\0y\xff", 4)},  // every other byte unchanged
  };
  for (const auto& c : cases)
    EXPECT_EQ(FromTextMode(c.raw), c.text) << c.raw;
}

TEST(TextMode, WritingTurnsLfIntoCrLf) {
  EXPECT_EQ(ToTextMode("a\nb\n"), "a\r\nb\r\n");
  EXPECT_EQ(ToTextMode("\n\n"), "\r\n\r\n");
  EXPECT_EQ(ToTextMode("no end"), "no end");
  EXPECT_EQ(FromTextMode(ToTextMode("round\ntrip\n")), "round\ntrip\n");
}

TEST(TextFileReader, ReadsCharactersAndKnowsTheRawSize) {
  TempDir dir;
  const std::string path = dir.File("f.txt");
  TempDir::Write(path, "A\r\nB\x1aZZ");
  platform::TextFileReader reader;
  ASSERT_TRUE(reader.Open(path));
  EXPECT_EQ(reader.RawSize(), 7);
  std::string got;
  for (int c; (c = reader.Get()) != EOF;)
    got.push_back(static_cast<char>(c));
  EXPECT_EQ(got, "A\nB");
  EXPECT_EQ(reader.Get(), EOF);  // stays at the end
  reader.Rewind();
  EXPECT_EQ(reader.Get(), 'A');
  EXPECT_FALSE(platform::TextFileReader().Open(dir.File("missing")));
}

TEST(ReplaceFileContents, ReplacesTheFileAndKeepsItsMode) {
  TempDir dir;
  const std::string path = dir.File("list.clf");
  TempDir::Write(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  std::string error;
  ASSERT_TRUE(platform::ReplaceFileContents(path, "new contents", error)) << error;
  EXPECT_EQ(TempDir::Read(path), "new contents");
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // No temporary file is left behind.
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.Path()))
    (void)e, ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(ReplaceFileContents, FollowsASymbolicLink) {
  TempDir dir;
  TempDir::Write(dir.File("real.clf"), "old");
  ASSERT_EQ(::symlink(dir.File("real.clf").c_str(), dir.File("link.clf").c_str()), 0);
  std::string error;
  ASSERT_TRUE(platform::ReplaceFileContents(dir.File("link.clf"), "new", error)) << error;
  EXPECT_EQ(TempDir::Read(dir.File("real.clf")), "new");
  struct stat st;
  ASSERT_EQ(::lstat(dir.File("link.clf").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST(ReplaceFileContents, AFailureLeavesTheOldFileAndSaysWhy) {
  TempDir dir;
  std::string error;
  // A folder that does not exist (or vanished).
  EXPECT_FALSE(platform::ReplaceFileContents(dir.File("gone/list.clf"), "x", error));
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;

  // A write that fails half-way, as on a full disk: the file size limit stops it even for root.
  const std::string target = dir.File("old.clf");
  TempDir::Write(target, "precious");
  bool saved = true;
  {
    testsupport::FileSizeLimit limit(4);
    ASSERT_TRUE(limit.Ok());
    saved = platform::ReplaceFileContents(target, std::string(100, 'x'), error);
  }
  EXPECT_FALSE(saved);
  EXPECT_NE(error.find("File too large"), std::string::npos) << error;
  EXPECT_EQ(TempDir::Read(target), "precious");
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.Path()))
    (void)e, ++entries;
  EXPECT_EQ(entries, 1);  // the temporary file was removed
}

namespace {

std::string ModeText(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode));
  return text;
}

}  // namespace

// The replacing rename needs only the folder's permission, and root may write any file: the
// target's own mode decides, as it did for the save that wrote into the file.
TEST(ReplaceFileContents, ATargetItsOwnerMayNotWriteStaysAsItWas) {
  struct Case {
    mode_t mode;
    bool viaLink;
    bool replaced;
  } cases[] = {
      {0444, false, false}, {0400, false, false}, {0066, false, false}, {0000, false, false},
      {0444, true, false},  {0644, false, true},  {0200, false, true},  {0600, true, true},
  };
  for (const auto& c : cases) {
    const std::string what = ModeText(c.mode) + (c.viaLink ? " through a link" : "");
    TempDir dir;
    const std::string target = dir.File("list.clf");
    TempDir::Write(target, "the user's list");
    ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);
    if (::geteuid() == 0) {
      // The check must not rest on access(): for root it says every file may be written.
      EXPECT_EQ(::access(target.c_str(), W_OK), 0) << what;
    }
    const std::string chosen = c.viaLink ? dir.File("link.clf") : target;
    if (c.viaLink) {
      ASSERT_EQ(::symlink(target.c_str(), chosen.c_str()), 0);
    }

    std::string error;
    EXPECT_EQ(platform::ReplaceFileContents(chosen, "new", error), c.replaced) << what;
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.mode) << what;
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.Path()))
      (void)e, ++entries;
    EXPECT_EQ(entries, c.viaLink ? 2 : 1) << what;  // no temporary file left
    ::chmod(target.c_str(), 0600);                  // so that the test can read it
    if (c.replaced) {
      EXPECT_EQ(TempDir::Read(target), "new") << what;
    } else {
      EXPECT_EQ(TempDir::Read(target), "the user's list") << what;
      EXPECT_EQ(error, "Permission denied") << what;
    }
  }
}

namespace {

// The user a save runs as.
enum class Saver { kRoot, kNobody };

struct SaveOutcome {
  bool saved = false;
  std::string error;
};

// Saves `bytes` into `path` as `saver`: as root here (the tests run as root), as the user nobody
// in a child process that gave up root for good. False in `ran` when that cannot be done.
SaveOutcome SaveAs(Saver saver, const std::string& path, const std::string& bytes, bool& ran) {
  SaveOutcome outcome;
  ran = true;
  if (saver == Saver::kRoot) {
    outcome.saved = platform::ReplaceFileContents(path, bytes, outcome.error);
    return outcome;
  }
  const passwd* nobody = ::getpwnam("nobody");
  int pipe[2];
  if (!nobody || ::geteuid() != 0 || ::pipe(pipe) != 0) {
    ran = false;
    return outcome;
  }
  const uid_t uid = nobody->pw_uid;
  const gid_t gid = nobody->pw_gid;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 ||
        ::setresuid(uid, uid, uid) != 0 || ::geteuid() == 0)
      ::_exit(3);
    std::string error;
    const bool saved = platform::ReplaceFileContents(path, bytes, error);
    if (::write(pipe[1], error.data(), error.size()) < 0) ::_exit(4);
    ::_exit(saved ? 0 : 1);
  }
  ::close(pipe[1]);
  char buf[256];
  for (ssize_t n; (n = ::read(pipe[0], buf, sizeof buf)) > 0;)
    outcome.error.append(buf, static_cast<size_t>(n));
  ::close(pipe[0]);
  int status = 0;
  ran = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
        WEXITSTATUS(status) <= 1;
  outcome.saved = ran && WEXITSTATUS(status) == 0;
  return outcome;
}

uid_t NobodyUid() {
  const passwd* nobody = ::getpwnam("nobody");
  return nobody ? nobody->pw_uid : 65534;
}

gid_t NobodyGid() {
  const passwd* nobody = ::getpwnam("nobody");
  return nobody ? nobody->pw_gid : 65534;
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

// What a saved file keeps of the one it replaced, and what is not saved into at all. The tests
// run as root; the cases of another user save as nobody in a child process.
TEST(ReplaceFileContents, KeepsOwnerModeAndLinksAndRefusesWhatIsNoFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "the cases need root: they give files other owners";
  enum class Kind { kFile, kHardLinked, kSymlink, kDanglingLink, kFifo, kCharDevice, kFolder };
  const uid_t nobody = NobodyUid();
  const gid_t nogroup = NobodyGid();
  constexpr mode_t kNew = 01000000;  // the mode a new file gets (the umask's)
  struct Case {
    const char* what;
    Kind kind;
    Saver saver;
    uid_t uid;  // the target's owner, group and mode before
    gid_t gid;
    mode_t mode;
    bool saved;
    uid_t newUid;  // and after
    gid_t newGid;
    mode_t newMode;
  } cases[] = {
      {"root keeps another user's owner, group and mode", Kind::kFile, Saver::kRoot, 1000, 1000,
       0640, true, 1000, 1000, 0640},
      {"root keeps set-user-ID and set-group-ID with the owner", Kind::kFile, Saver::kRoot, 1000,
       1000, 06755, true, 1000, 1000, 06755},
      {"a user who cannot keep the owner drops set-user-ID and set-group-ID", Kind::kFile,
       Saver::kNobody, 1000, 1000, 06666, true, nobody, nogroup, 0666},
      {"a user who keeps the group but not the owner drops both", Kind::kFile, Saver::kNobody, 1000,
       nogroup, 02664, true, nobody, nogroup, 0664},
      {"a user's own file stays as it was", Kind::kFile, Saver::kNobody, nobody, nogroup, 02640,
       true, nobody, nogroup, 02640},
      {"root writes a hard-linked file in place", Kind::kHardLinked, Saver::kRoot, 1000, 1000, 0640,
       true, 1000, 1000, 0640},
      {"a user writes a hard-linked file in place", Kind::kHardLinked, Saver::kNobody, 1000, 1000,
       0666, true, 1000, 1000, 0666},
      {"root replaces a symbolic link's target", Kind::kSymlink, Saver::kRoot, 1000, 1000, 0604,
       true, 1000, 1000, 0604},
      {"root creates a dangling link's target", Kind::kDanglingLink, Saver::kRoot, 0, 0, 0, true, 0,
       0, kNew},
      {"a user creates a dangling link's target", Kind::kDanglingLink, Saver::kNobody, 0, 0, 0,
       true, nobody, nogroup, kNew},
      {"root refuses a FIFO", Kind::kFifo, Saver::kRoot, 1000, 1000, 0666, false, 0, 0, 0},
      {"a user refuses a FIFO", Kind::kFifo, Saver::kNobody, 1000, 1000, 0666, false, 0, 0, 0},
      {"root refuses a character device", Kind::kCharDevice, Saver::kRoot, 0, 0, 0666, false, 0, 0,
       0},
      {"a user refuses a character device", Kind::kCharDevice, Saver::kNobody, 0, 0, 0666, false, 0,
       0, 0},
      {"root refuses a folder", Kind::kFolder, Saver::kRoot, 1000, 1000, 0777, false, 0, 0, 0},
  };
  std::string noDevice;  // why the device cases could not run
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0777), 0);  // nobody makes files in it too
    const std::string target = dir.File("list.clf");
    std::string chosen = target;
    switch (c.kind) {
      case Kind::kFile:
      case Kind::kHardLinked:
      case Kind::kSymlink:
        TempDir::Write(target, "old");
        if (c.kind == Kind::kHardLinked) {
          ASSERT_EQ(::link(target.c_str(), dir.File("other.clf").c_str()), 0);
        }
        if (c.kind == Kind::kSymlink) {
          chosen = dir.File("link.clf");
          ASSERT_EQ(::symlink("list.clf", chosen.c_str()), 0);
        }
        break;
      case Kind::kDanglingLink:
        chosen = dir.File("link.clf");
        ASSERT_EQ(::symlink("list.clf", chosen.c_str()), 0);
        break;
      case Kind::kFifo:
        ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
        break;
      case Kind::kCharDevice:
        if (::mknod(target.c_str(), S_IFCHR | 0600, ::makedev(1, 3)) != 0) {
          noDevice = std::string("cannot make a device node here: ") + std::strerror(errno);
          continue;
        }
        break;
      case Kind::kFolder:
        ASSERT_EQ(::mkdir(target.c_str(), 0700), 0);
        break;
    }
    if (c.kind != Kind::kDanglingLink) {
      ASSERT_EQ(::lchown(target.c_str(), c.uid, c.gid), 0);
      ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);
    }
    struct stat before {};
    ::lstat(target.c_str(), &before);

    bool ran = false;
    const SaveOutcome outcome = SaveAs(c.saver, chosen, "new", ran);
    ASSERT_TRUE(ran) << "could not save as nobody";
    EXPECT_EQ(outcome.saved, c.saved) << outcome.error;
    struct stat after {};
    ASSERT_EQ(::lstat(target.c_str(), &after), 0);
    if (c.saved) {
      EXPECT_TRUE(S_ISREG(after.st_mode));
      EXPECT_EQ(TempDir::Read(target), "new");
      EXPECT_EQ(after.st_uid, c.newUid);
      EXPECT_EQ(after.st_gid, c.newGid);
      EXPECT_EQ(ModeText(after.st_mode & 07777),
                ModeText(c.newMode == kNew ? NewFileMode() : c.newMode));
    } else {
      EXPECT_EQ(outcome.error, "Not a regular file");
      EXPECT_EQ(after.st_mode, before.st_mode);  // still the FIFO, the device, the folder
      EXPECT_EQ(after.st_ino, before.st_ino);
    }
    if (c.kind == Kind::kHardLinked) {
      // Every name sees the new contents: the file was written where it is.
      EXPECT_EQ(after.st_ino, before.st_ino);
      EXPECT_EQ(after.st_nlink, 2u);
      EXPECT_EQ(TempDir::Read(dir.File("other.clf")), "new");
    }
    if (c.kind == Kind::kSymlink || c.kind == Kind::kDanglingLink) {
      struct stat link {};
      ASSERT_EQ(::lstat(chosen.c_str(), &link), 0);
      EXPECT_TRUE(S_ISLNK(link.st_mode));
    }
    const bool twoNames =
        c.kind == Kind::kHardLinked || c.kind == Kind::kSymlink || c.kind == Kind::kDanglingLink;
    int names = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.Path()))
      (void)e, ++names;
    EXPECT_EQ(names, twoNames ? 2 : 1) << "no temporary file and no copy left";
  }
  if (!noDevice.empty()) GTEST_SKIP() << noDevice;
}

// A hard-linked file whose writing in place fails half-way (as on a full disk; the file size
// limit stops it even for root) gets its old contents back from the copy, which then goes.
TEST(ReplaceFileContents, AFailedWriteInPlacePutsTheOldContentsBack) {
  TempDir dir;
  const std::string target = dir.File("list.clf");
  TempDir::Write(target, "the user's list");
  ASSERT_EQ(::link(target.c_str(), dir.File("other.clf").c_str()), 0);
  struct stat before {};
  ASSERT_EQ(::stat(target.c_str(), &before), 0);
  std::string error;
  bool saved = true;
  {
    testsupport::FileSizeLimit limit(50);
    ASSERT_TRUE(limit.Ok());
    saved = platform::ReplaceFileContents(target, std::string(100, 'x'), error);
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(error, "File too large");
  EXPECT_EQ(TempDir::Read(target), "the user's list");
  EXPECT_EQ(TempDir::Read(dir.File("other.clf")), "the user's list");
  struct stat after {};
  ASSERT_EQ(::stat(target.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.Path()))
    (void)e, ++entries;
  EXPECT_EQ(entries, 2);  // the copy was removed
}

// A channel list is a few kilobytes: what lies beyond the limit is taken as not there.
TEST(ReadTextFile, ReadsNoMoreThanTheLimit) {
  constexpr size_t kLimit = platform::kTextFileReadLimit;
  static_assert(kLimit == 1024 * 1024);
  const std::string body(kLimit - 4, 'a');
  struct Case {
    const char* what;
    std::string raw, text;
  } cases[] = {
      {"exactly the limit", body + "bcde", body + "bcde"},
      {"one byte more", body + "bcdef", body + "bcde"},
      {"far more", body + "bcd" + std::string(3 * kLimit, 'x'), body + "bcdx"},
      {"CR bytes count as read", body + "\r\r\r\rxyz", body},
      {"a Ctrl-Z beyond the limit is not seen", body + "bcd\r\n\x1a", body + "bcd"},
      {"a Ctrl-Z within it still ends the text",
       body + "b\x1a"
              "cd",
       body + "b"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    TempDir::Write(dir.File("big.clf"), c.raw);
    std::string text = "old";
    EXPECT_TRUE(platform::ReadTextFile(dir.File("big.clf"), text)) << c.what;
    EXPECT_EQ(text.size(), c.text.size()) << c.what;
    EXPECT_TRUE(text == c.text) << c.what;  // not printed: a megabyte
  }
}

// The import reads a file whole, as it lies on the disk, and refuses one beyond its limit without
// reading it all.
TEST(ReadRegularFile, ReadsTheBytesAsTheyAreUpToTheLimit) {
  constexpr size_t kLimit = 64;
  const std::string body = "a\r\nb\x1a" + std::string(kLimit - 7, 'c') + "\r\n";
  ASSERT_EQ(body.size(), kLimit);
  struct Case {
    const char* what;
    std::string raw;
    bool read;
  } cases[] = {
      {"empty", "", true},
      {"CR, LF and Ctrl-Z kept, exactly the limit", body, true},
      {"one byte more", body + "d", false},
      {"far more", body + std::string(100000, 'x'), false},
  };
  for (const auto& c : cases) {
    TempDir dir;
    TempDir::Write(dir.File("list.conf"), c.raw);
    std::string bytes = "old";
    errno = 0;
    EXPECT_EQ(platform::ReadRegularFile(dir.File("list.conf"), kLimit, bytes), c.read) << c.what;
    EXPECT_EQ(bytes, c.read ? c.raw : "old") << c.what;
    if (!c.read) {
      EXPECT_EQ(errno, EFBIG) << c.what;
    }
  }
  std::string bytes = "old";
  EXPECT_FALSE(platform::ReadRegularFile("/nonexistent/list.conf", kLimit, bytes));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(bytes, "old");
}

namespace {

// Frees a reader that waits for a writer of `fifo`: a writer that comes and goes.
std::function<void()> WriterComesAndGoes(const std::string& fifo) {
  return [fifo] {
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  };
}

}  // namespace

// Devices, FIFOs and folders are not files to load: they are refused without waiting for them.
// Nothing is opened that is not a regular file (a serial port would raise its lines).
TEST(ReadTextFile, OnlyRegularFilesAreReadAndNothingWaitsForAWriter) {
  TempDir dir;
  const std::string fifo = dir.File("pipe.clf");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(dir.File("folder.clf"));
  for (const std::string& path : {fifo, std::string("/dev/null"), dir.File("folder.clf")}) {
    std::string text = "old";
    bool read = true;
    EXPECT_TRUE(testsupport::ReturnsInTime([&] { read = platform::ReadTextFile(path, text); },
                                           WriterComesAndGoes(fifo)))
        << path;
    EXPECT_FALSE(read) << path;
    EXPECT_EQ(text, "old") << path;

    int error = 0;
    EXPECT_TRUE(testsupport::ReturnsInTime(
        [&] {
          read = platform::ReadRegularFile(path, 1 << 20, text);
          error = errno;
        },
        WriterComesAndGoes(fifo)))
        << path;
    EXPECT_FALSE(read) << path;
    EXPECT_EQ(error, path == dir.File("folder.clf") ? EISDIR : EINVAL) << path;
    EXPECT_EQ(text, "old") << path;

    platform::TextFileReader reader;
    bool opened = true;
    EXPECT_TRUE(
        testsupport::ReturnsInTime([&] { opened = reader.Open(path); }, WriterComesAndGoes(fifo)))
        << path;
    EXPECT_FALSE(opened) << path;
    EXPECT_FALSE(reader.IsOpen()) << path;
    EXPECT_EQ(reader.Get(), EOF) << path;
    EXPECT_EQ(reader.RawSize(), 0) << path;
  }

  // A FIFO whose writer has written and stays is refused as well: a load never waits for its end.
  int writer = ::open(fifo.c_str(), O_RDWR);  // holds the FIFO open for writing
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::write(writer, "x\n", 2), 2);
  const auto writerLeaves = [&writer] {
    ::close(writer);
    writer = -1;
  };
  std::string text = "old";
  bool read = true;
  EXPECT_TRUE(
      testsupport::ReturnsInTime([&] { read = platform::ReadTextFile(fifo, text); }, writerLeaves));
  EXPECT_FALSE(read);
  if (writer >= 0) {
    platform::TextFileReader reader;
    EXPECT_TRUE(testsupport::ReturnsInTime([&] { read = reader.Open(fifo); }, writerLeaves));
    EXPECT_FALSE(read);
  }
  if (writer >= 0) ::close(writer);
}

// /dev/zero never ends. Read in a child process whose memory is limited, so that a read without
// a limit fails there instead of taking the machine's memory.
TEST(ReadTextFileDeathTest, AnEndlessDeviceIsRefused) {
  EXPECT_EXIT(
      {
        struct rlimit limit {};
        long pages = 0;
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
          if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
          std::fclose(statm);
        }
        limit.rlim_cur = limit.rlim_max =
            static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) +
            (256u << 20);
        if (pages == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(3);
        std::string text;
        const bool read = platform::ReadTextFile("/dev/zero", text);
        platform::TextFileReader reader;
        const bool opened = reader.Open("/dev/zero");
        ::_exit(read ? 1 : opened ? 2 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}
