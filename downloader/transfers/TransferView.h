#pragma once

#include <string>

namespace downloader {

// What a firmware or channel-table transfer shows while it runs. The downloader's window
// implements it with its labels, buttons and Port menu; a transfer run without a window
// implements it on a terminal. Texts are bytes; a CR LF pair is a line break. Questions and
// messages do not go through here but through the dialog service.
class TransferView {
 public:
  virtual ~TransferView() = default;

  // The small status line ("Searching...", "Found Instrument.", ...).
  virtual void SetStatusText(const std::string& text) = 0;
  // The large progress text ("35% done", "FLASHING", ...).
  virtual void SetProgressText(const std::string& text) = 0;
  // The control that stops what the transfer waits for without a limit of its own (the search for
  // the instrument's loader, the ISP tool's run), or the transfer itself where it can stop safely
  // (the DVB image while it goes out, the channel tables). `caption` is what it says.
  virtual void ShowAbortControl(bool visible, const std::string& caption) = 0;
  // Whether the abort control was used since it was last shown. A view without one (the command
  // line, where Ctrl+C ends the program) never asks to stop.
  virtual bool AbortRequested() const { return false; }
  // While the transfer stands where no stop may cut it (the DVB module flashes its image): why,
  // for a view whose person could still ask it to stop (the command line's Ctrl+C); empty once
  // that is past. The window offers no way out there, and shows nothing for it.
  virtual void SetStopWarning(const std::string& /*warning*/) {}
  // What the ISP tool writes while it runs, as it comes: from its standard output, or from its
  // standard error where `error`. The window shows it in its log line by line; the command line
  // passes it on unchanged, to its own standard output or standard error.
  virtual void ShowToolOutput(const std::string& bytes, bool error) = 0;
  // The tool has ended and everything it wrote has been shown through ShowToolOutput.
  virtual void EndToolOutput() = 0;
  // The send controls; hidden while the channel tables go out.
  virtual void ShowSendButtons(bool visible) = 0;
  // The transfer lock: no port change and no second transfer until the release.
  virtual void LockForTransfer() = 0;
  virtual void ReleaseAfterTransfer() = 0;
  // The Exit command: the port is closed and the program ends; the window ends it at once with
  // status 0, the command line once the transfer has returned, with the status of its outcome.
  virtual void ExitProgram() = 0;

  // A transfer that ends without result: both texts emptied, then the lock released.
  void EndTransfer() {
    SetProgressText("");
    SetStatusText("");
    ReleaseAfterTransfer();
  }
};

}  // namespace downloader
