#pragma once

// Memories on the clipboard, without Qt: the texts that Copy puts there and Paste reads back.
//
// - As CSV (CsvFile.h's columns, header first, lines ending in CR LF), so that a spreadsheet
//   takes them: one row for each copied memory in use.
// - In the editor's own format (kMemoriesMimeType), which keeps every copied memory, empty ones
//   and those of frequency 0 included, so that a block pastes into another window as it was.
//
// Paste takes the editor's own format when the clipboard has it, else plain text as CSV, with or
// without the header line, separated by commas or by tabs (as a spreadsheet copies cells). The
// memories go to the memory pasted at and those after it, in the order of the text, whatever
// memory numbers the text gives; a memory keeps its satellite's index, and the satellite names
// stay as they are.

#include <string>
#include <string_view>
#include <vector>

#include "editor/model/ChannelList.h"
#include "platform/Wording.h"

namespace editor {

constexpr const char* kMemoriesMimeType = "application/x-tarvisk-memories";

// The memories (numbers 0..99, in the order given) as CSV: the header and one row for each of
// them in use, in ascending memory number, as WriteCsv writes them.
std::string MemoriesCsv(const ChannelList& list, const std::vector<int>& memories);

// The memories (in the order given) in the editor's own format: a first line
// "tarvisk-memories 1", then one line for each memory, its fields separated by commas:
// filled (0/1), frequency, 18V (0/1), tone on (0/1), service ID, satellite, and the name's
// Latin-1 bytes in hexadecimal.
std::string MemoriesText(const ChannelList& list, const std::vector<int>& memories);

// Reads the editor's own format. False (and `memories` empty) when the text is not one, or when a
// name holds a control character (0x00 to 0x1F, 0x7F), which a list from a file may hold but no
// paste brings in: `why` then says so for people, with the line.
// The command line says `why` in English (platform::Filled); the windows translate it.
bool ReadMemoriesText(std::string_view text, std::vector<ChannelMemory>& memories);
bool ReadMemoriesText(std::string_view text, std::vector<ChannelMemory>& memories,
                      platform::Wording& why);

// Reads memories from CSV text as a spreadsheet copies it: the header line may be there or not,
// fields separated by commas or, when the first line holds a tab, by tabs; the rules are those
// of ReadCsv (a name with a control character is bad). False (and `memories` empty) when the text
// holds no row, or any row is bad: `why` then says what is wrong, the first problems with their
// line numbers.
bool ReadMemoriesCsv(std::string_view text, std::vector<ChannelMemory>& memories,
                     platform::Wording& why);

// Puts the memories at memory `at` and those after it, overwriting; what does not fit before
// memory 99 ends is left out. The number of memories put.
int PasteMemories(ChannelList& list, int at, const std::vector<ChannelMemory>& memories);

}  // namespace editor
