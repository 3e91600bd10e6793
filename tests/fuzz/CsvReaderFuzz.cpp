// A CSV text of any bytes, read as the CSV reader reads it. Besides the sanitizers' checks:
// - the reading is good exactly when it reports no problem, and a bad one gives no row;
// - the problems are one per row, in the order of their lines, each on a line of the text and
//   with a reason;
// - good rows hold what the list can hold and the meter can take: memories 0..99, each once;
//   satellites 0..9, each with one name; names of at most 10 characters without a control
//   character; filled memories with a frequency above 0 and a service ID of 16 bits;
// - the rows put into a list, written as CSV and read back are the same rows (those in use, in
//   memory order), and putting those into the list again changes nothing.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/formats/ClfFile.h"
#include "editor/formats/CsvFile.h"
#include "editor/model/ChannelList.h"
#include "editor/model/FieldText.h"
#include "support/FuzzCheck.h"

namespace {

using editor::ChannelList;
using editor::CsvRow;

bool SameRow(const CsvRow& a, const CsvRow& b) {
  return a.memory == b.memory && a.value == b.value && a.satelliteName == b.satelliteName;
}

bool IsName(const std::string& name) {
  return name.size() <= static_cast<size_t>(ChannelList::kNameLength) &&
         editor::ControlCharacterWording(name).empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const editor::ReadResult<CsvRow> read = editor::ReadCsv(text);
  const std::vector<CsvRow>& rows = read.entries;
  const std::vector<editor::ReadProblem>& problems = read.problems;
  const bool good = problems.empty();

  if (!good) {
    FUZZ_CHECK(rows.empty());
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    int previous = 0;
    for (const auto& problem : problems) {
      FUZZ_CHECK(problem.line > previous && problem.line <= lines);
      FUZZ_CHECK(!problem.reason.empty());
      previous = problem.line;
    }
    return 0;
  }

  std::array<bool, ChannelList::kMemoryCount> seen{};
  std::array<const std::string*, ChannelList::kNameCount> names{};
  for (const CsvRow& row : rows) {
    FUZZ_CHECK(ChannelList::IsMemory(row.memory));
    FUZZ_CHECK(!seen[static_cast<size_t>(row.memory)]);
    seen[static_cast<size_t>(row.memory)] = true;
    FUZZ_CHECK(row.value.filled);
    FUZZ_CHECK(row.value.frequency > 0);
    FUZZ_CHECK(row.value.serviceId >= 0 && row.value.serviceId <= editor::kLargestServiceId);
    FUZZ_CHECK(IsName(row.value.name));
    FUZZ_CHECK(IsName(row.satelliteName));
    FUZZ_CHECK(ChannelList::IsSatellite(row.value.satellite));
    const std::string*& name = names[static_cast<size_t>(row.value.satellite)];
    if (name != nullptr) FUZZ_CHECK(*name == row.satelliteName);
    name = &row.satelliteName;
  }

  ChannelList list;
  editor::ApplyCsv(list, rows);
  std::vector<CsvRow> expected;
  for (const CsvRow& row : rows)
    if (row.value.InUse()) expected.push_back(row);
  std::sort(expected.begin(), expected.end(),
            [](const CsvRow& a, const CsvRow& b) { return a.memory < b.memory; });

  const editor::ReadResult<CsvRow> written = editor::ReadCsv(editor::WriteCsv(list));
  FUZZ_CHECK(written.problems.empty());
  const std::vector<CsvRow>& back = written.entries;
  FUZZ_CHECK(back.size() == expected.size());
  for (size_t i = 0; i < back.size() && i < expected.size(); ++i)
    FUZZ_CHECK(SameRow(back[i], expected[i]));

  ChannelList again = list;
  editor::ApplyCsv(again, back);
  FUZZ_CHECK(again == list);
  return 0;
}
