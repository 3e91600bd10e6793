/*
 * Lists the scan tables found in a folder and derives a satellite name from a table's name.
 */
#include "editor/formats/ScanTables.h"

#include <algorithm>
#include <filesystem>

#include "editor/model/ChannelList.h"

namespace editor {

std::vector<ScanTable> InstalledScanTables(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<ScanTable> tables;
  std::error_code error;
  // The error_code overloads don't throw on file system errors: a missing folder gives an empty
  // list, and an error midway keeps the tables found so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;  // follows a link to a table
    tables.push_back({it->path().filename().string(), it->path().string()});
  }
  // Directory iteration has no specified order.
  std::sort(tables.begin(), tables.end(),
            [](const ScanTable& a, const ScanTable& b) { return a.name < b.name; });
  return tables;
}

std::string ProposedSatelliteName(const std::string& tableName) {
  return tableName.substr(0, ChannelList::kNameLength);
}

}  // namespace editor
