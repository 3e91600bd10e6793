/*
 * Checks how ReadChannelTableChunk cuts a text: Chunks feeds it byte by byte until it reports the
 * end, and the test compares the chunk sizes and the rejoined bytes with each case.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "downloader/transfers/ChannelTablesTransfer.h"

using downloader::ReadChannelTableChunk;

namespace {

// The chunks a text goes out in, read as the transfer reads them.
std::vector<std::string> Chunks(const std::string& text) {
  size_t at = 0;
  // Without the cast, byte 0xFF in a signed char would be -1, the usual EOF, and end the text
  // early.
  auto next = [&] { return at < text.size() ? static_cast<unsigned char>(text[at++]) : EOF; };
  std::vector<std::string> chunks;
  for (bool ended = false; !ended;) {
    std::string chunk = ReadChannelTableChunk(next, ended);
    // The call that meets the end may bring no bytes, as for an empty text, which must give no
    // chunks.
    if (!chunk.empty()) chunks.push_back(std::move(chunk));
  }
  return chunks;
}

}  // namespace

TEST(ChannelTableChunks, EndAtALineFeedOrAt251Bytes) {
  // The line feed counts towards the limit: 600 + 1 bytes make 251 + 251 + 99, 250 + 1 just fill
  // one chunk, and 251 + 1 push the line feed into a second.
  const std::string line600 = std::string(600, 'x') + "\n";
  const std::string line250 = std::string(250, 'y') + "\n";
  const std::string line251 = std::string(251, 'z') + "\n";
  struct Case {
    const char* what;
    std::string text;
    std::vector<size_t> sizes;
  } cases[] = {
      {"empty", "", {}},
      {"two lines", "A\nB\n", {2, 2}},
      {"600 characters", line600, {251, 251, 99}},
      {"250 characters", line250, {251}},
      {"251 characters", line251, {251, 1}},
      {"last line without a line end", "A\nBC", {2, 2}},
      {"empty lines", "\n\n", {1, 1}},
      {"bytes above 0x7F", "\xe9\xff\n", {3}},
  };
  for (const auto& c : cases) {
    const auto chunks = Chunks(c.text);
    std::vector<size_t> sizes;
    std::string joined;
    for (const auto& chunk : chunks)
      sizes.push_back(chunk.size()), joined += chunk;
    EXPECT_EQ(sizes, c.sizes) << c.what;
    EXPECT_EQ(joined, c.text) << c.what;  // nothing lost, nothing reordered
  }
  EXPECT_EQ(Chunks(line600).back().back(), '\n');
  EXPECT_EQ(Chunks(line251)[0].back(), 'z');
  EXPECT_EQ(Chunks(line251)[1], "\n");
}
