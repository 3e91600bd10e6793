#pragma once

#include <cstdio>
#include <string>

namespace downloader {

// What a transfer run from the command line writes on standard error: whole lines, and one
// progress line that a terminal shows updated in place. Texts are bytes; a CR LF pair (or a lone
// CR) is a line break.
class ConsoleOutput {
 public:
  // `terminal`: the stream is a terminal, where the progress line is rewritten in place;
  // elsewhere each new progress text is a line of its own.
  ConsoleOutput(std::FILE* stream, bool terminal) : stream_(stream), terminal_(terminal) {}

  // Writes the text as whole lines, after ending a progress line.
  void Lines(const std::string& text);
  // Shows the progress text, unless it is the one shown last.
  void Progress(const std::string& text);
  // Ends a progress line that is being rewritten in place.
  void EndProgress();

 private:
  std::FILE* stream_;
  bool terminal_;
  bool inPlace_ = false;  // the cursor stands after a progress line
  std::string lastProgress_;
};

}  // namespace downloader
