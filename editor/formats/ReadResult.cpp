#include "editor/formats/ReadResult.h"

#include "editor/model/FieldText.h"

namespace editor {

std::string ReadProblem::Where(int lineOffset) const {
  std::string where = line > 0 ? "line " + std::to_string(line - lineOffset) : std::string();
  if (!what.empty()) where += (where.empty() ? "" : " ") + what;
  return where;
}

std::vector<std::string> ProblemLines(const std::vector<ReadProblem>& problems, int lineOffset) {
  std::vector<std::string> lines;
  lines.reserve(problems.size());
  for (const ReadProblem& problem : problems)
    lines.push_back(problem.Where(lineOffset) + ": " + problem.reason);
  return FirstOf(lines);
}

}  // namespace editor
