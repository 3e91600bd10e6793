// The downloader's command line without a window: its options, the progress it prints, and how
// it answers the transfers' questions.

#include "downloader/console/CommandLine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QTimer>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "downloader/console/ConsoleDialogs.h"
#include "downloader/console/ConsoleOutput.h"
#include "downloader/console/ConsoleView.h"
#include "downloader/console/ExitStatus.h"
#include "downloader/transfers/ChannelTablesTransfer.h"
#include "platform/Pump.h"

using downloader::CommandLine;
using downloader::ConsoleDialogs;
using downloader::ConsoleOutput;
using downloader::ConsoleView;
using Transfer = downloader::CommandLine::Transfer;

namespace {

// Puts a program name in front of the words, since CommandLine takes the whole argument list with
// the name in the first place: {"--help"} becomes {"fwsend", "--help"}. The name stays "fwsend" in
// the tests of fwbasic too.
std::vector<std::string> Args(const std::vector<const char*>& words) {
  std::vector<std::string> list{"fwsend"};
  for (const char* w : words)
    list.emplace_back(w);
  return list;
}

// Names a case in failure messages. The blank goes in only once something has been joined, so
// {"fwsend", "-h"} gives "fwsend -h" with none in front.
std::string Joined(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& w : words)
    joined += (joined.empty() ? "" : " ") + w;
  return joined;
}

// A stream in memory, read back as written.
class Captured {
 public:
  // The stream belongs to this object and closes with it, so a Captured has to be declared before
  // the ConsoleOutput that writes to it: locals are destroyed in reverse order.
  Captured() : file_(std::tmpfile()) {}
  ~Captured() { std::fclose(file_); }
  std::FILE* File() { return file_; }
  // Returns everything written since the start, not just what is new since the last call. A test
  // may write on afterwards: the reading goes up to the end of the file, after which C lets an
  // update stream change back to writing without another seek, and the new text is appended.
  std::string Text() {
    std::fflush(file_);
    std::string text;
    std::rewind(file_);
    // The int keeps EOF apart from a byte 0xFF, which a char could confuse with it.
    for (int c; (c = std::fgetc(file_)) != EOF;)
      text += static_cast<char>(c);
    return text;
  }

 private:
  std::FILE* file_;
};

}  // namespace

// Each row is parsed once and compared field by field. The transfer and the two flags are checked
// in refused rows as well, so these pin what the parser had found by then: "--hex a.hex --dvb
// b.bin" is refused but still reports kHex, while "--dvb" without its value reports kNone.
TEST(CommandLine, TheOptionsOfATransfer) {
  const auto* full = &downloader::kChannelListsTransfer;
  const struct {
    std::vector<const char*> args;
    // Parses as fwbasic does, which hands over a null pointer instead of the channel lists
    // transfer. That pointer alone decides whether "--channel-tables" can run: the same words
    // succeed in one row and are refused in another.
    bool basic;
    Transfer transfer;
    // Compared only in rows without an error. A refused row may leave them empty although the
    // words name a port, as "--port COM1" alone does.
    std::string port, file;
    bool yes, quiet;
    std::string error;  // a part of the error, empty for none
  } cases[] = {
      {{"--port", "COM1", "--hex", "fw.hex"},
       false,
       Transfer::kHex,
       "COM1",
       "fw.hex",
       false,
       false,
       ""},
      {{"--dvb", "img.bin", "--port", "/dev/ttyUSB0", "--yes", "--quiet"},
       false,
       Transfer::kDvb,
       "/dev/ttyUSB0",
       "img.bin",
       true,
       true,
       ""},
      {{"--port", "COM2", "--tt2"}, true, Transfer::kTt2, "COM2", "t-t2.cod", false, false, ""},
      {{"--port", "COM2", "--tt2", "module.cod"},
       true,
       Transfer::kTt2,
       "COM2",
       "module.cod",
       false,
       false,
       ""},
      {{"--tt2=module.cod", "--port", "COM2"},
       true,
       Transfer::kTt2,
       "COM2",
       "module.cod",
       false,
       false,
       ""},
      {{"--port", "COM3", "--channel-tables"},
       false,
       Transfer::kChannelTables,
       "COM3",
       "ChannelTables.txt",
       false,
       false,
       ""},
      {{"--channel-tables", "lists.txt", "--port", "COM3"},
       false,
       Transfer::kChannelTables,
       "COM3",
       "lists.txt",
       false,
       false,
       ""},
      // What cannot run.
      {{"--port", "COM3", "--channel-tables"},
       true,
       Transfer::kNone,
       "",
       "",
       false,
       false,
       "no channel tables transfer"},
      {{"--port", "COM1"}, false, Transfer::kNone, "", "", false, false, "no transfer asked for"},
      {{"--hex", "a.hex", "--dvb", "b.bin", "--port", "COM1"},
       false,
       Transfer::kHex,
       "",
       "",
       false,
       false,
       "one transfer at a time"},
      {{"--dvb", "b.bin"}, false, Transfer::kDvb, "", "", false, false, "--port is missing"},
      {{"--port", "COM1", "--dvb"},
       false,
       Transfer::kNone,
       "",
       "",
       false,
       false,
       "Missing value after '--dvb'"},
      {{"--port", "COM1", "--dvb", "b.bin", "extra"},
       false,
       Transfer::kDvb,
       "COM1",
       "",
       false,
       false,
       "unexpected argument: extra"},
      {{"--port", "COM1", "--tt2", "a.cod", "b.cod"},
       false,
       Transfer::kTt2,
       "COM1",
       "",
       false,
       false,
       "unexpected argument: b.cod"},
      {{"--port", "COM1", "--tt2", "my image.cod"},
       false,
       Transfer::kTt2,
       "COM1",
       "my image.cod",
       false,
       false,
       "must not hold a blank"},
      {{"--port", "COM1", "--bogus"},
       false,
       Transfer::kNone,
       "",
       "",
       false,
       false,
       "Unknown option 'bogus'"},
      {{"--bogus"}, false, Transfer::kNone, "", "", false, false, "Unknown option 'bogus'"},
      {{"image.bin"},
       false,
       Transfer::kNone,
       "",
       "",
       false,
       false,
       "unexpected argument: image.bin; no transfer asked for"},
      // The toolkit's options of a window go with a transfer too.
      {{"-platform", "offscreen", "--dvb=img.bin", "--port", "COM1"},
       false,
       Transfer::kDvb,
       "COM1",
       "img.bin",
       false,
       false,
       ""},
      // Names that are no UTF-8 reach the transfer as the bytes they are.
      {{"--port", "/dev/tty\xff", "--dvb", "caf\xe9.bin"},
       false,
       Transfer::kDvb,
       "/dev/tty\xff",
       "caf\xe9.bin",
       false,
       false,
       ""},
      {{"--port", "COM1", "--tt2", "\xe9\x80.cod"},
       false,
       Transfer::kTt2,
       "COM1",
       "\xe9\x80.cod",
       false,
       false,
       ""},
      {{"--port", "COM1", "--channel-tables=\xff\xfe.txt"},
       false,
       Transfer::kChannelTables,
       "COM1",
       "\xff\xfe.txt",
       false,
       false,
       ""},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> args = Args(c.args);
    const std::string what = Joined(args) + (c.basic ? " (fwbasic)" : "");
    const CommandLine line(args, c.basic ? nullptr : full);
    // Holds for the refused rows too: a mistake in the options must end in an error on the
    // console, not in a window.
    EXPECT_FALSE(line.OpensWindow()) << what;
    if (c.error.empty()) {
      EXPECT_EQ(line.Error(), "") << what;
      EXPECT_EQ(line.Port(), c.port) << what;
      EXPECT_EQ(line.File(), c.file) << what;
    } else {
      // Looks for a part only, because one error can join several complaints with "; ":
      // "image.bin" alone is both an unexpected argument and a missing transfer.
      EXPECT_NE(line.Error().find(c.error), std::string::npos) << what << ": " << line.Error();
    }
    EXPECT_EQ(line.Which(), c.transfer) << what;
    EXPECT_EQ(line.Yes(), c.yes) << what;
    EXPECT_EQ(line.Quiet(), c.quiet) << what;
    EXPECT_FALSE(line.Help() || line.Version()) << what;
  }
}

// Asking for help or the version lifts the demand for a transfer and a port: "--port COM1" alone
// is refused for want of a transfer, yet "--help" alone leaves the error empty.
TEST(CommandLine, HelpAndVersionNeedNothingElse) {
  for (const char* word : {"--help", "-h"}) {
    const CommandLine line(Args({word}), &downloader::kChannelListsTransfer);
    EXPECT_TRUE(line.Help()) << word;
    EXPECT_EQ(line.Error(), "") << word;
  }
  const CommandLine version(Args({"--version"}), nullptr);
  EXPECT_TRUE(version.Version());
  EXPECT_EQ(version.Error(), "");

  // fwbasic's summary does not offer the channel tables; fwsend's does.
  const std::string full =
      CommandLine(Args({"--help"}), &downloader::kChannelListsTransfer).HelpText("fwsend");
  const std::string basic = CommandLine(Args({"--help"}), nullptr).HelpText("fwbasic");
  // rfind with position 0 can match only at the very start, so this tests for a prefix without
  // searching the rest of the text.
  EXPECT_EQ(full.rfind("Usage: fwsend [options] [FILE]\n", 0), 0u) << full;
  EXPECT_EQ(basic.rfind("Usage: fwbasic [options] [FILE]\n", 0), 0u) << basic;
  // The usage line has to be available from a refused command line as well, for printing beside
  // the error. It is the first line of the help without its line break.
  EXPECT_EQ(CommandLine(Args({"--bogus"}), nullptr).UsageLine("fwbasic"),
            "Usage: fwbasic [options] [FILE]");
  for (const char* option :
       {"--port", "--hex", "--dvb", "--tt2", "--yes", "--quiet", "--version"}) {
    EXPECT_NE(full.find(option), std::string::npos) << option;
    EXPECT_NE(basic.find(option), std::string::npos) << option;
  }
  EXPECT_NE(full.find("--channel-tables"), std::string::npos);
  EXPECT_EQ(basic.find("--channel-tables"), std::string::npos);
}

// Only a command line with nothing but the toolkit's own options opens the window; anything else
// runs or is refused without one.
TEST(CommandLine, OnlyTheToolkitsOwnOptionsOpenTheWindow) {
  const struct {
    std::vector<const char*> args;
    // Whether the window opens. Rows with true must also have an empty error, even "-platform"
    // without its value; for the others the error is left unchecked, since "--help" has none and
    // "--bogus" has one.
    bool window;
  } cases[] = {
      {{}, true},
      {{"-platform", "offscreen"}, true},
      {{"--platform", "offscreen", "-style=Fusion", "-reverse"}, true},
      {{"-style", "Fusion", "-stylesheet", "x.qss", "-qwindowgeometry", "300x200"}, true},
      {{"-platform"}, true},  // the toolkit says what is missing
      {{"--bogus"}, false},
      {{"image.bin"}, false},
      {{"-platform", "offscreen", "image.bin"}, false},
      {{"--port", "COM1"}, false},
      {{"-platform", "offscreen", "--dvb=x.bin"}, false},
      {{"--help"}, false},
      {{"-h"}, false},
      {{"-v"}, false},
      {{"--tt2"}, false},
      {{"--ports"}, false},
      // The trace goes with the window too.
      {{"--trace", "line.trace"}, true},
      {{"-platform", "offscreen", "--trace=line.trace"}, true},
      {{"--trace"}, false},  // its file is missing
  };
  for (const auto& c : cases) {
    const std::vector<std::string> args = Args(c.args);
    const CommandLine line(args, &downloader::kChannelListsTransfer);
    EXPECT_EQ(line.OpensWindow(), c.window) << Joined(args);
    if (c.window) {
      EXPECT_EQ(line.Error(), "") << Joined(args);
    }
  }
  // The trace file is accepted both with the window (the first list) and with a transfer (the
  // second), and its name keeps the byte 0xE9, which is no valid UTF-8 here.
  for (const auto& args : {Args({"--trace", "t\xe9.trace"}),
                           Args({"--trace=t\xe9.trace", "--port", "COM1", "--dvb", "x.bin"})}) {
    const CommandLine line(args, &downloader::kChannelListsTransfer);
    EXPECT_EQ(line.Trace(), "t\xe9.trace") << Joined(args);
    EXPECT_EQ(line.Error(), "") << Joined(args);
  }
  // The arguments as the program gets them, bytes that are no UTF-8 included.
  char program[] = "fwsend", option[] = "--dvb", file[] = "\xe9t\xe9.bin";
  // The words are writable arrays because argv is a char**, which string literals cannot fill. No
  // null pointer ends this array, so Arguments has to go by the count of 3.
  char* argv[] = {program, option, file};
  EXPECT_EQ(CommandLine::Arguments(3, argv),
            (std::vector<std::string>{"fwsend", "--dvb", "\xe9t\xe9.bin"}));
}

// Pins the numbers that a calling script can test. Some outcomes share one on purpose of the
// table: a cancelled transfer and a failed tool both give 1, a missing port and a failed line both
// give 3.
TEST(ExitStatus, OneForEachKindOfEnding) {
  using downloader::TransferOutcome;
  const struct {
    TransferOutcome outcome;
    int status;
  } cases[] = {
      {TransferOutcome::kDone, 0},       {TransferOutcome::kCancelled, 1},
      {TransferOutcome::kToolFailed, 1}, {TransferOutcome::kBadFile, 2},
      {TransferOutcome::kNoPort, 3},     {TransferOutcome::kLineFailed, 3},
      {TransferOutcome::kNoContact, 4},  {TransferOutcome::kInstrumentError, 5},
  };
  for (const auto& c : cases)
    EXPECT_EQ(downloader::ExitStatusFor(c.outcome), c.status) << static_cast<int>(c.outcome);
}

// Feeds one sequence of texts to three kinds of output. On a terminal a percentage starts with
// "\r" and leaves its line open, so "41% done" and "100% done" overwrite each other, and the next
// plain text first adds the "\n". "FLASHING" comes as progress but is printed as a line of its
// own, and empty texts print nothing.
TEST(ConsoleView, ProgressInPlaceOnATerminalALinePerValueElsewhereNoneWhenQuiet) {
  // What a DVB download shows: a repeated percentage is shown once.
  const std::vector<std::pair<bool, std::string>> texts = {{false, "Searching..."},
                                                           {false, "Found Instrument."},
                                                           {true, "0% done"},
                                                           {false, "Downloading."},
                                                           {true, "41% done"},
                                                           {true, "41% done"},
                                                           {true, "100% done"},
                                                           {true, "FLASHING"},
                                                           {false, "This takes 1 minute."},
                                                           {true, ""},
                                                           {false, ""}};
  const struct {
    const char* what;
    bool terminal, quiet;
    std::string shown;
  } cases[] = {
      {"not a terminal", false, false,
       "Searching...\nFound Instrument.\n0% done\nDownloading.\n41% done\n100% done\nFLASHING\n"
       "This takes 1 minute.\n"},
      {"a terminal", true, false,
       "Searching...\nFound Instrument.\n\r0% done\nDownloading.\n\r41% done\r100% done\n"
       "FLASHING\nThis takes 1 minute.\n"},
      {"quiet", true, true, ""},
  };
  for (const auto& c : cases) {
    Captured err;
    ConsoleOutput output(err.File(), c.terminal);
    bool exited = false;
    // The callback stands in for the program's ending. It holds a reference to exited, which
    // therefore has to be declared before the view.
    ConsoleView view(output, c.quiet, [&exited] { exited = true; });
    for (const auto& [progress, text] : texts) {
      if (progress)
        view.SetProgressText(text);
      else
        view.SetStatusText(text);
    }
    // Ends a progress line that is still open. Here the last text printed was a whole line, so the
    // expected strings show no further "\n".
    output.EndProgress();
    EXPECT_EQ(err.Text(), c.shown) << c.what;
    view.ExitProgram();
    EXPECT_TRUE(exited && view.Exited()) << c.what;
  }
}

// Traces the padding: "100% done" has 9 characters and "5% done" has 7, so two blanks follow the
// shorter one, or the old "ne" would stay on the screen. Lines() then closes the open progress
// line, and adds a line break to a text only where it lacks one at its end.
TEST(ConsoleOutput, LinesBreakAtCrLfAndAShorterProgressBlanksTheRest) {
  Captured err;
  ConsoleOutput output(err.File(), true);
  output.Lines("Transmiting lists.\r\nPlease wait.");
  output.Progress("100% done");
  output.Progress("5% done");
  output.Lines("ERROR: No contact\r\nCheck comport!\r\n");
  EXPECT_EQ(err.Text(),
            "Transmiting lists.\nPlease wait.\n\r100% done\r5% done  \nERROR: No contact\n"
            "Check comport!\n");
}

TEST(ConsoleDialogs, AQuestionWaitsForEnterUnlessYesOrNobodyToAsk) {
  const platform::MessageRequest question{"1. Turn on the instrument.\r\n3. Klick OK.\r\n", "",
                                          platform::MsgButtons::OkCancel, false};
  const struct {
    const char* what;
    ConsoleDialogs::Answers answers;
    const char* typed;  // written to the input after a while; nullptr: the input ends
    platform::MsgAnswer answer;
    // Tells a question nobody could be asked from one that was refused: the end of the input also
    // gives Cancel, but leaves this false.
    bool unanswered;
    const char* said;  // a part of what was printed after the question
  } cases[] = {
      {"Enter", ConsoleDialogs::Answers::kFromInput, "\n", platform::MsgAnswer::Ok, false,
       "Press Enter"},
      {"a line", ConsoleDialogs::Answers::kFromInput, "ok\n", platform::MsgAnswer::Ok, false,
       "Press Enter"},
      {"end of input", ConsoleDialogs::Answers::kFromInput, nullptr, platform::MsgAnswer::Cancel,
       false, "(Cancel)"},
      {"--yes", ConsoleDialogs::Answers::kYes, nullptr, platform::MsgAnswer::Ok, false, "--yes"},
      {"no terminal", ConsoleDialogs::Answers::kNone, nullptr, platform::MsgAnswer::Cancel, true,
       "give --yes"},
  };
  for (const auto& c : cases) {
    int input[2];
    ASSERT_EQ(::pipe(input), 0);
    Captured err;
    ConsoleOutput output(err.File(), false);
    // The dialogs read from the pipe's reading end, which the test still closes itself.
    // "image.bin" is the file that ChooseFile hands back below.
    ConsoleDialogs dialogs(output, c.answers, "image.bin", "fwsend", input[0]);
    // The answer comes a while later, from an event: events run while the question waits (and
    // only an event can answer it). The questions that do not wait are over before it comes.
    bool asking = false, firedWhileAsking = false, fired = false;
    // The callback refers to locals of this round of the loop, so it has to have run before the
    // round ends; the pumping further down sees to that.
    QTimer::singleShot(150, [&] {
      fired = true;
      firedWhileAsking = asking;
      if (c.typed) {
        ASSERT_EQ(::write(input[1], c.typed, std::strlen(c.typed)),
                  static_cast<ssize_t>(std::strlen(c.typed)));
      } else {
        ::close(input[1]);
        // Marks the end as closed, so that the cleanup does not close the same number twice.
        input[1] = -1;
      }
    });
    // The flag is up only while Message() runs, so the timer can find it set only if Message()
    // handles events while it waits.
    asking = true;
    EXPECT_EQ(dialogs.Message(question), c.answer) << c.what;
    asking = false;
    EXPECT_EQ(firedWhileAsking, c.answers == ConsoleDialogs::Answers::kFromInput) << c.what;
    EXPECT_EQ(dialogs.Unanswered(), c.unanswered) << c.what;
    // Read before the next message is printed, so the checks on it see the question and its answer
    // alone.
    const std::string said = err.Text();
    EXPECT_EQ(said.rfind("1. Turn on the instrument.\n3. Klick OK.\n", 0), 0u) << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
    // A message box prints with its title and waits for nothing.
    EXPECT_EQ(dialogs.Message({"Download failed.", "Info", platform::MsgButtons::Ok, false}),
              platform::MsgAnswer::Ok);
    EXPECT_NE(err.Text().find("Info: Download failed.\n"), std::string::npos) << c.what;
    std::string chosen;
    // The file comes from the command line, so choosing succeeds at once in each row, even where
    // nobody can be asked.
    EXPECT_TRUE(dialogs.ChooseFile({}, chosen));
    EXPECT_EQ(chosen, "image.bin");
    // (A case that did not wait lets its answer come before the pipe goes.)
    platform::PumpUntil([&fired] { return fired; }, 2000);
    ::close(input[0]);
    if (input[1] >= 0) ::close(input[1]);
  }
}
