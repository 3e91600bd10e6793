// The .hex download's pieces without a window: the blocks of the file's text and the reading of
// the loader's final report.

#include "downloader/transfers/LoaderExchange.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/Transcript.h"

using downloader::LoaderReport;

namespace {

// The blocks a text goes out in, read the way the download reads them, with the end flag of
// each read.
std::vector<std::pair<size_t, bool>> Blocks(const std::string& text) {
  // The position lives outside the reader, so each block resumes where the one before stopped.
  // Once it reaches the size it no longer moves, and the reader gives EOF however often it is
  // called.
  size_t at = 0;
  // The cast keeps bytes from 0x80 up positive: without it, 0xFF could not be told from the
  // negative EOF and would end the text early.
  auto next = [&] { return at < text.size() ? static_cast<unsigned char>(text[at++]) : EOF; };
  std::vector<std::pair<size_t, bool>> blocks;
  std::string all;
  for (bool ended = false; !ended;) {
    const std::string block = downloader::ReadHexBlock(next, ended);
    blocks.emplace_back(block.size(), ended);
    all += block;
  }
  // Joined again, the blocks must give the text back, so no byte is lost or doubled where one
  // block ends and the next begins.
  EXPECT_EQ(all, text);
  return blocks;
}

}  // namespace

// A full block never carries the end flag, as the 100th byte is taken without looking further. So
// 200 bytes need a third read, which gives an empty block with the flag set, while 250 end within
// their third block of 50.
TEST(LoaderExchange, TheTextGoesOutInBlocksOf100AndTheEndIsMetByTheReadAfterAFullBlock) {
  using B = std::vector<std::pair<size_t, bool>>;
  const struct {
    size_t size;
    B blocks;
  } cases[] = {
      {250, B{{100, false}, {100, false}, {50, true}}},
      {200, B{{100, false}, {100, false}, {0, true}}},
      {1, B{{1, true}}},
      {99, B{{99, true}}},
      {100, B{{100, false}, {0, true}}},
      {101, B{{100, false}, {1, true}}},
  };
  for (const auto& c : cases) {
    std::string text;
    // Line feeds fall at 6, 13, 20 and so on, and the first byte is zero: neither may cut a block
    // short.
    for (size_t i = 0; i < c.size; ++i)
      text += static_cast<char>(i % 7 == 6 ? '\n' : i & 0xFF);  // any byte goes through
    EXPECT_EQ(Blocks(text), c.blocks) << c.size;
  }
}

TEST(LoaderExchange, TheReportLineStartsAfterTheLastLineFeedAtOrBeforeTenBytesFromTheEnd) {
  using K = LoaderReport::Kind;
  // The expected text is the line without its tail: 6 bytes for a fault ("\r\nERR>"), 9 for a
  // report ("\r\nDONE\r\n>"), cut by count whatever they hold. So the 9-byte line "?ABCDEFGH"
  // leaves "?AB", and "xABCDEFGH" leaves nothing.
  const struct {
    const char* what;
    std::string received;
    K kind;
    std::string text;
  } cases[] = {
      {"a fault and its status", "Y\r\n?Checksum error in line 12\r\nERR>", K::kError,
       "?Checksum error in line 12"},
      {"a report and its status", ">\r\nFirmware programmed: 89 bytes in 5 records.\r\nDONE\r\n>",
       K::kInfo, "Firmware programmed: 89 bytes in 5 records."},
      {"20 bytes are no report", std::string("\n?23456789012345678", 19) + "9", K::kTooShort, ""},
      {"21 bytes are", "\n?234567890123456789A", K::kError, "?2345678901234"},
      {"nothing", "", K::kTooShort, ""},
      // e = 21: the line feed at e - 10 counts, and the line is the 9 bytes after it.
      {"line feed at e-10", "01234567890\n?ABCDEFGH", K::kError, "?AB"},
      {"line feed at e-10, info", "01234567890\nxABCDEFGH", K::kInfo, ""},
      // A line feed in the last 9 bytes does not end the search.
      {"line feed at e-9", "01234\nabcdef\n?BCDEFGH", K::kInfo, "abcdef"},
      {"line feeds only at the end", "?bcdefghijklmnopqrstuvw\nxy\n", K::kError,
       "?bcdefghijklmnopqrstu"},
      {"no line feed at all: from the first byte", "report without any line feed at all", K::kInfo,
       "report without any line fe"},
      {"no line feed at all, a fault", "?report without any line feed at all", K::kError,
       "?report without any line feed "},
      {"\"?\" counts first in the line only", "\r\nOK? not a fault here\r\nDONE\r\n>", K::kInfo,
       "OK? not a fault here"},
      {"a zero byte ends the text", std::string("\r\n?Fault\0in line 3\r\nERR>", 24), K::kError,
       "?Fault"},
  };
  for (const auto& c : cases) {
    const LoaderReport report = downloader::ReadLoaderReport(c.received);
    EXPECT_EQ(report.kind, c.kind) << c.what;
    EXPECT_EQ(report.text, c.text) << c.what << ": " << sim::Transcript::Escape(c.received);
  }
}

TEST(LoaderExchange, AnErrorTextLongerThan54CharactersIsCut) {
  const std::string fixed = "Error while downloading.\r\n''\r\nPlease try again...";
  // The fixed part is 49 characters with both quotes, so the longest message has 49 + 54 = 103.
  ASSERT_EQ(fixed.size(), 49u);
  // The leading "?" counts towards the 54.
  const std::string text54 = "?" + std::string(53, 'x');
  const struct {
    std::string text, shown;
  } cases[] = {
      {"?Checksum error in line 12", "?Checksum error in line 12"},
      {text54, text54},
      {text54 + "y", text54},
      {text54 + "yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy", text54},
  };
  for (const auto& c : cases)
    EXPECT_EQ(downloader::LoaderErrorMessage(c.text),
              "Error while downloading.\r\n'" + c.shown + "'\r\nPlease try again...")
        << c.text.size();
}
