#include "editor/formats/ListFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "editor/formats/ClfFile.h"
#include "editor/formats/CsvFile.h"
#include "editor/formats/ImportFile.h"
#include "editor/formats/ReaderText.h"
#include "editor/model/ChannelList.h"
#include "editor/model/FieldText.h"
#include "platform/TextFile.h"

namespace editor {
namespace {
constexpr const char* kContext = "ListFiles";

platform::Wording Larger(size_t bytes) {
  return platform::Marked(kContext, TARVISK_TRANSLATABLE("ListFiles", "Larger than %1 MiB"),
                          {std::to_string(bytes >> 20)});
}

bool NamedClf(const std::string& path) {
  if (path.size() < 4) return false;
  std::string end = path.substr(path.size() - 4);
  for (char& c : end)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return end == ".clf";
}

constexpr size_t kNamesLineLength = ChannelList::kNameCount * ChannelList::kNameLength;

// Whether the first line is a channel list file's names line: 100 characters, blanks after them
// aside. Ten names may hold anything, colons too, so that their line alone can look like another
// format's.
bool StartsWithNamesLine(std::string_view bytes) {
  const std::string_view line = bytes.substr(0, bytes.find('\n'));
  if (line.size() < kNamesLineLength) return false;
  for (const char c : line.substr(kNamesLineLength))
    if (c != ' ' && c != '\t' && c != '\r') return false;
  return true;
}
}  // namespace

FileKind DetectFileKind(const std::string& path, std::string_view bytes) {
  // A file named as a channel list file that starts with a names line is one, whatever its
  // names look like.
  if (NamedClf(path) && StartsWithNamesLine(bytes)) return FileKind::kClf;
  switch (DetectFormat(bytes)) {
    case ImportFormat::kCsv:
      return FileKind::kCsv;
    case ImportFormat::kDvbv5:
      return FormatOfName(path) == ListFormat::kCsv ? FileKind::kCsv : FileKind::kDvbv5;
    case ImportFormat::kZap:
      return FormatOfName(path) == ListFormat::kCsv ? FileKind::kCsv : FileKind::kZap;
    // Transponder lists of the other formats open the import as a DVBv5 file does; the import
    // tells their format apart itself.
    case ImportFormat::kSatellitesXml:
    case ImportFormat::kVdr:
    case ImportFormat::kScanfile:
      return FormatOfName(path) == ListFormat::kCsv ? FileKind::kCsv : FileKind::kDvbv5;
    // A table of some columns is channels to import, whatever its name.
    case ImportFormat::kCsvTable:
      return FileKind::kDvbv5;
    case ImportFormat::kUnknown:
      break;
  }
  return FormatOfName(path) == ListFormat::kCsv ? FileKind::kCsv : FileKind::kClf;
}

ListFormat FormatOfName(const std::string& path) {
  if (path.size() < 4) return ListFormat::kClf;
  std::string end = path.substr(path.size() - 4);
  for (char& c : end)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return end == ".csv" ? ListFormat::kCsv : ListFormat::kClf;
}

ListFileRead ReadListFile(const std::string& path, FileKind& kind, std::string& text,
                          platform::Wording& reason) {
  std::string raw;
  errno = 0;
  if (!platform::ReadRegularFile(path, kMaxImportFileBytes, raw)) {
    switch (errno) {
      case EFBIG:
        // Too large to be anything that opens; a list's name is told the limit of a list.
        reason =
            Larger(FormatOfName(path) == ListFormat::kCsv || NamedClf(path) ? kMaxListFileBytes
                                                                            : kMaxImportFileBytes);
        return ListFileRead::kRefused;
      case EINVAL:  // a device or a FIFO
        reason =
            platform::Marked(kContext, TARVISK_TRANSLATABLE("ListFiles", "Not a regular file"));
        break;
      default:
        // The system's own words.
        reason = platform::Wording{"%1", {errno != 0 ? std::strerror(errno) : ""}};
    }
    return ListFileRead::kCannotRead;
  }
  const FileKind found = DetectFileKind(path, raw);
  const bool list = found == FileKind::kClf || found == FileKind::kCsv;
  if (list && raw.size() > kMaxListFileBytes) {
    reason = Larger(kMaxListFileBytes);
    return ListFileRead::kRefused;
  }
  if (found == FileKind::kClf && raw.find('\0') != std::string::npos) {
    reason = platform::Marked(
        kContext,
        TARVISK_TRANSLATABLE("ListFiles", "Holds a NUL byte, which no channel list file does"));
    return ListFileRead::kRefused;
  }
  kind = found;
  // A list file's CR bytes go as a text-mode read drops them; its end-of-file mark stays for
  // ReadChannelList, which ends there but says when data follows it.
  if (found == FileKind::kClf) raw.erase(std::remove(raw.begin(), raw.end(), '\r'), raw.end());
  text = std::move(raw);
  return ListFileRead::kRead;
}

std::vector<platform::Wording> SaveProblems(const ChannelList& list, ListFormat format) {
  std::vector<platform::Wording> problems;
  const bool csv = format == ListFormat::kCsv;
  for (int memory = 0; memory < ChannelList::kMemoryCount; ++memory) {
    const ChannelMemory& m = list.Memory(memory);
    if (!m.InUse()) continue;
    const std::string number = std::to_string(memory);
    if (m.frequency < 0)
      problems.push_back(platform::Marked(
          kContext, TARVISK_TRANSLATABLE("ListFiles", "memory %1: frequency %2 is not above 0"),
          {number, std::to_string(m.frequency)}));
    if (m.serviceId < 0 || m.serviceId > kLargestServiceId)
      problems.push_back(platform::Marked(
          kContext, TARVISK_TRANSLATABLE("ListFiles", "memory %1: service ID %2 is not 0 to %3"),
          {number, std::to_string(m.serviceId), std::to_string(kLargestServiceId)}));
    if (platform::Wording why = ControlCharacterWording(m.name); csv && !why.empty())
      problems.push_back(
          platform::Marked(kContext, TARVISK_TRANSLATABLE("ListFiles", "memory %1: the name %2"),
                           {number, std::move(why)}));
  }
  if (csv) {
    // Only the names of satellites that memories in use name go into a CSV file.
    std::vector<bool> named(ChannelList::kNameCount, false);
    for (int memory = 0; memory < ChannelList::kMemoryCount; ++memory)
      if (list.Memory(memory).InUse())
        named[static_cast<size_t>(list.Memory(memory).satellite)] = true;
    for (int i = 0; i < ChannelList::kNameCount; ++i)
      if (platform::Wording why = ControlCharacterWording(list.Name(i));
          named[static_cast<size_t>(i)] && !why.empty())
        problems.push_back(platform::Marked(
            kContext, TARVISK_TRANSLATABLE("ListFiles", "satellite %1: the name %2"),
            {std::to_string(i), std::move(why)}));
  }
  return problems;
}

const char* FileKindText(FileKind kind) {
  switch (kind) {
    case FileKind::kClf:
      return "a channel list file";
    case FileKind::kCsv:
      return "a CSV file";
    case FileKind::kDvbv5:
      return "a DVBv5 file";
    case FileKind::kZap:
      return "a ZAP channel list";
  }
  return "";
}

}  // namespace editor
