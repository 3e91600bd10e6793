#pragma once

// A file to import from (File > Import..., --import): its format told apart by its text, then
// read by that format's reader.

#include <cstddef>
#include <string>
#include <string_view>

#include "editor/formats/ReadResult.h"
#include "editor/model/ImportEntry.h"

namespace editor {

enum class ImportFormat {
  kUnknown,
  kDvbv5,
  kZap,
  kCsv,  // the list's own CSV (CsvFile.h), separated by commas or semicolons
  kSatellitesXml,
  kVdr,
  kScanfile,
  kCsvTable,  // a table of some columns named by its header (CsvTableReader.h)
};

// Tells the formats apart by their text: CSV by its header line (its fields separated by commas or
// semicolons), a CSV table by a header that names a frequency column; a satellites.xml by its
// <satellites> element; a scanfile.dvb by its first section ("[date]", "[dvb-s/...]"); DVBv5 by
// "[...]" sections of "KEY = value" lines; VDR by lines of 13 ':'-separated fields whose fourth
// is a source ("S19.2E"); ZAP by lines of ':'-separated fields; kUnknown otherwise.
ImportFormat DetectFormat(std::string_view text);

// The format's name as messages give it: "DVBv5", "ZAP", "CSV", "satellites.xml", "VDR
// channels.conf", "scanfile.dvb", "CSV table"; "" for kUnknown.
const char* ImportFormatName(ImportFormat format);

// The text read by the reader of `format` (any but kCsv and kUnknown, which give nothing).
ReadResult<ImportEntry> ReadImportText(ImportFormat format, std::string_view text);

// What a source holds: its satellite entries in file order, and what was skipped (`problems`).
struct ImportSource : ReadResult<ImportEntry> {
  ImportFormat format = ImportFormat::kUnknown;
};

// Reads the file `path` for File > Import: a regular file of at most kMaxImportFileBytes (a FIFO
// or a device is refused at once), its format told apart by its text, then read by its reader.
// A CSV file gives format kCsv and no entries: the caller reads it with the CSV reader (its text
// is in `text`). False, with `error` for people ("cannot read x: No such file or directory",
// "x is no file to import: neither DVBv5, ZAP, CSV, satellites.xml, VDR channels.conf nor
// scanfile.dvb", "cannot read x as DVBv5: it has a line libdvbv5 does not read"), when it cannot
// be read.
constexpr size_t kMaxImportFileBytes = 16u << 20;
bool ReadImportFile(const std::string& path, ImportSource& source, std::string& text,
                    std::string& error);

// The file `path` read as DVBv5, whatever its text looks like (ReadImportFile otherwise).
bool ReadDvbv5File(const std::string& path, ImportSource& source, std::string& error);

}  // namespace editor
