// The four transfers' early ends, alike. The files they send, refused when they cannot be sent: a
// FIFO or a device (never opened, so nothing waits for a writer and nothing reads without end), an
// empty file, an image too large. And the ends before anything of the file goes out: no port
// chosen, the instructions cancelled, a meter that never shows the prompt it is searched for. Each
// is said, nothing of the file goes out, and the window is released.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "DownloaderHarness.h"
#include "platform/DialogService.h"
#include "sim/Faults.h"
#include "support/HexText.h"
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

namespace {

constexpr const char* kSteps =
    "1. Turn on the instrument.\r\n2. Wait for instrument to startup completely.\r\n3. Klick "
    "OK.\r\n";
constexpr const char* kSwitchOff =
    "1. Remove power and switch off Instrument.\r\n2. Klick OK\r\n3. Connect charger to "
    "Instrument...\r\n\r\nOBS! You have to use external powersupply (charger).\r\n          And "
    "the powerswitch has to be OFF.";
constexpr const char* kNoContact =
    "No contact with Instrument...\r\nRemove power from Instrument and retry.\r\nCheck comport!";

// What went out: nothing, exactly these bytes, or probes (one or more) and then these bytes.
struct Sent {
  char probe;  // 0: exactly `bytes`
  std::string bytes;
  bool Matches(const std::string& sent) const {
    if (!probe) return sent == bytes;
    if (sent.size() <= bytes.size() ||
        sent.compare(sent.size() - bytes.size(), bytes.size(), bytes) != 0)
      return false;
    return sent.substr(0, sent.size() - bytes.size()).find_first_not_of(probe) == std::string::npos;
  }
};

// One transfer and how it ends early.
struct EarlyEnds {
  const char* name;
  const char* file;
  std::string contents;  // a file it would send
  bool chosenInDialog;   // else found in the working folder under its name
  std::function<QPushButton*(downloader::DownloaderWindow&)> button;
  const char* noPort;         // the message without a port
  const char* instructions;   // the question before it searches; nullptr: it asks nothing
  const char* noPromptFault;  // the meter's fault that keeps the prompt back; nullptr: no search
  Sent sentWithoutPrompt;     // what went out then
};

}  // namespace

TEST(EarlyEnds, EveryTransferEndsWithoutAPortCancelledOrWithoutAPromptAndSaysSo) {
  const char* noPort = "Select the comport that the\r\ninstrument is connected to...";
  // The meter's own firmware: its loader is searched for with "F" while the meter starts (the
  // test switches it on after the instructions); found, it never shows its prompt, and "Q" ends
  // it.
  const EarlyEnds hex{"hex",
                      "in.hex",
                      hextest::Firmware({8}),
                      true,
                      [](auto& f) { return f.instrumentFirmwareButton; },
                      "Select the comport that the\r\nInstrument is connected to...",
                      kSwitchOff,
                      "loader-no-prompt",
                      {'F', "Q"}};
  // The modules: a silent meter gets the search's 20 carriage returns.
  const EarlyEnds dvb{"dvb",
                      "in.bin",
                      "image",
                      true,
                      [](auto& f) { return f.dvbButton; },
                      noPort,
                      kSteps,
                      "silence",
                      {0, std::string(20, '\r')}};
  const EarlyEnds tt2{"tt2",
                      "t-t2.cod",
                      "image",
                      false,
                      [](auto& f) { return f.tt2Button; },
                      noPort,
                      kSteps,
                      "silence",
                      {0, std::string(20, '\r')}};
  const EarlyEnds tables{"tables",
                         "ChannelTables.txt",
                         "A\nB\n",
                         false,
                         [](auto& f) { return f.channelListsButton; },
                         noPort,
                         nullptr,
                         nullptr,
                         {}};
  enum class End { kNoPort, kCancelled, kNoPrompt };
  const struct {
    const EarlyEnds& transfer;
    End end;
  } cases[] =
      {
          {hex, End::kNoPort},    {hex, End::kCancelled}, {hex, End::kNoPrompt},
          {dvb, End::kNoPort},    {dvb, End::kCancelled}, {dvb, End::kNoPrompt},
          {tt2, End::kNoPort},    {tt2, End::kCancelled}, {tt2, End::kNoPrompt},
          {tables, End::kNoPort},  // the channel tables ask nothing and search for nothing
      };
  for (const auto& c : cases) {
    const EarlyEnds& t = c.transfer;
    const std::string what = std::string(t.name) + " " + std::to_string(static_cast<int>(c.end));
    sim::VirtualInstrument::Options options;
    std::string error;
    if (c.end == End::kNoPrompt) {
      ASSERT_TRUE(sim::AddFault(t.noPromptFault, options.faults, error)) << error;
    }
    DownloaderHarness h(downloader::Variant::Full, options);
    auto& f = h.Window();
    const std::string path = t.chosenInDialog ? h.Folder().File(t.file) : t.file;
    TempDir::Write(h.Folder().File(t.file), t.contents);
    if (t.chosenInDialog) h.Dialogs().QueueFile(path);
    if (c.end != End::kNoPort) h.ChoosePort(1);
    // The meter is switched on after the instructions, as the loader's search wants it.
    h.Dialogs().onMessage = [&h](const platform::MessageRequest& m) {
      if (m.buttons == platform::MsgButtons::OkCancel)
        QTimer::singleShot(150, &h.Window(), [&h] { h.Instrument().PowerCycle(); });
    };
    h.Dialogs().QueueAnswer(c.end == End::kCancelled ? platform::MsgAnswer::Cancel
                                                     : platform::MsgAnswer::Ok);
    t.button(f)->click();

    const std::vector<std::string> expected =
        c.end == End::kNoPort      ? std::vector<std::string>{t.noPort}
        : c.end == End::kCancelled ? std::vector<std::string>{t.instructions}
                                   : std::vector<std::string>{t.instructions, kNoContact};
    EXPECT_EQ(h.Dialogs().MessageTexts(), expected) << what;
    for (const auto& m : h.Dialogs().Messages())
      EXPECT_EQ(m.title, m.text == expected[0] && c.end != End::kNoPort ? "" : "ERROR") << what;
    EXPECT_FALSE(h.ExitStatus()) << what;
    EXPECT_EQ(f.statusLabel->text().toStdString(), c.end == End::kNoPort     ? "Select Port..."
                                                   : c.end == End::kNoPrompt ? "Searching..."
                                                                             : "")
        << what;
    // Released: the buttons are back where a port is open to use them.
    EXPECT_EQ(f.progressLabel->text(), "") << what;
    EXPECT_TRUE(f.portMenu->isEnabled()) << what;
    EXPECT_EQ(t.button(f)->isVisible(), c.end != End::kNoPort) << what;
    EXPECT_FALSE(f.abortSearchButton->isVisible()) << what;
    EXPECT_EQ(f.link.IsOpen(), c.end != End::kNoPort) << what;
    const Sent sent = c.end == End::kNoPrompt ? t.sentWithoutPrompt : Sent{};
    if (!sent.bytes.empty()) {
      EXPECT_TRUE(h.WaitForSentEnding(sent.bytes, 5000)) << what;
    }
    EXPECT_TRUE(sent.Matches(h.SettledSent(50)))
        << what << ": " << sim::Transcript::Escape(h.Sent());
  }
}
