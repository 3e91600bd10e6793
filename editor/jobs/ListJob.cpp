#include "editor/jobs/ListJob.h"

#include <vector>

#include "editor/document/ListDocument.h"
#include "editor/formats/ClfFile.h"
#include "editor/formats/CsvFile.h"
#include "editor/formats/ListFiles.h"

namespace editor {
namespace {

void Say(std::FILE* messages, const std::string& line) {
  std::fprintf(messages, "chanedit: %s\n", line.c_str());
}

// The lines of a refused CSV file: each bad row's line and why, the first 20 of them.
void SayProblems(std::FILE* messages, const std::string& path,
                 const std::vector<ReadProblem>& problems) {
  Say(messages, path + " is refused, nothing was changed:");
  for (const std::string& line : ProblemLines(problems))
    Say(messages, "  " + line);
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
                     std::FILE* messages) {
  SatelliteProposal proposal =
      ProposeSatellite(list, plan.satelliteName.value_or(""), BaseName(job.source));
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

bool Import(const ListJob& job, ChannelList& list, std::FILE* messages) {
  ImportSource source;
  std::string text, error;
  if (!ReadImportFile(job.source, source, text, error)) {
    Say(messages, error);
    return false;
  }
  if (source.format == ImportFormat::kCsv) {
    const ReadResult<CsvRow> csv = ReadCsv(text);
    if (!csv.problems.empty()) {
      SayProblems(messages, job.source, csv.problems);
      return false;
    }
    ApplyCsv(list, csv.entries);
    return true;
  }
  ImportPlan plan = job.plan;
  if (!job.satelliteGiven && !ChooseSatellite(job, list, plan, messages)) return false;
  for (const ReadProblem& skipped : source.problems)
    Say(messages, "skipped " + skipped.Where() + ": " + skipped.reason);
  const ImportOutcome outcome = PlaceEntries(list, source.entries, plan);
  for (size_t i = 0; i < outcome.placed.size(); ++i)
    if (outcome.placed[i] < 0)
      Say(messages, "left out " + EntryText(source.entries[i]) + ": " + outcome.reasons[i]);
  return true;
}

}  // namespace

bool LoadListFile(const std::string& path, ChannelList& list, std::FILE* messages) {
  ListDocument document;
  const ListOpening opening = document.Open(path, true);
  switch (opening.outcome) {
    case ListOpening::Outcome::kLoaded:
      list = document.List();
      return true;
    case ListOpening::Outcome::kCannotRead:
    case ListOpening::Outcome::kRefused:
      Say(messages, "cannot read " + path + (opening.reason.empty() ? "" : ": " + opening.reason));
      return false;
    case ListOpening::Outcome::kLoadedInPart:
      Say(messages, path + " is refused, nothing was changed: line " +
                        std::to_string(opening.clf.line) +
                        " cannot be read: " + opening.clf.reason);
      return false;
    case ListOpening::Outcome::kRefusedRows:
      SayProblems(messages, path, opening.problems);
      return false;
    case ListOpening::Outcome::kToImport:
      break;
  }
  Say(messages, path + " is " + FileKindText(opening.kind) +
                    ", not a list: import it with --import " + path + " --save OUT");
  return false;
}

bool SaveListFile(const std::string& path, const ChannelList& list, std::FILE* messages) {
  ListDocument document;
  document.Replace(list, std::string());
  const std::vector<std::string> problems = document.SaveProblems(FormatOfName(path));
  if (!problems.empty()) {
    Say(messages, "cannot save " + path + ": the file could not give back what the list holds:");
    for (const std::string& line : problems)
      Say(messages, "  " + line);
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

int RunListJob(const ListJob& job, std::FILE* messages) {
  ChannelList list;
  if (!job.list.empty() && !LoadListFile(job.list, list, messages)) return kJobBadUsageOrFile;
  if (!job.source.empty() && !Import(job, list, messages)) return kJobBadUsageOrFile;
  return SaveListFile(job.output, list, messages) ? kJobDone : kJobBadUsageOrFile;
}

}  // namespace editor
