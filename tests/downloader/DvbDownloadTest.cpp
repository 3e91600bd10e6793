#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "DownloaderHarness.h"
#include "instrument/EscapeStuffing.h"
#include "platform/DialogService.h"
#include "support/TempDir.h"

using downloader::Variant;
using downloadertest::DownloaderHarness;
using platform::MsgAnswer;
using testsupport::TempDir;

namespace {

constexpr const char* kNoContact =
    "No contact with Instrument...\r\nRemove power from Instrument and retry.\r\nCheck comport!";

std::string Image(size_t size) {
  std::string image;
  for (size_t i = 0; i < size; ++i)
    image.push_back(static_cast<char>((i * 7 + i / 251) & 0xFF));
  return image;
}

std::vector<std::string> Texts(const QSignalSpy& spy) {
  std::vector<std::string> texts;
  for (const auto& args : spy)
    texts.push_back(args[0].toString().toStdString());
  return texts;
}

// Runs "Send DVB Firmware" on a file of these bytes, up to the program's end.
struct DvbRun {
  explicit DvbRun(const std::string& image, Variant variant = Variant::Full,
                  const sim::VirtualInstrument::Options& options = DownloaderHarness::QuickFlash())
      : h(variant, options),
        labels(&h.Window(), &downloader::DownloaderWindow::ProgressTextChanged) {
    const std::string path = h.Folder().File("dvb.bin");
    TempDir::Write(path, image);
    h.ChoosePort(1);
    h.Dialogs().QueueFile(path);
    h.Window().dvbButton->click();
  }
  DownloaderHarness h;
  QSignalSpy labels;
};

}  // namespace

TEST(DvbDownload, SendsTheHeaderAndTheStuffedImageInPiecesAndEndsAfterTheSuccessText) {
  const std::string image = Image(2500);  // contains 0x11, 0x13 and 0x1B bytes
  DvbRun run(image);
  auto& h = run.h;
  std::string sentAtMessage;
  h.Dialogs().onMessage = [&](const platform::MessageRequest&) { sentAtMessage = h.Sent(); };

  EXPECT_EQ(h.ExitStatus(), 0);
  ASSERT_EQ(h.Dialogs().Messages().size(), 2u);
  EXPECT_EQ(h.Dialogs().Messages()[0].buttons, platform::MsgButtons::OkCancel);
  EXPECT_EQ(h.Dialogs().Messages()[1].text, "Download comleted.\r\n\r\nPower off instrument.");
  EXPECT_EQ(h.Dialogs().Messages()[1].title, "Info");
  EXPECT_EQ(h.Dialogs().FileDialogs()[0].filter, "Firmware file (*.bin)|*.bin");

  // On the wire: probes until ">", "SX\r", "\r", the header, the stuffed image, the reset word
  // (after the message).
  const std::string header("\x23\x04\x78\x56\x34\x12\xC4\x09\x00\x00", 10);
  const std::string expectedTail = "SX\r\r" + header + instrument::Stuff(image) + "Lotus_Relay_TVM";
  ASSERT_TRUE(h.WaitForSentEnding(expectedTail));
  const std::string sent = h.Sent();
  EXPECT_EQ(sent.substr(0, sent.size() - expectedTail.size()).find_first_not_of('\r'),
            std::string::npos);
  EXPECT_EQ(sent.substr(sent.size() - expectedTail.size()), expectedTail);
  EXPECT_EQ(sentAtMessage.find("Lotus_Relay_TVM"), std::string::npos);
  EXPECT_EQ(h.Instrument().Flash().Image("dvb"), image);

  EXPECT_EQ(Texts(run.labels),
            (std::vector<std::string>{"0% done", "41% done", "82% done", "100% done", "FLASHING"}));
  EXPECT_EQ(h.Window().statusLabel->text(), "Wait: this takes 1 minute.");
  EXPECT_FALSE(h.Window().link.IsOpen());          // Exit closed it
  EXPECT_FALSE(h.Window().portMenu->isEnabled());  // a transfer that ends is not released
}

TEST(DvbDownload, TheHeaderIsNeverEscaped) {
  const std::string image = Image(0x13);
  DvbRun run(image, Variant::Basic);  // the same bytes from either program
  EXPECT_EQ(run.h.ExitStatus(), 0);
  const std::string frame = std::string("\x23\x04\x78\x56\x34\x12\x13\x00\x00\x00", 10) +
                            instrument::Stuff(image) + "Lotus_Relay_TVM";
  EXPECT_TRUE(run.h.WaitForSentEnding(frame));
  EXPECT_EQ(run.h.Instrument().Flash().Programmed("dvb"), 1);
  EXPECT_EQ(Texts(run.labels), (std::vector<std::string>{"0% done", "100% done", "FLASHING"}));
}

// Exit while the module flashes asks first. No: the download goes on to its end. Yes: the port
// is let go at once, and the reset word never goes out.
TEST(DvbDownload, ExitWhileTheModuleFlashesAsksFirst) {
  const struct {
    const char* what;
    MsgAnswer answer;
  } cases[] = {{"no", MsgAnswer::No}, {"yes", MsgAnswer::Yes}};
  for (const auto& c : cases) {
    DownloaderHarness h(Variant::Full, DownloaderHarness::QuickFlash(1500));
    auto& f = h.Window();
    const std::string path = h.Folder().File("dvb.bin");
    TempDir::Write(path, Image(2000));
    h.ChoosePort(1);
    h.Dialogs().QueueFile(path);
    h.Dialogs().QueueAnswer(MsgAnswer::Ok);  // the instructions
    struct {
      bool asked = false;
      std::optional<int> exitStatus;
      bool portOpen = true;
    } atExit;
    QObject::connect(&f, &downloader::DownloaderWindow::ProgressTextChanged,
                     [&](const QString& text) {
                       if (text != "FLASHING") return;
                       QTimer::singleShot(200, &f, [&] {
                         h.Dialogs().QueueAnswer(c.answer);
                         f.exitAction->trigger();
                         atExit.asked = h.Dialogs().Messages().back().title == "Exit";
                         atExit.exitStatus = h.ExitStatus();
                         atExit.portOpen = f.link.IsOpen();
                       });
                     });
    f.dvbButton->click();
    EXPECT_TRUE(atExit.asked) << c.what;
    const bool yes = c.answer == MsgAnswer::Yes;
    EXPECT_EQ(atExit.exitStatus, yes ? std::optional<int>(0) : std::nullopt) << c.what;
    EXPECT_EQ(atExit.portOpen, !yes) << c.what;
    if (yes) {
      DownloaderHarness::Pump(100);
      EXPECT_EQ(h.Sent().find("Lotus_Relay_TVM"), std::string::npos) << c.what;
    } else {
      EXPECT_EQ(h.Dialogs().MessageTexts().back(),
                "Download comleted.\r\n\r\nPower off instrument.");
      EXPECT_TRUE(h.WaitForSentEnding("Lotus_Relay_TVM")) << c.what;
      EXPECT_EQ(h.ExitStatus(), 0) << c.what;
    }
  }
}

TEST(DvbDownload, TheLineHeldByTheModuleOnlySlowsTheImageDown) {
  const std::string image = Image(5000);
  DvbRun run(image, Variant::Full, DownloaderHarness::QuickFlash(300, 1024, 150));
  EXPECT_EQ(run.h.ExitStatus(), 0);
  EXPECT_EQ(run.h.Instrument().Flash().Image("dvb"), image);
}

// The file dialog cancelled and a file that is missing. (No port, the instructions cancelled and a
// module that never shows its prompt: RefusedFilesTest.cpp, for the four transfers alike.)
TEST(DvbDownload, EarlyWaysOutReleaseTheWindow) {
  const std::string instructions =
      "1. Turn on the instrument.\r\n2. Wait for instrument to startup completely.\r\n3. Klick "
      "OK.\r\n";
  struct Case {
    const char* what;
    bool chooseFile;
    bool fileExists;
    std::vector<std::string> messages;
  } cases[] = {
      {"file dialog cancelled", false, true, {instructions}},
      {"file missing", true, false, {instructions, "(none.bin) can't be found."}},
  };
  for (const auto& c : cases) {
    DownloaderHarness h(Variant::Full);
    h.ChoosePort(1);
    h.Dialogs().QueueAnswer(MsgAnswer::Ok);
    h.Dialogs().QueueFile(c.chooseFile ? std::optional<std::string>(
                                             h.Folder().File(c.fileExists ? "dvb.bin" : "none.bin"))
                                       : std::nullopt);
    if (c.fileExists) TempDir::Write(h.Folder().File("dvb.bin"), "image");
    auto& f = h.Window();
    f.dvbButton->click();
    std::vector<std::string> expected = c.messages;
    for (std::string& text : expected)
      if (text.rfind("(none.bin)", 0) == 0) text.replace(0, 10, h.Folder().File("none.bin"));
    EXPECT_EQ(h.Dialogs().MessageTexts(), expected) << c.what;
    EXPECT_FALSE(h.ExitStatus()) << c.what;
    EXPECT_EQ(f.statusLabel->text().toStdString(), "") << c.what;
    EXPECT_EQ(f.progressLabel->text(), "") << c.what;
    EXPECT_EQ(f.portMenu->isEnabled(), true) << c.what;
    // The release shows the buttons again.
    EXPECT_TRUE(f.dvbButton->isVisible()) << c.what;
    h.Pump(50);
    // The search's carriage returns, and nothing of the file.
    const std::string sent = h.Sent();
    EXPECT_TRUE(!sent.empty() && sent.find_first_not_of('\r') == std::string::npos) << c.what;
  }
}

TEST(DvbDownload, AModuleThatNeverShowsItsPromptIsReportedAfterAbout21Seconds) {
  sim::VirtualInstrument::Options options;
  options.faults.dvbNoPrompt = true;
  DvbRun run(Image(100), Variant::Full, options);
  auto& h = run.h;
  const auto& messages = h.Dialogs().MessageTexts();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], kNoContact);
  EXPECT_EQ(h.Dialogs().Messages()[1].title, "ERROR");
  EXPECT_EQ(h.Window().statusLabel->text(), "Preparing for download.");
  EXPECT_TRUE(h.Window().portMenu->isEnabled());
  EXPECT_TRUE(h.Window().dvbButton->isVisible());
  EXPECT_FALSE(h.ExitStatus());
  // "SX\r" and the one wake-up went out, nothing of the frame.
  EXPECT_TRUE(h.WaitForSentEnding("SX\r\r"));
  // The 20 tests of a second each follow the wake-up, which comes a second after "SX\r".
  const auto entries = h.Instrument().Log().Entries();
  sim::Transcript::Clock::time_point sx{};
  for (const auto& e : entries)
    if (e.direction == sim::Transcript::Direction::kFromProgram &&
        e.bytes.find("SX\r") != std::string::npos)
      sx = e.time;
  // (The instrument notes "SX\r" a moment after it went out: a little slack.)
  EXPECT_GE(sim::Transcript::Clock::now() - sx, std::chrono::milliseconds(20900));
}
