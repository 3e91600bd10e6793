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

#include "editor/formats/ReadResult.h"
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

// Reads a whole CSV text: every row when all are good; every bad row's problem (and no row) when
// any is bad, or when the header is not kCsvHeader (line 1; the header is line 1, a row's line is
// the line it starts on). A problem's reason says why ("3 fields, not 8", "frequency 'abc' is not
// a number", "memory 100 is not 0 to 99", "lnb '12V' is neither 13V nor 18V", "a character
// Latin-1 cannot hold", ...), quoting a field up to 40 characters (QuotedField).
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
// - `separator` separates the fields: ',' in a CSV file, '\t' in cells a spreadsheet copies; a
//   file whose header is separated by ';' (as spreadsheets write CSV where the comma is the
//   decimal mark) is read with ';'.
// - A text that is not UTF-8 is read as Windows-1252 (CsvTextAsUtf8), as spreadsheets write it
//   on Windows in western Europe.
ReadResult<CsvRow> ReadCsv(std::string_view text, char separator = ',');

// Puts each row at its own memory (replacing what it held) and gives the satellites the rows
// name those names; memories the rows do not name stay as they are.
void ApplyCsv(ChannelList& list, const std::vector<CsvRow>& rows);

}  // namespace editor
