/*
 * Turns the program's arguments into either a window start or one checked transfer, all inside the
 * constructor, so the accessors only read finished fields. The toolkit's window options are
 * dropped first, then the trace option is picked out by hand, and if just the program's name
 * remains the window opens and the parser never runs. Otherwise the Qt parser reads what is left
 * and Check settles transfer, port and file. The first problem found is put in error_ and ends the
 * work, with the fields not yet reached left at their defaults, so a caller looks at Error()
 * before the rest.
 */
#include "CommandLine.h"

#include <cstring>

#include "downloader/transfers/IspDownload.h"
#include "instrument/LineTrace.h"

namespace downloader {
namespace {

// The options' names, as QCommandLineParser knows them.
constexpr const char* kHelp = "help";
constexpr const char* kVersion = "version";
constexpr const char* kPort = "port";
constexpr const char* kHex = "hex";
constexpr const char* kDvb = "dvb";
constexpr const char* kTt2 = "tt2";
constexpr const char* kChannelTables = "channel-tables";
constexpr const char* kYes = "yes";
constexpr const char* kQuiet = "quiet";
constexpr const char* kTrace = "trace";

// The two transfers whose file may follow them as the next argument, or be left out.
constexpr const char* kFileAfter[] = {kTt2, kChannelTables};

// The Qt toolkit's own options of a window, which the toolkit takes from the command line itself:
// those of QGuiApplication and QApplication, and of the X11 platform. With one dash or two.
constexpr const char* kToolkitOptionsWithValue[] = {"platform",
                                                    "platformpluginpath",
                                                    "platformtheme",
                                                    "plugin",
                                                    "qwindowgeometry",
                                                    "geometry",
                                                    "qwindowtitle",
                                                    "title",
                                                    "qwindowicon",
                                                    "icon",
                                                    "session",
                                                    "style",
                                                    "stylesheet",
                                                    "display",
                                                    "name",
                                                    "visual"};
constexpr const char* kToolkitSwitches[] = {"reverse", "testability", "widgetcount",
                                            "sync",    "nograb",      "dograb"};
constexpr const char* kToolkitOptionsWithEquals[] = {"style=", "stylesheet=", "qmljsdebugger="};

// The name of an option without its one or two dashes; empty for an argument that is none.
const char* OptionName(const std::string& argument) {
  if (argument.size() < 2 || argument[0] != '-') return "";
  // For "--" alone this points at the terminating zero, so the name is empty as well. The pointer
  // reaches into the argument and is good only while that string lives unchanged.
  return argument.c_str() + (argument[1] == '-' ? 2 : 1);
}

// How many arguments from `at` on are one toolkit option: 0 when the one at `at` is none.
size_t ToolkitOption(const std::vector<std::string>& arguments, size_t at) {
  const char* name = OptionName(arguments[at]);
  if (!*name) return 0;
  for (const char* option : kToolkitSwitches)
    if (std::strcmp(name, option) == 0) return 1;
  for (const char* option : kToolkitOptionsWithEquals)
    if (std::strncmp(name, option, std::strlen(option)) == 0) return 1;
  // The value is the argument after the name: "-style" "fusion" counts as 2, a "-style" that
  // stands last as 1, so the caller never steps past the end.
  for (const char* option : kToolkitOptionsWithValue)
    if (std::strcmp(name, option) == 0) return at + 1 < arguments.size() ? 2 : 1;
  return 0;
}

// Bytes to the parser and back through Latin-1, which keeps every byte as it is.
QString Text(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string Bytes(const QString& text) {
  // Reverses Text exactly, as that yields no character above U+00FF; Latin-1 has no place for a
  // higher one.
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// "--tt2=FILE" as "--tt2" "FILE": the file of these options is an argument of its own.
QStringList SplitFileOptions(const QStringList& arguments) {
  // The parser knows these options as switches without a value and would refuse "--tt2=a.cod". The
  // prefix "--tt2=" has six characters: left(5) gives "--tt2" and mid(6) gives "a.cod", which the
  // parser then reports as a positional argument.
  QStringList split;
  for (const QString& argument : arguments) {
    bool done = false;
    for (const char* name : kFileAfter) {
      const QString prefix = QStringLiteral("--%1=").arg(QLatin1String(name));
      if (argument.startsWith(prefix)) {
        split << argument.left(prefix.size() - 1) << argument.mid(prefix.size());
        done = true;
        break;
      }
    }
    if (!done) split << argument;
  }
  return split;
}

}  // namespace

std::vector<std::string> CommandLine::Arguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i)
    arguments.emplace_back(argv[i]);
  return arguments;
}

CommandLine::CommandLine(const std::vector<std::string>& arguments,
                         const ExtraTransfer* channelLists) {
  // "-port COM1" means the same as "--port COM1"; by default Qt would read it as the short options
  // p, o, r and t.
  parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser_.setApplicationDescription(QStringLiteral(
      "Brings new firmware into a Tarvisk signal meter over its serial line. With a transfer "
      "option it runs that one transfer without a window and ends with its exit status; "
      "without options it opens its window."));
  parser_.addOption({{QStringLiteral("h"), kHelp}, QStringLiteral("Print this summary and exit.")});
  parser_.addOption(
      {{QStringLiteral("v"), kVersion}, QStringLiteral("Print the program's version and exit.")});
  parser_.addOption({kPort,
                     QStringLiteral("The port the meter is connected to: COM1 to COM8, or a "
                                    "device such as /dev/ttyUSB0."),
                     QStringLiteral("COMn|DEVICE")});
  parser_.addOption({kHex,
                     QStringLiteral("Send the meter's own firmware, the Intel HEX file FILE "
                                    "(\"Send Tarvisk Firmware\")."),
                     QStringLiteral("FILE")});
  parser_.addOption({kDvb,
                     QStringLiteral("Send the DVB module's firmware image FILE (\"Send DVB "
                                    "Firmware\")."),
                     QStringLiteral("FILE")});
  // There is no value name here, so the parser leaves the file among the positional arguments;
  // that is how it can be left out.
  parser_.addOption(
      {kTt2, QStringLiteral("Send the T/T2 module's firmware through lpc21isp: the image FILE "
                            "given after the option, or t-t2.cod in the working folder (\"Send "
                            "T/T2 Firmware\").")});
  QCommandLineOption channelTables(
      kChannelTables, QStringLiteral("Send the channel tables: the file FILE given after the "
                                     "option, or ChannelTables.txt in the working folder (\"Send "
                                     "Channel lists\")."));
  // fwbasic knows the option only to refuse it.
  if (!channelLists) channelTables.setFlags(QCommandLineOption::HiddenFromHelp);
  parser_.addOption(channelTables);
  parser_.addOption(
      {kYes, QStringLiteral("Answer every question with OK instead of waiting for Enter, for "
                            "unattended use.")});
  parser_.addOption({kQuiet, QStringLiteral("Print no progress, only the messages.")});
  // The constructor picks the trace file out by itself further down, but the parser still gets the
  // option in its list and would call it unknown without this entry.
  parser_.addOption({kTrace,
                     QStringLiteral("Append a trace of every byte that crosses the serial line, "
                                    "and of what happens to the line, to FILE (a new or a regular "
                                    "file); with the window too. Without it, the environment "
                                    "variable TARVISK_TRACE names the file."),
                     QStringLiteral("FILE")});
  // This only feeds the help text. The parser takes positional arguments in whatever number, so
  // Check counts them.
  parser_.addPositionalArgument(QStringLiteral("FILE"),
                                channelLists
                                    ? QStringLiteral("The file of --tt2 or --channel-tables.")
                                    : QStringLiteral("The file of --tt2."),
                                QStringLiteral("[FILE]"));

  // The toolkit's options belong to the window; whatever else there is, is ours.
  QStringList ours;
  for (size_t i = 0; i < arguments.size();) {
    const size_t toolkit = i == 0 ? 0 : ToolkitOption(arguments, i);
    if (toolkit == 0) ours << Text(arguments[i]);
    i += toolkit == 0 ? 1 : toolkit;
  }
  // --trace FILE goes with the window as well: the window opens when nothing else is left.
  QStringList withoutTrace;
  // Keeps an option with an empty value, "--trace=", apart from no option at all; trace_ is empty
  // in both cases.
  bool traceGiven = false;
  for (int i = 0; i < ours.size(); ++i) {
    const QString& argument = ours[i];
    const QString name = argument.startsWith(QLatin1String("--")) ? argument.mid(2)
                         : argument.startsWith(QLatin1Char('-'))  ? argument.mid(1)
                                                                  : QString();
    // A "--trace" that stands last has no file to take. It falls through to withoutTrace, which
    // keeps the window shut and leaves the missing value to the parser.
    if (i > 0 && name == QLatin1String(kTrace) && i + 1 < ours.size()) {
      traceGiven = true;
      trace_ = Bytes(ours[++i]);
    } else if (i > 0 && name.startsWith(QLatin1String("trace="))) {
      traceGiven = true;
      trace_ = Bytes(name.mid(6));
    } else {
      withoutTrace << argument;
    }
  }
  // Must come before the next line, which replaces trace_: the check is about the text the option
  // gave.
  error_ = instrument::TraceOptionError(traceGiven, trace_);
  trace_ = instrument::ChosenTracePath(traceGiven, trace_);
  // One entry left is the program's name alone. A trace error makes this a command line to refuse,
  // so it keeps the window from opening.
  window_ = withoutTrace.size() <= 1 && error_.empty();
  if (window_ || !error_.empty()) return;
  // parse() only returns false on a bad option, where process() would print the error and end the
  // program itself. The list still holds the trace option, while the toolkit's options are gone.
  if (!parser_.parse(SplitFileOptions(ours))) {
    error_ = Bytes(parser_.errorText());
    return;
  }
  help_ = parser_.isSet(kHelp);
  version_ = parser_.isSet(kVersion);
  // Help and version need no transfer or port, so Check, which demands both, is passed over. An
  // unknown option beside --help has already been refused above.
  if (help_ || version_) return;
  Check(channelLists);
}

void CommandLine::Check(const ExtraTransfer* channelLists) {
  yes_ = parser_.isSet(kYes);
  quiet_ = parser_.isSet(kQuiet);
  // Must stay ahead of the rest: the kChannelTables case below uses channelLists without a test
  // for null.
  if (parser_.isSet(kChannelTables) && !channelLists) {
    error_ = "this program has no channel tables transfer (fwsend has it)";
    return;
  }
  const struct {
    const char* name;
    Transfer transfer;
  } transfers[] = {{kHex, Transfer::kHex},
                   {kDvb, Transfer::kDvb},
                   {kTt2, Transfer::kTt2},
                   {kChannelTables, Transfer::kChannelTables}};
  for (const auto& t : transfers) {
    if (!parser_.isSet(t.name)) continue;
    if (transfer_ != Transfer::kNone) {
      error_ = "one transfer at a time: --hex, --dvb, --tt2 or --channel-tables";
      return;
    }
    transfer_ = t.transfer;
  }
  if (transfer_ == Transfer::kNone) {
    error_ = "no transfer asked for: --hex FILE, --dvb FILE, --tt2 [FILE]";
    if (channelLists) error_ += " or --channel-tables [FILE]";
    // A file given without its option, such as "a.hex" alone, is named in front: "unexpected
    // argument: a.hex; no transfer asked for", and so on.
    const QStringList positional = parser_.positionalArguments();
    if (!positional.isEmpty())
      error_ = "unexpected argument: " + Bytes(positional.first()) + "; " + error_;
    return;
  }
  if (!parser_.isSet(kPort)) {
    error_ = "--port is missing: the port the meter is connected to (COM1 to COM8, or a device)";
    return;
  }
  port_ = Bytes(parser_.value(kPort));

  const QStringList positional = parser_.positionalArguments();
  const bool fileAfter = transfer_ == Transfer::kTt2 || transfer_ == Transfer::kChannelTables;
  // --tt2 and --channel-tables take one positional file, --hex and --dvb none, as the parser
  // already took their value. For "--hex a b" the limit is 0 and value(0) names "b"; for "--tt2 a
  // b" it is 1 and value(1) names "b".
  if (positional.size() > (fileAfter ? 1 : 0)) {
    error_ = "unexpected argument: " + Bytes(positional.value(fileAfter ? 1 : 0));
    return;
  }
  switch (transfer_) {
    case Transfer::kHex:
      // An option given twice counts once in the loop above, and value() returns the last file.
      file_ = Bytes(parser_.value(kHex));
      break;
    case Transfer::kDvb:
      file_ = Bytes(parser_.value(kDvb));
      break;
    case Transfer::kTt2:
      file_ = positional.isEmpty() ? IspDownload::kImageFile : Bytes(positional.first());
      // The tool's command line is split at blanks: a name with one would fall apart.
      if (file_.find_first_of(" \t\r\n") != std::string::npos) {
        error_ =
            "the T/T2 image's name must not hold a blank (lpc21isp gets it on a command line "
            "split at blanks): " +
            file_;
        return;
      }
      break;
    case Transfer::kChannelTables:
      file_ = positional.isEmpty() ? channelLists->defaultFile : Bytes(positional.first());
      break;
    case Transfer::kNone:
      break;
  }
  if (file_.empty()) error_ = "the file name is empty";
}

std::string CommandLine::HelpText(const std::string& program) const {
  std::string text = Bytes(parser_.helpText());
  // The usage line names the program by its name, not as it was started (a path, perhaps).
  const size_t usageEnd = text.find('\n');
  // The first line is swapped for UsageLine; substr from the newline on keeps the break and the
  // rest as they were.
  return UsageLine(program) + (usageEnd == std::string::npos ? "" : text.substr(usageEnd));
}

std::string CommandLine::UsageLine(const std::string& program) const {
  const std::string text = Bytes(parser_.helpText());
  const std::string usage = "Usage: ";
  const std::string line = text.substr(0, text.find('\n'));
  // "Usage: <name> [options] [FILE]": the name is the first word after "Usage: ".
  const size_t name = line.compare(0, usage.size(), usage) == 0 ? usage.size() : 0;
  const size_t after = line.find(' ', name);
  // "Usage: /opt/fwsend [options] [FILE]" has its name at 7 and the next blank at 18, so "
  // [options] [FILE]" follows the program's name.
  return usage + program + (after == std::string::npos ? "" : line.substr(after));
}

}  // namespace downloader
