#pragma once

#include <QLocale>
#include <QString>

namespace platform {

// The languages the windows speak besides English, as the catalogues are named
// (translations/tarvisk_<language>.ts).
inline constexpr const char* kWindowLanguages[] = {"de", "fr", "it", "es", "pl"};

// Makes the windows speak the first of `locale`'s interface languages that the tool set has a
// catalogue for (the desktop's locale by default: LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads
// them), Qt's own dialogs included (qtbase_<language>.qm of Qt's installed translations). Without
// one, English with its singular forms ("1 warning"). A second call replaces what the first one
// installed. Only windows call this: the command line, the trace and the files stay English.
// Returns the language chosen ("de"..., or "en").
QString InstallTranslations(const QLocale& locale = QLocale());

}  // namespace platform
