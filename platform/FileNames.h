#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform {

// File names are bytes, and need not be UTF-8 (a name made on an old Latin-1 system). Where Qt
// carries them (the command line, dialogs), FileNameToQString decodes the UTF-8 and keeps each
// byte that is no part of it as a lone surrogate U+DC80..U+DCFF, so that FileNameFromQString
// gives back every byte; any other QString comes back as its UTF-8. For carrying names only:
// to show one, QFile::decodeName shows such a byte as U+FFFD.
QString FileNameToQString(std::string_view name);
std::string FileNameFromQString(const QString& name);

}  // namespace platform
