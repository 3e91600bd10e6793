// fwsend and fwbasic run from the command line, as programs, against the virtual instrument: the
// same bytes on the line as the window's transfer for the same input, and an exit status and a
// message for success and for each kind of failure.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DownloaderHarness.h"
#include "IspStandIn.h"
#include "ProgramRun.h"
#include "downloader/transfers/IspDownload.h"
#include "instrument/EscapeStuffing.h"
#include "platform/ComPorts.h"
#include "platform/SerialPort.h"
#include "platform/SystemPorts.h"
#include "sim/HexLoader.h"
#include "sim/Module.h"
#include "sim/ModuleRegistry.h"
#include "sim/Pty.h"
#include "sim/Transcript.h"
#include "support/HexText.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

using downloadertest::DownloaderHarness;
using downloadertest::ProgramRun;
using testsupport::TempDir;

namespace {

const QString kFwsend = QStringLiteral(FWSEND_PROGRAM);
const QString kFwbasic = QStringLiteral(FWBASIC_PROGRAM);
constexpr const char* kResetWord = "Lotus_Relay_TVM";

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// The bytes with the first run of search probes (`probe`, sent until the instrument answers, as
// many as its answer takes) cut to one.
std::string OneProbe(const std::string& sent, char probe) {
  const size_t run = sent.find_first_not_of(probe);
  if (run == 0 || run == std::string::npos) return sent;
  return sent.substr(run - 1);
}

// Everything the instrument took, once nothing more comes.
std::string Settled(sim::VirtualInstrument& instrument) {
  return DownloaderHarness::SettledReceived(instrument, 50);
}

// A virtual instrument for a program run as a process.
struct Instrument {
  explicit Instrument(const sim::VirtualInstrument::Options& options = {}) {
    EXPECT_TRUE(sim.Start(options)) << sim.Error();
  }
  QString Device() const { return Q(sim.DevicePath()); }
  sim::VirtualInstrument sim;
};

// Runs the program to its end, switching the instrument off and on once it probes for the
// loader ("F"), as a person does after the instructions.
void RunPoweringOn(ProgramRun& run, Instrument& instrument) {
  bool powered = false;
  for (int waited = 0; run.Running() && waited < 60000; waited += 20) {
    run.WaitForEnd(20);
    if (!powered && instrument.sim.Log().Received().find('F') != std::string::npos) {
      instrument.sim.PowerCycle();
      powered = true;
    }
  }
}

sim::VirtualInstrument::Options WithFault(const char* word,
                                          sim::VirtualInstrument::Options options = {}) {
  std::string error;
  EXPECT_TRUE(sim::AddFault(word, options.faults, error)) << error;
  return options;
}

// A loader that finds fault with every text, and names the fault at length: longer than the
// window's message shows.
class LongFaultLoader : public sim::Module {
 public:
  static constexpr const char* kFault =
      "?Record 3 holds the checksum 0x41 where the loader expected 0x7E";

  void Activate(sim::ModuleHost&) override {}
  size_t Receive(sim::ModuleHost& host, std::string_view bytes) override {
    for (const char c : bytes) {
      if (text_)
        host.StartTimer(1, 300);  // the report once the text has stopped
      else if (c == 'F')
        host.Send("\r\nTarvisk loader\r\n>");
      else if (c == '\r')
        host.Send("\r\n>");
      else if (c == 'Y')
        text_ = true;
    }
    return bytes.size();
  }
  void TimerExpired(sim::ModuleHost& host, int) override {
    host.Send(std::string("\r\n") + kFault + "\r\nERR>");
  }

 private:
  bool text_ = false;
};

sim::VirtualInstrument::Options WithLongFaultLoader() {
  sim::VirtualInstrument::Options options;
  options.modules.Add(sim::kHexLoader, [] { return std::make_unique<LongFaultLoader>(); });
  return options;
}

// The state letter of a process ("R", "S", "Z" for a zombie), or 0 when it is gone.
char ProcessState(pid_t pid) {
  const std::string stat = TempDir::Read("/proc/" + std::to_string(pid) + "/stat");
  const size_t close = stat.rfind(')');
  return close == std::string::npos || close + 2 >= stat.size() ? 0 : stat[close + 2];
}

std::string Image(size_t size) {
  std::string image;
  for (size_t i = 0; i < size; ++i)
    image.push_back(static_cast<char>((i * 13 + i / 7) & 0xFF));  // 0x11, 0x13 and 0x1B too
  return image;
}

}  // namespace

TEST(CommandLineRun, TheDvbDownloadSendsWhatTheWindowSends) {
  const std::string image = Image(3000);
  std::string window;
  {
    DownloaderHarness h(downloader::Variant::Full, DownloaderHarness::QuickFlash());
    const std::string path = h.Folder().File("dvb.bin");
    TempDir::Write(path, image);
    h.ChoosePort(1);
    h.Dialogs().QueueFile(path);
    h.Window().dvbButton->click();
    ASSERT_EQ(h.ExitStatus(), 0);
    ASSERT_TRUE(h.WaitForSentEnding(kResetWord));
    window = h.Sent();
  }
  // fwbasic sends the same.
  for (const QString& program : {kFwsend, kFwbasic}) {
    TempDir folder;
    TempDir::Write(folder.File("dvb.bin"), image);
    Instrument instrument(DownloaderHarness::QuickFlash());
    ProgramRun run(program, {"--port", instrument.Device(), "--dvb", "dvb.bin", "--yes"},
                   folder.Path());
    ASSERT_TRUE(run.WaitForEnd(60000));
    EXPECT_EQ(run.Status(), 0) << run.Err();
    EXPECT_EQ(OneProbe(Settled(instrument.sim), '\r'), OneProbe(window, '\r'))
        << sim::Transcript::Escape(instrument.sim.Log().Received());
    EXPECT_EQ(instrument.sim.Flash().Image("dvb"), image);
    // The instructions with the answer, the search, one line per new percentage (standard error
    // is no terminal here), the end.
    const std::string& err = run.Err();
    for (const char* said :
         {"1. Turn on the instrument.\n2. Wait for instrument to startup completely.\n3. Klick "
          "OK.\n(--yes: OK)\n",
          "Searching...\nFound Instrument.\nPreparing for download.\n0% done\nDownloading.\n",
          "\n100% done\nFLASHING\nWait: this takes 1 minute.\n",
          "Info: Download comleted.\n\nPower off instrument.\n"})
      EXPECT_NE(err.find(said), std::string::npos) << said << " in:\n" << err;
    EXPECT_EQ(run.Out(), "");
  }
}

TEST(CommandLineRun, TheHexDownloadSendsWhatTheWindowSendsAndPrintsTheReportWhole) {
  const std::string text = hextest::Firmware({16, 16, 16, 16, 25});
  std::string window;
  {
    DownloaderHarness h;
    const std::string path = h.Folder().File("firmware.hex");
    TempDir::Write(path, text);
    h.ChoosePort(1);
    h.Dialogs().QueueFile(path);
    h.Dialogs().onMessage = [&h](const platform::MessageRequest& m) {
      if (m.buttons == platform::MsgButtons::OkCancel)
        QTimer::singleShot(150, &h.Window(), [&h] { h.Instrument().PowerCycle(); });
    };
    h.Window().instrumentFirmwareButton->click();
    ASSERT_EQ(h.ExitStatus(), 0);
    ASSERT_TRUE(h.WaitForSentEnding("Q"));
    window = h.Sent();
  }
  TempDir folder;
  TempDir::Write(folder.File("firmware.hex"), text);
  Instrument instrument;
  ProgramRun run(kFwsend, {"--port", instrument.Device(), "--hex", "firmware.hex", "--yes"},
                 folder.Path());
  RunPoweringOn(run, instrument);
  ASSERT_TRUE(run.WaitForEnd(1000));
  EXPECT_EQ(run.Status(), 0) << run.Err();
  EXPECT_EQ(OneProbe(Settled(instrument.sim), 'F'), OneProbe(window, 'F'));
  EXPECT_EQ(instrument.sim.Flash().Image("instrument"), text);
  EXPECT_NE(run.Err().find("INFO: Firmware programmed: 89 bytes in 6 records.\n"),
            std::string::npos)
      << run.Err();
}

TEST(CommandLineRun, TheChannelTablesGoAsFromTheWindowFromTheWorkingFolderOrTheFileGiven) {
  const std::string file = "A\r\nB\r\n" + std::string(600, 'x') + "\n\x1atail\n";
  std::string window;
  {
    DownloaderHarness h;
    TempDir::Write(h.Folder().File("ChannelTables.txt"), file);
    h.ChoosePort(1);
    h.Window().channelListsButton->click();
    ASSERT_TRUE(h.WaitForSentEnding(std::string(99, 'x') + "\n"));
    window = h.Sent();
  }
  const struct {
    const char* what;
    QStringList args;  // after the port
    const char* name;  // where the file lies in the working folder
  } cases[] = {
      {"the default", {"--channel-tables"}, "ChannelTables.txt"},
      {"a file given", {"--channel-tables", "lists/tables.txt"}, "lists/tables.txt"},
  };
  for (const auto& c : cases) {
    TempDir folder;
    std::filesystem::create_directories(folder.File("lists"));
    TempDir::Write(folder.File(c.name), file);
    Instrument instrument;
    ProgramRun run(kFwsend, QStringList{"--port", instrument.Device()} + c.args, folder.Path());
    ASSERT_TRUE(run.WaitForEnd(30000)) << c.what;
    EXPECT_EQ(run.Status(), 0) << c.what << ": " << run.Err();
    EXPECT_EQ(Settled(instrument.sim), window) << c.what;
    EXPECT_NE(run.Err().find("Transmiting lists.\n0% done\n"), std::string::npos)
        << c.what << ": " << run.Err();
    EXPECT_NE(run.Err().find("100% done\nLists sent.\n"), std::string::npos)
        << c.what << ": " << run.Err();
  }
}

// The window and two command lines at once (each waits about 18 seconds for the tool): the
// window and the command line with t-t2.cod in the working folder send the same bytes and start
// the tool with the same words; a file given goes into the tool's command line. What the tool
// writes reaches the program's standard output and standard error unchanged.
TEST(CommandLineRun, TheTt2DownloadHandsThePortToTheToolAsTheWindowDoes) {
  downloadertest::StandInOnPath onPath("lpc21isp");

  TempDir plain, given;
  TempDir::Write(plain.File("t-t2.cod"), "image");
  TempDir::Write(given.File("other.cod"), "image");
  Instrument forPlain, forGiven, forFailing;
  ProgramRun plainRun(kFwbasic, {"--port", forPlain.Device(), "--tt2", "--yes"}, plain.Path());
  std::unique_ptr<ProgramRun> talking;
  {
    testsupport::ScopedEnv talk("ISP_STANDIN_TALK", "1");  // and a line begun, ended later
    talking = std::make_unique<ProgramRun>(
        kFwsend, QStringList{"--port", forGiven.Device(), "--tt2", "other.cod", "--yes"},
        given.Path());
  }
  ProgramRun& givenRun = *talking;
  // A tool that reports a failure: the command line says so in its status.
  TempDir failing;
  TempDir::Write(failing.File("t-t2.cod"), "image");
  std::unique_ptr<ProgramRun> failingRun;
  {
    testsupport::ScopedEnv status("ISP_STANDIN_STATUS", "3");
    failingRun = std::make_unique<ProgramRun>(
        kFwsend, QStringList{"--port", forFailing.Device(), "--tt2", "--yes"}, failing.Path());
  }

  std::string window, windowTool;
  {
    DownloaderHarness h;
    TempDir::Write(h.Folder().File("t-t2.cod"), "image");
    h.ChoosePort(1);
    h.Window().tt2Button->click();
    ASSERT_EQ(h.ExitStatus(), 0);
    ASSERT_TRUE(h.WaitForSentEnding(kResetWord));
    window = h.Sent();
    windowTool = TempDir::Read(h.Folder().File("isp-tool-run.txt"));
  }
  ASSERT_TRUE(plainRun.WaitForEnd(60000));
  ASSERT_TRUE(givenRun.WaitForEnd(60000));
  EXPECT_EQ(plainRun.Status(), 0) << plainRun.Err();
  EXPECT_EQ(givenRun.Status(), 0) << givenRun.Err();
  EXPECT_EQ(OneProbe(Settled(forPlain.sim), '\r'), OneProbe(window, '\r'));
  EXPECT_EQ(OneProbe(Settled(forGiven.sim), '\r'), OneProbe(window, '\r'));
  EXPECT_NE(plainRun.Err().find("Restart: Please remove power from instrument"), std::string::npos)
      << plainRun.Err();
  // The tool's own output goes to standard output, nothing else does.
  EXPECT_EQ(plainRun.Out(), "stand-in for the ISP tool: t-t2.cod\n");
  EXPECT_EQ(givenRun.Out(),
            "Synchronizing... OK\r\nSector 0: done\nstand-in for the ISP tool: other.cod\n");
  EXPECT_NE(givenRun.Err().find("\nstand-in: a note on standard error\n"), std::string::npos)
      << givenRun.Err();
  ASSERT_TRUE(failingRun->WaitForEnd(60000));
  EXPECT_EQ(failingRun->Status(), 5) << failingRun->Err();
  EXPECT_NE(failingRun->Err().find("ERROR: Download failed.\nLPC21ISP ended with status 3.\n"),
            std::string::npos)
      << failingRun->Err();
  EXPECT_EQ(OneProbe(Settled(forFailing.sim), '\r'), OneProbe(window, '\r'));

  // The tool's words: the image, then the device of the port.
  auto args = [](const std::string& record) {
    std::string words;
    for (size_t at = record.find("arg "); at != std::string::npos; at = record.find("arg ", at + 1))
      words += record.substr(at + 4, record.find('\n', at) - at - 4) + " ";
    return words;
  };
  const std::string device = forPlain.sim.DevicePath();
  EXPECT_NE(args(windowTool).find("-verify -wipe t-t2.cod "), std::string::npos) << windowTool;
  EXPECT_EQ(args(TempDir::Read(plain.File("isp-tool-run.txt"))),
            "LPC21ISP -verify -wipe t-t2.cod " + device + " 38400 12000 ");
  EXPECT_EQ(args(TempDir::Read(given.File("isp-tool-run.txt"))),
            "LPC21ISP -verify -wipe other.cod " + forGiven.sim.DevicePath() + " 38400 12000 ");
}

TEST(CommandLineRun, EachKindOfEndingHasItsStatusAndItsMessage) {
  std::string bad = hextest::Firmware({16, 16, 16});
  bad[2 * 44 + 40] = bad[2 * 44 + 40] == '0' ? '1' : '0';  // a data digit of the third record
  const struct {
    const char* what;
    QString program;
    sim::VirtualInstrument::Options options;
    QStringList args;  // "PORT" stands for the instrument's device
    bool powerOn;      // switch the instrument off and on once it probes for the loader
    int status;
    std::vector<std::string> said;  // on standard error
    std::string sent;               // what the instrument took; "?": not looked at
  } cases[] = {
      {"success",
       kFwsend,
       DownloaderHarness::QuickFlash(),
       {"--port", "PORT", "--dvb", "x.bin", "--yes", "--quiet"},
       false,
       0,
       {"Info: Download comleted."},
       "?"},
      {"no port",
       kFwsend,
       {},
       {"--port", "/nonexistent/tty", "--dvb", "x.bin", "--yes"},
       false,
       3,
       {"fwsend: ERROR, Can't use comport '/nonexistent/tty'.\n"},
       ""},
      {"not a terminal",
       kFwsend,
       {},
       {"--port", "/dev/null", "--dvb", "x.bin", "--yes"},
       false,
       3,
       {"/dev/null"},
       ""},
      {"silent meter",
       kFwsend,
       WithFault("silence"),
       {"--port", "PORT", "--dvb", "x.bin", "--yes"},
       false,
       4,
       {"ERROR: No contact with Instrument...\nRemove power from Instrument and retry.\nCheck "
        "comport!\n"},
       std::string(20, '\r')},
      {"loader error report",
       kFwbasic,
       {},
       {"--port", "PORT", "--hex", "bad.hex", "--yes"},
       true,
       5,
       {"ERROR: Error while downloading.\n'?Checksum error in line 3'\nPlease try again...\n"},
       "?"},
      {"loader error report cut short in the message",
       kFwsend,
       WithLongFaultLoader(),
       {"--port", "PORT", "--hex", "good.hex", "--yes"},
       true,
       5,
       {"ERROR: Error while downloading.\n'" + std::string(LongFaultLoader::kFault).substr(0, 54) +
            "'\n",
        "The loader's report: " + std::string(LongFaultLoader::kFault) + "\n"},
       "?"},
      {"dead line",
       kFwsend,
       WithFault("hang-up=3000", DownloaderHarness::QuickFlash()),
       {"--port", "PORT", "--dvb", "big.bin", "--yes"},
       false,
       3,
       {"Info: Download failed.\n\nPlease try again.\n", "\nfwsend: the line to the meter failed (",
        "Input/output error)\n"},
       "?"},
      {"a meter that chatters without end",
       kFwsend,
       WithFault("chatter"),
       {"--port", "PORT", "--dvb", "x.bin", "--yes"},
       false,
       3,
       {"ERROR: The Instrument sends more than expected.\nIs it in its normal mode? Switch it "
        "off and on again, and retry.\n"},
       "?"},
      {"question without a terminal",
       kFwsend,
       {},
       {"--port", "PORT", "--dvb", "x.bin"},
       false,
       2,
       {"1. Turn on the instrument.", "give --yes"},
       ""},
      {"fwbasic has no channel tables",
       kFwbasic,
       {},
       {"--port", "PORT", "--channel-tables"},
       false,
       2,
       {"fwbasic: this program has no channel tables transfer (fwsend has it)\n"},
       ""},
      {"missing file",
       kFwsend,
       {},
       {"--port", "PORT", "--dvb", "none.bin", "--yes"},
       false,
       2,
       {"fwsend: none.bin can't be found.\n"},
       ""},
      {"empty image",
       kFwsend,
       {},
       {"--port", "PORT", "--dvb", "empty.bin", "--yes"},
       false,
       2,
       {"fwsend: empty.bin is empty.\n"},
       ""},
      {"empty channel tables",
       kFwsend,
       {},
       {"--port", "PORT", "--channel-tables", "empty.bin"},
       false,
       2,
       {"fwsend: empty.bin is empty.\n"},
       ""},
      {"no port given",
       kFwsend,
       {},
       {"--dvb", "x.bin"},
       false,
       2,
       {"--port is missing", "\nUsage: fwsend [options] [FILE]\n",
        "(fwsend --help tells how to use it)"},
       ""},
  };
  for (const auto& c : cases) {
    TempDir folder;
    TempDir::Write(folder.File("x.bin"), Image(2000));
    TempDir::Write(folder.File("big.bin"), Image(128 * 1024));
    TempDir::Write(folder.File("bad.hex"), bad);
    TempDir::Write(folder.File("good.hex"), hextest::Firmware({8}));
    TempDir::Write(folder.File("ChannelTables.txt"), "A\n");
    TempDir::Write(folder.File("empty.bin"), "");
    Instrument instrument(c.options);
    QStringList args = c.args;
    args.replaceInStrings(QStringLiteral("PORT"), instrument.Device());
    ProgramRun run(c.program, args, folder.Path());
    if (c.powerOn) RunPoweringOn(run, instrument);
    ASSERT_TRUE(run.WaitForEnd(120000)) << c.what;
    EXPECT_EQ(run.Status(), c.status) << c.what << ":\n" << run.Err();
    for (const std::string& said : c.said)
      EXPECT_NE(run.Err().find(said), std::string::npos) << c.what << ": " << said << " in:\n"
                                                         << run.Err();
    if (c.sent != "?") {
      EXPECT_EQ(Settled(instrument.sim), c.sent) << c.what;
    }
  }
}

// The line hangs up while the loader takes the .hex text (here after every block was handed to
// the driver, so that no write fails): a line that failed, exit status 3, not a meter that stopped
// answering. The last line says so in plain words, the system's own after them.
TEST(CommandLineRun, ALineThatHangsUpDuringTheHexTextIsALineThatFailed) {
  TempDir folder;
  const std::string text = hextest::Firmware(std::vector<int>(200, 16));
  TempDir::Write(folder.File("firmware.hex"), text);
  sim::VirtualInstrument::Options paced;
  paced.pace = true;
  Instrument instrument(paced);
  ProgramRun run(kFwsend, {"--port", instrument.Device(), "--hex", "firmware.hex", "--yes"},
                 folder.Path());
  bool powered = false;
  bool hungUp = false;
  for (int waited = 0; run.Running() && waited < 60000; waited += 20) {
    run.WaitForEnd(20);
    const std::string received = instrument.sim.Log().Received();
    if (!powered && received.find('F') != std::string::npos) {
      instrument.sim.PowerCycle();
      powered = true;
    }
    // 1000 bytes into the text, the cable is pulled.
    if (!hungUp && received.find(":10") != std::string::npos) {
      sim::Faults faults;
      faults.hangUpAfter = static_cast<long>(received.size()) + 1000;
      instrument.sim.SetFaults(faults);
      hungUp = true;
    }
  }
  ASSERT_TRUE(run.WaitForEnd(1000));
  ASSERT_TRUE(hungUp);
  EXPECT_EQ(run.Status(), 3) << run.Err();
  EXPECT_NE(run.Err().find("ERROR: Error while downloading.\nPlease try again...\n"),
            std::string::npos)
      << run.Err();
  const std::string& err = run.Err();
  ASSERT_GE(err.size(), 2u);
  const std::string last = err.substr(err.rfind('\n', err.size() - 2) + 1);
  const std::string said = "fwsend: the line to the meter failed (";
  EXPECT_EQ(last.compare(0, said.size(), said), 0) << err;
  EXPECT_GT(last.size(), said.size() + 2) << "no reason in the brackets: " << err;
  EXPECT_EQ(last.substr(last.size() - 2), ")\n") << err;
  EXPECT_LT(Settled(instrument.sim).size(), text.size());
}

// Ctrl+C while the DVB image or the channel tables go out stops them after the piece or the line
// going out (exit status 130): what the meter received ends with whole pieces or whole lines, a
// line longer than a chunk included, and the DVB module keeps its firmware.
TEST(CommandLineRun, CtrlCStopsTheImageAndTheTablesAfterThePieceGoingOut) {
  const std::string image = Image(64 * 1024);
  std::string tables;
  for (int line = 0; tables.size() < 64 * 1024; ++line) {
    tables += "Table line " + std::to_string(line) + ": 11034 V 27500 3/4 DVB-S2";
    // Most of the bytes in lines of three chunks.
    if (line % 2) tables += " " + std::string(600, static_cast<char>('a' + line % 26));
    tables += "\n";
  }
  const struct {
    const char* what;
    QStringList args;
  } cases[] = {
      {"DVB image", {"--dvb", "dvb.bin", "--yes"}},
      {"channel tables", {"--channel-tables"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir folder;
    TempDir::Write(folder.File("dvb.bin"), image);
    TempDir::Write(folder.File("ChannelTables.txt"), tables);
    auto options = DownloaderHarness::QuickFlash();
    options.pace = true;  // about 11 seconds for either
    Instrument instrument(options);
    ProgramRun run(kFwsend, QStringList{"--port", instrument.Device()} + c.args, folder.Path());
    for (int waited = 0; instrument.sim.Log().Received().size() < 8000 && waited < 20000;
         waited += 20)
      run.WaitForEnd(20);
    ASSERT_TRUE(run.Running()) << run.Err();
    ::kill(static_cast<pid_t>(run.Pid()), SIGINT);
    ASSERT_TRUE(run.WaitForEnd(30000));
    EXPECT_EQ(run.Status(), 130) << run.Err();
    EXPECT_NE(run.Err().find("fwsend: stopped (Interrupt)\n"), std::string::npos) << run.Err();
    const std::string sent = Settled(instrument.sim);
    if (c.args[0] == "--channel-tables") {
      ASSERT_FALSE(sent.empty());
      EXPECT_EQ(sent.back(), '\n');
      EXPECT_LT(sent.size(), tables.size());
      EXPECT_EQ(tables.compare(0, sent.size(), sent), 0);
      EXPECT_NE(run.Err().find("\nLists cancelled: sent in part.\n"), std::string::npos)
          << run.Err();
      continue;
    }
    EXPECT_NE(run.Err().find("Info: Download cancelled."), std::string::npos) << run.Err();
    const size_t header = sent.find("\x23\x04\x78\x56\x34\x12");
    ASSERT_NE(header, std::string::npos);
    const std::string wire = sent.substr(header + 10);
    bool wholePieces = false;
    for (size_t pieces = 1; pieces * 1024 < image.size() && !wholePieces; ++pieces)
      wholePieces = wire == instrument::Stuff(std::string_view(image).substr(0, pieces * 1024));
    EXPECT_TRUE(wholePieces) << wire.size() << " bytes of the image on the line";
    EXPECT_EQ(instrument.sim.Flash().Programmed("dvb"), 0);
  }
}

// Ctrl+C while the DVB module flashes: nothing may cut the flashing, so the first one is answered
// with a warning and the download goes on to its end; a second one ends the program as Ctrl+C
// does elsewhere. Two programs at once, each with a module that flashes for 8 seconds.
TEST(CommandLineRun, CtrlCWhileTheDvbModuleFlashesIsAnsweredWithAWarningASecondEndsTheProgram) {
  const std::string image = Image(3000);
  const char* warning =
      "The DVB module is flashing the image and must not be interrupted: wait for it (about 1 "
      "minute).\nA second Ctrl+C ends the program all the same.\n";
  struct Run {
    int interrupts;
    TempDir folder;
    std::unique_ptr<Instrument> instrument;
    std::unique_ptr<ProgramRun> program;
  };
  std::vector<std::unique_ptr<Run>> runs;
  for (const int interrupts : {1, 2}) {
    auto run = std::make_unique<Run>();
    run->interrupts = interrupts;
    TempDir::Write(run->folder.File("dvb.bin"), image);
    run->instrument = std::make_unique<Instrument>(DownloaderHarness::QuickFlash(8000));
    run->program = std::make_unique<ProgramRun>(
        kFwsend, QStringList{"--port", run->instrument->Device(), "--dvb", "dvb.bin", "--yes"},
        run->folder.Path());
    runs.push_back(std::move(run));
  }
  for (auto& run : runs) {
    SCOPED_TRACE(run->interrupts == 1 ? "one Ctrl+C" : "two");
    ProgramRun& program = *run->program;
    ASSERT_TRUE(program.WaitForErr("Wait: this takes 1 minute.\n", 30000)) << program.Err();
    ::kill(static_cast<pid_t>(program.Pid()), SIGINT);
    ASSERT_TRUE(program.WaitForErr(warning)) << program.Err();
    EXPECT_TRUE(program.Running());
    if (run->interrupts == 2) ::kill(static_cast<pid_t>(program.Pid()), SIGINT);
  }
  for (auto& run : runs) {
    SCOPED_TRACE(run->interrupts == 1 ? "one Ctrl+C" : "two");
    ProgramRun& program = *run->program;
    ASSERT_TRUE(program.WaitForEnd(60000));
    if (run->interrupts == 1) {
      EXPECT_EQ(program.Status(), 0) << program.Err();
      EXPECT_NE(program.Err().find("Info: Download comleted."), std::string::npos) << program.Err();
      EXPECT_EQ(program.Err().find("stopped"), std::string::npos) << program.Err();
      EXPECT_EQ(run->instrument->sim.Flash().Image("dvb"), image);
      const std::string sent = Settled(run->instrument->sim);
      const std::string reset = kResetWord;
      EXPECT_TRUE(sent.size() > reset.size() &&
                  sent.compare(sent.size() - reset.size(), reset.size(), reset) == 0)
          << sim::Transcript::Escape(sent.substr(sent.size() > 40 ? sent.size() - 40 : 0));
    } else {
      EXPECT_EQ(program.Status(), 130) << program.Err();
      EXPECT_NE(program.Err().find(std::string(warning) + "fwsend: stopped (Interrupt)\n"),
                std::string::npos)
          << program.Err();
      EXPECT_EQ(program.Err().find("Download comleted"), std::string::npos) << program.Err();
    }
  }
}

// The window and the command line give a COM name the same device: with no TARVISK_COMn set, the
// machine's first port by the same rule, or none at all. The test holds the device, so that the
// command line names it in its refusal and nothing is done to a port of the machine.
TEST(CommandLineRun, TheCommandLineTakesTheWindowsPorts) {
  std::vector<std::unique_ptr<testsupport::ScopedEnv>> unset;
  for (int n = 1; n <= 8; ++n)
    unset.push_back(std::make_unique<testsupport::ScopedEnv>(
        ("TARVISK_COM" + std::to_string(n)).c_str(), nullptr));
  const platform::PortLister before = platform::SetPortLister(&platform::ListSystemPorts);
  const platform::ComPort com1 = platform::CurrentComPort(1);  // what the window's menu shows
  platform::SetPortLister(before);
  platform::SerialPort holder;
  if (!com1.device.empty()) holder.Open(com1.device);

  TempDir folder;
  TempDir::Write(folder.File("x.bin"), Image(100));
  ProgramRun run(kFwsend, {"--port", "COM1", "--dvb", "x.bin", "--yes"}, folder.Path());
  ASSERT_TRUE(run.WaitForEnd(10000));
  EXPECT_EQ(run.Status(), 3) << run.Err();
  EXPECT_NE(run.Err().find("fwsend: ERROR, Can't use comport 'COM1'.\n"), std::string::npos)
      << run.Err();
  if (com1.device.empty()) {
    EXPECT_NE(run.Err().find("COM1 has no device"), std::string::npos) << run.Err();
    EXPECT_NE(run.Err().find("COM1 to COM8 were looked at, and none of them exists"),
              std::string::npos)
        << run.Err();
  } else {
    EXPECT_NE(run.Err().find("'.\nfwsend: " + com1.device), std::string::npos)
        << com1.device << " in:\n"
        << run.Err();
  }
}

TEST(CommandLineRun, OnATerminalTheInstructionsWaitForEnter) {
  sim::Pty terminal;
  ASSERT_TRUE(terminal.Open()) << terminal.Error();
  TempDir folder;
  TempDir::Write(folder.File("x.bin"), Image(100));
  Instrument instrument(DownloaderHarness::QuickFlash());
  ProgramRun run(kFwsend, {"--port", instrument.Device(), "--dvb", "x.bin"}, folder.Path(),
                 terminal.SlavePath());
  ASSERT_TRUE(run.WaitForErr("Press Enter")) << run.Err();
  // Nothing goes to the meter while the question waits.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(run.Running());
  EXPECT_EQ(instrument.sim.Log().Received(), "");
  ASSERT_EQ(::write(terminal.Master(), "\n", 1), 1);
  ASSERT_TRUE(run.WaitForEnd(60000));
  EXPECT_EQ(run.Status(), 0) << run.Err();
  EXPECT_EQ(instrument.sim.Flash().Programmed("dvb"), 1);
}

TEST(CommandLineRun, AToolThatCannotStartIsSaidAndTheResetWordGoesOut) {
  TempDir folder, emptyBin;
  TempDir::Write(folder.File("t-t2.cod"), "image");
  Instrument instrument;
  std::unique_ptr<ProgramRun> run;
  {
    testsupport::ScopedEnv path("PATH", emptyBin.Path());
    run = std::make_unique<ProgramRun>(
        kFwsend, QStringList{"--port", instrument.Device(), "--tt2", "--yes"}, folder.Path());
  }
  ASSERT_TRUE(run->WaitForEnd(60000));
  EXPECT_EQ(run->Status(), 1) << run->Err();
  EXPECT_NE(run->Err().find("ERROR: Can't start the ISP tool.\nLPC21ISP: no such program\n"),
            std::string::npos)
      << run->Err();
  // As from the window: the port was taken back, and the reset word went out on it.
  const std::string sent = Settled(instrument.sim);
  EXPECT_EQ(sent.substr(sent.find_first_not_of('\r')), std::string("Sx\r") + kResetWord)
      << sim::Transcript::Escape(sent);
}

// A signal while lpc21isp has the port: the program ends, and the tool with it, and it says what
// that leaves the module with. The three signals at once, each to a program of its own.
TEST(CommandLineRun, ASignalDuringTheToolsRunEndsTheToolToo) {
  downloadertest::StandInOnPath onPath("lpc21isp");
  struct Run {
    int signal;
    TempDir folder;
    std::unique_ptr<Instrument> instrument;
    std::unique_ptr<ProgramRun> program;
  };
  std::vector<std::unique_ptr<Run>> runs;
  {
    testsupport::ScopedEnv hold("ISP_STANDIN_HOLD_MS", "3600000");  // an hour
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
      auto run = std::make_unique<Run>();
      run->signal = signal;
      TempDir::Write(run->folder.File("t-t2.cod"), "image");
      run->instrument = std::make_unique<Instrument>();
      run->program = std::make_unique<ProgramRun>(
          kFwsend, QStringList{"--port", run->instrument->Device(), "--tt2", "--yes"},
          run->folder.Path());
      runs.push_back(std::move(run));
    }
  }
  for (auto& run : runs) {
    const std::string record = run->folder.File("isp-tool-run.txt");
    for (int waited = 0; downloadertest::StandInRun(record).Value("held") != "1" && waited < 20000;
         waited += 50)
      run->program->WaitForEnd(50);
    const downloadertest::StandInRun tool(record);
    ASSERT_EQ(tool.Value("held"), "1") << run->program->Err();
    const pid_t pid = static_cast<pid_t>(std::stol(tool.Value("pid")));
    ::kill(static_cast<pid_t>(run->program->Pid()), run->signal);
    ASSERT_TRUE(run->program->WaitForEnd(10000));
    EXPECT_EQ(run->program->Status(), 128 + run->signal) << run->program->Err();
    EXPECT_NE(run->program->Err().find("fwsend: stopped ("), std::string::npos);
    EXPECT_NE(run->program->Err().find("\nThe instrument's T/T2 module is left without working "
                                       "firmware until the download is repeated.\n"),
              std::string::npos)
        << run->program->Err();
    // The tool was ended and reaped before the program ended (a zombie left to nobody would
    // still show for a moment).
    EXPECT_TRUE(::kill(pid, 0) != 0 || ProcessState(pid) == 'Z')
        << "lpc21isp (process " << pid << ") outlived fwsend on signal " << run->signal;
  }
}

// Every transfer refuses a FIFO, a device, an empty file or (the images) one too large before the
// port is opened: nothing reaches the meter.
TEST(CommandLineRun, AFileThatCannotBeSentIsRefusedBeforeThePort) {
  const struct {
    const char* option;
    const char* kind;
    std::string said;
  } cases[] = {
      {"--hex", "fifo", " is not a regular file."},
      {"--hex", "device", " is not a regular file."},
      {"--hex", "empty", " is empty."},
      {"--dvb", "fifo", " is not a regular file."},
      {"--dvb", "device", " is not a regular file."},
      {"--dvb", "empty", " is empty."},
      {"--dvb", "huge", " is too large: more than 16777216 bytes."},
      {"--tt2", "fifo", " is not a regular file."},
      {"--tt2", "device", " is not a regular file."},
      {"--tt2", "empty", " is empty."},
      {"--tt2", "huge", " is too large: more than 16777216 bytes."},
      {"--channel-tables", "fifo", " is not a regular file."},
      {"--channel-tables", "device", " is not a regular file."},
      {"--channel-tables", "empty", " is empty."},
  };
  TempDir folder;
  ASSERT_EQ(::mkfifo(folder.File("fifo").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", folder.File("device").c_str()), 0);
  TempDir::Write(folder.File("empty"), "");
  TempDir::Write(folder.File("huge"), "");
  ASSERT_EQ(::truncate(folder.File("huge").c_str(), 16 * 1024 * 1024 + 1), 0);  // sparse
  Instrument instrument;
  for (const auto& c : cases) {
    ProgramRun run(kFwsend, {"--port", instrument.Device(), c.option, c.kind, "--yes"},
                   folder.Path());
    ASSERT_TRUE(run.WaitForEnd(10000)) << c.option << " " << c.kind;
    EXPECT_EQ(run.Status(), 2) << c.option << " " << c.kind << ": " << run.Err();
    EXPECT_EQ(run.Err(), "fwsend: " + std::string(c.kind) + c.said + "\n") << c.option;
  }
  EXPECT_EQ(Settled(instrument.sim), "");
}

// A command line that cannot run is refused before anything needs a display: here there is
// none (no X11, no Wayland, no platform named), where a window would abort.
TEST(CommandLineRun, ABadCommandLineIsRefusedWithItsUsageWithoutADisplay) {
  const struct {
    QStringList args;
    std::string said;
  } cases[] = {
      {{"--bogus"}, "fwsend: Unknown option 'bogus'.\nUsage: fwsend [options] [FILE]\n"},
      {{"image.bin"}, "fwsend: unexpected argument: image.bin; no transfer asked for"},
      {{"-platform", "xcb", "--port"}, "fwsend: Missing value after '--port'."},
  };
  TempDir folder;
  testsupport::ScopedEnv noPlatform("QT_QPA_PLATFORM", nullptr);
  testsupport::ScopedEnv noX11("DISPLAY", nullptr);
  testsupport::ScopedEnv noWayland("WAYLAND_DISPLAY", nullptr);
  for (const auto& c : cases) {
    ProgramRun run(kFwsend, c.args, folder.Path());
    ASSERT_TRUE(run.WaitForEnd(10000));
    EXPECT_EQ(run.Status(), 2) << c.args.join(' ').toStdString() << ": " << run.Err();
    EXPECT_NE(run.Err().find(c.said), std::string::npos) << run.Err();
    EXPECT_NE(run.Err().find("(fwsend --help tells how to use it)"), std::string::npos);
    EXPECT_EQ(run.Out(), "");
  }
}

// File names are bytes: one that is no UTF-8 reaches the file system as it was given.
TEST(CommandLineRun, AFileWhoseNameIsNoUtf8IsSentAsNamed) {
  const std::string name = "caf\xe9-\xff.bin";
  const std::string image = Image(1500);
  TempDir folder;
  TempDir::Write(folder.File(name), image);
  Instrument instrument(DownloaderHarness::QuickFlash());
  // The shell puts the bytes into the argument (QProcess would make UTF-8 of them).
  ProgramRun run(QStringLiteral("/bin/sh"),
                 {"-c", "exec \"$0\" --port \"$1\" --dvb \"$(printf 'caf\\351-\\377.bin')\" --yes",
                  kFwsend, instrument.Device()},
                 folder.Path());
  ASSERT_TRUE(run.WaitForEnd(60000));
  EXPECT_EQ(run.Status(), 0) << run.Err();
  EXPECT_EQ(instrument.sim.Flash().Image("dvb"), image);
  // And one that is not there is named in the message as the bytes it is.
  ProgramRun missing(QStringLiteral("/bin/sh"),
                     {"-c", "exec \"$0\" --port \"$1\" --dvb \"$(printf 'x\\351.bin')\" --yes",
                      kFwsend, instrument.Device()},
                     folder.Path());
  ASSERT_TRUE(missing.WaitForEnd(10000));
  EXPECT_EQ(missing.Status(), 2);
  EXPECT_NE(missing.Err().find("fwsend: x\xe9.bin can't be found.\n"), std::string::npos)
      << missing.Err();
}

// The search for the loader has no time limit: a signal ends it, and the port is let go first.
TEST(CommandLineRun, ASignalEndsTheSearchAndLetsThePortGo) {
  TempDir folder;
  TempDir::Write(folder.File("firmware.hex"), hextest::Firmware({8}));
  Instrument instrument;
  ProgramRun run(kFwsend, {"--port", instrument.Device(), "--hex", "firmware.hex", "--yes"},
                 folder.Path());
  for (int waited = 0; instrument.sim.Log().Received().empty() && waited < 5000; waited += 10)
    run.WaitForEnd(10);
  ASSERT_TRUE(run.Running()) << run.Err();
  run.Terminate();
  ASSERT_TRUE(run.WaitForEnd(10000));
  EXPECT_EQ(run.Status(), 128 + SIGTERM) << run.Err();
  EXPECT_NE(run.Err().find("fwsend: stopped ("), std::string::npos) << run.Err();
  const std::string sent = Settled(instrument.sim);
  EXPECT_TRUE(!sent.empty() && sent.find_first_not_of('F') == std::string::npos)
      << sim::Transcript::Escape(sent);
  // The port was let go as by Exit: not left in the exclusive mode that keeps others out (the
  // instrument keeps the terminal open, so the mode would outlive the process).
  const int fd = ::open(instrument.sim.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  int exclusive = -1;
  EXPECT_EQ(::ioctl(fd, TIOCGEXCL, &exclusive), 0);
  EXPECT_EQ(exclusive, 0);
  ::close(fd);
}

TEST(CommandLineRun, HelpAndVersion) {
  TempDir folder;
  const struct {
    QString program;
    const char* option;
    std::vector<std::string> said;  // on standard output
  } cases[] = {
      {kFwsend,
       "--help",
       {"Usage: fwsend [options] [FILE]", "--port <COMn|DEVICE>", "--channel-tables"}},
      {kFwbasic, "--help", {"Usage: fwbasic [options] [FILE]", "--tt2"}},
      {kFwsend, "--version", {"fwsend 1.0.0\n"}},
      {kFwbasic, "-v", {"fwbasic 1.0.0\n"}},
  };
  for (const auto& c : cases) {
    ProgramRun run(c.program, {c.option}, folder.Path());
    ASSERT_TRUE(run.WaitForEnd(10000));
    EXPECT_EQ(run.Status(), 0) << c.option;
    for (const std::string& said : c.said)
      EXPECT_NE(run.Out().find(said), std::string::npos) << said << " in:\n" << run.Out();
    EXPECT_EQ(run.Err(), "") << c.option;
  }
}
