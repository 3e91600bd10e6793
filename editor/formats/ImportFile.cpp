#include "editor/formats/ImportFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "editor/formats/CsvFile.h"
#include "editor/formats/Dvbv5Reader.h"
#include "editor/formats/ReaderText.h"
#include "editor/formats/ZapReader.h"
#include "platform/TextFile.h"

namespace editor {
namespace {

bool IsSectionLine(std::string_view line) {
  line = Trimmed(line);
  return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// "KEY = value": a key of letters, digits and '_', then '='.
bool IsKeyValueLine(std::string_view line) {
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  const std::string_view key = Trimmed(line.substr(0, equals));
  return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::string CannotRead(const std::string& path, const std::string& why) {
  return "cannot read " + path + ": " + why;
}

// Reads a file for the import, or says why not.
bool ReadImportText(const std::string& path, std::string& text, std::string& error) {
  if (platform::ReadRegularFile(path, kMaxImportFileBytes, text)) return true;
  switch (errno) {
    case EINVAL:  // a device or a FIFO
      error = CannotRead(path, "not a regular file");
      break;
    case EFBIG:
      error = CannotRead(path, "larger than " + std::to_string(kMaxImportFileBytes >> 20) + " MiB");
      break;
    default:
      error = CannotRead(path, std::strerror(errno));
  }
  return false;
}

// The text read as DVBv5 into `source`, or why not.
bool ReadAsDvbv5(std::string_view text, const std::string& path, ImportSource& source,
                 std::string& error) {
  ReadResult<ImportEntry> read = ReadDvbv5(text);
  if (!read.failure.empty()) {
    error = "cannot read " + path + " as DVBv5: " + read.failure;
    return false;
  }
  source.entries = std::move(read.entries);
  source.problems = std::move(read.problems);
  source.format = ImportFormat::kDvbv5;
  return true;
}

}  // namespace

ImportFormat DetectFormat(std::string_view text) {
  text = WithoutBom(text);
  Lines lines(text);
  std::string_view line;
  if (lines.Next(line) && line == kCsvHeader) return ImportFormat::kCsv;

  lines = Lines(text);
  if (!NextSignificantLine(lines, line)) return ImportFormat::kUnknown;
  if (IsSectionLine(line)) {
    std::string_view first;
    return NextSignificantLine(lines, first) && IsKeyValueLine(first) ? ImportFormat::kDvbv5
                                                                      : ImportFormat::kUnknown;
  }
  return Fields(line, ':').size() >= kZapFieldCount ? ImportFormat::kZap : ImportFormat::kUnknown;
}

bool ReadImportFile(const std::string& path, ImportSource& source, std::string& text,
                    std::string& error) {
  std::string bytes;
  if (!ReadImportText(path, bytes, error)) return false;
  ImportSource read;
  switch (DetectFormat(bytes)) {
    case ImportFormat::kCsv:
      read.format = ImportFormat::kCsv;
      break;
    case ImportFormat::kZap: {
      ReadResult<ImportEntry> zap = ReadZap(bytes);
      read.entries = std::move(zap.entries);
      read.problems = std::move(zap.problems);
      read.format = ImportFormat::kZap;
      break;
    }
    case ImportFormat::kDvbv5:
      if (!ReadAsDvbv5(bytes, path, read, error)) return false;
      break;
    case ImportFormat::kUnknown:
      error = path + " is neither a DVBv5, a ZAP nor a CSV file";
      return false;
  }
  source = std::move(read);
  text = std::move(bytes);
  return true;
}

bool ReadDvbv5File(const std::string& path, ImportSource& source, std::string& error) {
  std::string text;
  return ReadImportText(path, text, error) && ReadAsDvbv5(text, path, source, error);
}

}  // namespace editor
