#pragma once

// The files a list is opened from and saved to, as the window and the command line both use them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Wording.h"

namespace editor {

class ChannelList;

// The most a list file may hold. A .clf of all 100 memories is under 4 KiB, a CSV of them under
// 8 KiB: a larger file is no list, and is refused whole rather than loaded in part.
constexpr size_t kMaxListFileBytes = 1024 * 1024;

// What a file that is opened holds: a list (a channel list file or CSV), or channels to import
// (DVBv5, ZAP; kDvbv5 also stands for the import's other formats: satellites.xml, VDR
// channels.conf, scanfile.dvb).
enum class FileKind { kClf, kCsv, kDvbv5, kZap };

// What a file is, told by its text first: CSV by its header line (after a byte order mark), DVBv5
// and ZAP as the import tells them apart (DetectFormat). A name ending in .csv is CSV whatever it
// holds, so that the CSV reader says what is wrong with it; everything else is a channel list file.
// The window and the command line both open a file by this.
FileKind DetectFileKind(const std::string& path, std::string_view bytes);

// The format a file's name asks for when a list is saved: CSV for a name ending in .csv (in any
// case), a channel list file for any other.
enum class ListFormat { kClf, kCsv };
ListFormat FormatOfName(const std::string& path);

enum class ListFileRead {
  kRead,        // the text is there
  kCannotRead,  // not there, not a regular file, not permitted: the system's reason
  kRefused,     // there, but no list: too large, or a .clf holding a NUL byte
};

// Reads a file to open it, whole or not at all, and tells what it is (DetectFileKind). A channel
// list file's text is its bytes without the CR bytes, as a text-mode read drops them; its
// end-of-file mark (Ctrl-Z) stays, for ReadChannelList to end there and to see whether data
// follows it. A CSV's, DVBv5's or ZAP's is the bytes as they are. Refused: a list (.clf or CSV)
// larger than kMaxListFileBytes, a file to import larger than the import takes
// (kMaxImportFileBytes), a .clf holding a NUL byte anywhere (the editor never writes one: such a
// file is something else). Anything but kRead leaves `text` as it was and puts the reason into
// `reason` ("Larger than 1 MiB", "Not a regular file", the system's "No such file or directory";
// English filled in, translated in a window).
ListFileRead ReadListFile(const std::string& path, FileKind& kind, std::string& text,
                          platform::Wording& reason);

// What in the list a file of the format could not give back when it is loaded again: the memories
// in use whose frequency is below 0 or whose service ID is not 0 to 65535 (a typed service ID may
// be), and for CSV the names holding a control character. One text per memory or name, "memory 5:
// service ID 65536 is not 0 to 65535", "satellite 2: the name holds the control character 0x13".
// A list with any of them is not saved: its file would be refused when it is opened.
std::vector<platform::Wording> SaveProblems(const ChannelList& list, ListFormat format);

// The words for a file kind in a message: "a channel list file", "a CSV file", "a DVBv5 file",
// "a ZAP channel list".
const char* FileKindText(FileKind kind);

}  // namespace editor
