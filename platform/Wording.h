#pragma once

// A sentence of code without Qt with the program's own bytes in it (a device, a file name, a
// system's error text): the sentence keeps %1, %2... where they go, so that a window can show it
// translated (QCoreApplication::translate of `text`, then FillIn) and the command line as it is.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Wording {
  const char* text = "";
  std::vector<std::string> args;  // %1, %2... in that order
};

// `text` with each %1..%9 that has an argument replaced by it, in one pass: a '%' inside an
// argument stays as it is. Any other '%' is kept.
inline std::string FillIn(std::string_view text, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const size_t n = static_cast<size_t>(text[i + 1] - '1');
      if (n < args.size()) {
        out += args[n];
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

inline std::string Filled(const Wording& wording) {
  return FillIn(wording.text, wording.args);
}

}  // namespace platform
