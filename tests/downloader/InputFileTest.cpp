// The files the transfers send: a regular file that is not empty and not too large, or a message
// that says why not.

#include "downloader/transfers/InputFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/TextFile.h"
#include "support/TempDir.h"

using testsupport::TempDir;

namespace {
constexpr size_t kLimit = 1000;
}  // namespace

TEST(InputFile, OnlyARegularFileThatIsNotEmptyAndNotTooLargeIsTaken) {
  const struct {
    const char* what;
    const char* name;
    std::function<void(const std::string& path)> make;
    std::string binary;  // the problem of ReadInputFile, after the file's name
    std::string text;    // the problem of OpenTextInput, after the file's name
  } cases[] = {
      {"a file", "image", [](const std::string& p) { TempDir::Write(p, ":00\n"); }, "", ""},
      {"at the limit", "image",
       [](const std::string& p) { TempDir::Write(p, std::string(kLimit, 'x')); }, "", ""},
      {"missing", "image", [](const std::string&) {}, " can't be found.", " can't be found."},
      {"empty", "image", [](const std::string& p) { TempDir::Write(p, ""); }, " is empty.",
       " is empty."},
      // Read as text it yields nothing; as bytes it is not empty.
      {"a Ctrl-Z first", "image", [](const std::string& p) { TempDir::Write(p, "\r\x1a:00"); }, "",
       " is empty."},
      {"beyond the limit", "image",
       [](const std::string& p) {
         TempDir::Write(p, "");
         ASSERT_EQ(::truncate(p.c_str(), kLimit + 1), 0);  // sparse: nothing of it is written
       },
       " is too large: more than 1000 bytes.", ""},
      {"a FIFO", "image", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       " is not a regular file.", " is not a regular file."},
      {"a folder", "image", [](const std::string& p) { std::filesystem::create_directory(p); },
       " is a folder, not a file.", " is a folder, not a file."},
      // A name that is no UTF-8 is used as the bytes it is.
      {"a name of Latin-1 bytes", "caf\xe9.bin",
       [](const std::string& p) { TempDir::Write(p, "x"); }, "", ""},
  };
  for (const auto& c : cases) {
    TempDir folder;
    const std::string path = folder.File(c.name);
    c.make(path);
    std::string bytes = "before";
    const std::string binary = downloader::ReadInputFile(path, kLimit, bytes);
    EXPECT_EQ(binary, c.binary.empty() ? "" : path + c.binary) << c.what;
    if (c.binary.empty()) {
      EXPECT_EQ(bytes, TempDir::Read(path)) << c.what;
    }
    platform::TextFileReader file;
    const std::string text = downloader::OpenTextInput(file, path);
    EXPECT_EQ(text, c.text.empty() ? "" : path + c.text) << c.what;
    EXPECT_EQ(file.IsOpen(), c.text.empty()) << c.what;
    // An open file is at its start.
    if (file.IsOpen()) {
      EXPECT_NE(file.Get(), EOF) << c.what;
    }
  }
  EXPECT_EQ(downloader::InputFileProblem("x.bin", EACCES),
            "x.bin can't be read: Permission denied.");
}
