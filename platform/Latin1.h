#pragma once

// Cell texts, names, file contents and serial data are single bytes. Every crossing between
// those bytes and Qt's strings goes through these two functions, so every byte value survives a
// round trip (a character above 0xFF, which only the user can type, becomes '?').

#include <QString>
#include <string>
#include <string_view>

namespace platform {

inline QString ToQString(std::string_view bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline std::string FromQString(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace platform
