// The ISP tool's output cut into the lines the window's log shows.

#include "downloader/transfers/ToolOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using downloader::OutputLines;

// The output comes in pieces as the tool writes them; a line shows once it is whole, whatever
// ends it, and a CR LF pair ends one line even when it comes in two pieces. What is left when the
// tool ends is a last line.
TEST(OutputLines, ALineShowsOnceItIsWholeAndTheRestWhenTheToolEnds) {
  const struct {
    const char* what;
    std::vector<std::string> pieces;
    std::vector<std::vector<std::string>> lines;  // after each piece
    std::vector<std::string> rest;                // at the end
  } cases[] = {
      {"line feeds", {"a\nb\n"}, {{"a", "b"}}, {}},
      {"CR LF", {"a\r\nb\r\n"}, {{"a", "b"}}, {}},
      {"CR LF in two pieces", {"a\r", "\nb\n"}, {{"a"}, {"b"}}, {}},
      {"a line in pieces", {"Sector 0: ", "...", "|\n"}, {{}, {}, {"Sector 0: ...|"}}, {}},
      {"a lone CR ends a line", {"50%\r60%\r"}, {{"50%", "60%"}}, {}},
      {"empty lines stay", {"a\n\n\nb\n"}, {{"a", "", "", "b"}}, {}},
      {"CR CR LF is an empty line", {"a\r\r\n"}, {{"a", ""}}, {}},
      {"no line end at the end", {"a\nlast"}, {{"a"}}, {"last"}},
      {"nothing at all", {}, {}, {}},
  };
  for (const auto& c : cases) {
    OutputLines lines;
    for (size_t i = 0; i < c.pieces.size(); ++i)
      EXPECT_EQ(lines.Add(c.pieces[i]), c.lines[i]) << c.what << ", piece " << i;
    EXPECT_EQ(lines.Finish(), c.rest) << c.what;
    EXPECT_EQ(lines.Finish(), std::vector<std::string>{}) << c.what << ": finished twice";
  }
}
