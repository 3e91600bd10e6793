#pragma once

#include <QSocketNotifier>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Process;
}

namespace downloader {

class TransferView;

// A program's output cut into lines, for a log that shows whole lines. A line ends at a line feed
// or a carriage return, a CR LF pair being one end; the end is not part of the line. What follows
// the last end waits for more output, or for Finish.
class OutputLines {
 public:
  // The lines that `bytes` completes, in order.
  std::vector<std::string> Add(const std::string& bytes);
  // What is left after the last line end, as a last line; none when nothing is left.
  std::vector<std::string> Finish();

 private:
  std::string pending_;
  bool afterCarriageReturn_ = false;  // a line feed right after it ends no other line
};

// Hands what a program started with piped output (platform::Process::Output::kPiped) writes to
// the view as it comes, while the event loop runs: its standard output and its standard error,
// each as it is read. Drain takes what is waiting now, such as what the program wrote last
// before it ended. It must go before the program's descriptors are closed.
class ToolOutputRelay {
 public:
  ToolOutputRelay(platform::Process& tool, TransferView& view);
  ~ToolOutputRelay();
  ToolOutputRelay(const ToolOutputRelay&) = delete;
  ToolOutputRelay& operator=(const ToolOutputRelay&) = delete;

  void Drain();

 private:
  struct Stream {
    int descriptor = -1;
    bool error = false;  // the program's standard error
    std::unique_ptr<QSocketNotifier> notifier;
  };
  void Watch(Stream& stream, int descriptor, bool error);
  void Read(Stream& stream);

  TransferView& view_;
  Stream output_;
  Stream error_;
};

}  // namespace downloader
