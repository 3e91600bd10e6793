#pragma once

// The transponder tables of satellites that Linux installs (Debian's dtv-scan-tables).

#include <string>
#include <vector>

namespace editor {

// An installed scan table: its name ("Astra-19.2E") and its path.
struct ScanTable {
  std::string name;
  std::string path;
};

constexpr const char* kScanTablesFolder = "/usr/share/dvb/dvb-s";

// The tables in `folder`, sorted by name.
std::vector<ScanTable> InstalledScanTables(const std::string& folder = kScanTablesFolder);

// A scan table's proposed satellite name: its name cut to 10 characters ("Astra-19.2").
std::string ProposedSatelliteName(const std::string& tableName);

}  // namespace editor
