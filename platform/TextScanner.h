#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Reads a text the way sscanf reads it with the few conversions the editor's formats use:
// "%d", "%Nc" and ordinary characters such as ",". Each call is one conversion of a pattern,
// in pattern order; false is the point where sscanf would stop converting.
class TextScanner {
 public:
  explicit TextScanner(std::string_view text) : text_(text) {}

  // "%d": skips white space, takes an optional sign and at least one decimal digit. A number
  // beyond the range of int is held at the nearest end of that range.
  bool Int(int& value);
  // An ordinary character of a pattern: the very next character must be `c`; nothing is
  // skipped before it.
  bool Literal(char c);
  // "%Nc": exactly the next `count` characters, whatever they are (white space, commas and
  // zero bytes included); nothing is skipped before them. False, with `out` untouched, when
  // the text ends first.
  bool Chars(size_t count, std::string& out);

  bool AtEnd() const { return pos_ >= text_.size(); }
  size_t Position() const { return pos_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace platform
