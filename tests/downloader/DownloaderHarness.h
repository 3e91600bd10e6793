#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "downloader/window/DownloaderWindow.h"
#include "sim/VirtualInstrument.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace downloadertest {

// A downloader window and a virtual instrument on its COM1, for end-to-end tests. COM2..COM8
// name devices that do not exist. The Exit paths are recorded instead of ending the test, and
// the working folder is a fresh temporary one (where "t-t2.cod" and "ChannelTables.txt" live).
class DownloaderHarness {
 public:
  explicit DownloaderHarness(downloader::Variant variant = downloader::Variant::Full,
                             const sim::VirtualInstrument::Options& options = {});
  ~DownloaderHarness();

  // True when the instrument runs.
  bool Ready() const { return ready_; }

  downloader::DownloaderWindow& Window() { return *window_; }
  sim::VirtualInstrument& Instrument() { return instrument_; }
  testsupport::ScriptedDialogs& Dialogs() { return dialogs_; }
  testsupport::TempDir& Folder() { return folder_; }

  // Chooses "COM n" from the Port menu.
  void ChoosePort(int n);
  // The status of the last Exit, if the program ended.
  std::optional<int> ExitStatus() const { return exitStatus_; }
  // Everything the program sent to the instrument.
  std::string Sent() const;
  // Waits until what the instrument received ends with `tail` (it reads the line on a thread of
  // its own, a moment after the program wrote).
  bool WaitForSentEnding(const std::string& tail, int timeoutMs = 2000) const;
  // Everything the program sent, once nothing new has come for `quietMs`.
  std::string SettledSent(int quietMs) const;
  // The same for any virtual instrument (one a program of its own writes to, say).
  static std::string SettledReceived(sim::VirtualInstrument& instrument, int quietMs);
  // Runs events for a while.
  static void Pump(int ms);
  // Runs events until `done` holds, for at most `timeoutMs`, looking every few milliseconds: the
  // instrument takes the program's bytes on a thread of its own, which wakes no event here.
  static bool WaitFor(const std::function<bool()>& done, int timeoutMs);

  // Options with the DVB module's flashing shortened to `flashMs`, and the line held for
  // `holdMs` after every `holdEvery` image bytes.
  static sim::VirtualInstrument::Options QuickFlash(int flashMs = 300, size_t holdEvery = 0,
                                                    int holdMs = 0);

 private:
  testsupport::ScriptedDialogs dialogs_;
  testsupport::TempDir folder_;
  std::string oldDir_;
  sim::VirtualInstrument instrument_;
  std::vector<std::unique_ptr<testsupport::ScopedEnv>> ports_;  // TARVISK_COM1..8, put back after
  bool ready_ = false;
  std::optional<int> exitStatus_;
  downloader::DownloaderWindow* window_ = nullptr;
};

}  // namespace downloadertest
