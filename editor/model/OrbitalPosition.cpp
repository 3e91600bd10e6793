/*
 * Finds orbital positions such as "19.2E" in satellite names and converts them to and from tenths
 * of a degree, west being negative. Positions scans free text and reports each number with the
 * direction after it, if there is one; LastPosition picks from those for PositionOfName and
 * SatelliteOfName. ReadPositionText is strict and takes a text that is a position and nothing
 * else.
 */
#include "editor/model/OrbitalPosition.h"

#include <algorithm>
#include <cstdlib>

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
    // A number starts at a digit that follows neither a digit nor a point, so the "5" of "1.2.5"
    // does not start another one.
    if (!IsDigit(text[i]) || (i > 0 && (IsDigit(text[i - 1]) || text[i - 1] == '.'))) continue;
    OrbitalPosition position;
    long long whole = 0;
    size_t j = i;
    // The cap keeps a long run of digits from overflowing: whole stays at 100000 or less, so
    // tenths fits an int.
    for (; j < text.size() && IsDigit(text[j]); ++j)
      whole = std::min(100000LL, whole * 10 + (text[j] - '0'));
    int tenth = 0;
    if (j + 1 < text.size() && text[j] == '.' && IsDigit(text[j + 1])) {
      position.pointed = true;
      tenth = text[j + 1] - '0';
      // Further decimals are skipped, not rounded: "19.25E" gives 192.
      for (j += 1; j < text.size() && IsDigit(text[j]); ++j) {
      }
    }
    position.tenths = static_cast<int>(whole * 10 + tenth);
    size_t k = j;
    if (k < text.size() && text[k] == ' ') ++k;
    // The degree sign may be the single Latin-1 byte or the two bytes of UTF-8.
    if (k < text.size() && text[k] == '\xB0') ++k;
    if (k + 1 < text.size() && text.substr(k, 2) == "\xC2\xB0") k += 2;
    // The letter must stand alone: "13 E" has a direction, "13 East" has none.
    if (k < text.size() && (Upper(text[k]) == 'E' || Upper(text[k]) == 'W') &&
        (k + 1 == text.size() || !IsLetter(text[k + 1])))
      position.direction = Upper(text[k]);
    found.push_back(position);
    i = j;
  }
  return found;
}

// Leaves tenths untouched when it refuses. "5W" gives -50 and "19.2E" gives 192; "19.E" and
// "19.25E" are refused, as a point needs exactly one digit after it.
bool ReadPositionText(std::string_view text, int& tenths) {
  if (text.size() < 2) return false;
  const char direction = Upper(text.back());
  if (direction != 'E' && direction != 'W') return false;
  text.remove_suffix(1);
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view part = point == std::string_view::npos ? "" : text.substr(point + 1);
  if (whole.empty() || whole.size() > 3 || !std::all_of(whole.begin(), whole.end(), IsDigit))
    return false;
  if (point != std::string_view::npos && (part.size() != 1 || !IsDigit(part[0]))) return false;
  int value = 0;
  for (const char c : whole)
    value = value * 10 + (c - '0');
  value = value * 10 + (part.empty() ? 0 : part[0] - '0');
  if (value > kLargestPositionTenths) return false;
  tenths = direction == 'W' ? -value : value;
  return true;
}

std::string PositionText(int tenths) {
  // The sign is taken off first, or -8 would lose it in the division; it gives "0.8W", and 0 gives
  // "0.0E".
  const int magnitude = std::abs(tenths);
  return std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10) +
         (tenths < 0 ? "W" : "E");
}

namespace {

// The last position with a direction in a name, and where its number starts.
bool LastPosition(std::string_view name, int& tenths, size_t& start) {
  const std::vector<OrbitalPosition> found = Positions(name);
  // Searched from the back, passing over numbers without a direction or beyond the limit.
  const auto at = std::find_if(found.rbegin(), found.rend(), [](const OrbitalPosition& p) {
    return p.direction != 0 && p.tenths <= kLargestPositionTenths;
  });
  if (at == found.rend()) return false;
  tenths = at->direction == 'W' ? -at->tenths : at->tenths;
  // The number's start: the n-th number of the name, counted as Positions counts them.
  const size_t index = static_cast<size_t>(found.rend() - at - 1);
  size_t seen = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    // This start test and the skip below must count numbers as Positions does, or index would
    // point at another number. In "Sat 2 19.2E" the position has index 1 and starts at offset 6.
    if (!IsDigit(name[i]) || (i > 0 && (IsDigit(name[i - 1]) || name[i - 1] == '.'))) continue;
    if (seen++ == index) {
      start = i;
      return true;
    }
    while (i + 1 < name.size() && (IsDigit(name[i + 1]) || name[i + 1] == '.'))
      ++i;
  }
  start = name.size();
  return true;
}

}  // namespace

bool PositionOfName(std::string_view name, int& tenths) {
  size_t start = 0;
  return LastPosition(name, tenths, start);
}

// Cuts the name before its position and drops the separators left at the end: "Hot Bird (13.0E)"
// gives "Hot Bird". A name that is only a position is returned whole.
std::string SatelliteOfName(std::string_view name) {
  int tenths = 0;
  size_t start = 0;
  if (!LastPosition(name, tenths, start)) return std::string(name);
  std::string_view before = name.substr(0, start);
  while (!before.empty() && (before.back() == '-' || before.back() == '_' || before.back() == ' ' ||
                             before.back() == '('))
    before.remove_suffix(1);
  return before.empty() ? std::string(name) : std::string(before);
}

}  // namespace editor
