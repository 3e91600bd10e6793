#include "editor/formats/ReadResult.h"

#include <utility>

#include "editor/model/FieldText.h"
#include "platform/Translatable.h"

namespace editor {

std::string ReadProblem::Where(int lineOffset) const {
  return platform::Filled(WhereWording(lineOffset));
}

platform::Wording ReadProblem::WhereWording(int lineOffset) const {
  if (line <= 0) return platform::Wording{"%1", {what}};
  const std::string number = std::to_string(line - lineOffset);
  if (what.empty())
    //: Where a problem of a file is: %1 is the line's number.
    return platform::Marked("ReadProblem", TARVISK_TRANSLATABLE("ReadProblem", "line %1"),
                            {number});
  //: Where a problem of a file is: %1 is the line's number, %2 how the file names the entry
  //: there (as "[CH25: RTL] 506000000").
  return platform::Marked("ReadProblem", TARVISK_TRANSLATABLE("ReadProblem", "line %1 %2"),
                          {number, what});
}

platform::Wording ProblemLine(const ReadProblem& problem, int lineOffset) {
  return platform::Wording{"%1: %2", {problem.WhereWording(lineOffset), problem.reason}};
}

std::vector<platform::Wording> ProblemLines(const std::vector<ReadProblem>& problems,
                                            int lineOffset) {
  std::vector<platform::Wording> lines;
  lines.reserve(problems.size());
  for (const ReadProblem& problem : problems)
    lines.push_back(ProblemLine(problem, lineOffset));
  return FirstOf(std::move(lines));
}

}  // namespace editor
