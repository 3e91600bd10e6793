#pragma once

// Text-mode files as the programs use them. Reading ("rt") drops every CR byte and ends at the
// first Ctrl-Z (0x1A); writing ("wt") turns each LF into CR LF. Bytes are never converted
// otherwise.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

constexpr char kCtrlZ = 0x1A;
// The most of a file that ReadTextFile reads (1 MiB); what lies beyond is taken as not there.
constexpr size_t kTextFileReadLimit = 1024 * 1024;

// The text a text-mode read of `raw` yields.
std::string FromTextMode(std::string_view raw);
// The bytes a text-mode write of `text` puts into the file.
std::string ToTextMode(std::string_view text);

// Reads a file in text mode: at most its first kTextFileReadLimit bytes. Only a regular file is
// read. A device, a FIFO or a folder is refused without being opened: /dev/zero never ends, a
// FIFO without a writer would keep the open waiting, and opening a serial port raises its lines.
// False when the file is not a regular one, cannot be opened or cannot be read; errno says why
// (EINVAL for a device or FIFO, EISDIR for a folder).
bool ReadTextFile(const std::string& path, std::string& text);

// Reads a regular file whole, its bytes as they lie on the disk (no text-mode conversion).
// Anything else is refused as ReadTextFile refuses it, and so is a file of more than `maxBytes`
// (EFBIG), which is never read beyond that. False with errno saying why; `bytes` is then as it
// was.
bool ReadRegularFile(const std::string& path, size_t maxBytes, std::string& bytes);

// Writes `bytes` as the new content of `path` without ever leaving a half-written file: they go
// to a temporary file in the same folder, which replaces the target only once everything was
// written and flushed to the disk. What the target was is kept:
// - its mode, and its owner and group as far as the process may give them (root gives both, a
//   user a group of theirs). Where the owner cannot be kept the set-user-ID and set-group-ID bits
//   are dropped, and set-group-ID where the group cannot;
// - its other names: a file with more than one hard link is written in place instead, after a
//   copy of it was made beside it ("<name>.backup-XXXXXX"), which is put back should the writing
//   fail and removed once all went well (it stays only when it could not be put back, and the
//   error then names it);
// - a symbolic link, which is followed to its target; a dangling link's target is created.
// A target that is not a regular file (a device, a FIFO, a folder) is refused with
// kNotRegularFileError, for root too. One that may not be written is refused ("Permission
// denied"): one whose owner has no write permission counts as such even for root, whom the
// system lets write any file. On failure `error` holds the reason, and the target is as it was
// (but where the error names the copy that holds its old contents).
bool ReplaceFileContents(const std::string& path, std::string_view bytes, std::string& error);
// The reason ReplaceFileContents gives for a target that is not a regular file.
extern const char kNotRegularFileError[];

// Whether `path` names a regular file (a symbolic link is followed).
bool IsRegularFile(const std::string& path);
// Whether two paths name one existing file: through a symbolic link, another path or another
// hard link of it.
bool IsSameFile(const std::string& a, const std::string& b);

// A file opened for reading in text mode, one character at a time.
class TextFileReader {
 public:
  TextFileReader() = default;
  ~TextFileReader() { Close(); }
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;

  // Opens a regular file; anything else is refused as ReadTextFile refuses it. The file is read
  // to its end however long it is: it is taken a character at a time, never held whole.
  bool Open(const std::string& path);
  bool IsOpen() const { return file_ != nullptr; }
  // The next character (0..255), or EOF at the end of the file or its first Ctrl-Z.
  int Get();
  // The size of the file in bytes as it lies on the disk (CR bytes and anything after a Ctrl-Z
  // included), taken by seeking to the end; the reading position goes back to the start.
  long RawSize();
  // How many of the file's bytes as they lie on the disk have been read so far.
  long RawPosition() const;
  void Rewind();
  void Close();

 private:
  std::FILE* file_ = nullptr;
  bool ended_ = false;
};

}  // namespace platform
