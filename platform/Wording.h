#pragma once

// A sentence of code without Qt with the program's own bytes in it (a device, a file name, a
// system's error text): the sentence keeps %1, %2... where they go, so that a window can show it
// translated (QCoreApplication::translate of `text`, then FillIn) and the command line as it is.
//
// What goes in at %1, %2... is either bytes, or a wording of its own (a field's name, a phrase
// the sentence is built around), which a window translates in its turn. A sentence that counts
// something holds %n (marked with TARVISK_TRANSLATABLE_N): a window takes the form of the count
// its language wants, the command line the English singular `one` for 1 and `text` for any other.

#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Translatable.h"

namespace platform {

struct Wording;

// What a wording puts in at one of its %1..%9: bytes as they are, or a wording.
struct WordingArg {
  WordingArg(std::string text) : bytes(std::move(text)) {}
  WordingArg(const char* text) : bytes(text) {}
  WordingArg(Wording wording);

  std::string bytes;
  std::vector<Wording> wording;  // the wording that goes in, or none for the bytes

  friend bool operator==(const WordingArg& a, const WordingArg& b) {
    return a.bytes == b.bytes && a.wording == b.wording;
  }
  friend bool operator!=(const WordingArg& a, const WordingArg& b) { return !(a == b); }
};

struct Wording {
  const char* text = "";
  std::vector<WordingArg> args = {};  // %1, %2... in that order
  // The context `text` is marked with (TARVISK_TRANSLATABLE(context, text)); null for a text that
  // no one translates (a pattern that puts wordings together, as "%1\r\n%2").
  const char* context = nullptr;
  // The number %n stands for, in a text marked TARVISK_TRANSLATABLE_N; -1 in any other.
  int count = -1;
  // The English text for a count of 1 ("%n character long"); null when it is `text`.
  const char* one = nullptr;

  // A wording that says nothing (Wording{}, as a reading that found no problem has).
  bool empty() const { return text == nullptr || *text == '\0'; }

  friend bool operator==(const Wording& a, const Wording& b) {
    const auto same = [](const char* x, const char* y) {
      return x == y || (x && y && std::strcmp(x, y) == 0);
    };
    return same(a.text, b.text) && a.args == b.args && same(a.context, b.context) &&
           a.count == b.count && same(a.one, b.one);
  }
  friend bool operator!=(const Wording& a, const Wording& b) { return !(a == b); }
};

inline WordingArg::WordingArg(Wording w) : wording{std::move(w)} {}

// `text` with each %1..%9 that has an argument replaced by it, and each %n by `count` when it is
// not negative, in one pass: a '%' inside an argument stays as it is. Any other '%' is kept.
inline std::string FillIn(std::string_view text, const std::vector<std::string>& args,
                          int count = -1) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size()) {
      const char next = text[i + 1];
      if (next >= '1' && next <= '9' && static_cast<size_t>(next - '1') < args.size()) {
        out += args[static_cast<size_t>(next - '1')];
        ++i;
        continue;
      }
      if (next == 'n' && count >= 0) {
        out += std::to_string(count);
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// The wording in English, as the command line says it.
inline std::string Filled(const Wording& wording) {
  std::vector<std::string> args;
  args.reserve(wording.args.size());
  for (const WordingArg& arg : wording.args)
    args.push_back(arg.wording.empty() ? arg.bytes : Filled(arg.wording.front()));
  const char* text = wording.count == 1 && wording.one ? wording.one : wording.text;
  return FillIn(text ? text : "", args, wording.count);
}

// A wording that translators see: `text` marked TARVISK_TRANSLATABLE(context, text) with the same
// context.
inline Wording Marked(const char* context, const char* text, std::vector<WordingArg> args = {}) {
  return Wording{text, std::move(args), context};
}

// A wording that counts: `text` (the plural, with %n) marked TARVISK_TRANSLATABLE_N(context,
// text), `one` its English singular.
inline Wording Counted(const char* context, const char* text, const char* one, int count,
                       std::vector<WordingArg> args = {}) {
  return Wording{text, std::move(args), context, count, one};
}

// The parts one after the other with `separator` (bytes, as "\r\n") between each two.
inline Wording Joined(std::vector<WordingArg> parts, const std::string& separator) {
  if (parts.empty()) return Wording{"", {}};
  Wording joined{"%1", {std::move(parts.back())}};
  for (size_t i = parts.size() - 1; i-- > 0;)
    joined = Wording{"%1%2%3", {std::move(parts[i]), separator, std::move(joined)}};
  return joined;
}

// The parts as a list in a sentence: "a", "a and b", "a, b and c".
inline Wording Listed(std::vector<WordingArg> parts) {
  if (parts.empty()) return Wording{"", {}};
  Wording listed{"%1", {std::move(parts.back())}};
  parts.pop_back();
  if (!parts.empty()) {
    //: A list in a sentence: its last two items, as "0x0d and 0x0a".
    listed = Marked("platform::Wording", TARVISK_TRANSLATABLE("platform::Wording", "%1 and %2"),
                    {std::move(parts.back()), std::move(listed.args.front())});
    parts.pop_back();
  }
  for (; !parts.empty(); parts.pop_back())
    //: A list in a sentence: an item and the rest of the list after it, as "CR, LF and Ctrl-Z".
    listed = Marked("platform::Wording", TARVISK_TRANSLATABLE("platform::Wording", "%1, %2"),
                    {std::move(parts.back()), std::move(listed)});
  return listed;
}

}  // namespace platform
