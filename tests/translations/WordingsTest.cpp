// The texts of the layers without Qt (platform::Wording): the command line says them in English,
// its singulars included; the windows say them in their language, the wordings that go into a
// sentence translated too. A German window shows the Check List's warnings, the refusal of a file
// that does not read, a paste and a typed frequency that are refused with no English sentence
// left in them.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QRegularExpression>
#include <functional>
#include <string>
#include <vector>

#include "editor/formats/CsvFile.h"
#include "editor/formats/MemoryClipboard.h"
#include "editor/formats/ReaderText.h"
#include "editor/model/ChannelTexts.h"
#include "editor/model/ListCheck.h"
#include "editor/ui/CheckListDialog.h"
#include "editor/ui/EditorSettings.h"
#include "editor/ui/MainWindow.h"
#include "platform/GridView.h"
#include "platform/Pump.h"
#include "platform/ShownText.h"
#include "platform/Translations.h"
#include "platform/Wording.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using platform::Filled;
using platform::Wording;

void Speak(const char* language) {
  ASSERT_EQ(platform::InstallTranslations(QLocale(QString::fromLatin1(language))).toStdString(),
            language);
}

std::string Shown(const Wording& wording) {
  return platform::ShownText(platform::Translated(wording)).toStdString();
}

// The English words that a German message of these texts would still hold if a sentence in it had
// not been translated. (CSV's column names, as "name", are the file's own and stay.)
std::string EnglishIn(const std::string& text) {
  static const QRegularExpression kWords(QStringLiteral(
      "\\b(the|is|are|not|and|of|on|to|holds|which|cannot|read|refused|refuses|wants|outside|"
      "same|line|field|fields|character|characters|more|Memory|Satellite|Nothing|text|"
      "frequency|memories)\\b"));
  const QRegularExpressionMatch found = kWords.match(QString::fromStdString(text));
  return found.hasMatch() ? found.captured().toStdString() : std::string();
}

TEST(Wordings, TheCommandLineSaysThemInEnglishWithTheWordingsPutIn) {
  const Wording field = platform::Marked("ReadProblem", "frequency");
  EXPECT_EQ(Filled(platform::Marked("ReadProblem", "%1 %2 is not a number", {field, "'1%2'"})),
            "frequency '1%2' is not a number");  // a '%' of an argument stays as it is
  const auto fields = [](int n) {
    return platform::Counted("ReadProblem", "%n fields, not %1", "%n field, not %1", n, {"8"});
  };
  EXPECT_EQ(Filled(fields(0)), "0 fields, not 8");
  EXPECT_EQ(Filled(fields(1)), "1 field, not 8");
  EXPECT_EQ(Filled(fields(2)), "2 fields, not 8");
  EXPECT_EQ(Filled(platform::Listed({})), "");
  EXPECT_EQ(Filled(platform::Listed({"CR"})), "CR");
  EXPECT_EQ(Filled(platform::Listed({"CR", "LF"})), "CR and LF");
  EXPECT_EQ(Filled(platform::Listed({"a", "b", "c", "d"})), "a, b, c and d");
  EXPECT_EQ(Filled(platform::Joined({"head", "", fields(1)}, "\r\n")),
            "head\r\n\r\n1 field, not 8");
  EXPECT_TRUE(Wording{}.empty());
  EXPECT_EQ(fields(3), fields(3));
  EXPECT_NE(fields(3), fields(4));
}

// The count takes the form its language wants: Polish has three.
TEST(Wordings, AWindowTranslatesEveryPartAndCountsInItsLanguage) {
  const auto fields = [](int n) {
    return editor::CountedReason("%n fields, not %1", "%n field, not %1", n, {"8"});
  };
  Speak("en");
  EXPECT_EQ(Shown(fields(1)), "1 field, not 8");
  EXPECT_EQ(Shown(fields(7)), "7 fields, not 8");
  Speak("pl");
  EXPECT_EQ(Shown(fields(1)), "1 pole zamiast 8");
  EXPECT_EQ(Shown(fields(3)), "3 pola zamiast 8");
  EXPECT_EQ(Shown(fields(5)), "5 pól zamiast 8");
  Speak("de");
  long long value = 0;
  EXPECT_EQ(Shown(editor::NumberProblem(editor::kServiceIdWord, "7x", 65535, value)),
            "Service-ID '7x' ist keine Zahl");
  EXPECT_EQ(Shown(editor::ByteList("\r\n\x13")), "0x0d, 0x0a und 0x13");
  // A quoted field cut short, with the bytes of the file (Latin-1) as they are.
  EXPECT_EQ(Shown(editor::QuotedWording(std::string(41, '\xe9'))),
            "'" + QString(40, QChar(0xe9)).toStdString() + "...' (1 weiteres Zeichen)");
}

TEST(Wordings, TheCheckListOfAGermanWindowWarnsInGerman) {
  Speak("de");
  editor::ChannelList list;
  editor::ChannelMemory memory;
  memory.filled = true;
  memory.frequency = 4300;
  memory.name = "Ab\r\x13";
  memory.serviceId = 70000;
  list.SetMemory(50, memory);
  memory.frequency = 11000;
  memory.toneOn = true;
  memory.name = "Tone";
  memory.serviceId = 1;
  list.SetMemory(60, memory);
  list.SetMemory(61, memory);
  list.SetName(2, "S\n\x1a");
  editor::CheckListDialog dialog(nullptr);
  dialog.Show(editor::CheckList(list));
  std::vector<std::string> shown;
  for (int row = 0; row < dialog.warningList->count(); ++row)
    shown.push_back(dialog.warningList->item(row)->text().toStdString());
  EXPECT_EQ(dialog.summaryLabel->text().toStdString(),
            "9 Warnungen; Doppelklick auf eine wählt ihren Speicherplatz.");
  const std::string tone =
      ": der 22-kHz-Ton ist bei 11000 MHz an; ein Universal-LNB braucht ihn unter 11700 MHz aus";
  EXPECT_EQ(shown,
            (std::vector<std::string>{
                "Speicherplatz 50: 4300 MHz liegt außerhalb der Bänder des Messgeräts (950 bis "
                "2150, 3400 bis 4200 und 10700 bis 12750 MHz)",
                "Speicherplatz 50: Service-ID 70000 liegt nicht zwischen 0 und 65535",
                "Speicherplatz 50: der Name enthält CR; eine .clf-Datei speichert das als "
                "Leerzeichen",
                "Speicherplatz 50: der Name enthält die Steuerzeichen 0x0d und 0x13, die "
                "'Messgerät schreiben' ablehnt",
                "Speicherplatz 60" + tone,
                "Speicherplatz 61: dieselbe Frequenz, Polarisation und derselbe Satellit wie "
                "Speicherplatz 60",
                "Speicherplatz 61" + tone,
                "Satellit 2: der Name enthält LF und Ctrl-Z; eine .clf-Datei speichert das als "
                "Leerzeichen",
                "Satellit 2: der Name enthält die Steuerzeichen 0x0a und 0x1a, die 'Messgerät "
                "schreiben' ablehnt",
            }));
  for (const std::string& text : shown)
    EXPECT_EQ(EnglishIn(text), "") << text;
}

// The editor's settings in a file of the test's own (the recent files a load adds go there).
struct SettingsIn {
  explicit SettingsIn(const std::string& file) { editor::UseSettingsFile(file); }
  ~SettingsIn() { editor::UseSettingsFile(std::string()); }
};

// The main window of a German desktop, with its message boxes recorded.
class GermanWindow : public ::testing::Test {
 protected:
  GermanWindow() { Speak("de"); }
  // The text of the one message box that `action` shows.
  std::string MessageOf(const std::function<void()>& action) {
    const size_t before = dialogs.Messages().size();
    action();
    // A message box may come once the event that gave it has been handled.
    platform::PumpUntil([&] { return dialogs.Messages().size() > before; }, 5000);
    EXPECT_EQ(dialogs.Messages().size(), before + 1);
    return dialogs.Messages().size() > before ? dialogs.Messages().back().text : std::string();
  }

  testsupport::TempDir folder;
  SettingsIn settings{folder.File("chanedit.conf")};
  testsupport::ScriptedDialogs dialogs;
};

TEST_F(GermanWindow, RefusesAFileThatDoesNotReadInGerman) {
  const struct Case {
    const char* name;
    std::string bytes;
    std::string reason;  // what the message says of the file
  } cases[] = {
      {"bad.clf", "A\n",
       "ist nicht lesbar: die Zeile der Satellitennamen ist 1 Zeichen lang statt 100."},
      {"typo.clf", std::string(100, ' ') + "\n02,12l88,Name      ,1,0,00007,0\n",
       "Zeile 2 von '" + folder.File("typo.clf") +
           "' ist nicht lesbar: Frequenz '12l88' ist keine Zahl."},
      {"short.clf", std::string(100, ' ') + "\n02,11778\n",
       "ist nicht lesbar: die Zeile endet nach dem Feld Frequenz: Feld Name fehlt."},
      {"rows.csv",
       std::string(editor::kCsvHeader) +
           "\r\n7,11778,One,18V,Off,70000,2,Sat 2\r\n7,3,\x13,18V,On,1,2,Sat 2\r\n8,3,"
           "\xe2\x82\xac,18V,On,1,2,Sat 2\r\n",
       "Zeile 2: service_id 70000 liegt nicht zwischen 0 und 65535\r\nZeile 3: Speicherplatz 7 "
       "steht schon in Zeile 2\r\nZeile 4: name: ein Zeichen, das Latin-1 nicht kennt (U+20AC)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.File(c.name);
    testsupport::TempDir::Write(path, c.bytes);
    editor::MainWindow window;  // a window of its own: the one before holds a list in part
    const std::string message = MessageOf([&] { window.OpenListFile(path); });
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    EXPECT_EQ(EnglishIn(message), "") << message;
  }
}

TEST_F(GermanWindow, RefusesAPasteAndATypedFrequencyInGerman) {
  editor::MainWindow window;
  const struct Case {
    const char* name;
    std::string text;
    bool own;  // the editor's own format, else plain text
    std::string message;
  } cases[] = {
      {"a word", "hello", false,
       "Es wurde nichts eingefügt.\r\nDer Text enthält keine Speicherplätze als CSV:\r\nZeile 1: 1 "
       "Feld statt 8"},
      {"a control character", "7,11778,One\x13,18V,Off,5,2,Sat 2\r\n", false,
       "Es wurde nichts eingefügt.\r\nDer Text enthält keine Speicherplätze als CSV:\r\nZeile 1: "
       "name "
       "enthält das Steuerzeichen 0x13"},
      {"four bad rows", "a\nb\nc\nd\n", false,
       "Es wurde nichts eingefügt.\r\nDer Text enthält keine Speicherplätze als CSV:\r\nZeile 1: 1 "
       "Feld statt 8\r\nZeile 2: 1 Feld statt 8\r\nZeile 3: 1 Feld statt 8\r\n(und 1 weiteres)"},
      {"memories of a window with a control character",
       "tarvisk-memories 1\n1,11778,0,0,5,0,4113\n", true,
       "Es wurde nichts eingefügt.\r\nDie Speicherplätze in der Zwischenablage werden abgelehnt: "
       "Der "
       "Name des Speicherplatzes in Zeile 2 enthält das Steuerzeichen 0x13."},
      {"memories of no window", "tarvisk-memories 1\nx\n", true,
       "Es wurde nichts eingefügt.\r\nDie Speicherplätze in der Zwischenablage sind nicht lesbar."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* data = new QMimeData;
    if (c.own)
      data->setData(QString::fromLatin1(editor::kMemoriesMimeType),
                    QByteArray::fromStdString(c.text));
    else
      data->setText(QString::fromStdString(c.text));
    QApplication::clipboard()->setMimeData(data);
    window.SelectMemories({20});
    EXPECT_EQ(MessageOf([&] { window.Action(editor::MainWindow::Command::kPaste)->trigger(); }),
              c.message);
  }

  // Typed into the grid's Freq cell.
  QAbstractItemModel* model = window.Grid()->model();
  const std::string typed = MessageOf(
      [&] { model->setData(model->index(4, editor::kColFreq - 1), QStringLiteral("1O994")); });
  EXPECT_EQ(typed,
            "Speicherplatz 4 behält seine Frequenz. '1O994' ist keine Frequenz: Geben Sie eine "
            "ganze Zahl in MHz ein oder 0, um den Speicherplatz zu leeren.");
  EXPECT_EQ(EnglishIn(typed), "");
}

}  // namespace
