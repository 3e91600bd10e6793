#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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
