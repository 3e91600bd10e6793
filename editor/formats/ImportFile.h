#pragma once

// A file to import from (File > Import..., --import): its format told apart by its text, then
// read by that format's reader.

#include <cstddef>
#include <string>
#include <string_view>

#include "editor/formats/ReadResult.h"
#include "editor/model/ImportEntry.h"

namespace editor {

enum class ImportFormat { kUnknown, kDvbv5, kZap, kCsv };

// Tells the formats apart by their text: CSV by its header line, DVBv5 by "[...]" sections of
// "KEY = value" lines, ZAP by lines of ':'-separated fields; kUnknown otherwise.
ImportFormat DetectFormat(std::string_view text);

// What a source holds: its satellite entries in file order, and what was skipped (`problems`).
struct ImportSource : ReadResult<ImportEntry> {
  ImportFormat format = ImportFormat::kUnknown;
};

// Reads the file `path` for File > Import: a regular file of at most kMaxImportFileBytes (a FIFO
// or a device is refused at once), its format told apart by its text, then read as DVBv5 or ZAP.
// A CSV file gives format kCsv and no entries: the caller reads it with the CSV reader (its text
// is in `text`). False, with `error` for people ("cannot read x: No such file or directory",
// "x is neither a DVBv5, a ZAP nor a CSV file", "cannot read x as DVBv5: it has a line libdvbv5
// does not read"), when it cannot be read.
constexpr size_t kMaxImportFileBytes = 16u << 20;
bool ReadImportFile(const std::string& path, ImportSource& source, std::string& text,
                    std::string& error);

// The file `path` read as DVBv5, whatever its text looks like (ReadImportFile otherwise).
bool ReadDvbv5File(const std::string& path, ImportSource& source, std::string& error);

}  // namespace editor
