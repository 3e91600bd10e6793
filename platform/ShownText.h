#pragma once

// Translated texts as the bytes the programs carry, and those bytes as a window shows them.
//
// The transfers and the dialog service carry texts as bytes (std::string): a translated text is
// its UTF-8, and the program's own bytes (file and device names, the loader's reports) go into it
// where its %1, %2... stand. Without a translator (the command line installs none) the texts are
// the English ones, byte for byte.

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "Wording.h"

namespace platform {

// A text of a window (a translated one, or one put together from them) as the bytes the
// programs carry: its UTF-8.
inline std::string ShownBytes(const QString& text) {
  return text.toStdString();
}

// A translated sentence with `args` (bytes) put in at %1, %2...
inline std::string Sentence(const QString& translated, const std::vector<std::string>& args = {}) {
  return FillIn(translated.toStdString(), args);
}

// A wording of code without Qt (its text marked with TARVISK_TRANSLATABLE(context, ...)),
// translated: its text in `context`, the wordings that go into it each in its own, the form of
// its count that the language wants. A text of no context (a pattern) stays as it is.
inline std::string Translated(const char* context, const Wording& wording);

// A wording translated in the context it carries.
inline std::string Translated(const Wording& wording) {
  return Translated(wording.context, wording);
}

inline std::string Translated(const char* context, const Wording& wording) {
  std::vector<std::string> args;
  args.reserve(wording.args.size());
  for (const WordingArg& arg : wording.args)
    args.push_back(arg.wording.empty() ? arg.bytes : Translated(arg.wording.front()));
  const char* text = wording.text ? wording.text : "";
  if (!context) return FillIn(text, args, wording.count);
  const QString translated = QCoreApplication::translate(context, text, nullptr, wording.count);
  // No catalogue has the text (English ones without their singular loaded): it is said as the
  // command line says it, in the English singular for one.
  if (wording.count == 1 && wording.one &&
      translated == QString::fromUtf8(text).replace(QStringLiteral("%n"), QStringLiteral("1")))
    return FillIn(wording.one, args, wording.count);
  return FillIn(translated.toStdString(), args, wording.count);
}

// Bytes as a window shows them: each valid UTF-8 sequence (a translated text) as its character,
// every other byte as its Latin-1 character, as before there were translations.
inline QString ShownText(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    size_t length = 0;
    char32_t point = 0, least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, least = 0x80, point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, least = 0x800, point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, least = 0x10000, point = lead & 0x07;
    }
    bool valid = length > 0 && i + length <= bytes.size();
    for (size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      valid = (next & 0xC0) == 0x80;
      point = (point << 6) | (next & 0x3F);
    }
    valid = valid && point >= least && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
    if (!valid) {
      text += QChar(static_cast<char16_t>(lead));
      ++i;
      continue;
    }
    if (QChar::requiresSurrogates(point)) {
      text += QChar(QChar::highSurrogate(point));
      text += QChar(QChar::lowSurrogate(point));
    } else {
      text += QChar(static_cast<char16_t>(point));
    }
    i += length;
  }
  return text;
}

}  // namespace platform
