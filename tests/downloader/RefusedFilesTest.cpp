// The files the four transfers send, refused alike when they cannot be sent: a FIFO or a device
// (never opened, so nothing waits for a writer and nothing reads without end), an empty file, an
// image too large. The refusal is said, nothing of the file goes out, and the window is released.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "DownloaderHarness.h"
#include "platform/DialogService.h"
#include "support/TempDir.h"

using downloadertest::DownloaderHarness;
using testsupport::TempDir;

namespace {

enum class Kind { kFifo, kDevice, kEmpty, kHuge };

// Makes the file of that kind at `path`.
void Make(Kind kind, const std::string& path) {
  switch (kind) {
    case Kind::kFifo:
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
      break;
    case Kind::kDevice:
      ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0);
      break;
    case Kind::kEmpty:
      TempDir::Write(path, "");
      break;
    case Kind::kHuge:
      // 16 MiB and a byte, sparse: nothing of it is written, nor read.
      TempDir::Write(path, "");
      ASSERT_EQ(::truncate(path.c_str(), 16 * 1024 * 1024 + 1), 0);
      break;
  }
}

// One transfer: the file it sends (in the working folder, or chosen in its dialog), how its
// button is pressed, and what "nothing of the file went out" means for it.
struct Transfer {
  const char* name;
  const char* file;
  bool chosenInDialog;  // else found in the working folder under its name
  std::function<QPushButton*(downloader::DownloaderWindow&)> button;
  std::function<bool(const std::string& sent)> nothingOfTheFile;
};

}  // namespace

TEST(RefusedFiles, EveryTransferRefusesAFifoADeviceAnEmptyOrAHugeFile) {
  const std::string notRegular = " is not a regular file.";
  const std::string empty = " is empty.";
  const std::string huge = " is too large: more than 16777216 bytes.";
  const Transfer hex{"hex", "in.hex", true, [](auto& f) { return f.instrumentFirmwareButton; },
                     [](const std::string& s) { return s.find(':') == std::string::npos; }};
  const Transfer dvb{"dvb", "in.bin", true, [](auto& f) { return f.dvbButton; },
                     [](const std::string& s) { return s.find("SX") == std::string::npos; }};
  const Transfer tt2{"tt2", "t-t2.cod", false, [](auto& f) { return f.tt2Button; },
                     [](const std::string& s) { return s.empty(); }};
  const Transfer tables{"tables", "ChannelTables.txt", false,
                        [](auto& f) { return f.channelListsButton; },
                        [](const std::string& s) { return s.empty(); }};
  const struct {
    const Transfer& transfer;
    Kind kind;
    std::string problem;  // after the file's name; or the whole message when it begins with "!"
  } cases[] = {
      {hex, Kind::kFifo, notRegular},
      {hex, Kind::kDevice, notRegular},
      {hex, Kind::kEmpty, "!Not a valid Instrument-firmware file."},
      {dvb, Kind::kFifo, notRegular},
      {dvb, Kind::kDevice, notRegular},
      {dvb, Kind::kEmpty, empty},
      {dvb, Kind::kHuge, huge},
      {tt2, Kind::kFifo, notRegular},
      {tt2, Kind::kDevice, notRegular},
      {tt2, Kind::kEmpty, empty},
      {tt2, Kind::kHuge, huge},
      {tables, Kind::kFifo, notRegular},
      {tables, Kind::kDevice, notRegular},
      {tables, Kind::kEmpty, empty},
      // A .hex text and the channel tables are read as they go out, however long.
  };
  for (const auto& c : cases) {
    const std::string what =
        std::string(c.transfer.name) + " " + std::to_string(static_cast<int>(c.kind));
    const sim::VirtualInstrument::Options options;
    DownloaderHarness h(downloader::Variant::Full, options);
    auto& f = h.Window();
    const std::string path =
        c.transfer.chosenInDialog ? h.Folder().File(c.transfer.file) : c.transfer.file;
    Make(c.kind, h.Folder().File(c.transfer.file));
    if (c.transfer.chosenInDialog) h.Dialogs().QueueFile(path);
    // The meter is switched on after the instructions, as the loader's search wants it.
    h.Dialogs().onMessage = [&h](const platform::MessageRequest& m) {
      if (m.buttons == platform::MsgButtons::OkCancel)
        QTimer::singleShot(150, &h.Window(), [&h] { h.Instrument().PowerCycle(); });
    };
    h.ChoosePort(1);
    c.transfer.button(f)->click();

    ASSERT_FALSE(h.Dialogs().Messages().empty()) << what;
    const std::string expected = c.problem[0] == '!' ? c.problem.substr(1) : path + c.problem;
    EXPECT_EQ(h.Dialogs().Messages().back().text, expected) << what;
    EXPECT_FALSE(h.ExitStatus()) << what;
    EXPECT_TRUE(f.portMenu->isEnabled()) << what;
    EXPECT_TRUE(c.transfer.button(f)->isVisible()) << what;
    DownloaderHarness::Pump(30);
    EXPECT_TRUE(c.transfer.nothingOfTheFile(h.Sent())) << what << ": " << h.Sent();
  }
}
