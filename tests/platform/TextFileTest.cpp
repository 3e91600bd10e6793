#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "headless/TempDir.h"
#include "platform/TextFile.h"
#include "support/FileSizeLimit.h"

using headless::TempDir;
using platform::FromTextMode;
using platform::ToTextMode;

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

// Runs `call` on a thread of its own. A call that still waits after 10 s is freed by `release`
// and counts as hung.
bool ReturnsInTime(const std::function<void()>& call, const std::function<void()>& release) {
  std::promise<void> returned;
  std::future<void> done = returned.get_future();
  std::thread caller([&] {
    call();
    returned.set_value();
  });
  const bool inTime = done.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  if (!inTime) release();
  caller.join();
  return inTime;
}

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
    EXPECT_TRUE(
        ReturnsInTime([&] { read = platform::ReadTextFile(path, text); }, WriterComesAndGoes(fifo)))
        << path;
    EXPECT_FALSE(read) << path;
    EXPECT_EQ(text, "old") << path;

    int error = 0;
    EXPECT_TRUE(ReturnsInTime(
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
    EXPECT_TRUE(ReturnsInTime([&] { opened = reader.Open(path); }, WriterComesAndGoes(fifo)))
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
  EXPECT_TRUE(ReturnsInTime([&] { read = platform::ReadTextFile(fifo, text); }, writerLeaves));
  EXPECT_FALSE(read);
  if (writer >= 0) {
    platform::TextFileReader reader;
    EXPECT_TRUE(ReturnsInTime([&] { read = reader.Open(fifo); }, writerLeaves));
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
