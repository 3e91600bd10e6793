// The catalogues of the windows' languages: each one up to date with the sources (no text a
// window shows is left untranslated, none is kept that no window shows any more), each
// translation with the placeholders and the mnemonic of its English text, and each built into
// the programs.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>
#include <set>
#include <string>
#include <vector>

#include "platform/Translations.h"
#include "support/TempDir.h"

namespace {

struct Message {
  QString context;
  QString source;
  QString type;              // of the translation: "", "unfinished", "vanished", "obsolete"
  QStringList translations;  // one, or one per plural form
  bool numerus = false;
};

struct Catalogue {
  QString language;
  std::vector<Message> messages;
};

Catalogue Read(const std::string& path) {
  Catalogue catalogue;
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return catalogue;
  QXmlStreamReader xml(&file);
  QString context;
  Message message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const QStringView name = xml.name();
    if (name == u"TS") {
      catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
    } else if (name == u"name") {
      context = xml.readElementText();
    } else if (name == u"message") {
      message = Message();
      message.context = context;
      message.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
    } else if (name == u"source") {
      message.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    } else if (name == u"translation") {
      message.type = xml.attributes().value(QLatin1String("type")).toString();
      if (message.numerus) {
        while (xml.readNextStartElement())
          message.translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
      } else {
        message.translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
      }
      catalogue.messages.push_back(message);
    }
  }
  EXPECT_FALSE(xml.hasError()) << path << ": " << xml.errorString().toStdString();
  return catalogue;
}

std::string CataloguePath(const std::string& language) {
  return std::string(TARVISK_CATALOGUES) + "/tarvisk_" + language + ".ts";
}

// The catalogue as lupdate leaves it when it reads today's sources into a copy of it: texts new
// in the sources come in unfinished, texts gone from them stay as vanished.
Catalogue Updated(const std::string& language, bool pluralsOnly) {
  testsupport::TempDir dir;
  const std::string copy = dir.File("tarvisk_" + language + ".ts");
  testsupport::TempDir::Write(copy, testsupport::TempDir::Read(CataloguePath(language)));
  QStringList arguments = QString::fromLatin1(TARVISK_LUPDATE_OPTIONS).split(u' ');
  arguments.removeAll(QStringLiteral("-no-obsolete"));  // keep what vanished, to see it
  if (pluralsOnly) arguments << QStringLiteral("-pluralonly");
  arguments << QStringLiteral("-silent")
            << QStringLiteral("@") + QString::fromLatin1(TARVISK_TRANSLATED_SOURCES)
            << QStringLiteral("-ts") << QString::fromStdString(copy);
  QProcess lupdate;
  lupdate.start(QStringLiteral(TARVISK_LUPDATE), arguments);
  EXPECT_TRUE(lupdate.waitForFinished(120000));
  EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
  return Read(copy);
}

std::string Where(const Message& message) {
  return message.context.toStdString() + ": \"" + message.source.toStdString() + "\"";
}

// %1..%9 and %n, each as often as it comes.
std::multiset<QString> Placeholders(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("%[1-9n]"));
  std::multiset<QString> found;
  for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
    found.insert(match.captured());
  return found;
}

// The mnemonics of a text: each & before a character but "&&".
int Mnemonics(const QString& text) {
  int count = 0;
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] == u'&') {
      ++i;
      continue;
    }
    if (text[i + 1] != u' ') ++count;
  }
  return count;
}

TEST(Catalogues, EveryLanguageTranslatesEveryTextTheWindowsShowAndNoOther) {
  for (const char* language : platform::kWindowLanguages) {
    const Catalogue updated = Updated(language, false);
    EXPECT_EQ(updated.language, QString::fromLatin1(language));
    EXPECT_FALSE(updated.messages.empty()) << language;
    for (const Message& message : updated.messages) {
      EXPECT_NE(message.type, "unfinished") << language << ": not translated: " << Where(message);
      EXPECT_NE(message.type, "vanished") << language << ": no longer shown: " << Where(message);
      EXPECT_NE(message.type, "obsolete") << language << ": no longer shown: " << Where(message);
      for (const QString& translation : message.translations) {
        EXPECT_FALSE(translation.isEmpty()) << language << ": empty: " << Where(message);
        // Plural forms may leave the count out of the singular ("eine Warnung").
        if (!message.numerus) {
          EXPECT_EQ(Placeholders(translation), Placeholders(message.source))
              << language << ": " << Where(message) << " -> " << translation.toStdString();
        }
        EXPECT_EQ(Mnemonics(translation), Mnemonics(message.source))
            << language << ": " << Where(message) << " -> " << translation.toStdString();
      }
    }
  }
}

// English needs only its singular forms: every plural text, and nothing else.
TEST(Catalogues, EnglishHoldsTheSingularOfEveryPluralText) {
  const Catalogue updated = Updated("en", true);
  EXPECT_EQ(updated.language, "en");
  for (const Message& message : updated.messages) {
    EXPECT_TRUE(message.numerus) << Where(message);
    EXPECT_TRUE(message.type.isEmpty()) << message.type.toStdString() << ": " << Where(message);
    ASSERT_EQ(message.translations.size(), 2) << Where(message);
    EXPECT_EQ(message.translations[1], message.source) << Where(message);  // the plural as it is
    EXPECT_FALSE(message.translations[0].isEmpty()) << Where(message);
  }
}

TEST(Catalogues, AreBuiltIntoThePrograms) {
  std::vector<std::string> languages(std::begin(platform::kWindowLanguages),
                                     std::end(platform::kWindowLanguages));
  languages.push_back("en");
  for (const std::string& language : languages) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString::fromStdString(":/i18n/tarvisk_" + language + ".qm")))
        << language;
    EXPECT_EQ(translator.language().toStdString(), language);
    EXPECT_FALSE(translator.isEmpty()) << language;
  }
}

}  // namespace
