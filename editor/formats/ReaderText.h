#pragma once

// What the readers of outside text share: lines, fields, blanks, numbers, and the words for a
// field that cannot be taken.
//
// The readers say why they do not take a line in wordings (platform/Wording.h) whose texts are
// marked TARVISK_TRANSLATABLE("ReadProblem", ...): the command line prints them in English, the
// windows show them translated.

#include <string>
#include <string_view>
#include <vector>

#include "editor/model/FieldText.h"
#include "platform/Translatable.h"
#include "platform/Wording.h"

namespace editor {

// A reason of a reader: `text` marked TARVISK_TRANSLATABLE("ReadProblem", text).
platform::Wording Reason(const char* text, std::vector<platform::WordingArg> args = {});
// A reason that counts: `text` marked TARVISK_TRANSLATABLE_N("ReadProblem", text), with %n for
// `count`; `one` is its English singular.
platform::Wording CountedReason(const char* text, const char* one, int count,
                                std::vector<platform::WordingArg> args = {});

// The names of fields that reasons share ("frequency 'abc' is not a number"), marked in
// "ReadProblem".
extern const char kFrequencyWord[];
extern const char kSymbolRateWord[];
extern const char kServiceIdWord[];

// Why a satellite entry's frequency above 0, given in kHz, cannot be: below 950 MHz (a frequency
// written in MHz where kHz belong), or too large for the editor; empty when it can.
platform::Wording KilohertzProblem(long long frequency);

// A UTF-8 byte order mark, as spreadsheets and some editors write one before the text.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
std::string_view WithoutBom(std::string_view text);

bool IsBlank(char c);  // a blank or a tab
std::string_view Trimmed(std::string_view text);

// The lines of a text one after the other, each without its LF and the CR before it.
class Lines {
 public:
  explicit Lines(std::string_view text) : rest_(text) {}
  bool Next(std::string_view& line);
  int Number() const { return number_; }  // of the line Next gave last, from 1

 private:
  std::string_view rest_;
  int number_ = 0;
};

// A line that holds nothing to read: blank, or a comment ('#' after any blanks).
bool IsBlankOrComment(std::string_view line);
// The next line that is not blank or a comment; false at the end.
bool NextSignificantLine(Lines& lines, std::string_view& line);

// The fields of a line between `separator`s, as they stand.
std::vector<std::string_view> Fields(std::string_view line, char separator);

// A field (UTF-8) as a reason quotes it: in Latin-1, and cut short when long (QuotedWording).
platform::Wording Quoted(std::string_view field);

// Why a number field does not read ("frequency 'abc' is not a number", "service ID '70000' is
// above 65535"), or an empty wording when it does: decimal digits (blanks around them allowed) of
// at most `largest`. `what` names the field, marked in "ReadProblem" (kFrequencyWord).
platform::Wording NumberProblem(const char* what, std::string_view field, long long largest,
                                long long& value);

// Why a service's name as the file has it (UTF-8) cannot be taken, or an empty wording: a control
// character, or more bytes than a DVB service name has (its length is one byte: 255).
platform::Wording NameProblem(std::string_view utf8);
// A name as a message shows it: its control characters written out, and cut short when long.
std::string ShownName(std::string_view utf8);

}  // namespace editor
