#pragma once

// The channel list as CSV, for spreadsheets and scripts:
//
//   memory,frequency,name,lnb,tone,service_id,satellite,satellite_name
//   3,3900,C Test    ,18V,Off,7,0,Sat 0
//
// One row per memory in use, in ascending memory number; lnb is "13V" or "18V", tone "On" or
// "Off", satellite the index 0..9 and satellite_name its name. Fields are quoted as RFC 4180 says
// (a field holding a comma, a quote, CR or LF, or starting or ending with a blank, in quotes,
// its quotes doubled); names keep their blanks. Lines end in CR LF. The file is UTF-8; the list
// holds Latin-1.

#include <string>
#include <string_view>
#include <vector>

#include "editor/model/ChannelList.h"

namespace editor {

constexpr const char* kCsvHeader =
    "memory,frequency,name,lnb,tone,service_id,satellite,satellite_name";

std::string WriteCsv(const ChannelList& list);

// One row: the memory it names and what it holds, and the name it gives its satellite.
struct CsvRow {
  int memory = 0;
  ChannelMemory value;  // filled
  std::string satelliteName;
};

// A row that cannot be taken: the number of the line it starts on (the header is line 1), and
// why ("3 fields, not 8", "frequency 'abc' is not a number", "memory 100 is not 0 to 99",
// "lnb '12V' is neither 13V nor 18V", "a character Latin-1 cannot hold", ...). A field is quoted
// up to 40 characters (QuotedField).
struct CsvProblem {
  int line = 0;
  std::string reason;
};

// Reads a whole CSV text. True with every row when all are good; false with every bad row's
// problem (and `rows` empty) when any is bad, or when the header is not kCsvHeader (line 1).
// Rows that give one satellite two different names are bad from the second on.
// - A wrong header is the only problem reported: the rows after it cannot be told apart.
// - A UTF-8 byte order mark before the header (as spreadsheets write one) is skipped.
// - Two rows for one memory: the later ones are bad.
// - A frequency not above 0 is bad (an empty memory has no row), and so is a service ID that is
//   not 0 to 65535.
// - A name or satellite name holding a control character (0x00 to 0x1F, 0x7F) is bad: nothing
//   that would upset the line to the meter comes in.
// - A blank line (empty, or only blanks) between rows is bad; at the end it is left out.
// - Each reason quotes the field's text as the list holds text (Latin-1).
// - `separator` separates the fields: ',' in a CSV file, '\t' in cells a spreadsheet copies.
bool ReadCsv(std::string_view text, std::vector<CsvRow>& rows, std::vector<CsvProblem>& problems,
             char separator = ',');

// The problems as a message lists them: "line 3: frequency 'abc' is not a number", at most the
// first 20 and then how many more there are. `lineOffset` is taken from each line number (1 for
// a text that was read with a header put before it).
std::vector<std::string> CsvProblemLines(const std::vector<CsvProblem>& problems,
                                         int lineOffset = 0);

// Puts each row at its own memory (replacing what it held) and gives the satellites the rows
// name those names; memories the rows do not name stay as they are.
void ApplyCsv(ChannelList& list, const std::vector<CsvRow>& rows);

}  // namespace editor
