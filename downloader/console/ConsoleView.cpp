/*
 * Turns a transfer's view calls into terminal output and holds the state by which a signal can
 * stop it. While ShowAbortControl has the stop on offer, StopSafely records the signal's number,
 * and the transfer sees it the next time it polls AbortRequested. SetStopWarning arms
 * WarnInsteadOfStop for one signal.
 */
#include "ConsoleView.h"

#include <cstdio>

#include "downloader/console/ConsoleOutput.h"
#include "downloader/transfers/Messages.h"

namespace downloader {

bool ConsoleView::IsPercentDone(const std::string& text) {
  const std::string tail = "% done";
  // A bare "% done" is refused here, since an empty number would pass the character check below;
  // "35% done" leaves "35".
  if (text.size() <= tail.size() || text.compare(text.size() - tail.size(), tail.size(), tail))
    return false;
  const std::string number = text.substr(0, text.size() - tail.size());
  return number.find_first_not_of("-0123456789") == std::string::npos;
}

void ConsoleView::SetStatusText(const std::string& text) {
  if (quiet_ || text.empty()) return;
  output_.Lines(text);
}

void ConsoleView::SetProgressText(const std::string& text) {
  if (quiet_ || text.empty()) return;
  if (IsPercentDone(text))
    output_.Progress(text);
  else
    output_.Lines(text);
}

void ConsoleView::ShowAbortControl(bool visible, const std::string& caption) {
  stopOffered_ = visible && caption == kCancelCaption;
  // Hiding the control keeps the number, so StopSignal can still tell it after the transfer has
  // returned.
  if (visible) stopSignal_ = 0;
}

bool ConsoleView::StopSafely(int signal) {
  if (!stopOffered_ || stopSignal_ != 0) return false;
  stopSignal_ = signal;
  return true;
}

bool ConsoleView::WarnInsteadOfStop() {
  if (stopWarning_.empty() || warned_) return false;
  warned_ = true;
  // The answer to the person's own signal: said also when quiet.
  output_.Lines(stopWarning_ + "\r\nA second Ctrl+C ends the program all the same.");
  return true;
}

void ConsoleView::SetStopWarning(const std::string& warning) {
  stopWarning_ = warning;
  warned_ = false;
}

void ConsoleView::ShowToolOutput(const std::string& bytes, bool error) {
  std::FILE* stream = error ? stderr : stdout;
  std::fwrite(bytes.data(), 1, bytes.size(), stream);
  std::fflush(stream);
}

void ConsoleView::ExitProgram() {
  exited_ = true;
  if (exitProgram_) exitProgram_();
}

}  // namespace downloader
