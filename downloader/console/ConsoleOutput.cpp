/*
 * Writes messages and progress to one stream, with inPlace_ telling whether an unfinished progress
 * line must be closed before whole lines follow.
 */
#include "ConsoleOutput.h"

namespace downloader {

void ConsoleOutput::Lines(const std::string& text) {
  EndProgress();
  // Lets the same progress text show again below the message.
  lastProgress_.clear();
  std::string lines;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      lines += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      lines += text[i];
    }
  }
  if (lines.empty() || lines.back() != '\n') lines += '\n';
  std::fwrite(lines.data(), 1, lines.size(), stream_);
  std::fflush(stream_);
}

void ConsoleOutput::Progress(const std::string& text) {
  if (text == lastProgress_) return;
  if (terminal_) {
    // Blanks over what is left of a longer text before.
    std::string line = "\r" + text;
    // After "Block 100" (9 characters), "Done" (4) gets 5 blanks.
    if (inPlace_ && lastProgress_.size() > text.size())
      line += std::string(lastProgress_.size() - text.size(), ' ');
    std::fwrite(line.data(), 1, line.size(), stream_);
    inPlace_ = true;
  } else {
    const std::string line = text + "\n";
    std::fwrite(line.data(), 1, line.size(), stream_);
  }
  std::fflush(stream_);
  lastProgress_ = text;
}

void ConsoleOutput::EndProgress() {
  if (!inPlace_) return;
  std::fputc('\n', stream_);
  std::fflush(stream_);
  // lastProgress_ stays, so an equal text right after is still held back.
  inPlace_ = false;
}

}  // namespace downloader
