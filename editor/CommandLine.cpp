#include "editor/CommandLine.h"

#include <QFile>

namespace editor {

CommandLine::CommandLine()
    : help_({QStringLiteral("h"), QStringLiteral("help")},
            QStringLiteral("Print this summary of the command line and exit.")),
      version_({QStringLiteral("v"), QStringLiteral("version")},
               QStringLiteral("Print the program's version and exit.")) {
  parser_.setApplicationDescription(
      QStringLiteral("Edit the channel memories of a Tarvisk signal meter: read them from the "
                     "meter, write them back, load and save them as channel list files."));
  // One dash and a word is one option, as the window framework's own options are written
  // (-platform offscreen), not a row of one-letter options.
  parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser_.addOption(help_);
  parser_.addOption(version_);
  parser_.addPositionalArgument(QStringLiteral("FILE"),
                                QStringLiteral("A channel list file (.clf) to load at start."),
                                QStringLiteral("[FILE]"));
}

const char* CommandLine::Version() {
  return TARVISK_VERSION;
}

bool CommandLine::AsksForInfo(const QStringList& arguments) {
  // Options that are not ours yet may be the window framework's: only --help and --version count
  // here, and the reading goes on past anything it does not know.
  parser_.parse(arguments);
  return parser_.isSet(help_) || parser_.isSet(version_);
}

std::string CommandLine::InfoText() const {
  if (parser_.isSet(version_)) return std::string("chanedit ") + Version() + "\n";
  return parser_.helpText().toLocal8Bit().toStdString();
}

bool CommandLine::Parse(const QStringList& arguments, std::string& error) {
  if (!parser_.parse(arguments)) {
    error = parser_.errorText().toLocal8Bit().toStdString();
    return false;
  }
  if (parser_.positionalArguments().size() > 1) {
    error = "Only one channel list file can be opened at a time.";
    return false;
  }
  return true;
}

std::string CommandLine::File() const {
  const QStringList files = parser_.positionalArguments();
  return files.isEmpty() ? std::string() : QFile::encodeName(files.first()).toStdString();
}

}  // namespace editor
