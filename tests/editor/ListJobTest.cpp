// chanedit without a window: the list loaded, the import, the list saved; and the command line
// that asks for it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QStringList>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "ChannelLists.h"
#include "editor/formats/ClfFile.h"
#include "editor/formats/CsvFile.h"
#include "editor/jobs/CommandLine.h"
#include "editor/jobs/ListJob.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"

namespace editortest {
namespace {

using testsupport::TempDir;

// Runs list jobs end to end and compares what they leave on disk. A test fills in a ListJob,
// RunJob runs it and gathers its messages as text, and Saved reads the written .clf back so that
// rows, names and satellites can be compared. Inputs come from the test data folder, which is only
// read, or are written to a temporary folder that each job test makes for itself. The last test
// goes one step further back and checks how a command line becomes a ListJob, or which message
// says why it does not.
std::string Data(const std::string& name) {
  return std::string(TARVISK_TEST_DATA) + "/" + name;
}

// Runs the job; its status, and what it said, line by line in one text.
struct JobRun {
  int status = -1;
  std::string said;
};

JobRun RunJob(const editor::ListJob& job) {
  // The job writes to a C stream, so an unnamed temporary file stands in for the terminal; it
  // vanishes when it is closed.
  std::FILE* messages = std::tmpfile();
  JobRun run;
  run.status = editor::RunListJob(job, messages);
  // The stream has just been written and stands at its end; without going back to the start, the
  // loop below would read nothing.
  std::rewind(messages);
  char buffer[4096];
  size_t n = 0;
  // Appends exactly the count read, so messages longer than the 4096-byte buffer arrive whole, in
  // pieces, and no terminating NUL is needed. A count of 0 ends the loop.
  while ((n = std::fread(buffer, 1, sizeof buffer, messages)) > 0)
    run.said.append(buffer, n);
  std::fclose(messages);
  return run;
}

// The list a saved .clf holds.
editor::ChannelList Saved(const std::string& path) {
  editor::ChannelList list;
  // The file is turned from its on-disk text form back into the form the reader takes. What the
  // reader reports is not looked at here, so a line it could not read shows only as a row that
  // differs in the caller's comparison.
  editor::ReadChannelList(platform::FromTextMode(TempDir::Read(path)), list);
  return list;
}

const char kZap[] =
    "Das Erste HD:11494:h:0:22000:5101:5102:10301\n"
    "arte HD:10744:v:0:22000:6210:6221:10302\n"
    "Nowhere:abc:h:0:22000:1:2:3\n";

// Starting at memory 2 with 0, 3 and 12 in use, the three imported entries go to 2, 4 and 5, and 6
// stays empty.
TEST(ListJob, ImportsAScanIntoTheEmptyMemoriesOfAListAndSavesIt) {
  TempDir dir;
  const std::string out = dir.File("out.clf");
  editor::ListJob job;
  job.list = Data("worked-example.clf");  // memories 0, 3 and 12 in use
  job.source = Data("import/scan-three-satellite-one-terrestrial.conf");
  job.plan.fromMemory = 2;
  job.plan.satellite = 4;
  job.plan.satelliteName = "Scanned";
  job.output = out;

  const JobRun run = RunJob(job);
  EXPECT_EQ(run.status, editor::kJobDone) << run.said;
  // A skipped entry is reported but does not fail the job, which is why this message goes together
  // with kJobDone above. Only a part of the output is matched, so other messages may stand around
  // it.
  EXPECT_NE(run.said.find("chanedit: skipped line 21 [RTL Berlin]"), std::string::npos) << run.said;
  const editor::ChannelList list = Saved(out);
  // Names come back from a .clf filled with blanks to ten characters, for memories and satellites
  // alike: "Das Erste" gains one blank, "Scanned" three.
  EXPECT_EQ(Row(list, 2),
            (Cells{"  2", "11494", "Das Erste ", "18V", "Off", "10301", "Scanned   "}));
  EXPECT_EQ(Row(list, 3)[2], "C Test    ");  // in use: skipped over
  EXPECT_EQ(Row(list, 4),
            (Cells{"  4", "10744", "arte HD   ", "13V", "Off", "10302", "Scanned   "}));
  // The only one of the three with the tone on: 11953 MHz lies in the high band of a universal
  // LNB, which starts at 11700 MHz, while 11494 and 10744 lie below it.
  EXPECT_EQ(Row(list, 5),
            (Cells{"  5", "11953", "ZDF       ", "18V", "On", "28006", "Scanned   "}));
  EXPECT_EQ(Row(list, 6), EmptyRow(6));
  EXPECT_EQ(Row(list, 0)[1], "11778");  // the list's own memories stay
  EXPECT_EQ(list.Name(1), "Orbit East");
}

// The list has memories 0, 3 and 12 in use. From 2, the second entry passes over 3 and lands in 4,
// or takes 3 when overwriting. From 99 there is room for one entry only, and the search does not
// go round to the empty memories at the front.
TEST(ListJob, PlacementOverwritingAndWhatIsLeftOut) {
  TempDir dir;
  TempDir::Write(dir.File("channels.conf"), kZap);
  struct Case {
    const char* what;
    int from;
    bool overwrite;
    std::vector<int> placed;  // the memories Das Erste and arte went to; -1: left out
  } cases[] = {
      {"into the empty ones from 2", 2, false, {2, 4}},
      {"overwriting from 2", 2, true, {2, 3}},
      {"at the end, empty", 98, false, {98, 99}},
      {"at the end, one left out", 99, false, {99, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editor::ListJob job;
    job.list = Data("worked-example.clf");
    job.source = dir.File("channels.conf");
    job.plan.fromMemory = c.from;
    job.plan.overwrite = c.overwrite;
    // Each case saves over the output of the case before, so the status check below is what
    // ensures that the list read back belongs to this run.
    job.output = dir.File("out.clf");
    const JobRun run = RunJob(job);
    EXPECT_EQ(run.status, editor::kJobDone) << run.said;
    EXPECT_NE(run.said.find("skipped line 3"), std::string::npos) << run.said;
    const editor::ChannelList list = Saved(job.output);
    // In the order of the entries in kZap, so the same index serves for the name and for the
    // memory it went to.
    const char* names[] = {"Das Erste ", "arte HD   "};
    for (size_t i = 0; i < c.placed.size(); ++i) {
      // An entry without room is no failure either: the job is done and names the entry by
      // frequency, polarisation and name. There is no row to compare for -1.
      if (c.placed[i] < 0) {
        EXPECT_NE(run.said.find("left out 10744 MHz V \"arte HD\""), std::string::npos) << run.said;
        continue;
      }
      EXPECT_EQ(Row(list, c.placed[i])[2], names[i]) << i;
    }
  }
}

// A list through CSV and back, by the command line alone, is the list it was.
TEST(ListJob, AListToCsvAndBackSavesTheSameBytes) {
  TempDir dir;
  // With no source there is nothing to import: the job loads the list and saves it, and the ending
  // of the output name alone makes it a CSV.
  editor::ListJob toCsv;
  toCsv.list = Data("worked-example.clf");
  toCsv.output = dir.File("list.csv");
  ASSERT_EQ(RunJob(toCsv).status, editor::kJobDone);
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // file begins with the header.
  EXPECT_EQ(TempDir::Read(dir.File("list.csv")).rfind(editor::kCsvHeader, 0), 0u);

  editor::ListJob back;
  back.list = dir.File("list.csv");
  back.output = dir.File("again.clf");
  ASSERT_EQ(RunJob(back).status, editor::kJobDone);
  // The rows name satellites 0 to 2; the others keep their start-up names, which the file fills
  // with blanks as the example's are.
  EXPECT_EQ(TempDir::Read(dir.File("again.clf")), TempDir::Read(Data("worked-example.clf")));
  // Imported over the list it came from.
  editor::ListJob over;
  // Here the CSV is the source instead of the list. Its rows carry their own memory numbers, so
  // they return to memories 0, 3 and 12 although those are in use; had they gone to empty memories
  // instead, the bytes would differ.
  over.list = Data("worked-example.clf");
  over.source = dir.File("list.csv");
  over.output = dir.File("over.clf");
  ASSERT_EQ(RunJob(over).status, editor::kJobDone);
  EXPECT_EQ(TempDir::Read(dir.File("over.clf")), TempDir::Read(Data("worked-example.clf")));
}

// Whatever goes wrong, nothing is saved, and the message says what.
TEST(ListJob, AFileThatCannotBeReadOrIsRefusedSavesNothing) {
  TempDir dir;
  TempDir::Write(dir.File("bad.csv"), std::string(editor::kCsvHeader) +
                                          "\r\n3,3900,A,18V,Off,7,0,Sat 0\r\n"
                                          "4,abc,B,18V,Off,7,0,Sat 0\r\n"
                                          "5,3900,C,12V,Off,7,0,Sat 0\r\n");
  // Never read as a list: it is the output of the last job below, which must leave these bytes
  // alone.
  TempDir::Write(dir.File("kept.clf"), "the user's list\r\n");
  // 1048577 bytes, one more than the limit, so the size alone decides.
  TempDir::Write(dir.File("big.clf"), std::string((1 << 20) + 1, '\n'));
  // The length 3 is needed: without it the string would end before the NUL and the file would hold
  // only a blank names line.
  TempDir::Write(dir.File("nul.clf"), std::string(100, ' ') + std::string("\r\n\0", 3));
  TempDir::Write(dir.File("channels.zap"), kZap);
  TempDir::Write(dir.File("control.conf"), "A\x13:11494:h:0:22000:1:2:3\n");
  // The typo fixed, but an end-of-file mark after memory 1: a text-mode read would stop there.
  std::string marked = TempDir::Read(Data("typo-in-frequency.clf"));
  marked.replace(marked.find("12l88"), 5, "12188");
  // The search finds the line break before memory 2, and the 1 added steps over it, so the mark
  // becomes the first character of that line. Memory 2 and what follows are then the data after
  // the mark that the message speaks of.
  marked.insert(marked.find("\n02,") + 1, "\x1a");
  TempDir::Write(dir.File("marked.clf"), marked);
  // Opening a FIFO for reading normally waits for a writer, and none ever comes here. A job that
  // opened it without first looking at what kind of file it is would hang the test instead of
  // failing it.
  ASSERT_EQ(::mkfifo(dir.File("pipe.clf").c_str(), 0600), 0);
  struct Case {
    const char* what;
    std::string list, source, output;
    // Every one of these texts must occur in the output. Whole lines are given where the wording
    // is the editor's own, and fragments where only the path or the line number matters.
    std::vector<std::string> said;
  } cases[] = {
      {"a list larger than 1 MiB",
       dir.File("big.clf"),
       "",
       dir.File("out.clf"),
       {"chanedit: cannot read " + dir.File("big.clf") + ": Larger than 1 MiB\n"}},
      {"a list holding a NUL byte",
       dir.File("nul.clf"),
       "",
       dir.File("out.clf"),
       {"chanedit: cannot read " + dir.File("nul.clf") +
        ": Holds a NUL byte, which no channel list file does\n"}},
      {"a FIFO as the list",
       dir.File("pipe.clf"),
       "",
       dir.File("out.clf"),
       {"cannot read " + dir.File("pipe.clf") + ": Not a regular file"}},
      {"a FIFO as the output",
       "",
       "",
       dir.File("pipe.clf"),
       {"chanedit: cannot save " + dir.File("pipe.clf") + ": Not a regular file\n"}},
      {"a missing list",
       dir.File("missing.clf"),
       "",
       dir.File("out.clf"),
       {"cannot read " + dir.File("missing.clf")}},
      {"a missing source",
       "",
       dir.File("missing.conf"),
       dir.File("out.clf"),
       {dir.File("missing.conf")}},
      {"a CSV source with bad rows",
       "",
       dir.File("bad.csv"),
       dir.File("out.clf"),
       {"is refused", "line 3: ", "line 4: "}},
      {"a CSV list with bad rows",
       dir.File("bad.csv"),
       "",
       dir.File("out.clf"),
       {"is refused", "line 3: "}},
      {"a list with a line that cannot be read",
       Data("typo-in-frequency.clf"),
       "",
       dir.File("out.clf"),
       {"chanedit: " + Data("typo-in-frequency.clf") +
        " is refused, nothing was changed: line 4 cannot be read: frequency '12l88' is not a "
        "number\n"}},
      {"a list with an end-of-file mark before memory lines",
       dir.File("marked.clf"),
       "",
       dir.File("out.clf"),
       {"chanedit: " + dir.File("marked.clf") +
        " is refused, nothing was changed: line 4 cannot be read: an end-of-file mark (Ctrl+Z) "
        "ends the text here, and lines with data follow it\n"}},
      {"an import over a list with a line that cannot be read",
       Data("typo-in-frequency.clf"),
       dir.File("channels.zap"),
       dir.File("out.clf"),
       {"line 4 cannot be read"}},
      {"a ZAP file as the list",
       dir.File("channels.zap"),
       "",
       dir.File("out.clf"),
       {"chanedit: " + dir.File("channels.zap") +
        " is a ZAP channel list, not a list: import it "
        "with --import " +
        dir.File("channels.zap") + " --save OUT\n"}},
      {"an output in no folder", "", "", dir.File("gone/out.clf"), {"cannot save"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editor::ListJob job;
    job.list = c.list;
    job.source = c.source;
    job.output = c.output;
    const JobRun run = RunJob(job);
    EXPECT_EQ(run.status, editor::kJobBadUsageOrFile);
    for (const std::string& text : c.said)
      EXPECT_NE(run.said.find(text), std::string::npos) << text << " in\n" << run.said;
    // No case may create this file, so one check serves them all, including those whose output is
    // another path.
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.clf")));
  }
  // The refused save must not have put a regular file in the place of the FIFO either.
  EXPECT_TRUE(std::filesystem::is_fifo(dir.File("pipe.clf")));
  // The cases above have no earlier output to lose. This one does: a refused source must be
  // noticed before the output is opened for writing or replaced, or the old list would be gone.
  editor::ListJob refused;
  refused.source = dir.File("bad.csv");
  refused.output = dir.File("kept.clf");
  EXPECT_EQ(RunJob(refused).status, editor::kJobBadUsageOrFile);
  EXPECT_EQ(TempDir::Read(dir.File("kept.clf")), "the user's list\r\n");
}

// The import without --satellite: the satellite named for the source, or the one of its orbital
// position, else the first that no memory uses; with every one in use and none fitting, the job
// is refused. An entry the meter cannot tune is left out with why.
TEST(ListJob, ASecondImportTakesASatelliteOfItsOwn) {
  TempDir dir;
  // Only "Eins" can be tuned. The other two lines are well formed, so they are not skipped as
  // unreadable but left out for their frequency: 19700 MHz is above the bands, and 11836000 is a
  // value in kHz where MHz are read.
  TempDir::Write(
      dir.File("Hotbird-13.0E"),
      "Eins:11494:h:0:22000:1:2:1\nKa:19700:h:0:22000:1:2:2\nkHz:11836000:h:0:22000:1:2:3\n");
  TempDir::Write(dir.File("Astra-19.2E"), "Zwei:10744:v:0:22000:1:2:4\n");
  // Sets neither a satellite nor a first memory, so the job has to choose. Leaving out the name
  // differs from giving an empty one: it is then absent from the plan. Each call saves to the same
  // out.clf, so a result needed later has to be copied first.
  const auto import = [&](const std::string& list, const std::string& source,
                          std::optional<std::string> name = std::nullopt) {
    editor::ListJob job;
    job.list = list;
    job.source = dir.File(source);
    job.plan.satelliteName = std::move(name);
    job.output = dir.File("out.clf");
    return RunJob(job);
  };
  // Into the worked example (satellites 0, 1 and 2 in use): satellite 3, named as asked.
  JobRun run = import(Data("worked-example.clf"), "Hotbird-13.0E", "Hot Bird");
  ASSERT_EQ(run.status, editor::kJobDone) << run.said;
  editor::ChannelList list = Saved(dir.File("out.clf"));
  // Memory 0 is in use, so the entry takes memory 1. The two entries left out use up no memory,
  // and 2 stays empty.
  EXPECT_EQ(Row(list, 1), (Cells{"  1", "11494", "Eins      ", "18V", "Off", "1", "Hot Bird  "}));
  EXPECT_EQ(Row(list, 2), EmptyRow(2));
  EXPECT_NE(run.said.find("chanedit: left out 19700 MHz H \"Ka\" (line 2): 19700 MHz is outside "
                          "the bands a meter tunes (950 to 2150, 3400 to 4200 and 10700 to 12750 "
                          "MHz)\n"),
            std::string::npos)
      << run.said;
  EXPECT_NE(run.said.find("chanedit: left out 11836000 MHz H \"kHz\" (line 3): 11836000 MHz is "),
            std::string::npos)
      << run.said;
  // Again over that: the satellite already named so.
  TempDir::Write(dir.File("first.clf"), TempDir::Read(dir.File("out.clf")));
  run = import(dir.File("first.clf"), "Hotbird-13.0E", "Hot Bird");
  ASSERT_EQ(run.status, editor::kJobDone) << run.said;
  // The entry goes to memory 2, as 1 was filled by the first run. Had the name not been
  // recognised, the satellite would be 4, the next one no memory uses.
  EXPECT_EQ(Saved(dir.File("out.clf")).Memory(2).satellite, 3);
  // Without a name: the satellite of the orbital position (Hot Bird 13E for Hotbird-13.0E).
  editor::ChannelList named = Saved(dir.File("first.clf"));
  // Exactly ten characters, the most a satellite name holds, so the file keeps it whole. It shares
  // only the position with the source: 13E here, 13.0E in the file name.
  named.SetName(3, "HotBird13E");
  TempDir::Write(dir.File("named.clf"), platform::ToTextMode(editor::WriteChannelList(named)));
  run = import(dir.File("named.clf"), "Hotbird-13.0E");
  ASSERT_EQ(run.status, editor::kJobDone) << run.said;
  EXPECT_EQ(Saved(dir.File("out.clf")).Memory(2).satellite, 3);
  // The satellite found by position keeps the name it had; the import does not rename it after the
  // source.
  EXPECT_EQ(Saved(dir.File("out.clf")).Name(3), "HotBird13E");
  // Every satellite in use: said, nothing saved.
  editor::ChannelList full;
  // Memory i uses satellite i, which takes up every satellite while leaving later memories empty.
  // The refusal is thus about satellites, not about room for the entry.
  for (int i = 0; i < editor::ChannelList::kNameCount; ++i)
    full.SetMemory(i, Filled(11000 + i, "S", false, false, 1, i));
  TempDir::Write(dir.File("full.clf"), platform::ToTextMode(editor::WriteChannelList(full)));
  // The earlier runs left an output here; unless it is removed, the check at the end could not
  // tell whether this run saved anything.
  std::filesystem::remove(dir.File("out.clf"));
  run = import(dir.File("full.clf"), "Astra-19.2E");
  EXPECT_EQ(run.status, editor::kJobBadUsageOrFile);
  EXPECT_NE(run.said.find("every satellite is in use by memories, and none is named for " +
                          dir.File("Astra-19.2E") +
                          ": say which one the entries go to with --satellite N"),
            std::string::npos)
      << run.said;
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.clf")));
}

// The rows with an empty error also show the limits that are still accepted: memory 99 and
// satellite 9. For --fill the form is a position, then optionally a colon and a count, then
// optionally @ and a satellite: 19.2E:12@3 asks for 12 entries on satellite 3. Counts of 0 and 101
// and satellite 10 fall just outside.
TEST(ListJobCommandLine, OptionsMakeTheJobOrSayWhatIsWrong) {
  struct Case {
    QStringList arguments;
    bool windowless;
    std::string error;  // a part of the message; empty: the job is made
  } cases[] = {
      {{"chanedit", "list.clf"}, false, ""},
      {{"chanedit", "list.clf", "--save", "out.csv"}, true, ""},
      {{"chanedit", "--import", "t.conf", "--to-memory", "99", "--overwrite", "--satellite", "9",
        "--satellite-name", "Astra 19.2E", "--lnb", "single", "--save", "o.clf"},
       true,
       ""},
      {{"chanedit", "--import", "t.conf"}, true, "--save"},
      {{"chanedit", "--to-memory", "5", "--save", "o.clf"}, true, "--to-memory goes with --import"},
      {{"chanedit", "--import", "t", "--to-memory", "100", "--save", "o"}, true, "0 to 99"},
      {{"chanedit", "--import", "t", "--to-memory", "x", "--save", "o"}, true, "0 to 99"},
      {{"chanedit", "--import", "t", "--satellite", "10", "--save", "o"}, true, "0 to 9"},
      {{"chanedit", "--import", "t", "--lnb", "dual", "--save", "o"},
       true,
       "universal, single or cband"},
      {{"chanedit", "--import", "t", "--satellite-name", QStringLiteral("A\x13"), "--save", "o"},
       true,
       "--satellite-name holds the control character 0x13."},
      {{"chanedit", "--fill", "19.2E", "--fill", "13E:10", "--lnb", "cband", "--source", "a.xml",
        "--to-memory", "5", "--overwrite", "--save", "o"},
       true,
       ""},
      {{"chanedit", "--fill", "19.2", "--save", "o"}, true, "--fill takes an orbital position"},
      {{"chanedit", "--fill", "19.2E:0", "--save", "o"}, true, "the count is 1 to 100"},
      {{"chanedit", "--fill", "19.2E:101", "--save", "o"}, true, "the count is 1 to 100"},
      {{"chanedit", "--fill", "19.2E"}, true, "--save"},
      {{"chanedit", "--fill", "19.2E:12@3", "--fill", "13E@9", "--name-slots", "--save", "o"},
       true,
       ""},
      {{"chanedit", "--fill", "19.2E@10", "--save", "o"}, true, "the satellite is 0 to 9"},
      {{"chanedit", "--fill", "19.2E@", "--save", "o"}, true, "the satellite is 0 to 9"},
      {{"chanedit", "--fill", "19.2E", "--name-slots", "--save", "o"},
       true,
       "--name-slots goes with --fill POSITION@SATELLITE"},
      {{"chanedit", "--import", "t", "--name-slots", "--save", "o"},
       true,
       "--name-slots goes with --fill POSITION@SATELLITE"},
      {{"chanedit", "--fill", "19.2E", "--satellite", "3", "--save", "o"},
       true,
       "--fill does not go with --satellite"},
      {{"chanedit", "--fill", "19.2E", "--import", "t", "--save", "o"},
       true,
       "--import and --fill do not go together"},
      {{"chanedit", "--source", "a.xml", "--save", "o"}, true, "--source goes with --fill"},
      {{"chanedit", "--import", "t", "--source", "a.xml", "--save", "o"},
       true,
       "--source goes with --fill"},
      {{"chanedit", "--positions", "--source", "a.xml"}, true, ""},
      {{"chanedit", "--positions", "--save", "o"}, true, "--positions does not go with --save"},
      {{"chanedit", "l.clf", "--positions"}, true, "--positions takes no FILE"},
      {{"chanedit", "l.clf", "--check"}, true, ""},
      {{"chanedit", "--check"}, true, "name it, chanedit LIST --check"},
      {{"chanedit", "l.clf", "--check", "--fill", "19.2E"},
       true,
       "--check does not go with --fill"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    editor::CommandLine commandLine;
    // Comes first, as in the program. RunsWithoutWindow is asked right after it and before Parse,
    // so its answer must not depend on the arguments having been parsed.
    ASSERT_FALSE(commandLine.AsksForInfo(c.arguments));
    EXPECT_EQ(commandLine.RunsWithoutWindow(), c.windowless);
    // A lone list file opens the window, so there is no job to make from it.
    if (!c.windowless) continue;
    std::string error;
    // Parse must succeed even for the rows with an error: it takes known options with their
    // values, while ranges and options that do not go together are judged by Job. "--to-memory
    // 100" passes here and is refused there.
    ASSERT_TRUE(commandLine.Parse(c.arguments, error)) << error;
    editor::ListJob job;
    EXPECT_EQ(commandLine.Job(job, error), c.error.empty());
    if (!c.error.empty()) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }

  // File names are bytes: names that are not UTF-8 reach the job as they are.
  {
    // The byte E9 alone is an accented letter in Latin-1 but not valid UTF-8. An ordinary UTF-8
    // conversion would replace it, and the job would then look for a file of another name.
    std::vector<std::string> words = {"chanedit",   "t\xe9.clf", "--import",
                                      "s\xe9.conf", "--save",    "o\xe9.csv"};
    // The pointers lead into the strings of words, so words must stay as it is while argv is used.
    // There is no closing null pointer; the count passed below marks the end.
    std::vector<char*> argv;
    for (std::string& word : words)
      argv.push_back(word.data());
    // The names travel as QString through the parser and must come out as the same bytes, so the
    // conversion here and the one in Job have to be each other's inverse.
    const QStringList arguments =
        editor::CommandLine::Arguments(static_cast<int>(argv.size()), argv.data());
    editor::CommandLine commandLine;
    commandLine.AsksForInfo(arguments);
    std::string error;
    ASSERT_TRUE(commandLine.Parse(arguments, error)) << error;
    editor::ListJob job;
    ASSERT_TRUE(commandLine.Job(job, error)) << error;
    EXPECT_EQ(job.list, "t\xe9.clf");
    EXPECT_EQ(job.source, "s\xe9.conf");
    EXPECT_EQ(job.output, "o\xe9.csv");
  }

  editor::CommandLine commandLine;
  // Every import option at once, to check the fields of the job itself, where the table above
  // checks only whether a job is made.
  const QStringList full = {"chanedit",
                            "mine.clf",
                            "--import",
                            "t.conf",
                            "--to-memory",
                            "20",
                            "--overwrite",
                            "--satellite",
                            "3",
                            "--satellite-name",
                            "A name longer than ten",
                            "--lnb",
                            "single",
                            "--save",
                            "o.csv"};
  commandLine.AsksForInfo(full);
  std::string error;
  ASSERT_TRUE(commandLine.Parse(full, error));
  editor::ListJob job;
  ASSERT_TRUE(commandLine.Job(job, error)) << error;
  EXPECT_EQ(job.list, "mine.clf");
  EXPECT_EQ(job.source, "t.conf");
  EXPECT_EQ(job.output, "o.csv");
  EXPECT_EQ(job.plan.fromMemory, 20);
  EXPECT_TRUE(job.plan.overwrite);
  EXPECT_EQ(job.plan.satellite, 3);
  // Records that the satellite was asked for, which the number alone cannot tell from one the job
  // may choose itself.
  EXPECT_TRUE(job.satelliteGiven);
  // The name is cut to the ten characters a satellite name holds instead of being refused. A
  // missing name would compare as empty and fail here without throwing.
  EXPECT_EQ(job.plan.satelliteName.value_or(""), "A name lon");
  EXPECT_EQ(job.plan.lnb, editor::LnbRule::kSingle);
}

}  // namespace
}  // namespace editortest
