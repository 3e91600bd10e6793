// chanedit without a window, the jobs of the catalogue: --fill, --positions, --import of an
// installed table by its name, --check; CSV as European spreadsheets write it. Over the installed
// tables and the fixtures; judged by the status, the summary line, what was saved.

#include <gtest/gtest.h>

#include <QStringList>
#include <cstdio>
#include <string>
#include <vector>

#include "ChannelLists.h"
#include "editor/formats/CatalogueSources.h"
#include "editor/formats/ClfFile.h"
#include "editor/formats/ImportFile.h"
#include "editor/formats/ScanTables.h"
#include "editor/jobs/CommandLine.h"
#include "editor/jobs/ListJob.h"
#include "editor/model/FillByPosition.h"
#include "editor/model/Placement.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"

namespace editortest {
namespace {

using editor::LnbProfile;
using testsupport::TempDir;

std::string Data(const std::string& name) {
  return std::string(TARVISK_TEST_DATA) + "/" + name;
}

// The status starts at -1, a value that RunLine replaces on every path: with -2 when the command
// line makes no job, otherwise with what RunListJob returns. The two texts are kept apart so that
// a test can require results on one and silence on the other.
struct JobRun {
  int status = -1;
  std::string out, said;
};

// Takes over the stream: it reads everything from the start and closes the file, which also
// removes it, as it comes from tmpfile. Call it once for each stream, and only after the job has
// finished writing.
std::string Contents(std::FILE* file) {
  std::string text;
  // The job leaves the position at the end of what it wrote, and C asks for a repositioning
  // between writing and reading the same stream. Without this the text would come back empty.
  std::rewind(file);
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    text.append(buffer, n);
  std::fclose(file);
  return text;
}

// The command line made into its job and run; a command line that makes no job is status -2.
JobRun RunLine(QStringList arguments) {
  // The tests give only what follows the program name, so the name goes in front, as in argv.
  arguments.prepend(QStringLiteral("chanedit"));
  editor::CommandLine commandLine;
  commandLine.AsksForInfo(arguments);
  std::string error;
  editor::ListJob job;
  JobRun run;
  // Job is asked only once Parse has succeeded. Whichever of the two fails, its error becomes the
  // said text and out stays empty.
  if (!commandLine.Parse(arguments, error) || !commandLine.Job(job, error)) {
    run.status = -2;
    run.said = error;
    return run;
  }
  std::FILE* messages = std::tmpfile();
  std::FILE* out = std::tmpfile();
  // Messages come first and results second; swapped, the tests would look for errors in the
  // printed output.
  run.status = editor::RunListJob(job, messages, out);
  run.said = Contents(messages);
  run.out = Contents(out);
  return run;
}

// Reads a list back from disk, so that a test judges what was written and not what the job held in
// memory. Tests that read a job's output assert first that the job was done.
editor::ChannelList Saved(const std::string& path) {
  editor::ChannelList list;
  editor::ReadChannelList(platform::FromTextMode(TempDir::Read(path)), list);
  return list;
}

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

TEST(FillJob, FillsTwoPositionsIntoTheFreeMemoriesOfAList) {
  TempDir dir;
  const std::string out = dir.File("out.clf");
  // The first position asks for 8 memories; the second gives no count and takes whatever is free
  // after that, 100 - 3 - 8 = 89. The short form 13E is printed as 13.0E.
  const JobRun run = RunLine(
      {Q(Data("worked-example.clf")), "--fill", "19.2E:8", "--fill", "13E", "--save", Q(out)});
  ASSERT_EQ(run.status, editor::kJobDone) << run.said;
  const editor::ChannelList list = Saved(out);
  // Memories 0, 3 and 12 were in use: 19.2E takes 1, 2, 4 to 9; 13.0E the 89 others. Left out:
  // what the installed tables hold at the two positions that the meter does not tune, and what a
  // universal LNB does not receive there (the C band).
  std::vector<std::string> problems;
  // The expected left-out counts are worked out from the tables on this machine, so another
  // version of those tables does not break the test.
  const editor::TransponderCatalogue catalogue = editor::BuildCatalogue({}, problems);
  int untunable = 0, notReceived = 0;
  // Positions are keyed in tenths of a degree east: 192 is 19.2E and 130 is 13.0E.
  for (const int tenths : {192, 130}) {
    const editor::CataloguePosition* position = catalogue.Find(tenths);
    ASSERT_NE(position, nullptr);
    untunable += static_cast<int>(position->leftOut.size());
    for (const editor::ImportEntry& entry : position->transponders)
      notReceived += !editor::ProfileReceives(LnbProfile::kUniversal, entry.frequencyMHz);
  }
  // Builds the end of the summary as the job words it: one part, the other, or both joined by
  // "and". With 3 and 2 it reads "3 that the meter does not tune and 2 that the LNB does not
  // receive"; with both at zero it stays empty and "none" is expected.
  std::string leftOut =
      untunable > 0 ? std::to_string(untunable) + " that the meter does not tune" : std::string();
  if (notReceived > 0)
    leftOut += (leftOut.empty() ? "" : " and ") + std::to_string(notReceived) +
               " that the LNB does not receive";
  // The ranges step around the memories in use and must add up: 1 to 2 and 4 to 9 are 2 + 6 = 8,
  // and 10 to 11 and 13 to 99 are 2 + 87 = 89.
  EXPECT_EQ(run.out,
            "placed 97 memories: 19.2E 8 (memories 1 to 2 and 4 to 9, satellite 3 \"19.2E Astr\" "
            "named so), 13.0E 89 (memories 10 to 11 and 13 to 99, satellite 4 \"13.0E Hotb\" "
            "named so); left out " +
                (leftOut.empty() ? "none" : leftOut) + "\n");
  // Memories that were in use must come through unchanged. Names in a row are padded with spaces
  // to ten characters, and the position's name below is cut to the same ten.
  EXPECT_EQ(Row(list, 0)[2], "Channel 1 ");
  EXPECT_EQ(Row(list, 3)[2], "C Test    ");
  EXPECT_EQ(list.Name(3), "19.2E Astr");
  int onAstra = 0, tones = 0, high = 0;
  for (int m = 0; m < editor::ChannelList::kMemoryCount; ++m) {
    const editor::ChannelMemory& memory = list.Memory(m);
    ASSERT_TRUE(memory.InUse()) << m;
    if (memory.satellite != 3) continue;
    ++onAstra;
    // The flags add as 0 or 1. Eight memories over the four pairs of voltage and tone make two a
    // pair, hence four with the tone on and four at 18V.
    tones += memory.toneOn;
    high += memory.lnb18V;
  }
  EXPECT_EQ(onAstra, 8);
  EXPECT_EQ(tones, 4);  // two in each of the four states
  EXPECT_EQ(high, 4);
}

// A satellite chosen with @: the fill goes there; a slot in use keeps its name unless
// --name-slots asks for the position's.
TEST(FillJob, ASatelliteChosenTakesTheFillAndIsRenamedOnlyWhenAsked) {
  TempDir dir;
  for (const bool rename : {false, true}) {
    SCOPED_TRACE(rename ? "--name-slots" : "as it is");
    const std::string out = dir.File(rename ? "renamed.clf" : "kept.clf");
    // The form is position, count, satellite: two memories of 19.2E on satellite 1.
    QStringList arguments = {Q(Data("worked-example.clf")), "--fill", "19.2E:2@1", "--save",
                             Q(out)};
    if (rename) arguments << "--name-slots";
    const JobRun run = RunLine(arguments);
    ASSERT_EQ(run.status, editor::kJobDone) << run.said;
    const editor::ChannelList before = Saved(Data("worked-example.clf"));
    const editor::ChannelList list = Saved(out);
    // The naming rule under test concerns only a slot in use. Should the fixture lose its memories
    // on satellite 1, the test stops here instead of checking something else.
    ASSERT_GT(editor::MemoriesOnSatellite(before, 1), 0);  // the slot is in use
    EXPECT_EQ(list.Name(1), rename ? "19.2E Astr" : before.Name(1));
    // Memory 0 is taken in the fixture, so the two filled are 1 and 2.
    EXPECT_EQ(list.Memory(1).satellite, 1);
    EXPECT_EQ(list.Memory(2).satellite, 1);
    // The closing bracket matters: right after the kept name it shows that "named so" was not
    // printed.
    EXPECT_NE(run.out.find(rename ? "satellite 1 \"19.2E Astr\" named so)"
                                  : "satellite 1 \"" + before.Name(1) + "\")"),
              std::string::npos)
        << run.out;
  }
}

TEST(FillJob, APositionOrCountThatDoesNotFitIsAnErrorAndNothingIsSaved) {
  TempDir dir;
  const std::string out = dir.File("out.clf");
  // No case names a list file, so the fill starts from an empty list. That is why 60 + 60 = 120 is
  // set against 100 empty memories in the third case.
  struct Case {
    QStringList arguments;
    std::string said;
  } cases[] = {
      {{"--fill", "0.1E"},
       "chanedit: cannot fill: 0.1E is not in the catalogue; nothing was saved\n"},
      {{"--fill", "19.2E", "--lnb", "cband"},
       "chanedit: cannot fill: 19.2E has no transponder that a cband LNB receives; nothing was "
       "saved\n"},
      {{"--fill", "19.2E:60", "--fill", "13E:60"},
       "chanedit: cannot fill: the fill asks for 120 memories; there are 100 empty memories from "
       "memory 0 up; nothing was saved\n"},
      {{"--fill", "19.2E", "--source", Q(dir.File("missing.xml"))},
       "chanedit: cannot read " + dir.File("missing.xml") + ": No such file or directory\n"},
  };
  for (const auto& c : cases) {
    QStringList arguments = c.arguments;
    arguments << "--save" << Q(out);
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const JobRun run = RunLine(arguments);
    EXPECT_EQ(run.status, editor::kJobBadUsageOrFile);
    EXPECT_EQ(run.said, c.said);
    EXPECT_EQ(run.out, "");
    // The cases share one output path, which must still read as empty after each of them.
    EXPECT_EQ(TempDir::Read(out), "");
  }
}

TEST(FillJob, PositionsPrintsTheCatalogueWithTheSourcesAdded) {
  const JobRun installed = RunLine({"--positions"});
  ASSERT_EQ(installed.status, editor::kJobDone) << installed.said;
  EXPECT_NE(installed.out.find("\n19.2E  Astra, Astra-1KR, Astra-1L, Astra-1M, Astra-1N  Ku "),
            std::string::npos)
      << installed.out;
  EXPECT_NE(installed.out.find("/usr/share/dvb/dvb-s 20"), std::string::npos);

  // The line of a position in a catalogue's print.
  const auto line = [](const std::string& out, const std::string& position) {
    // The leading newline ties the match to the start of a line, so a position quoted elsewhere is
    // not found. With that newline at 10 and the next at 50, the result is the 39 characters from
    // 11 to 49. A position that is not listed gives an empty string.
    const size_t at = out.find("\n" + position + "  ");
    return at == std::string::npos ? std::string()
                                   : out.substr(at + 1, out.find('\n', at + 1) - at - 1);
  };
  const JobRun added = RunLine({"--positions", "--source", Q(Data("import/satellites.xml"))});
  ASSERT_EQ(added.status, editor::kJobDone) << added.said;
  // 42.0E: the installed tables' satellites, and the XML's besides.
  const std::string turksat = line(added.out, "42.0E");
  // The name is matched as Latin-1 bytes. A hex escape swallows every hex digit after it, so it
  // works here only because an r follows.
  EXPECT_NE(turksat.find("Turksat, T\xFCrksat 42.0E  Ku "), std::string::npos) << turksat;
  EXPECT_NE(turksat.find(Data("import/satellites.xml")), std::string::npos) << turksat;
  // The counterpart without the added source: the name must be missing here, or finding it above
  // would not prove that it came from the XML. The 30.0W check below also passes when the
  // installed tables have no such line.
  EXPECT_EQ(line(installed.out, "42.0E").find("T\xFCrksat"), std::string::npos);
  EXPECT_NE(line(added.out, "30.0W").find(Data("import/satellites.xml")), std::string::npos);
  EXPECT_EQ(line(installed.out, "30.0W").find(Data("import/satellites.xml")), std::string::npos);

  const JobRun missing = RunLine({"--positions", "--source", "/nonexistent/sats.xml"});
  EXPECT_EQ(missing.status, editor::kJobBadUsageOrFile);
  EXPECT_EQ(missing.out, "");
}

TEST(FillJob, ImportFindsAnInstalledTableByNameAndSumsUpInOneLine) {
  TempDir dir;
  const JobRun run = RunLine({"--import", "Hotbird-13.0E", "--save", Q(dir.File("out.clf"))});
  ASSERT_EQ(run.status, editor::kJobDone) << run.said;
  // As many as the installed table holds, whatever its version.
  editor::ImportSource source;
  std::string text, error;
  ASSERT_TRUE(editor::ReadImportFile(std::string(editor::kScanTablesFolder) + "/Hotbird-13.0E",
                                     source, text, error))
      << error;
  const size_t count = source.entries.size();
  // The expected summary is worded as a range, "memories 0 to N", so it needs at least two
  // entries; with nothing left out, they must also fit into the 100 memories. A table of 20 would
  // read "placed 20 (memories 0 to 19".
  ASSERT_GT(count, 1u);
  ASSERT_LE(count, 100u);
  EXPECT_EQ(run.out, "Hotbird-13.0E: placed " + std::to_string(count) + " (memories 0 to " +
                         std::to_string(count - 1) + ", satellite 0 \"Sat 0\"), left out 0\n");
  EXPECT_EQ(Saved(dir.File("out.clf")).Memory(static_cast<int>(count) - 1).InUse(), true);
  // A name that is no file and no table is the file that cannot be read.
  const JobRun missing = RunLine({"--import", "Nowhere-1.0E", "--save", Q(dir.File("o2.clf"))});
  EXPECT_EQ(missing.status, editor::kJobBadUsageOrFile);
  EXPECT_EQ(missing.said, "chanedit: cannot read Nowhere-1.0E: No such file or directory\n");
}

TEST(FillJob, CheckPrintsTheWarningsOneALine) {
  TempDir dir;
  editor::ChannelList list;
  list.SetMemory(0, Filled(11778, "One", false, true, 1, 0));
  // Written before the next two memories are set, so this file holds memory 0 alone and gives no
  // warning.
  TempDir::Write(dir.File("clean.clf"), platform::ToTextMode(editor::WriteChannelList(list)));
  list.SetMemory(1, Filled(11778, "Two", false, true, 2, 0));  // tunes as memory 0
  list.SetMemory(2, Filled(19000, "Ka", false, true, 3, 0));   // outside the bands
  TempDir::Write(dir.File("warned.clf"), platform::ToTextMode(editor::WriteChannelList(list)));

  const JobRun clean = RunLine({Q(dir.File("clean.clf")), "--check"});
  EXPECT_EQ(clean.status, editor::kJobDone) << clean.said;
  EXPECT_EQ(clean.out, "");
  const JobRun warned = RunLine({Q(dir.File("warned.clf")), "--check"});
  EXPECT_EQ(warned.status, editor::kJobWarnings) << warned.said;
  // Memories 0 and 1 tuning alike count as one warning for the pair, and the frequency outside the
  // bands is the second.
  EXPECT_EQ(std::count(warned.out.begin(), warned.out.end(), '\n'), 2) << warned.out;
  EXPECT_NE(warned.out.find("19000 MHz is outside the bands"), std::string::npos) << warned.out;
  const JobRun missing = RunLine({Q(dir.File("missing.clf")), "--check"});
  EXPECT_EQ(missing.status, editor::kJobBadUsageOrFile);
}

// Semicolons and Windows-1252, as a spreadsheet saves CSV in much of Europe; and a table of some
// columns, imported.
TEST(FillJob, ReadsCsvAsEuropeanSpreadsheetsWriteIt) {
  TempDir dir;
  TempDir::Write(dir.File("list.csv"),
                 "memory;frequency;name;lnb;tone;service_id;satellite;satellite_name\r\n"
                 "5;11494;Caf\xE9 \x80;18V;Off;7;0;Sat 0\r\n"
                 "6;10744;Tele;13V;Off;8;0;Sat 0\r\n");
  const JobRun loaded = RunLine({Q(dir.File("list.csv")), "--save", Q(dir.File("a.clf"))});
  // The euro sign is no Latin-1 character: the row is refused by its name, not as "not UTF-8".
  EXPECT_EQ(loaded.status, editor::kJobBadUsageOrFile);
  EXPECT_NE(loaded.said.find("line 2: name"), std::string::npos) << loaded.said;
  EXPECT_EQ(loaded.said.find("not UTF-8"), std::string::npos) << loaded.said;

  TempDir::Write(dir.File("list2.csv"),
                 "memory;frequency;name;lnb;tone;service_id;satellite;satellite_name\r\n"
                 "5;11494;Caf\xE9;18V;Off;7;0;Sat 0\r\n");
  const JobRun latin = RunLine({Q(dir.File("list2.csv")), "--save", Q(dir.File("b.clf"))});
  ASSERT_EQ(latin.status, editor::kJobDone) << latin.said;
  // The memory column decides the place, here 5, and the name is padded from four characters to
  // ten.
  EXPECT_EQ(Saved(dir.File("b.clf")).Memory(5).name, "Caf\xE9      ");

  TempDir::Write(
      dir.File("pasted.txt"),
      "Frequency;Pol;Name;Comment\r\n11494;H;Erste;x\r\n12603,5;v;;\r\n;;\r\nabc;H;Bad;\r\n");
  const JobRun table =
      RunLine({"--import", Q(dir.File("pasted.txt")), "--save", Q(dir.File("c.clf"))});
  // A bad row in an imported table is reported and skipped while the job still succeeds, unlike
  // the bad row of the list above, which fails the load.
  ASSERT_EQ(table.status, editor::kJobDone) << table.said;
  EXPECT_NE(table.said.find("skipped line 5: frequency 'abc' is not a number"), std::string::npos)
      << table.said;
  const editor::ChannelList imported = Saved(dir.File("c.clf"));
  EXPECT_EQ(Row(imported, 0),
            (Cells{"  0", "11494", "Erste     ", "18V", "Off", "0", "Sat 0     "}));
  // 12603,5 is rounded to 12604, and the missing name is made from that frequency and the
  // polarisation. V gives 13V where H gave 18V, and the tone is on here but off at 11494, as the
  // universal LNB switches bands at 11700 MHz.
  EXPECT_EQ(Row(imported, 1),
            (Cells{"  1", "12604", "12604 V   ", "13V", "On", "0", "Sat 0     "}));
}

}  // namespace editortest
