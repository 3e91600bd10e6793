#pragma once

// The files the transfers send, checked before anything of them goes out: a regular file only (a
// FIFO, a device or a folder is refused without being read), never an empty one, and no larger
// than the transfer takes. Names are bytes, used as they are.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace platform {
class TextFileReader;
}

namespace downloader {

// Whether there is nothing at all by that name (where a file dialog may choose another).
bool FileMissing(const std::string& path);

// How a transfer asks the person for the file it sends: the file chosen, or nothing when the
// choice was cancelled. The window asks in a file dialog of its own, which offers the file chosen
// last; the command line answers with the file it was given.
using FileChoice = std::function<std::optional<std::string>()>;

// The file to send: `path` as it is, unless there is nothing at all by that name and `choose` is
// given; then the file chosen instead, or nothing when the choice was cancelled.
std::optional<std::string> FileOrChosen(const std::string& path, const FileChoice& choose);

// Reads a binary file whole into `bytes`. Why it cannot be sent ("dvb.bin can't be found.",
// "dvb.bin is empty.", ...), or empty when it can.
std::string ReadInputFile(const std::string& path, size_t maxBytes, std::string& bytes);

// Opens a text file for reading a character at a time, however long it is. Why it cannot be sent
// (a file whose text reading yields nothing counts as empty), or empty when it can; the file is
// then at its start.
std::string OpenTextInput(platform::TextFileReader& file, const std::string& path);

// The message for a file the system refused with `error` (an errno value; EFBIG: larger than
// `maxBytes`).
std::string InputFileProblem(const std::string& path, int error, size_t maxBytes = 0);

}  // namespace downloader
