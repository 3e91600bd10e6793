#pragma once

// CSV as spreadsheets give it besides the list's own CSV (CsvFile.h): separated by semicolons (as
// a spreadsheet writes it where the comma is the decimal mark), in Windows-1252 (as it writes it
// on Windows in western Europe), and tables of only some columns, named by their header:
//   Frequency;Polarisation;Name
//   11494;H;Das Erste HD
// Such a table gives transponders or channels to import, placed as the other formats' are.

#include <string>
#include <string_view>

#include "editor/formats/ReadResult.h"
#include "editor/model/ImportEntry.h"

namespace editor {

// The text in UTF-8: the text itself when it is UTF-8, else its bytes read as Windows-1252.
std::string CsvTextAsUtf8(std::string_view text);

// The separator of the header line (the first line, after a byte order mark): ',', ';' or a tab,
// whichever splits it into the most fields; ',' when none does.
char CsvSeparator(std::string_view text);

// Whether the first line is the list's own CSV header (kCsvHeader), its fields with blanks and
// quotes around them aside and in any case, separated by ',', ';' or a tab (CsvSeparator).
bool IsListCsvHeaderText(std::string_view text);

// Whether the first line is the header of a table to import: its fields (blanks and quotes
// around them aside, in any case) name a frequency column ("frequency", "freq", "mhz") and at
// least one other field; columns it does not know are passed over. The list's own CSV header is
// no such table.
bool IsCsvTableText(std::string_view text);

// Each row's entry, in file order: the frequency in MHz (a decimal fraction rounded), the
// polarisation ("polarisation", "polarization", "pol": H, V, L, R or the words) or else the LNB
// voltage ("lnb": 13V for vertical, 18V for horizontal), the name ("name", "channel", "service"),
// the service ID ("service_id", "sid") and the symbol rate ("symbol_rate", "sr": kSym/s below
// 100000, else symbols per second). A row that does not read is a problem with its line and why;
// rows of empty cells are passed over. Windows-1252 text is read as such.
ReadResult<ImportEntry> ReadCsvTable(std::string_view text);

}  // namespace editor
