#include "editor/model/OrbitalPosition.h"

#include <algorithm>

namespace editor {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::vector<OrbitalPosition> Positions(std::string_view text) {
  std::vector<OrbitalPosition> found;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!IsDigit(text[i]) || (i > 0 && (IsDigit(text[i - 1]) || text[i - 1] == '.'))) continue;
    OrbitalPosition position;
    long long whole = 0;
    size_t j = i;
    for (; j < text.size() && IsDigit(text[j]); ++j)
      whole = std::min(100000LL, whole * 10 + (text[j] - '0'));
    int tenth = 0;
    if (j + 1 < text.size() && text[j] == '.' && IsDigit(text[j + 1])) {
      position.pointed = true;
      tenth = text[j + 1] - '0';
      for (j += 1; j < text.size() && IsDigit(text[j]); ++j) {
      }
    }
    position.tenths = static_cast<int>(whole * 10 + tenth);
    size_t k = j;
    if (k < text.size() && text[k] == ' ') ++k;
    if (k < text.size() && text[k] == '\xB0') ++k;
    if (k + 1 < text.size() && text.substr(k, 2) == "\xC2\xB0") k += 2;
    if (k < text.size() && (Upper(text[k]) == 'E' || Upper(text[k]) == 'W') &&
        (k + 1 == text.size() || !IsLetter(text[k + 1])))
      position.direction = Upper(text[k]);
    found.push_back(position);
    i = j;
  }
  return found;
}

}  // namespace editor
