/*
 * Runs a real downloader window against a simulated instrument within the test process. The
 * constructor starts the instrument, points the COM names at devices through the environment and
 * only then creates the window; the destructor takes the window down first. The working folder,
 * the environment and the exit handler belong to the whole process, so two harnesses must not live
 * at once. What was sent is read from the instrument's log.
 */
#include "DownloaderHarness.h"

#include <QAction>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "downloader/transfers/ChannelTablesTransfer.h"
#include "platform/ExitProcess.h"
#include "platform/Pump.h"
#include "sim/DvbLoader.h"
#include "support/LookUntil.h"

namespace downloadertest {

DownloaderHarness::DownloaderHarness(downloader::Variant variant,
                                     const sim::VirtualInstrument::Options& options) {
  oldDir_ = std::filesystem::current_path().string();
  std::filesystem::current_path(folder_.Path());
  ready_ = instrument_.Start(options);
  ports_.push_back(
      std::make_unique<testsupport::ScopedEnv>("TARVISK_COM1", instrument_.DevicePath()));
  for (int n = 2; n <= 8; ++n) {
    const std::string name = "TARVISK_COM" + std::to_string(n);
    ports_.push_back(std::make_unique<testsupport::ScopedEnv>(
        name.c_str(), folder_.Path() + "/no-such-port-" + std::to_string(n)));
  }
  // Only the first status is kept. The handler returns, so the code after an Exit goes on running.
  platform::SetExitHandler([this](int status) {
    if (!exitStatus_) exitStatus_ = status;
  });
  window_ = new downloader::DownloaderWindow(
      variant, variant == downloader::Variant::Full ? &downloader::kChannelListsTransfer : nullptr);
  window_->show();
}

DownloaderHarness::~DownloaderHarness() {
  window_->link.SetReceiving(false);
  delete window_;
  platform::SetExitHandler(nullptr);
  instrument_.Stop();
  std::filesystem::current_path(oldDir_);
}

void DownloaderHarness::ChoosePort(int n) {
  // The menu's actions count from 0: COM 3 is portActions[2].
  window_->portActions[n - 1]->trigger();
}

std::string DownloaderHarness::Sent() const {
  return const_cast<sim::VirtualInstrument&>(instrument_).Log().Received();
}

bool DownloaderHarness::WaitForSentEnding(const std::string& tail, int timeoutMs) const {
  return WaitFor(
      [&] {
        const std::string sent = Sent();
        // The sizes are compared first, as the subtraction would wrap around when less than the
        // tail has arrived.
        return sent.size() >= tail.size() &&
               sent.compare(sent.size() - tail.size(), tail.size(), tail) == 0;
      },
      timeoutMs);
}

std::string DownloaderHarness::SettledSent(int quietMs) const {
  return SettledReceived(const_cast<sim::VirtualInstrument&>(instrument_), quietMs);
}

std::string DownloaderHarness::SettledReceived(sim::VirtualInstrument& instrument, int quietMs) {
  std::string before;
  std::string now = instrument.Log().Received();
  // Pauses at least once, and starts another pause whenever bytes came during the last; there is
  // no upper limit.
  do {
    before = now;
    Pump(quietMs);
    now = instrument.Log().Received();
  } while (now != before);
  return now;
}

void DownloaderHarness::Pump(int ms) {
  platform::PumpUntil([] { return false; }, ms);
}

bool DownloaderHarness::WaitFor(const std::function<bool()>& done, int timeoutMs) {
  return testsupport::LookUntil(done, timeoutMs, 5);
}

sim::VirtualInstrument::Options DownloaderHarness::QuickFlash(int flashMs, size_t holdEvery,
                                                              int holdMs) {
  sim::VirtualInstrument::Options options;
  sim::DvbLoader::Settings settings;
  settings.flashMs = flashMs;
  settings.holdEvery = holdEvery;
  settings.holdMs = holdMs;
  // Captures the settings by value, because the function outlives this local.
  options.modules.Add(sim::kDvbLoader,
                      [settings] { return std::make_unique<sim::DvbLoader>(settings); });
  return options;
}

}  // namespace downloadertest
