/*
 * Describes the program's options to one QCommandLineParser and turns what it finds on the command
 * line into a ListJob or an InstrumentJob. AsksForInfo and Parse both fill the same parser_, so
 * the questions asked of it answer for whichever ran last, and one of the two has to run before
 * them. The first parse's verdict is kept apart in two members, which FirstReadingFine judges
 * later. UsesInstrument tells which of the two Job overloads fits the options given. The checks
 * stop at the first thing wrong and put its text in `error`; nothing is printed here.
 */
#include "editor/jobs/CommandLine.h"

#include <initializer_list>

#include "editor/model/FieldText.h"
#include "editor/model/OrbitalPosition.h"
#include "instrument/LineTrace.h"
#include "platform/FileNames.h"
#include "platform/Latin1.h"

namespace editor {
namespace {

// Option values and arguments that name a file or a port go through this, not through toStdString,
// which would encode them as UTF-8 and could lose the odd bytes that Arguments carried in.
std::string FileName(const QString& name) {
  return platform::FileNameFromQString(name);
}

// A whole decimal number within [low, high].
bool NumberIn(const QString& text, int low, int high, int& value) {
  // toInt clears `ok` for text that is empty, no number or too large for an int, and gives 0 then.
  // `value` is therefore overwritten even when the answer is false, and callers must not use it in
  // that case. With the base fixed at 10, "010" is ten.
  bool ok = false;
  value = text.toInt(&ok, 10);
  return ok && value >= low && value <= high;
}

// The options that QGuiApplication and QApplication take out of the command line themselves,
// with whether each takes a value.
struct WindowOption {
  const char* name;
  // The parser has to know this to split the line rightly: were "platform" taken for a flag, the
  // word after -platform would be counted as the FILE.
  bool takesValue;
};
// Names are written without their dash. A window option missing from this table is unknown to the
// first parse, and FirstReadingFine then refuses the command line because of it.
constexpr WindowOption kWindowOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"geometry", true},
    {"qwindowicon", true},
    {"icon", true},
    {"qwindowtitle", true},
    {"title", true},
    {"session", true},
    {"display", true},
    {"name", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"nograb", false},
    {"dograb", false},
    {"widgetcount", false},
};

}  // namespace

// Each option member serves twice: as the declaration handed to parser_, and as the key by which
// isSet, value and values find it again. An option built with a value name as its last argument
// takes a value; one without it is a flag.
CommandLine::CommandLine()
    : help_({QStringLiteral("h"), QStringLiteral("help")},
            QStringLiteral("Print this summary of the command line and exit.")),
      version_({QStringLiteral("v"), QStringLiteral("version")},
               QStringLiteral("Print the program's version and exit.")),
      import_(QStringLiteral("import"),
              QStringLiteral("Without a window: import SOURCE into the list: a transponder "
                             "table or channel list (DVBv5, ZAP, satellites.xml, VDR "
                             "channels.conf, scanfile.dvb), a CSV file, or an installed table by "
                             "its name (Hotbird-13.0E)."),
              QStringLiteral("SOURCE")),
      toMemory_(QStringLiteral("to-memory"),
                QStringLiteral("Place the imported entries from memory N up (0 unless told)."),
                QStringLiteral("N")),
      overwrite_(QStringLiteral("overwrite"),
                 QStringLiteral("Overwrite every memory from N up; without it only the empty "
                                "memories are filled.")),
      satellite_(QStringLiteral("satellite"),
                 QStringLiteral("The satellite (0 to 9) of the imported memories. Unless told: "
                                "the one named TEXT, or the one named for the source's orbital "
                                "position, else the first that no memory uses."),
                 QStringLiteral("N")),
      satelliteName_(QStringLiteral("satellite-name"),
                     QStringLiteral("Give that satellite this name (10 characters at most)."),
                     QStringLiteral("TEXT")),
      lnb_(QStringLiteral("lnb"),
           QStringLiteral("universal (the default: 9750/10600 MHz, the 22 kHz tone from 11700 MHz "
                          "up), single (10750 MHz, no tone) or cband (5150 MHz, no tone: the C "
                          "band of a position)."),
           QStringLiteral("LNB")),
      save_(QStringLiteral("save"),
            QStringLiteral("Without a window: save the list (FILE, or the empty list, with the "
                           "import) as OUT: CSV for a name ending in .csv, else a channel list "
                           "file."),
            QStringLiteral("OUT")),
      port_(QStringLiteral("port"),
            QStringLiteral("With --read or --write: the port the meter is on, COM1 to COM8 or a "
                           "device; without it COM1 to COM8 are searched."),
            QStringLiteral("PORT")),
      read_(QStringLiteral("read"),
            QStringLiteral("Without a window: read the meter's list and save it as OUT (CSV for a "
                           "name ending in .csv, else a channel list file)."),
            QStringLiteral("OUT")),
      write_(QStringLiteral("write"),
             QStringLiteral("Without a window: write LIST (.clf or .csv) to the meter: its list "
                            "is backed up first, the changes are listed and asked about, and "
                            "what was written is read back and compared."),
             QStringLiteral("LIST")),
      yes_(QStringLiteral("yes"),
           QStringLiteral("With --write: write without asking (for scripts).")),
      fill_(QStringLiteral("fill"),
            QStringLiteral("Without a window: fill the list for the orbital POSITION (19.2E, 13E, "
                           "0.8W, 30W) with COUNT memories (unless told: the free memories shared "
                           "evenly) of its transponders that the LNB receives, spread over the "
                           "LNB's states and the band, on the satellite slot that shows the "
                           "position or a free one named for it, or on SATELLITE (0 to 9). Given "
                           "once per position."),
            QStringLiteral("POSITION[:COUNT][@SATELLITE]")),
      nameSlots_(QStringLiteral("name-slots"),
                 QStringLiteral("With --fill POSITION@SATELLITE: name that satellite for its "
                                "position even when memories use it (they then show the new "
                                "name).")),
      source_(QStringLiteral("source"),
              QStringLiteral("With --fill or --positions: add the transponders of FILE (DVBv5, "
                             "ZAP, satellites.xml, VDR channels.conf, scanfile.dvb) to the "
                             "installed tables."),
              QStringLiteral("FILE")),
      positions_(QStringLiteral("positions"),
                 QStringLiteral("Print the catalogue of orbital positions: the satellites, the "
                                "transponders per band, the sources and their dates.")),
      check_(QStringLiteral("check"),
             QStringLiteral("Print Check List's warnings about FILE, one a line; the status is 0 "
                            "without any, 1 with some.")),
      diff_(QStringLiteral("diff"),
            QStringLiteral("Print what Instrument Write of FILE would change on the meter, and "
                           "write nothing.")),
      trace_(QStringLiteral("trace"),
             QStringLiteral("Append a trace of every byte that crosses the serial line, and of "
                            "what happens to the line, to FILE (a new or a regular file). "
                            "Without it, the environment variable TARVISK_TRACE names the file."),
             QStringLiteral("FILE")) {
  parser_.setApplicationDescription(
      QStringLiteral("Edit the channel memories of a Tarvisk signal meter: read them from the "
                     "meter, write them back, load and save them as channel list files, fill "
                     "them from transponder tables and channel scans."));
  // One dash and a word is one option, as the window framework's own options are written
  // (-platform offscreen), not a row of one-letter options.
  parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // A new option member must be added to this list too, or the parser refuses it as unknown. Help
  // and version are ordinary options here: parse only records them, and it is left to the caller
  // to print InfoText.
  for (const QCommandLineOption* option :
       {&help_,      &version_,   &import_,        &fill_, &nameSlots_, &source_,    &toMemory_,
        &overwrite_, &satellite_, &satelliteName_, &lnb_,  &save_,      &positions_, &check_,
        &port_,      &read_,      &write_,         &diff_, &yes_,       &trace_})
    parser_.addOption(*option);
  for (const WindowOption& known : kWindowOptions) {
    // An empty value name makes the option a flag. The word "value" itself matters to nobody, as
    // the option is not shown in the summary.
    QCommandLineOption option(QString::fromLatin1(known.name), QString(),
                              known.takesValue ? QStringLiteral("value") : QString());
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser_.addOption(option);
    windowOptions_.push_back(option);
  }
  parser_.addPositionalArgument(
      QStringLiteral("FILE"),
      QStringLiteral("A list to open at start: a channel list file (.clf) or CSV; a DVBv5 or ZAP "
                     "file opens the import. With --save, a .clf or CSV."),
      QStringLiteral("[FILE]"));
}

QStringList CommandLine::Arguments(int argc, char** argv) {
  // The program's name stays at the front, since QCommandLineParser::parse skips the first entry
  // and would otherwise swallow a real argument.
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments << platform::FileNameToQString(argv[i]);
  return arguments;
}

const char* CommandLine::Version() {
  return TARVISK_VERSION;
}

// Besides answering, this call fills the parser for FirstReadingFine, RunsWithoutWindow and
// UsesInstrument, so it comes before them. A failed parse does not change the answer; it is only
// remembered.
bool CommandLine::AsksForInfo(const QStringList& arguments) {
  // The reading goes on past anything it does not know, so that --help and --version are
  // answered whatever else the line holds.
  firstReadingParsed_ = parser_.parse(arguments);
  // Copied at once, because a later Parse replaces the parser's own error text.
  firstReadingError_ = parser_.errorText().toLocal8Bit().toStdString();
  return parser_.isSet(help_) || parser_.isSet(version_);
}

bool CommandLine::FirstReadingFine(std::string& error) const {
  if (!firstReadingParsed_) {
    error = firstReadingError_;
    return false;
  }
  // An empty text means that the trace option is fine, so `error` is overwritten here even when
  // there is nothing to tell and is left empty on success.
  error = instrument::TraceOptionError(parser_.isSet(trace_), FileName(parser_.value(trace_)));
  if (!error.empty()) return false;
  if (parser_.positionalArguments().size() > 1) {
    error = "Only one channel list file can be opened at a time.";
    return false;
  }
  return true;
}

std::string CommandLine::UsageLine() const {
  const QString help = parser_.helpText();
  // Should the help text have no line end, indexOf gives -1 and left(-1) returns the whole text,
  // so the result is still usable.
  return help.left(help.indexOf(QLatin1Char('\n'))).toLocal8Bit().toStdString();
}

std::string CommandLine::InfoText() const {
  // The version wins when both options are given; every other case gets the help text.
  if (parser_.isSet(version_)) return std::string("chanedit ") + Version() + "\n";
  return parser_.helpText().toLocal8Bit().toStdString();
}

// Options that cannot stand alone count as well: `--lnb cband` by itself answers true, and
// Job(ListJob&) then refuses it for want of --save. --trace is not in the list, so alone it does
// not ask for a run without a window.
bool CommandLine::RunsWithoutWindow() const {
  for (const QCommandLineOption* option :
       {&import_, &fill_, &nameSlots_, &source_, &toMemory_, &overwrite_, &satellite_,
        &satelliteName_, &lnb_, &save_, &positions_, &check_, &port_, &read_, &write_, &diff_,
        &yes_})
    if (parser_.isSet(*option)) return true;
  return false;
}

// --port and --yes are counted though neither is a job by itself, so that Job(InstrumentJob&) gets
// to say what they belong to.
bool CommandLine::UsesInstrument() const {
  for (const QCommandLineOption* option : {&port_, &read_, &write_, &diff_, &yes_})
    if (parser_.isSet(*option)) return true;
  return false;
}

bool CommandLine::Job(InstrumentJob& job, std::string& error) const {
  job = InstrumentJob();
  // Each isSet adds 0 or 1, so the sum counts different options: --read with --diff makes 2, while
  // --read given twice is still 1, and value then returns the last OUT.
  const int chosen = parser_.isSet(read_) + parser_.isSet(write_) + parser_.isSet(diff_);
  if (chosen != 1) {
    error =
        chosen > 1
            ? "--read, --write and --diff do not go together."
            : "--port and --yes go with --read OUT or --write LIST; --port also with LIST --diff.";
    return false;
  }
  // Exactly one of the three is set from here on, so the last branch needs no test of its own.
  const QCommandLineOption& used = parser_.isSet(read_)    ? read_
                                   : parser_.isSet(write_) ? write_
                                                           : diff_;
  const std::string name = "--" + used.names().first().toStdString();
  // These belong to a list job. --trace is left out because it goes with an instrument job.
  for (const QCommandLineOption* option :
       {&import_, &fill_, &nameSlots_, &source_, &toMemory_, &overwrite_, &satellite_,
        &satelliteName_, &lnb_, &save_, &positions_, &check_})
    if (parser_.isSet(*option)) {
      error = name + " does not go with --" + option->names().first().toStdString() + ".";
      return false;
    }
  if (parser_.isSet(diff_)) {
    // --diff is a flag, so its list can only come as the positional FILE, unlike the lists of
    // --read and --write.
    if (File().empty()) {
      error = "--diff compares a list with the meter: name it, chanedit LIST --diff.";
      return false;
    }
    if (parser_.isSet(yes_)) {
      error = "--yes goes with --write.";
      return false;
    }
    job.kind = InstrumentJob::Kind::kDiff;
    job.file = File();
    job.port = FileName(parser_.value(port_));
    return true;
  }
  if (!parser_.positionalArguments().isEmpty()) {
    error = name + " takes its file itself; there is no FILE besides.";
    return false;
  }
  if (parser_.isSet(yes_) && parser_.isSet(read_)) {
    error = "--yes goes with --write.";
    return false;
  }
  job.kind = parser_.isSet(read_) ? InstrumentJob::Kind::kRead : InstrumentJob::Kind::kWrite;
  // `used` is --read or --write here, since --diff has returned above. The same field is the file
  // to save for a read and the file to load for a write.
  job.file = FileName(parser_.value(used));
  job.port = FileName(parser_.value(port_));
  job.yes = parser_.isSet(yes_);
  return true;
}

namespace {

// "19.2E", "19.2E:12", "19.2E@3" or "19.2E:12@3".
bool ReadFill(const QString& text, FillPosition& position, std::string& error) {
  // Cut at '@' first and at ':' second. "19.2E:12@3" has its '@' at 8, which leaves "19.2E:12" and
  // the satellite "3"; the colon at 5 then gives the position "19.2E" and the count "12". In the
  // wrong order, "19.2E@3:12", the satellite reads as "3:12" and is refused.
  const std::string value = text.toStdString();
  const size_t at = value.find('@');
  // Without an '@', `at` is npos and substr takes the whole text; a missing colon works the same
  // way below.
  const std::string positionAndCount = value.substr(0, at);
  const size_t colon = positionAndCount.find(':');
  // Starting from a fresh position leaves the count and the satellite at their defaults when the
  // text does not give them.
  position = FillPosition();
  if (!ReadPositionText(positionAndCount.substr(0, colon), position.tenths)) {
    error =
        "--fill takes an orbital position such as 19.2E, 13E, 0.8W or 30W, perhaps with a "
        "count (19.2E:12) and a satellite (19.2E:12@3), not " +
        value + ".";
    return false;
  }
  // A colon with nothing after it, as in "19.2E:", is refused too, because NumberIn fails on empty
  // text.
  if (colon != std::string::npos &&
      !NumberIn(QString::fromStdString(positionAndCount.substr(colon + 1)), 1,
                ChannelList::kMemoryCount, position.count)) {
    error = "--fill " + value + ": the count is 1 to 100.";
    return false;
  }
  if (at != std::string::npos) {
    int satellite = 0;
    if (!NumberIn(QString::fromStdString(value.substr(at + 1)), 0, ChannelList::kNameCount - 1,
                  satellite)) {
      error = "--fill " + value + ": the satellite is 0 to 9.";
      return false;
    }
    // Set only when an '@' was given. Job asks whether this holds a value, not what the value is,
    // so satellite 0 counts as chosen.
    position.satellite = satellite;
  }
  return true;
}

}  // namespace

// The order of the checks matters: --positions and --check return early and need no --save, while
// everything after them does. The instrument's options are not looked at here, as a line with one
// of them makes UsesInstrument true and is a matter for the other overload.
bool CommandLine::Job(ListJob& job, std::string& error) const {
  job = ListJob();
  job.list = File();
  // values gives every occurrence, so --source may be repeated and the files keep their order.
  for (const QString& source : parser_.values(source_))
    job.sources.push_back(FileName(source));
  // True means refused, with `error` naming the first option of the list that is set, so callers
  // return false on true.
  const auto refuseBeside =
      [this, &error](const char* name, std::initializer_list<const QCommandLineOption*> others) {
        for (const QCommandLineOption* option : others)
          if (parser_.isSet(*option)) {
            error = std::string(name) + " does not go with --" +
                    option->names().first().toStdString() + ".";
            return true;
          }
        return false;
      };
  if (parser_.isSet(positions_)) {
    // --source is missing from this list because it may add transponders to the catalogue; the
    // list for --check has it.
    if (refuseBeside("--positions", {&import_, &fill_, &nameSlots_, &toMemory_, &overwrite_,
                                     &satellite_, &satelliteName_, &lnb_, &save_, &check_}))
      return false;
    if (!job.list.empty()) {
      error = "--positions takes no FILE.";
      return false;
    }
    job.kind = ListJob::Kind::kPositions;
    return true;
  }
  if (parser_.isSet(check_)) {
    if (refuseBeside("--check", {&import_, &fill_, &nameSlots_, &source_, &toMemory_, &overwrite_,
                                 &satellite_, &satelliteName_, &lnb_, &save_}))
      return false;
    if (job.list.empty()) {
      error = "--check looks at a list: name it, chanedit LIST --check.";
      return false;
    }
    job.kind = ListJob::Kind::kCheck;
    return true;
  }
  if (!parser_.isSet(save_)) {
    error = "--save OUT says where the list goes when there is no window.";
    return false;
  }
  job.output = FileName(parser_.value(save_));
  if (parser_.isSet(import_) && parser_.isSet(fill_)) {
    error = "--import and --fill do not go together: one, then the other on the list it saved.";
    return false;
  }
  if (parser_.isSet(import_)) {
    job.source = FileName(parser_.value(import_));
    if (parser_.isSet(source_)) {
      error = "--source goes with --fill or --positions.";
      return false;
    }
    if (parser_.isSet(nameSlots_)) {
      error = "--name-slots goes with --fill POSITION@SATELLITE.";
      return false;
    }
  } else if (parser_.isSet(fill_)) {
    // A fill names its satellite in its own @SATELLITE. --to-memory, --overwrite and --lnb are not
    // refused and are read further down.
    if (refuseBeside("--fill", {&satellite_, &satelliteName_})) return false;
  } else {
    // Only --save is left here: the list is written out as OUT with no import or fill, so an
    // option that shapes one of those has nothing to act on.
    for (const QCommandLineOption* option :
         {&toMemory_, &overwrite_, &satellite_, &satelliteName_, &lnb_, &source_, &nameSlots_})
      if (parser_.isSet(*option)) {
        error = "--" + option->names().first().toStdString() +
                (option == &source_      ? " goes with --fill or --positions."
                 : option == &nameSlots_ ? " goes with --fill POSITION@SATELLITE."
                                         : " goes with --import.");
        return false;
      }
  }
  // The number goes straight into the plan; without the option the plan keeps the default that
  // ListJob() gave it.
  if (parser_.isSet(toMemory_) &&
      !NumberIn(parser_.value(toMemory_), 0, ChannelList::kMemoryCount - 1, job.plan.fromMemory)) {
    error = "--to-memory takes a memory from 0 to 99.";
    return false;
  }
  if (parser_.isSet(satellite_) &&
      !NumberIn(parser_.value(satellite_), 0, ChannelList::kNameCount - 1, job.plan.satellite)) {
    error = "--satellite takes a satellite from 0 to 9.";
    return false;
  }
  // plan.satellite is a plain int and cannot tell an explicit `--satellite 0` from a default, so
  // the flag records that it was given.
  job.satelliteGiven = parser_.isSet(satellite_);
  job.plan.overwrite = parser_.isSet(overwrite_);
  if (parser_.isSet(satelliteName_)) {
    // A longer name is cut to 10 characters, not refused. The cut comes before the conversion, so
    // it does not count encoded bytes, and the control character check below sees only what is
    // kept.
    job.plan.satelliteName = platform::FromQString(parser_.value(satelliteName_).left(10));
    if (const platform::Wording why = ControlCharacterWording(*job.plan.satelliteName);
        !why.empty()) {
      error = "--satellite-name " + platform::Filled(why) + ".";
      return false;
    }
  }
  LnbProfile lnb = LnbProfile::kUniversal;
  if (parser_.isSet(lnb_)) {
    const QString rule = parser_.value(lnb_);
    if (!ReadLnbProfile(rule.toStdString(), lnb)) {
      error = "--lnb is universal, single or cband, not " + rule.toStdString() + ".";
      return false;
    }
  }
  // The import's tone: from 11700 MHz up with a universal LNB, never with the others.
  job.plan.lnb = lnb == LnbProfile::kUniversal ? LnbRule::kUniversal : LnbRule::kSingle;
  bool slotChosen = false;
  for (const QString& text : parser_.values(fill_)) {
    FillPosition position;
    if (!ReadFill(text, position, error)) return false;
    // A fill gets the profile itself, while plan.lnb above folds single and cband into one rule.
    position.lnb = lnb;
    // Each position is judged by its own text: with `--fill 13E --fill 19.2E@3 --name-slots` the
    // flag is set for 19.2E and not for 13E.
    position.renameSlot = position.satellite && parser_.isSet(nameSlots_);
    slotChosen = slotChosen || position.satellite;
    job.fills.push_back(position);
  }
  // Reached when no --fill had an '@'; --name-slots beside --import or a bare --save was refused
  // earlier.
  if (parser_.isSet(nameSlots_) && !slotChosen) {
    error = "--name-slots goes with --fill POSITION@SATELLITE.";
    return false;
  }
  return true;
}

// Replaces what the first reading left in parser_, so File, TraceFile and Job answer for these
// arguments afterwards. The program's name must come first here as well.
bool CommandLine::Parse(const QStringList& arguments, std::string& error) {
  if (!parser_.parse(arguments)) {
    error = parser_.errorText().toLocal8Bit().toStdString();
    return false;
  }
  error = instrument::TraceOptionError(parser_.isSet(trace_), FileName(parser_.value(trace_)));
  if (!error.empty()) return false;
  if (parser_.positionalArguments().size() > 1) {
    error = "Only one channel list file can be opened at a time.";
    return false;
  }
  return true;
}

std::string CommandLine::TraceFile() const {
  // isSet goes along with the value because value is empty both for a missing --trace and for one
  // given an empty name.
  return instrument::ChosenTracePath(parser_.isSet(trace_), FileName(parser_.value(trace_)));
}

std::string CommandLine::File() const {
  const QStringList files = parser_.positionalArguments();
  // Taking the first loses nothing after a successful Parse, which refuses a second file.
  return files.isEmpty() ? std::string() : FileName(files.first());
}

}  // namespace editor
