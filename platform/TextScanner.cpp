/*
 * Conversions share one cursor, pos_, that only moves forward, so each call starts where the last
 * one stopped, even after a failure.
 */
#include "platform/TextScanner.h"

#include <climits>

namespace platform {
namespace {
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

bool TextScanner::Int(int& value) {
  while (pos_ < text_.size() && IsSpace(text_[pos_]))
    ++pos_;
  bool negative = false;
  if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
    negative = text_[pos_] == '-';
    ++pos_;
  }
  // On failure `value` is untouched, but the white space and sign stay consumed.
  if (pos_ >= text_.size() || !IsDigit(text_[pos_])) return false;
  // Accumulate the magnitude, held just past INT_MAX so that INT_MIN still fits.
  const long long limit = static_cast<long long>(INT_MAX) + 1;
  long long magnitude = 0;
  while (pos_ < text_.size() && IsDigit(text_[pos_])) {
    // Digits past the limit are still consumed, only no longer added: 99999999999 stops growing at
    // 9999999999, far from overflowing long long, and ends as INT_MAX.
    if (magnitude < limit) magnitude = magnitude * 10 + (text_[pos_] - '0');
    ++pos_;
  }
  if (magnitude > limit) magnitude = limit;
  const long long signedValue = negative ? -magnitude : magnitude;
  value = signedValue > INT_MAX ? INT_MAX : static_cast<int>(signedValue);
  return true;
}

bool TextScanner::Literal(char c) {
  if (pos_ >= text_.size() || text_[pos_] != c) return false;
  ++pos_;
  return true;
}

bool TextScanner::Chars(size_t count, std::string& out) {
  // pos_ never passes the end, so the subtraction cannot wrap. Too short a rest is used up.
  if (text_.size() - pos_ < count) {
    pos_ = text_.size();
    return false;
  }
  out.assign(text_.substr(pos_, count));
  pos_ += count;
  return true;
}

}  // namespace platform
