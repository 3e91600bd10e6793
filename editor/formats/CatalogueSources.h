#pragma once

// The transponder catalogue by orbital position (editor/model/TransponderCatalogue.h) built from
// the files on this machine: every installed DVBv5 satellite table, Kaffeine's scanfile.dvb when
// it is installed, and the files a person adds (--source, the Fill by Position dialog).

#include <string>
#include <vector>

#include "editor/formats/ScanTables.h"
#include "editor/model/TransponderCatalogue.h"

namespace editor {

constexpr const char* kInstalledScanfile = "/usr/share/kaffeine/scanfile.dvb";

// Where the installed sources are; the tests give folders of their own.
struct InstalledSources {
  std::string tablesFolder = kScanTablesFolder;
  std::string scanfile = kInstalledScanfile;
};

// Adds every table of the folder whose name ends in a position ("Astra-1KR-19.2E"; C-band tables
// such as "AMC9_C-83.0W" give the C band of their position), each dated by its file's time. A
// table that cannot be read is told in `problems` ("Name: why") and left out.
void AddScanTables(TransponderCatalogue& catalogue, const std::string& folder,
                   std::vector<std::string>& problems);

// Adds a file of any import format (ImportFile.h) but CSV. Its entries are placed by the position
// they say (satellites.xml, VDR, scanfile.dvb), else by the position the file's name ends in (a
// DVBv5 or ZAP file named "Hotbird-13.0E"). Dated by the scanfile's "[date]", else by the file's
// time. False, with `error` for people, when it cannot be read or places nothing.
bool AddSourceFile(TransponderCatalogue& catalogue, const std::string& path, std::string& error);

// The installed tables, the installed scanfile.dvb (when there is one) and then each of `sources`
// (AddSourceFile). Problems of the installed files, and the errors of `sources`, go to
// `problems`.
TransponderCatalogue BuildCatalogue(const std::vector<std::string>& sources,
                                    std::vector<std::string>& problems,
                                    const InstalledSources& installed = InstalledSources());

// The catalogue of the installed files, built the first time it is asked for and then kept for
// the program's run (safe from any thread). The window's Fill by Position dialog starts from it
// and adds the files the person chooses to a copy.
const TransponderCatalogue& InstalledCatalogue();

// The date of a file's last change, "2024-03-01" (UTC); "" when it cannot be known.
std::string FileDate(const std::string& path);

// The installed table of this name ("Hotbird-13.0E"), when there is one: its path; else "". A
// name with a '/' or that is "." or ".." is never one.
std::string InstalledTablePath(const std::string& name,
                               const std::string& folder = kScanTablesFolder);

}  // namespace editor
