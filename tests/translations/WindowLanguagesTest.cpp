// The windows in each of their languages: started in a German desktop they speak German, Qt's
// own buttons included; in every language each window and dialog shows its labels, buttons and
// the items of its lists (the Check List's longest warnings among them) whole at its default size,
// and no letter marks two items of a menu, two menus or two controls of a dialog.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "downloader/transfers/ChannelTablesTransfer.h"
#include "downloader/transfers/Messages.h"
#include "downloader/window/AboutBox.h"
#include "downloader/window/DownloaderWindow.h"
#include "editor/formats/ScanTables.h"
#include "editor/model/ChannelList.h"
#include "editor/model/ListCheck.h"
#include "editor/model/ListDifferences.h"
#include "editor/model/TransponderCatalogue.h"
#include "editor/ui/CheckListDialog.h"
#include "editor/ui/FillDialog.h"
#include "editor/ui/ImportDialog.h"
#include "editor/ui/MainWindow.h"
#include "editor/ui/MemoryDialog.h"
#include "editor/ui/SatelliteNamesDialog.h"
#include "editor/ui/SortDialog.h"
#include "editor/ui/WriteChangesDialog.h"
#include "monitor/LineMonitor.h"
#include "platform/Translations.h"

namespace {

std::vector<std::string> AllLanguages() {
  std::vector<std::string> languages{"en"};
  for (const char* language : platform::kWindowLanguages)
    languages.push_back(language);
  return languages;
}

// The windows speak `language` from the next one made on.
void Speak(const std::string& language) {
  ASSERT_EQ(platform::InstallTranslations(QLocale(QString::fromStdString(language))).toStdString(),
            language);
}

// A list that draws every kind of warning of Check List.
editor::ChannelList WarnedList() {
  editor::ChannelList list;
  editor::ChannelMemory memory;
  memory.filled = true;
  memory.frequency = 11000;  // the tone on below the high band
  memory.toneOn = true;
  memory.name = "Ab\r\n\x1a\x13";
  memory.serviceId = 70000;
  list.SetMemory(3, memory);
  list.SetMemory(50, memory);  // the same as memory 3
  memory.frequency = 12000;    // the tone off in the high band
  memory.toneOn = false;
  list.SetMemory(60, memory);
  memory.frequency = 4300;  // outside the bands
  list.SetMemory(99, memory);
  list.SetName(9, "Sat\r\n\x1a\x13\x11");
  return list;
}

// Every window and dialog of the three programs, made in the language spoken now. The dialogs of
// the main window that it makes itself are shown through it.
struct Windows {
  Windows() {
    editor::ChannelList planned = list;
    editor::ChannelMemory changed = planned.Memory(3);
    changed.name = "Changed";
    planned.SetMemory(3, changed);
    const std::vector<editor::ScanTable> tables{{"Astra-19.2E", "/nowhere/Astra-19.2E"},
                                                {"Hotbird-13.0E", "/nowhere/Hotbird-13.0E"}};
    mainWindow = std::make_unique<editor::MainWindow>();
    own.emplace_back(new editor::SortDialog(editor::SortOrder::kName, mainWindow.get()));
    // The check dialog with the longest warnings there are.
    auto* checkList = new editor::CheckListDialog(mainWindow.get());
    checkList->Show(editor::CheckList(WarnedList()));
    own.emplace_back(checkList);
    own.emplace_back(
        new editor::WriteChangesDialog(list, planned, editor::Differences(list, planned),
                                       "/home/user/.local/backup.clf", mainWindow.get()));
    own.emplace_back(new editor::ImportDialog(list, tables, mainWindow.get()));
    own.emplace_back(new editor::FillDialog(list, catalogue, mainWindow.get()));
    // The downloader with its send buttons, as once its port is chosen, and with the control
    // that stops the search for the loader in their place.
    for (const bool searching : {false, true}) {
      for (const downloader::Variant variant :
           {downloader::Variant::Full, downloader::Variant::Basic}) {
        auto* downloaderWindow = new downloader::DownloaderWindow(
            variant,
            variant == downloader::Variant::Full ? &downloader::kChannelListsTransfer : nullptr);
        downloaderWindow->ShowSendButtons(!searching);
        downloaderWindow->ShowAbortControl(
            searching, downloader::MessageText(downloader::kAbortSearchCaption));
        own.emplace_back(downloaderWindow);
      }
    }
    own.emplace_back(new downloader::AboutBox("fwsend"));
    own.emplace_back(new monitor::LineMonitor());
  }
  ~Windows() {
    for (QWidget* window : own)
      delete window;
  }
  // The windows, each shown at its default size.
  std::vector<QWidget*> Shown() {
    std::vector<QWidget*> all{mainWindow.get(), mainWindow->memoryDialog(),
                              mainWindow->namesDialog()};
    all.insert(all.end(), own.begin(), own.end());
    for (QWidget* window : all) {
      window->show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(window)) << Name(window);
    }
    QApplication::processEvents();
    return all;
  }
  static std::string Name(const QWidget* window) { return window->metaObject()->className(); }

  editor::ChannelList list;
  editor::TransponderCatalogue catalogue;
  std::unique_ptr<editor::MainWindow> mainWindow;
  std::vector<QWidget*> own;
};

QString Plain(QString text) {
  return text.remove(QStringLiteral("&&")).remove(u'&');
}

// The letter a text marks with &, lower-cased; none when it marks none.
QChar Mnemonic(const QString& text) {
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] == u'&') {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return QChar();
}

// Each letter marks one item of `texts` at most.
void ExpectNoLetterTwice(const QStringList& texts, const std::string& where) {
  std::map<QChar, QString> taken;
  for (const QString& text : texts) {
    const QChar letter = Mnemonic(text);
    if (letter.isNull()) continue;
    const auto [at, first] = taken.emplace(letter, text);
    EXPECT_TRUE(first) << where << ": '" << QString(letter).toStdString() << "' marks \""
                       << at->second.toStdString() << "\" and \"" << text.toStdString() << "\"";
  }
}

void ExpectMenusUnambiguous(const QMenuBar* bar, const std::string& where) {
  QStringList titles;
  for (const QAction* menu : bar->actions()) {
    titles << menu->text();
    if (!menu->menu()) continue;
    QStringList items;
    for (const QAction* item : menu->menu()->actions()) {
      items << item->text();
      if (item->menu()) {
        QStringList inner;
        for (const QAction* sub : item->menu()->actions())
          inner << sub->text();
        ExpectNoLetterTwice(inner, where + " > " + Plain(item->text()).toStdString());
      }
    }
    ExpectNoLetterTwice(items, where + " > " + Plain(menu->text()).toStdString());
  }
  ExpectNoLetterTwice(titles, where + " menu bar");
}

// Runs `check` on every window, shown at its default size, in every language, with the
// language and the window's name for the messages.
void ForEveryWindowInEveryLanguage(const std::function<void(QWidget* window, const Windows& windows,
                                                            const std::string& where)>& check) {
  for (const std::string& language : AllLanguages()) {
    Speak(language);
    Windows windows;
    for (QWidget* window : windows.Shown())
      check(window, windows, language + " " + Windows::Name(window));
  }
}

TEST(WindowLanguages, NoLetterMarksTwoItemsOfAMenuOrTwoControlsOfADialogInAnyLanguage) {
  ForEveryWindowInEveryLanguage(
      [](QWidget* window, const Windows& windows, const std::string& where) {
        for (const QMenuBar* bar : window->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly))
          ExpectMenusUnambiguous(bar, where);
        if (window == windows.mainWindow.get()) return;  // its controls are its menus
        QStringList controls;
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
          if (button->isVisible() && button->window() == window) controls << button->text();
        for (const QLabel* label : window->findChildren<QLabel*>())
          if (label->isVisible() && label->window() == window && label->buddy())
            controls << label->text();
        for (const QGroupBox* box : window->findChildren<QGroupBox*>())
          if (box->isVisible() && box->window() == window && box->isCheckable())
            controls << box->title();
        ExpectNoLetterTwice(controls, where);
      });
}

// A text is whole when its widget is at least as wide as the text needs: a label that does not
// wrap as wide as its text, a wrapping one as high as its text at its width, a button as wide as
// its text and its frame.
TEST(WindowLanguages, EveryLabelAndButtonShowsItsTextWholeInEveryLanguage) {
  ForEveryWindowInEveryLanguage([](QWidget* window, const Windows&, const std::string& where) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      if (!label->isVisible() || label->window() != window || label->text().isEmpty()) continue;
      const std::string what = where + " label \"" + label->text().toStdString() + "\"";
      // The part of it the window shows: a label that runs past the edge of its window or
      // of its parent is cut there.
      const QRect shown = label->visibleRegion().boundingRect();
      if (label->wordWrap()) {
        EXPECT_GE(shown.height(), label->heightForWidth(label->width())) << what;
        EXPECT_EQ(shown.width(), label->width()) << what;
      } else {
        EXPECT_GE(shown.width(), label->minimumSizeHint().width()) << what;
      }
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      if (!button->isVisible() || button->window() != window || button->text().isEmpty()) continue;
      if (!qobject_cast<const QPushButton*>(button) && !qobject_cast<const QCheckBox*>(button) &&
          !qobject_cast<const QRadioButton*>(button))
        continue;
      // A push button's text within the part of it its label is drawn in; a check box's or
      // radio button's with its indicator.
      int needed = button->sizeHint().width();
      int room = button->width();
      if (qobject_cast<const QPushButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        needed = button->fontMetrics().horizontalAdvance(Plain(button->text()));
        room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
      }
      room = std::min(room, button->visibleRegion().boundingRect().width());
      EXPECT_GE(room, needed) << where << " button \"" << button->text().toStdString() << "\"";
    }
    // No text stands over another: two labels that show a text never share a pixel.
    std::vector<std::pair<QRect, const QLabel*>> texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
      if (label->isVisible() && label->window() == window && !label->text().isEmpty())
        texts.emplace_back(QRect(label->mapTo(window, QPoint(0, 0)), label->size()), label);
    for (size_t i = 0; i < texts.size(); ++i)
      for (size_t k = i + 1; k < texts.size(); ++k)
        EXPECT_FALSE(texts[i].first.intersects(texts[k].first))
            << where << " labels \"" << texts[i].second->text().toStdString() << "\" and \""
            << texts[k].second->text().toStdString() << "\"";
    // The items of lists: each within its list's width, and as high as its text needs there.
    for (const QListWidget* list : window->findChildren<QListWidget*>()) {
      if (!list->isVisible() || list->window() != window) continue;
      const int margin =
          list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
      for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        const QRect shown = list->visualItemRect(item);
        const std::string what = where + " list item \"" + item->text().toStdString() + "\"";
        EXPECT_LE(shown.right(), list->viewport()->width()) << what;
        const QRect needed = list->fontMetrics().boundingRect(
            QRect(0, 0, shown.width() - 2 * margin, 100000),
            list->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine, item->text());
        EXPECT_LE(needed.width(), shown.width() - 2 * margin) << what;
        EXPECT_LE(needed.height(), shown.height()) << what;
      }
    }
    // The titles of the columns of lists and tables.
    for (const QHeaderView* header : window->findChildren<QHeaderView*>()) {
      if (!header->isVisible() || header->window() != window ||
          header->orientation() != Qt::Horizontal)
        continue;
      for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column)) continue;
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column))
            << where << " column \""
            << header->model()->headerData(column, Qt::Horizontal).toString().toStdString() << "\"";
      }
    }
    for (const QGroupBox* box : window->findChildren<QGroupBox*>()) {
      if (box->isVisible() && box->window() == window && !box->title().isEmpty()) {
        EXPECT_GE(box->width(), box->minimumSizeHint().width())
            << where << " group \"" << box->title().toStdString() << "\"";
      }
    }
  });
}

// A desktop set to German (LANGUAGE=de, as a user's session has it): the window's menus and a
// message box of the program speak German, Qt's buttons too. The desktop's language is read once
// by a process, so the window is made in a child started with it.
TEST(WindowLanguages, AWindowStartedOnAGermanDesktopSpeaksGerman) {
  ::setenv("LANGUAGE", "de", 1);
  EXPECT_EXIT(
      {
        std::string wrong;
        const auto expect = [&wrong](const QString& seen, const char* wanted) {
          if (seen != QString::fromUtf8(wanted))
            wrong += "\"" + seen.toStdString() + "\" instead of \"" + wanted + "\"\n";
        };
        expect(platform::InstallTranslations(), "de");
        editor::MainWindow window;
        window.show();
        expect(window.FileMenu()->title(), "&Datei");
        expect(window.EditMenu()->title(), "&Bearbeiten");
        expect(window.HelpMenu()->title(), "&Hilfe");
        // The About box, a message box of the program, with Qt's button.
        QString text;
        QString button;
        QTimer::singleShot(0, [&text, &button] {
          auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
          if (!box) return;
          text = box->text();
          if (!box->buttons().isEmpty()) button = box->buttons().front()->text();
          box->accept();
        });
        window.onAbout();
        if (!text.contains(QStringLiteral("Das Handbuch: Hilfe > Handbuch")))
          wrong += "the About box says \"" + text.toStdString() + "\"\n";
        QMessageBox question(QMessageBox::Question, QStringLiteral("chanedit"), QString(),
                             QMessageBox::Yes | QMessageBox::No);
        expect(question.button(QMessageBox::Yes)->text(), "&Ja");
        expect(question.button(QMessageBox::No)->text(), "&Nein");
        std::fprintf(stderr, "%s", wrong.c_str());
        std::fflush(stderr);
        // Ends here, with the window still there: no exit handler runs (the checking build's leak
        // check among them).
        std::_Exit(wrong.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  ::unsetenv("LANGUAGE");
}

// English counts one in the singular, in the windows; the command line, which loads no catalogue,
// keeps its texts as they were.
TEST(WindowLanguages, EnglishSaysOneInTheSingular) {
  const auto count = [](const char* context, const char* text, int n) {
    return QCoreApplication::translate(context, text, nullptr, n).toStdString();
  };
  const char* warnings = "%n warnings; activate one to choose its memory.";
  const char* entries = "%1 (%2): %n satellite entries.";
  Speak("en");
  EXPECT_EQ(count("editor::CheckListDialog", warnings, 1),
            "1 warning; activate one to choose its memory.");
  EXPECT_EQ(count("editor::CheckListDialog", warnings, 2),
            "2 warnings; activate one to choose its memory.");
  EXPECT_EQ(count("editor::ImportDialog", entries, 1), "%1 (%2): 1 satellite entry.");
  EXPECT_EQ(count("editor::ImportDialog", entries, 0), "%1 (%2): 0 satellite entries.");
}

}  // namespace
