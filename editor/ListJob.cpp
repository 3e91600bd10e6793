#include "editor/ListJob.h"

#include <vector>

#include "editor/ChannelListFile.h"
#include "editor/CsvFile.h"
#include "editor/ListFiles.h"
#include "platform/TextFile.h"

namespace editor {
namespace {

void Say(std::FILE* messages, const std::string& line) {
  std::fprintf(messages, "chanedit: %s\n", line.c_str());
}

// The lines of a refused CSV file: each bad row's line and why.
void SayProblems(std::FILE* messages, const std::string& path,
                 const std::vector<CsvProblem>& problems) {
  Say(messages, path + " is refused, nothing was changed:");
  for (const CsvProblem& problem : problems)
    Say(messages, "  line " + std::to_string(problem.line) + ": " + problem.reason);
}

// What an entry is called in a message: its name, or its frequency and polarisation.
std::string EntryText(const ImportEntry& entry) {
  std::string text = std::to_string(entry.frequencyMHz) + " MHz";
  if (const char letter = PolarisationLetter(entry.polarisation)) text += std::string(" ") + letter;
  if (!entry.name.empty()) text += " \"" + entry.name + "\"";
  return text;
}

bool Import(const ListJob& job, ChannelList& list, std::FILE* messages) {
  ImportSource source;
  std::string text, error;
  if (!ReadImportFile(job.source, source, text, error)) {
    Say(messages, error);
    return false;
  }
  if (source.format == ImportFormat::kCsv) {
    std::vector<CsvRow> rows;
    std::vector<CsvProblem> problems;
    if (!ReadCsv(text, rows, problems)) {
      SayProblems(messages, job.source, problems);
      return false;
    }
    ApplyCsv(list, rows);
    return true;
  }
  for (const SkippedEntry& skipped : source.skipped)
    Say(messages, "skipped " + skipped.what + ": " + skipped.reason);
  const ImportOutcome outcome = ImportEntries(list, source.entries, job.plan);
  for (size_t i = 0; i < outcome.placed.size(); ++i)
    if (outcome.placed[i] < 0)
      Say(messages, "left out " + EntryText(source.entries[i]) + ": no memory left for it");
  return true;
}

}  // namespace

bool LoadListFile(const std::string& path, ChannelList& list, std::FILE* messages) {
  const bool csv = IsCsvPath(path);
  std::string text, reason;
  if (ReadListFile(path, csv ? ListFormat::kCsv : ListFormat::kClf, text, reason) !=
      ListFileRead::kRead) {
    Say(messages, "cannot read " + path + (reason.empty() ? "" : ": " + reason));
    return false;
  }
  if (!csv) {
    ReadChannelList(text, list);
    return true;
  }
  std::vector<CsvRow> rows;
  std::vector<CsvProblem> problems;
  if (!ReadCsv(text, rows, problems)) {
    SayProblems(messages, path, problems);
    return false;
  }
  ApplyCsv(list, rows);
  return true;
}

bool SaveListFile(const std::string& path, const ChannelList& list, std::FILE* messages) {
  const std::string bytes =
      IsCsvPath(path) ? WriteCsv(list) : platform::ToTextMode(WriteChannelList(list));
  std::string error;
  if (platform::ReplaceFileContents(path, bytes, error)) return true;
  Say(messages, "cannot save " + path + ": " + error);
  return false;
}

bool IsCsvPath(const std::string& path) {
  if (path.size() < 4) return false;
  std::string end = path.substr(path.size() - 4);
  for (char& c : end)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return end == ".csv";
}

int RunListJob(const ListJob& job, std::FILE* messages) {
  ChannelList list;
  if (!job.list.empty() && !LoadListFile(job.list, list, messages)) return kJobBadUsageOrFile;
  if (!job.source.empty() && !Import(job, list, messages)) return kJobBadUsageOrFile;
  return SaveListFile(job.output, list, messages) ? kJobDone : kJobBadUsageOrFile;
}

}  // namespace editor
