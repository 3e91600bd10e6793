#pragma once

#include <functional>
#include <string>
#include <utility>

#include "downloader/transfers/TransferView.h"

namespace downloader {

class ConsoleOutput;

// The transfers' view on a terminal: the status texts as lines, the percentage as the progress
// line (in place on a terminal, a line per new value elsewhere), the other progress texts
// ("FLASHING") as lines; nothing at all when quiet. The ISP tool's output is passed on as it
// comes, quiet or not: its standard output on the program's standard output, its standard error
// on the program's standard error. There are no buttons to show or hide and no
// Port menu to lock. The Exit command runs `exitProgram` (which lets go of the port) and does not
// end the process: the transfer returns, and the command line ends with the exit status of its
// outcome.
class ConsoleView : public TransferView {
 public:
  ConsoleView(ConsoleOutput& output, bool quiet, std::function<void()> exitProgram)
      : output_(output), quiet_(quiet), exitProgram_(std::move(exitProgram)) {}

  void SetStatusText(const std::string& text) override;
  void SetProgressText(const std::string& text) override;
  // The terminal has no control to show; a transfer that offers to stop ("Cancel") can be stopped
  // by a signal there instead (StopSafely).
  void ShowAbortControl(bool visible, const std::string& caption) override;
  bool AbortRequested() const override { return stopSignal_ != 0; }
  // A signal (Ctrl+C) while the transfer offers to stop where it stands: it is asked to stop
  // where it safely can (after the piece or the line going out), and true. False when it offers
  // nothing now, or it was asked already: the caller then ends the program at once.
  bool StopSafely(int signal);
  // Where no stop may cut the transfer (SetStopWarning), the first signal is answered with the
  // warning, and true: the transfer goes on. False elsewhere, and for a second signal there: the
  // caller then ends the program at once.
  bool WarnInsteadOfStop();
  void SetStopWarning(const std::string& warning) override;
  void ShowToolOutput(const std::string& bytes, bool error) override;
  void EndToolOutput() override {}
  // The signal that stopped the transfer safely, or 0.
  int StopSignal() const { return stopSignal_; }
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
  bool stopOffered_ = false;
  int stopSignal_ = 0;
  std::string stopWarning_;  // why no stop may cut the transfer now; empty: it may
  bool warned_ = false;      // the warning answered a signal already
};

}  // namespace downloader
