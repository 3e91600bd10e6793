/*
 * Turns a file on disk into import entries in three stages: its bytes are read under a size limit,
 * its format is guessed from the text alone, and the reader for that format parses it. Control
 * runs from ReadImportFile through DetectFormat and ReadAs to ReadImportText, while ReadDvbv5File
 * skips the guess and fixes the format. Failures travel back as a false return with a message that
 * names the path, and the caller's source is assigned only once a read has succeeded.
 */
#include "editor/formats/ImportFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "editor/formats/CsvFile.h"
#include "editor/formats/CsvTableReader.h"
#include "editor/formats/Dvbv5Reader.h"
#include "editor/formats/ReaderText.h"
#include "editor/formats/SatellitesXmlReader.h"
#include "editor/formats/ScanfileReader.h"
#include "editor/formats/VdrReader.h"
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
  // Only the part before the first '=' is judged, so "FREQUENCY = 11362000" passes, while "A B =
  // 1" fails on its inner blank.
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  const std::string_view key = Trimmed(line.substr(0, equals));
  // The empty check is needed because all_of is true for an empty range, which would let "= 5"
  // pass.
  return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::string CannotRead(const std::string& path, const std::string& why) {
  return "cannot read " + path + ": " + why;
}

// Reads a file for the import, or says why not.
bool ReadImportBytes(const std::string& path, std::string& text, std::string& error) {
  // The switch depends on errno as ReadRegularFile left it, so no other call may come between the
  // two.
  if (platform::ReadRegularFile(path, kMaxImportFileBytes, text)) return true;
  switch (errno) {
    case EINVAL:  // a device or a FIFO
      error = CannotRead(path, "not a regular file");
      break;
    case EFBIG:
      // Shifting right by 20 turns bytes into MiB: 16 << 20 is reported as 16.
      error = CannotRead(path, "larger than " + std::to_string(kMaxImportFileBytes >> 20) + " MiB");
      break;
    default:
      error = CannotRead(path, std::strerror(errno));
  }
  return false;
}

// The text read in `format` into `source`, or why not.
bool ReadAs(ImportFormat format, std::string_view text, const std::string& path,
            ImportSource& source, std::string& error) {
  ReadResult<ImportEntry> read = ReadImportText(format, text);
  // The failure is tested before source is touched, so a failed read leaves it as it was.
  if (!read.failure.empty()) {
    error = "cannot read " + path + " as " + ImportFormatName(format) + ": " + read.failure;
    return false;
  }
  source.entries = std::move(read.entries);
  source.problems = std::move(read.problems);
  source.format = format;
  return true;
}

// The first line that is neither blank, a comment nor a VDR group line (":Group").
bool NextChannelLine(Lines& lines, std::string_view& line) {
  // A group line such as ":Astra" has no channel fields to judge a format by, so the search goes
  // on past it.
  while (NextSignificantLine(lines, line))
    if (Trimmed(line).front() != ':') return true;
  return false;
}

}  // namespace

// The order of the tests matters, since the first match wins and the later ones are looser: the
// ZAP test at the end merely counts fields.
ImportFormat DetectFormat(std::string_view text) {
  text = WithoutBom(text);
  Lines lines(text);
  std::string_view line;
  if (lines.Next(line)) {
    if (IsListCsvHeaderText(text)) return ImportFormat::kCsv;
    if (IsCsvTableText(text)) return ImportFormat::kCsvTable;
  }

  // The CSV check has consumed a line, so reading starts again at the top.
  lines = Lines(text);
  if (!NextSignificantLine(lines, line)) return ImportFormat::kUnknown;
  if (Trimmed(line).front() == '<')
    return IsSatellitesXmlText(text) ? ImportFormat::kSatellitesXml : ImportFormat::kUnknown;
  // Asked before the section test, because a scanfile also opens with a "[...]" line.
  if (IsScanfileText(text)) return ImportFormat::kScanfile;
  // A section line settles the matter here: without a key line as the next significant line the
  // text is unknown, and ZAP is not tried.
  if (IsSectionLine(line)) {
    std::string_view first;
    return NextSignificantLine(lines, first) && IsKeyValueLine(first) ? ImportFormat::kDvbv5
                                                                      : ImportFormat::kUnknown;
  }
  // Starts over because the significant line already taken may itself be the first channel line.
  lines = Lines(text);
  if (NextChannelLine(lines, line) && IsVdrLine(line)) return ImportFormat::kVdr;
  // Judges the same channel line that was just refused as VDR; more fields than the minimum are
  // accepted too.
  return Fields(line, ':').size() >= kZapFieldCount ? ImportFormat::kZap : ImportFormat::kUnknown;
}

const char* ImportFormatName(ImportFormat format) {
  switch (format) {
    case ImportFormat::kDvbv5:
      return "DVBv5";
    case ImportFormat::kZap:
      return "ZAP";
    case ImportFormat::kCsv:
      return "CSV";
    case ImportFormat::kSatellitesXml:
      return "satellites.xml";
    case ImportFormat::kVdr:
      return "VDR channels.conf";
    case ImportFormat::kScanfile:
      return "scanfile.dvb";
    case ImportFormat::kCsvTable:
      return "CSV table";
    case ImportFormat::kUnknown:
      break;
  }
  return "";
}

ReadResult<ImportEntry> ReadImportText(ImportFormat format, std::string_view text) {
  switch (format) {
    case ImportFormat::kDvbv5:
      return ReadDvbv5(text);
    case ImportFormat::kZap:
      return ReadZap(text);
    case ImportFormat::kSatellitesXml:
      return ReadSatellitesXml(text);
    case ImportFormat::kVdr:
      return ReadVdr(text);
    case ImportFormat::kScanfile:
      return ReadScanfile(text);
    case ImportFormat::kCsvTable:
      return ReadCsvTable(text);
    // These two yield an empty result without a failure, which ReadAs would take for success;
    // ReadImportFile therefore handles both before calling it.
    case ImportFormat::kCsv:
    case ImportFormat::kUnknown:
      break;
  }
  return {};
}

bool ReadImportFile(const std::string& path, ImportSource& source, std::string& text,
                    std::string& error) {
  std::string bytes;
  if (!ReadImportBytes(path, bytes, error)) return false;
  // Filled locally and moved out at the end, so on failure neither source nor text changes.
  ImportSource read;
  const ImportFormat format = DetectFormat(bytes);
  switch (format) {
    case ImportFormat::kCsv:
      read.format = ImportFormat::kCsv;
      break;
    case ImportFormat::kUnknown:
      error = path +
              " is no file to import: neither DVBv5, ZAP, CSV, satellites.xml, VDR channels.conf "
              "nor scanfile.dvb";
      return false;
    default:
      if (!ReadAs(format, bytes, path, read, error)) return false;
  }
  source = std::move(read);
  text = std::move(bytes);
  return true;
}

bool ReadDvbv5File(const std::string& path, ImportSource& source, std::string& error) {
  std::string text;
  // The && stops at the first failure, so error holds the message of the stage that failed.
  return ReadImportBytes(path, text, error) &&
         ReadAs(ImportFormat::kDvbv5, text, path, source, error);
}

}  // namespace editor
