#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace platform {
namespace {

// The catalogues built into the programs (qt_add_translations, resource prefix /i18n).
const char* const kCatalogues = ":/i18n";

struct Installed {
  std::unique_ptr<QTranslator> own;
  std::unique_ptr<QTranslator> qt;
};

Installed& Current() {
  static Installed installed;
  return installed;
}

void Remove(std::unique_ptr<QTranslator>& translator) {
  if (!translator) return;
  QCoreApplication::removeTranslator(translator.get());
  translator.reset();
}

}  // namespace

QString InstallTranslations(const QLocale& locale) {
  Installed& installed = Current();
  Remove(installed.own);
  Remove(installed.qt);

  auto own = std::make_unique<QTranslator>();
  // The first of the interface languages with a catalogue; English (only its singular forms)
  // for every other language and for the C locale.
  if (!own->load(locale, QStringLiteral("tarvisk"), QStringLiteral("_"),
                 QString::fromLatin1(kCatalogues)) ||
      own->language().isEmpty()) {
    if (!own->load(QStringLiteral("tarvisk_en"), QString::fromLatin1(kCatalogues))) return {};
  }
  const QString language = own->language().isEmpty() ? QStringLiteral("en") : own->language();
  QCoreApplication::installTranslator(own.get());
  installed.own = std::move(own);

  // Qt's own texts (the buttons of message boxes, the file chooser) in the same language.
  if (language != QLatin1String("en")) {
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(qt.get());
      installed.qt = std::move(qt);
    }
  }
  return language;
}

}  // namespace platform
