/*
 * Carries out a command-line job on a channel list: load, import or fill, then save, or else print
 * the catalogue of positions or a check's warnings. RunListJob picks the kind, and a save job
 * passes one ChannelList by reference through LoadListFile, Import, Fill and SaveListFile, in that
 * order. When a step before the save fails, it says why on `messages` and returns false, and
 * RunListJob returns without saving. Results go to `out`, apart from the messages.
 */
#include "editor/jobs/ListJob.h"

#include <sys/stat.h>

#include <vector>

#include "editor/document/ListDocument.h"
#include "editor/formats/CatalogueSources.h"
#include "editor/formats/ClfFile.h"
#include "editor/formats/CsvFile.h"
#include "editor/formats/ListFiles.h"
#include "editor/model/ListCheck.h"
#include "editor/model/OrbitalPosition.h"
#include "platform/TextFile.h"

namespace editor {
namespace {

void Say(std::FILE* messages, const std::string& line) {
  // The text is an argument and not the format, so a percent sign in a path or a reason prints as
  // it is.
  std::fprintf(messages, "chanedit: %s\n", line.c_str());
}

// The lines of a refused CSV file: each bad row's line and why, the first 20 of them.
void SayProblems(std::FILE* messages, const std::string& path,
                 const std::vector<ReadProblem>& problems) {
  Say(messages, path + " is refused, nothing was changed:");
  for (const platform::Wording& line : ProblemLines(problems))
    Say(messages, "  " + platform::Filled(line));
}

// The last part of a path ("Astra-19.2E" of "/usr/share/dvb/dvb-s/Astra-19.2E").
std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The satellite of an import without --satellite: the slot named --satellite-name, or the one the
// source's orbital position names (unless --satellite-name would rename it), or the first slot no
// memory uses. False when every slot is in use and none of them fits.
bool ChooseSatellite(const ListJob& job, const ChannelList& list, ImportPlan& plan,
                     std::FILE* messages, const std::string& path) {
  SatelliteProposal proposal =
      ProposeSatellite(list, plan.satelliteName.value_or(""), BaseName(path));
  // This comes before the test for kNone because the second proposal, made without the name or the
  // source, may itself find no slot.
  if (proposal.how == SatelliteProposal::kPosition && plan.satelliteName) {
    // Renaming a satellite that memories show is for --satellite to ask.
    proposal = ProposeSatellite(list, "", "");
  }
  if (proposal.how == SatelliteProposal::kNone) {
    Say(messages, "every satellite is in use by memories, and none is named for " + job.source +
                      ": say which one the entries go to with --satellite N");
    return false;
  }
  plan.satellite = proposal.satellite;
  return true;
}

// The file --import names: the path, or else the installed table of that name.
std::string SourcePath(const std::string& source) {
  struct stat status {};
  // An existing path wins over an installed table of the same name. When there is neither, the
  // source comes back unchanged and ReadImportFile is left to report it.
  if (::stat(source.c_str(), &status) == 0) return source;
  const std::string table = InstalledTablePath(source);
  return table.empty() ? source : table;
}

// "memories 0 to 23", "memory 5", "no memory".
std::string MemoriesText(const std::vector<int>& memories) {
  if (memories.empty()) return "no memory";
  if (memories.size() == 1) return "memory " + std::to_string(memories.front());
  return "memories " + std::to_string(memories.front()) + " to " + std::to_string(memories.back());
}

bool Import(const ListJob& job, ChannelList& list, std::FILE* messages, std::FILE* out) {
  ImportSource source;
  std::string text, error;
  const std::string path = SourcePath(job.source);
  if (!ReadImportFile(path, source, text, error)) {
    Say(messages, error);
    return false;
  }
  // CSV rows go to their own memories, so job.plan plays no part here. The problems are tested
  // before ApplyCsv, so one bad row leaves the list untouched.
  if (source.format == ImportFormat::kCsv) {
    const ReadResult<CsvRow> csv = ReadCsv(text);
    if (!csv.problems.empty()) {
      SayProblems(messages, job.source, csv.problems);
      return false;
    }
    ApplyCsv(list, csv.entries);
    std::fprintf(out, "%s: placed %zu rows at their own memories\n", job.source.c_str(),
                 csv.entries.size());
    return true;
  }
  // A copy, since the job is const and ChooseSatellite writes the proposed satellite into the
  // plan.
  ImportPlan plan = job.plan;
  if (!job.satelliteGiven && !ChooseSatellite(job, list, plan, messages, path)) return false;
  // Unlike a bad CSV row, a line that cannot be read here is only reported; the entries that were
  // read still go on to PlaceEntries.
  for (const ReadProblem& skipped : source.problems)
    Say(messages, "skipped " + skipped.Where() + ": " + platform::Filled(skipped.reason));
  const ImportOutcome outcome = PlaceEntries(list, source.entries, plan);
  std::vector<int> placed;
  // The entries, `placed` and `reasons` share the index i: a negative `placed` value means entry i
  // got no memory, and reasons[i] says why.
  for (size_t i = 0; i < outcome.placed.size(); ++i)
    if (outcome.placed[i] < 0)
      Say(messages, "left out " + EntryText(source.entries[i]) + ": " + outcome.reasons[i]);
    else
      placed.push_back(outcome.placed[i]);
  // The count left out adds unreadable lines to unplaced entries: 2 of the one and 3 of the other
  // print "left out 5". Placing nothing still returns true, and the job goes on.
  std::fprintf(out, "%s: placed %zu (%s, satellite %d \"%s\"), left out %zu\n", job.source.c_str(),
               placed.size(), MemoriesText(placed).c_str(), plan.satellite,
               list.Name(plan.satellite).c_str(),
               source.problems.size() + static_cast<size_t>(outcome.LeftOut()));
  return true;
}

// The installed catalogue and the --source files. An installed table that cannot be read is said
// and left out; a --source file that cannot be read or places nothing ends the job (`fine`).
TransponderCatalogue JobCatalogue(const ListJob& job, std::FILE* messages, bool& fine) {
  // These problems are printed but do not clear `fine`, so the job can still run on the tables
  // that could be read.
  std::vector<std::string> problems;
  TransponderCatalogue catalogue = BuildCatalogue({}, problems);
  for (const std::string& problem : problems)
    Say(messages, problem);
  fine = true;
  // The loop goes on after a failure so that one run names every file that cannot be used; Fill
  // and Positions test `fine` before they use the catalogue.
  for (const std::string& source : job.sources) {
    std::string error;
    if (!AddSourceFile(catalogue, source, error)) {
      Say(messages, error);
      fine = false;
    }
  }
  return catalogue;
}

// Works in two steps: PlanFill settles the whole fill from the list as it stands, and ApplyFill is
// reached only when the plan is Ok. An import made earlier in the same job is already in that
// list.
bool Fill(const ListJob& job, ChannelList& list, std::FILE* messages, std::FILE* out) {
  bool fine = true;
  const TransponderCatalogue catalogue = JobCatalogue(job, messages, fine);
  if (!fine) return false;
  FillRequest request;
  request.positions = job.fills;
  request.fromMemory = job.plan.fromMemory;
  request.overwrite = job.plan.overwrite;
  const FillPlan plan = PlanFill(list, catalogue, request);
  if (!plan.Ok()) {
    Say(messages, "cannot fill: " + plan.error + "; nothing was saved");
    return false;
  }
  ApplyFill(list, plan);
  std::fprintf(out, "%s\n", FillSummary(request, plan).c_str());
  return true;
}

int Positions(const ListJob& job, std::FILE* messages, std::FILE* out) {
  bool fine = true;
  const TransponderCatalogue catalogue = JobCatalogue(job, messages, fine);
  if (!fine) return kJobBadUsageOrFile;
  for (const auto& [tenths, position] : catalogue.Positions())
    std::fprintf(out, "%s\n", PositionLine(position).c_str());
  return kJobDone;
}

// The status tells a script three results apart: 0 for no warnings, 1 for some, 2 for a list that
// could not be loaded.
int Check(const ListJob& job, std::FILE* messages, std::FILE* out) {
  ChannelList list;
  if (!LoadListFile(job.list, list, messages)) return kJobBadUsageOrFile;
  const std::vector<ListWarning> warnings = CheckList(list);
  for (const ListWarning& warning : warnings)
    std::fprintf(out, "%s\n", platform::Filled(warning.text).c_str());
  return warnings.empty() ? kJobDone : kJobWarnings;
}

}  // namespace

// Reads into a document of its own and copies it to `list` only for kLoaded, so a refusal leaves
// the caller's list as it was.
bool LoadListFile(const std::string& path, ChannelList& list, std::FILE* messages) {
  ListDocument document;
  const ListOpening opening = document.Open(path, true);
  switch (opening.outcome) {
    case ListOpening::Outcome::kLoaded:
      list = document.List();
      return true;
    case ListOpening::Outcome::kCannotRead:
    case ListOpening::Outcome::kRefused:
      Say(messages,
          "cannot read " + path +
              (platform::Filled(opening.reason).empty() ? ""
                                                        : ": " + platform::Filled(opening.reason)));
      return false;
    // Part of the list was read, but handing it on would let a later save write a file that lacks
    // the rest, so this counts as a refusal.
    case ListOpening::Outcome::kLoadedInPart:
      Say(messages, path + " is refused, nothing was changed: line " +
                        std::to_string(opening.clf.line) +
                        " cannot be read: " + platform::Filled(opening.clf.reason));
      return false;
    case ListOpening::Outcome::kRefusedRows:
      SayProblems(messages, path, opening.problems);
      return false;
    case ListOpening::Outcome::kToImport:
      break;
  }
  // kDvbv5 stands for every transponder list but ZAP: the text told which.
  const std::string what = opening.kind == FileKind::kDvbv5
                               ? "a " + opening.importFormat + " file"
                               : std::string(FileKindText(opening.kind));
  Say(messages,
      path + " is " + what + ", not a list: import it with --import " + path + " --save OUT");
  return false;
}

// The list goes through a document so that SaveProblems can judge it in the format the path's name
// selects; any problem ends the save before Save is called.
bool SaveListFile(const std::string& path, const ChannelList& list, std::FILE* messages) {
  ListDocument document;
  document.Replace(list, std::string());
  const std::vector<platform::Wording> problems = document.SaveProblems(FormatOfName(path));
  if (!problems.empty()) {
    Say(messages, "cannot save " + path + ": the file could not give back what the list holds:");
    for (const platform::Wording& line : problems)
      Say(messages, "  " + platform::Filled(line));
    return false;
  }
  std::string error;
  if (document.Save(path, error)) return true;
  Say(messages, "cannot save " + path + ": " + error);
  return false;
}

bool IsCsvPath(const std::string& path) {
  return FormatOfName(path) == ListFormat::kCsv;
}

std::string PositionLine(const CataloguePosition& position) {
  std::string line = PositionText(position.tenths) + "  ";
  std::string satellites;
  for (const std::string& satellite : position.satellites)
    satellites += (satellites.empty() ? "" : ", ") + satellite;
  line += (satellites.empty() ? "-" : satellites) + "  ";
  // kIntermediate has to stay last, as it is the band written without a comma after it.
  for (const Band band : {Band::kKu, Band::kC, Band::kIntermediate})
    line += std::string(BandName(band)) + " " + std::to_string(position.Count(band)) +
            (band == Band::kIntermediate ? "" : ", ");
  // The range is asked for only when something was left out. Equal ends print once: 18507 and
  // 18507 give "(18507 MHz)", while 18507 and 18774 give "(18507 to 18774 MHz)".
  if (!position.leftOut.empty()) {
    // Every entry left out is one the meter does not tune: say which frequencies.
    const auto [low, high] = position.LeftOutRange();
    line += "  left out " + std::to_string(position.leftOut.size()) +
            " that the meter does not tune (" + std::to_string(low) +
            (low == high ? std::string() : " to " + std::to_string(high)) + " MHz)";
  }
  for (const CatalogueSource& source : position.sources)
    line += "  " + source.path + " " + (source.date.empty() ? "(no date)" : source.date);
  return line;
}

int RunListJob(const ListJob& job, std::FILE* messages, std::FILE* out) {
  switch (job.kind) {
    case ListJob::Kind::kPositions:
      return Positions(job, messages, out);
    case ListJob::Kind::kCheck:
      return Check(job, messages, out);
    case ListJob::Kind::kSave:
      break;
  }
  // Starts as 100 empty memories, which is what a job without a list file works on. With neither
  // an import nor a fill, the job only loads and saves, which turns a CSV into a channel list file
  // or back when the two names differ in ending.
  ChannelList list;
  if (!job.list.empty() && !LoadListFile(job.list, list, messages)) return kJobBadUsageOrFile;
  if (!job.source.empty() && !Import(job, list, messages, out)) return kJobBadUsageOrFile;
  if (!job.fills.empty() && !Fill(job, list, messages, out)) return kJobBadUsageOrFile;
  return SaveListFile(job.output, list, messages) ? kJobDone : kJobBadUsageOrFile;
}

}  // namespace editor
