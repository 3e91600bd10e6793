#pragma once

#include <functional>
#include <string>
#include <utility>

#include "downloader/TransferView.h"

namespace downloader {

class ConsoleOutput;

// The transfers' view on a terminal: the status texts as lines, the percentage as the progress
// line (in place on a terminal, a line per new value elsewhere), the other progress texts
// ("FLASHING") as lines; nothing at all when quiet. There are no buttons to show or hide and no
// Port menu to lock. The Exit command runs `exitProgram` (which lets go of the port) and does not
// end the process: the transfer returns, and the command line ends with the exit status of its
// outcome.
class ConsoleView : public TransferView {
 public:
  ConsoleView(ConsoleOutput& output, bool quiet, std::function<void()> exitProgram)
      : output_(output), quiet_(quiet), exitProgram_(std::move(exitProgram)) {}

  void SetStatusText(const std::string& text) override;
  void SetProgressText(const std::string& text) override;
  void ShowAbortControl(bool, const std::string&) override {}
  void ShowSendButtons(bool) override {}
  void LockForTransfer() override {}
  void ReleaseAfterTransfer() override {}
  void ExitProgram() override;

  // Whether the transfer ran the Exit command.
  bool Exited() const { return exited_; }

  // "35% done" and the like, as PercentDone writes them.
  static bool IsPercentDone(const std::string& text);

 private:
  ConsoleOutput& output_;
  bool quiet_;
  std::function<void()> exitProgram_;
  bool exited_ = false;
};

}  // namespace downloader
