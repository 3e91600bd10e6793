#include "editor/jobs/ListJob.h"

#include <vector>

#include "editor/formats/ClfFile.h"
#include "editor/formats/CsvFile.h"
#include "editor/formats/ListFiles.h"
#include "platform/TextFile.h"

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

// What an entry is called in a message: its frequency and polarisation, its name, its line.
std::string EntryText(const ImportEntry& entry) {
  std::string text = std::to_string(entry.frequencyMHz) + " MHz";
  if (const char letter = PolarisationLetter(entry.polarisation)) text += std::string(" ") + letter;
  if (!entry.name.empty()) text += " \"" + entry.name + "\"";
  if (entry.line > 0) text += " (line " + std::to_string(entry.line) + ")";
  return text;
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
  FileKind kind = FileKind::kClf;
  std::string text, reason;
  if (ReadListFile(path, kind, text, reason) != ListFileRead::kRead) {
    Say(messages, "cannot read " + path + (reason.empty() ? "" : ": " + reason));
    return false;
  }
  switch (kind) {
    case FileKind::kClf: {
      ChannelList loaded;
      const ClfRead read = ReadChannelList(text, loaded);
      if (!read.whole) {
        Say(messages, path + " is refused, nothing was changed: line " + std::to_string(read.line) +
                          " cannot be read: " + read.reason);
        return false;
      }
      list = loaded;
      return true;
    }
    case FileKind::kCsv: {
      const ReadResult<CsvRow> csv = ReadCsv(text);
      if (!csv.problems.empty()) {
        SayProblems(messages, path, csv.problems);
        return false;
      }
      ChannelList loaded;
      ApplyCsv(loaded, csv.entries);
      list = loaded;
      return true;
    }
    case FileKind::kDvbv5:
    case FileKind::kZap:
      break;
  }
  Say(messages, path + " is " + FileKindText(kind) + ", not a list: import it with --import " +
                    path + " --save OUT");
  return false;
}

bool SaveListFile(const std::string& path, const ChannelList& list, std::FILE* messages) {
  const std::string bytes = FormatOfName(path) == ListFormat::kCsv
                                ? WriteCsv(list)
                                : platform::ToTextMode(WriteChannelList(list));
  std::string error;
  if (platform::ReplaceFileContents(path, bytes, error)) return true;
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
