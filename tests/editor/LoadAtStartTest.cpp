// chanedit FILE: the command line read as the program reads it, and the file loaded at start as
// File Load loads it, with a message naming a file that cannot be read.

#include <QStringList>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "EditorFixture.h"
#include "editor/jobs/CommandLine.h"
#include "support/TempDir.h"

namespace editortest {
namespace {

using LoadAtStart = EditorTest;

// What main does with the command line once the window is up.
void Start(editor::MainWindow& window, const QStringList& arguments) {
  editor::CommandLine commandLine;
  ASSERT_FALSE(commandLine.AsksForInfo(arguments));
  std::string error;
  ASSERT_TRUE(commandLine.Parse(arguments, error)) << error;
  if (!commandLine.File().empty()) window.LoadFile(commandLine.File(), true);
}

}  // namespace

TEST_F(LoadAtStart, AFileNamedOnTheCommandLineFillsTheTableAsFileLoadDoes) {
  Start(mainWindow, {"chanedit", QString::fromStdString(Fixture("worked-example.clf"))});
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_TRUE(dialogs.FileDialogs().empty());
  std::vector<Cells> atStart;
  for (int memory = 0; memory < 100; ++memory)
    atStart.push_back(Row(memory));
  EXPECT_EQ(atStart[0], (Cells{"  0", "11778", "Channel 1 ", "13V", "On", "1001", "Orbit East"}));
  EXPECT_EQ(atStart[3], (Cells{"  3", "3900", "C Test    ", "18V", "Off", "7", "Sat 0     "}));
  EXPECT_EQ(atStart[12], (Cells{" 12", "12750", "Demo, one ", "18V", "On", "65535", "Orbit West"}));
  EXPECT_EQ(mainWindow.List().Name(1), "Orbit East");

  // File Load of the same file over a changed table gives the same table.
  Fill(3, {"  3", "4000", "Changed", "13V", "Off", "1", "Sat 4"}, 4);
  dialogs.QueueFile(Fixture("worked-example.clf"));
  mainWindow.onFileLoad();
  for (int memory = 0; memory < 100; ++memory)
    EXPECT_EQ(Row(memory), atStart[static_cast<size_t>(memory)]) << "memory " << memory;
}

TEST_F(LoadAtStart, AFileThatCannotBeReadIsNamedInAMessageAndTheTableStaysEmpty) {
  testsupport::TempDir dir;
  std::filesystem::create_directory(dir.File("folder.clf"));
  struct Case {
    std::string path;
    int error;
  } cases[] = {
      {dir.File("missing.clf"), ENOENT},
      {dir.File("folder.clf"), EISDIR},
  };
  for (const Case& c : cases) {
    const size_t before = dialogs.Messages().size();
    Start(mainWindow, {"chanedit", QString::fromStdString(c.path)});
    ASSERT_EQ(dialogs.Messages().size(), before + 1) << c.path;
    EXPECT_EQ(dialogs.Messages().back().text,
              "ERROR, Can't load file '" + c.path + "'.\r\n" + std::strerror(c.error));
    EXPECT_EQ(dialogs.Messages().back().title, "");
    for (int memory = 0; memory < 100; ++memory)
      EXPECT_EQ(Row(memory), EmptyRow(memory)) << "memory " << memory;
  }
  // File Load stays silent about the same files.
  dialogs.QueueFile(dir.File("missing.clf"));
  mainWindow.onFileLoad();
  EXPECT_EQ(dialogs.Messages().size(), 2u);
}

// File names are bytes: a FILE that is not UTF-8 (from an old Latin-1 system) is loaded, read
// from the program's argv as main reads it.
TEST_F(LoadAtStart, ANameThatIsNotUtf8IsLoaded) {
  testsupport::TempDir dir;
  const std::string latin1 = dir.File("t\xe9.clf");
  testsupport::TempDir::Write(latin1, testsupport::TempDir::Read(Fixture("worked-example.clf")));
  std::string program = "chanedit", file = latin1;
  char* argv[] = {program.data(), file.data(), nullptr};
  Start(mainWindow, editor::CommandLine::Arguments(2, argv));
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(mainWindow.ListFile(), latin1);
  EXPECT_EQ(Row(12)[2], "Demo, one ");
}

TEST(CommandLine, HelpAndVersionAreSeenBeforeTheWindowFrameworksOptionsAreTakenOut) {
  struct Case {
    QStringList arguments;
    bool info;
    const char* printed;  // a part of the text printed, for info
  } cases[] = {
      {{"chanedit", "--help"}, true, "--version"},
      {{"chanedit", "-h"}, true, "[FILE]"},
      {{"chanedit", "-platform", "offscreen", "--version"}, true, "chanedit " TARVISK_VERSION "\n"},
      {{"chanedit", "-v"}, true, "chanedit "},
      {{"chanedit", "list.clf"}, false, ""},
      {{"chanedit", "-stylesheet", "look.qss"}, false, ""},  // not -s -t -y ... -h ...
      {{"chanedit"}, false, ""},
  };
  for (const Case& c : cases) {
    editor::CommandLine commandLine;
    EXPECT_EQ(commandLine.AsksForInfo(c.arguments), c.info) << c.arguments.join(' ').toStdString();
    if (c.info) {
      EXPECT_NE(commandLine.InfoText().find(c.printed), std::string::npos)
          << commandLine.InfoText();
    }
  }
  EXPECT_EQ(std::string(editor::CommandLine::Version()), TARVISK_VERSION);
}

TEST(CommandLine, OneFileAtMostAndNoUnknownOption) {
  struct Case {
    QStringList arguments;
    bool ok;
    std::string file;
  } cases[] = {
      {{"chanedit"}, true, ""},
      {{"chanedit", "lists/summer.clf"}, true, "lists/summer.clf"},
      {{"chanedit", "--", "-odd.clf"}, true, "-odd.clf"},
      {{"chanedit", "a.clf", "b.clf"}, false, ""},
      {{"chanedit", "--bogus"}, false, ""},
  };
  for (const Case& c : cases) {
    editor::CommandLine commandLine;
    std::string error;
    EXPECT_EQ(commandLine.Parse(c.arguments, error), c.ok) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(error.empty(), c.ok) << error;
    if (c.ok) {
      EXPECT_EQ(commandLine.File(), c.file);
    }
  }
}

}  // namespace editortest
