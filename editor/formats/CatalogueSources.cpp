/*
 * Fills a catalogue of transponders by orbital position from installed scan tables, an installed
 * scan file and files the caller names, in that order. A source that fails leaves a message and
 * the others still load. Each batch of entries goes in with its origin and a date, and its
 * position comes from the entries themselves or else from the end of the file's name.
 */
#include "editor/formats/CatalogueSources.h"

#include <sys/stat.h>

#include <ctime>

#include "editor/formats/Dvbv5Reader.h"
#include "editor/formats/ImportFile.h"
#include "editor/formats/ScanfileReader.h"
#include "editor/model/OrbitalPosition.h"
#include "platform/TextFile.h"

namespace editor {
namespace {

std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string FileDate(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return "";
  std::tm utc{};
  if (!::gmtime_r(&status.st_mtime, &utc)) return "";
  char text[16];
  // The date takes 10 characters and a terminator, so 16 bytes hold it; strftime returns 0 when
  // the text would not fit, and the buffer must not be read then.
  return std::strftime(text, sizeof text, "%Y-%m-%d", &utc) > 0 ? text : "";
}

void AddScanTables(TransponderCatalogue& catalogue, const std::string& folder,
                   std::vector<std::string>& problems) {
  for (const ScanTable& table : InstalledScanTables(folder)) {
    int tenths = 0;
    if (!PositionOfName(table.name, tenths)) continue;  // a table of no one position
    std::string text;
    if (!platform::ReadRegularFile(table.path, kMaxImportFileBytes, text)) {
      problems.push_back(table.name + ": cannot be read");
      continue;
    }
    ReadResult<ImportEntry> read = ReadDvbv5(text);
    if (!read.failure.empty()) {
      problems.push_back(table.name + ": " + read.failure);
      continue;
    }
    catalogue.Add(tenths, SatelliteOfName(table.name), {folder, FileDate(table.path)},
                  read.entries);
  }
}

bool AddSourceFile(TransponderCatalogue& catalogue, const std::string& path, std::string& error) {
  ImportSource source;
  std::string text;
  if (!ReadImportFile(path, source, text, error)) return false;
  if (source.format == ImportFormat::kCsv) {
    error = path + " is a channel list (CSV), not a list of transponders";
    return false;
  }
  std::string date = source.format == ImportFormat::kScanfile ? ScanfileDate(text) : "";
  if (date.empty()) date = FileDate(path);
  const CatalogueSource where{path, date};
  // Entries that do not say their position are at the one the file's name ends in.
  int tenths = 0;
  const bool named = PositionOfName(BaseName(path), tenths);
  std::vector<ImportEntry> unplaced;
  for (const ImportEntry& entry : source.entries)
    if (!entry.hasPosition) unplaced.push_back(entry);
  // Fails only when nothing can be placed. With 5 entries, 2 of them without a position, and a
  // name that ends in none, 2 is not 5, so the call succeeds with the 3 placed entries and the 2
  // are left out.
  if (source.entries.empty() ||
      (!unplaced.empty() && !named && unplaced.size() == source.entries.size())) {
    error = source.entries.empty()
                ? path + " gives no satellite transponder"
                : path + " says no orbital position, and its name ends in none (\"Astra-19.2E\")";
    return false;
  }
  catalogue.AddPlaced(where, source.entries);
  if (!unplaced.empty() && named)
    catalogue.Add(tenths, SatelliteOfName(BaseName(path)), where, unplaced);
  return true;
}

TransponderCatalogue BuildCatalogue(const std::vector<std::string>& sources,
                                    std::vector<std::string>& problems,
                                    const InstalledSources& installed) {
  TransponderCatalogue catalogue;
  AddScanTables(catalogue, installed.tablesFolder, problems);
  struct stat status {};
  // A scan file that is not installed is no problem to report, so it is looked for first; an empty
  // path skips it.
  if (!installed.scanfile.empty() && ::stat(installed.scanfile.c_str(), &status) == 0) {
    std::string error;
    if (!AddSourceFile(catalogue, installed.scanfile, error)) problems.push_back(error);
  }
  for (const std::string& path : sources) {
    std::string error;
    if (!AddSourceFile(catalogue, path, error)) problems.push_back(error);
  }
  return catalogue;
}

const TransponderCatalogue& InstalledCatalogue() {
  // The problems found here are dropped, and files that change later are not seen until the
  // program starts again.
  static const TransponderCatalogue catalogue = [] {
    std::vector<std::string> problems;
    return BuildCatalogue({}, problems);
  }();
  return catalogue;
}

std::string InstalledTablePath(const std::string& name, const std::string& folder) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) return "";
  const std::string path = folder + "/" + name;
  struct stat status {};
  // stat follows symbolic links, so a link to a regular file counts, but a folder of that name
  // gives an empty path.
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) ? path : "";
}

}  // namespace editor
