/*
 * Tests the dialogs at two levels. While a ScriptedDialogs object lives, the platform's file,
 * message and save dialogs go to it: it records each request and answers from queues filled
 * beforehand. The Qt service is called directly and opens real modal dialogs, which a timer set
 * before the call answers from inside their event loop. The conversion of file names between bytes
 * and QString is checked on its own and then through the Qt file dialog, where names that are not
 * UTF-8 must survive.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/FileDialog.h"
#include "platform/FileNames.h"
#include "platform/QtDialogService.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

using platform::WithDefaultExtension;

// An extension already there is kept even if it is a different one, and an empty default adds
// nothing, not even a dot.
TEST(FileDialog, DefaultExtensionGoesOnlyOnNamesWithoutOne) {
  struct Case {
    const char *path, *ext, *expected;
  } cases[] = {
      {"/tmp/list", "clf", "/tmp/list.clf"},
      {"/tmp/list.clf", "clf", "/tmp/list.clf"},
      {"/tmp/list.txt", "clf", "/tmp/list.txt"},
      {"/tmp/a.b/list", "clf", "/tmp/a.b/list.clf"},  // a dot in a folder does not count
      {"list", "", "list"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WithDefaultExtension(c.path, c.ext), c.expected) << c.path;
}

// The name passes through the default extension before it is stored, so /tmp/mine becomes
// /tmp/mine.clf. A cancelled dialog returns false and leaves FileName alone, and the next request
// offers that stored name.
TEST(FileDialog, ExecuteAsksTheServiceAndKeepsTheLastName) {
  testsupport::ScriptedDialogs dialogs;
  platform::FileDialog save(platform::FileDialogKind::Save);
  save.Filter = "Channel list file (*.clf)|*.clf|All (*.*)|*.*";
  save.DefaultExt = "clf";
  save.InitialDir = ".";
  // One entry is used up by each Execute, in this order; nullopt stands for a cancelled dialog.
  dialogs.QueueFile("/tmp/mine");
  dialogs.QueueFile(std::nullopt);
  ASSERT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName, "/tmp/mine.clf");
  EXPECT_FALSE(save.Execute());
  EXPECT_EQ(save.FileName, "/tmp/mine.clf");
  // Asserted, because the next line reads index 1.
  ASSERT_EQ(dialogs.FileDialogs().size(), 2u);
  const auto& second = dialogs.FileDialogs()[1];
  EXPECT_EQ(second.kind, platform::FileDialogKind::Save);
  EXPECT_EQ(second.fileName, "/tmp/mine.clf");  // offered again
  EXPECT_EQ(second.filter, save.Filter);
  EXPECT_EQ(second.initialDir, ".");
}

// The filter string holds pairs of label and pattern, split by bars. The pattern is put in
// parentheses after its label unless the label shows it already, so "Channel list file" and
// "Channel list file (*.clf)" give the same result.
TEST(QtDialogs, FiltersBecomeQtNameFilters) {
  EXPECT_EQ(platform::QtNameFilters("Channel list file|*.clf|All|*.*"),
            (QStringList{"Channel list file (*.clf)", "All (*.*)"}));
  EXPECT_EQ(platform::QtNameFilters("Channel list file (*.clf)|*.clf|All (*.*)|*.*"),
            (QStringList{"Channel list file (*.clf)", "All (*.*)"}));
  EXPECT_EQ(platform::QtNameFilters("Firmware file (*.hex)|*.hex"),
            (QStringList{"Firmware file (*.hex)"}));
}

TEST(ScriptedDialogs, RecordsBoxesAndAnswersFromTheQueue) {
  testsupport::ScriptedDialogs dialogs;
  dialogs.QueueAnswer(platform::MsgAnswer::Cancel);
  EXPECT_EQ(platform::MessageBox("first", "T", platform::MsgButtons::OkCancel),
            platform::MsgAnswer::Cancel);
  // The queue had a single answer, used by the first box; with nothing left this box gets Ok.
  EXPECT_EQ(platform::MessageBox("second", ""), platform::MsgAnswer::Ok);
  EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(dialogs.Messages()[0].buttons, platform::MsgButtons::OkCancel);
  EXPECT_EQ(dialogs.Messages()[0].title, "T");
}

TEST(ScriptedDialogs, AnswersSaveQuestionsFromTheirOwnQueueAndCancelsWhenItIsEmpty) {
  testsupport::ScriptedDialogs dialogs;
  dialogs.QueueSaveChoice(platform::SaveChoice::Discard);
  dialogs.QueueSaveChoice(platform::SaveChoice::Save);
  // Queued before the questions are asked, so a shared queue would show up as a wrong answer to
  // one of them.
  dialogs.QueueAnswer(platform::MsgAnswer::Cancel);  // for the message box, not the questions
  std::vector<std::string> seen;
  // Called for every question, also for the third, which finds no queued choice.
  dialogs.onQuestion = [&](const platform::QuestionRequest& q) { seen.push_back(q.text); };
  EXPECT_EQ(platform::AskToSave("one", "T"), platform::SaveChoice::Discard);
  EXPECT_EQ(platform::AskToSave("two", ""), platform::SaveChoice::Save);
  // Both choices are used up, so this is the default. Cancel is the answer that neither saves nor
  // discards.
  EXPECT_EQ(platform::AskToSave("three", ""), platform::SaveChoice::Cancel);
  EXPECT_EQ(platform::MessageBox("box", "", platform::MsgButtons::OkCancel),
            platform::MsgAnswer::Cancel);
  EXPECT_EQ(seen, (std::vector<std::string>{"one", "two", "three"}));
  ASSERT_EQ(dialogs.Questions().size(), 3u);
  EXPECT_EQ(dialogs.Questions()[0].title, "T");
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"box"});
}

// The Qt question box itself, answered the way a person would: a button, Enter, Escape.
TEST(QtDialogs, TheSaveQuestionOffersSaveDiscardAndCancel) {
  struct Case {
    const char* what;
    std::function<void(QMessageBox&)> answer;
    platform::SaveChoice choice;
  } cases[] = {
      {"Save", [](QMessageBox& b) { b.button(QMessageBox::Save)->click(); },
       platform::SaveChoice::Save},
      {"Discard", [](QMessageBox& b) { b.button(QMessageBox::Discard)->click(); },
       platform::SaveChoice::Discard},
      {"Cancel", [](QMessageBox& b) { b.button(QMessageBox::Cancel)->click(); },
       platform::SaveChoice::Cancel},
      {"Enter", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); },
       platform::SaveChoice::Save},
      {"Escape", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); },
       platform::SaveChoice::Cancel},
  };
  platform::QtDialogService qtDialogs;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Copied out of the box while it is open and compared after the call. The starting values
    // differ from the expected ones, so the checks fail if the timer's code never ran.
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Has to be set before AskToSave, which blocks until the box is answered; the timer then fires
    // in the box's own event loop.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      text = box->text();
      title = box->windowTitle();
      icon = box->icon();
      EXPECT_EQ(box->standardButtons(),
                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
      // The default button is what makes Enter mean Save in the cases above.
      EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Save));
      // Comes last, since the answer closes the box.
      c.answer(*box);
    });
    // The line break goes in as CR LF and must be shown as a plain LF.
    EXPECT_EQ(qtDialogs.AskToSave({"List changed.\r\nSave?", "Editor"}), c.choice);
    EXPECT_EQ(text, "List changed.\nSave?");
    EXPECT_EQ(title, "Editor");
    EXPECT_EQ(icon, QMessageBox::Warning);
  }
}

// File names are bytes. Every name comes back from its QString as it was; a UTF-8 name is the
// QString Qt makes of it, and each byte that is no part of UTF-8 is kept apart.
TEST(FileNames, EveryByteComesBackFromQt) {
  // The utf8 field tells whether the result must equal Qt's own decoding. The bad names cover
  // different ways to break the encoding: \xc0\xaf is a slash written in two bytes, \xed\xa0\x80
  // would be U+D800, and \xf4\x90\x80\x80 would be U+110000, one past the last code point.
  struct Case {
    const char* what;
    std::string name;
    bool utf8;
  } cases[] = {
      {"plain", "/tmp/list.clf", true},
      {"UTF-8", "/tmp/t\xc3\xa9.clf", true},
      {"a character beyond 16 bits", "\xf0\x9f\x93\xba.clf", true},
      {"Latin-1", "/tmp/t\xe9.clf", false},
      {"cut short at the end", "list\xc3", false},
      {"cut short by a slash", "\xe2\x82/list.clf", false},
      {"overlong", "\xc0\xaf.clf", false},
      {"a surrogate written as UTF-8", "\xed\xa0\x80.clf", false},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80.clf", false},
      {"bytes UTF-8 never has", "\xfe\xff", false},
      {"next to a character beyond 16 bits", "\xe9\xf0\x9f\x93\xba\xe9", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString carried = platform::FileNameToQString(c.name);
    EXPECT_EQ(platform::FileNameFromQString(carried), c.name);
    // For bytes that are not UTF-8 Qt puts in U+FFFD, which loses them, so the carried string has
    // to differ there. The size is passed along so that the whole name is decoded.
    EXPECT_EQ(carried == QString::fromUtf8(c.name.data(), static_cast<qsizetype>(c.name.size())),
              c.utf8);
  }
  // The stray byte is carried as a lone low surrogate, 0xDC00 plus its value: 0xE9 becomes 0xDCE9.
  // Valid UTF-8 never decodes to one, so it cannot be mistaken for a character.
  EXPECT_EQ(platform::FileNameToQString("t\xe9.clf"),
            QStringLiteral("t") + QChar(0xDCE9) + QStringLiteral(".clf"));
  // A QString that did not come from a name: its UTF-8, a lone surrogate as U+FFFD.
  EXPECT_EQ(platform::FileNameFromQString(QStringLiteral("t\u00e9.clf")), "t\xc3\xa9.clf");
  EXPECT_EQ(platform::FileNameFromQString(QString(QChar(0xD800))), "\xef\xbf\xbd");
}

// Qt's file dialog shows a name that is not UTF-8 with U+FFFD and gives it back so: the name
// chosen is found again on the disk, as the file offered or as the one entry shown alike.
TEST(QtDialogs, AFileNameThatIsNotUtf8IsChosenAsItIs) {
  testsupport::TempDir dir;
  const std::string latin1 = dir.File("t\xe9.clf");
  const std::string twin = dir.File("t\xe8.clf");  // shown alike
  testsupport::TempDir::Write(latin1, "x");
  // Qt decodes \xe9 and \xe8 alike to U+FFFD here, so this one text stands for both files.
  const QString shown = QFile::decodeName(latin1.c_str());
  // One entry that matches the shown text is enough to find the real name. With the twin there are
  // two, and only the offered name can decide; with nothing offered the result keeps the encoded
  // U+FFFD, which names neither file.
  struct Case {
    const char* what;
    platform::FileDialogKind kind;
    std::string offered;
    QString typed;  // empty: the offered name is accepted
    bool withTwin;
    std::string chosen;
  } cases[] = {
      {"opened as shown", platform::FileDialogKind::Open, "", shown, false, latin1},
      {"the offered file saved", platform::FileDialogKind::Save, latin1, QString(), true, latin1},
      {"two shown alike: the one offered", platform::FileDialogKind::Open, latin1, shown, true,
       latin1},
      {"two shown alike, none offered: as Qt gave it", platform::FileDialogKind::Open, "", shown,
       true, QFile::encodeName(shown).toStdString()},
      {"a new UTF-8 name", platform::FileDialogKind::Save, latin1,
       QFile::decodeName(dir.File("neu\xc3\xa9.clf").c_str()), false, dir.File("neu\xc3\xa9.clf")},
  };
  platform::QtDialogService qtDialogs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The twin is written or removed in every round, because the folder is shared by all cases and
    // an earlier one may have left it. Removing a file that is not there fails without effect.
    if (c.withTwin)
      testsupport::TempDir::Write(twin, "y");
    else
      ::unlink(twin.c_str());
    bool shownDialog = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      shownDialog = true;
      // With nothing typed, the dialog keeps the name offered in the request.
      if (!c.typed.isEmpty()) dialog->selectFile(c.typed);
      // The cast is needed because accept is protected in QFileDialog but public in QDialog; being
      // virtual, it still runs the file dialog's version.
      static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as its button does
    });
    platform::FileRequest request;
    request.kind = c.kind;
    request.filter = "Channel list file|*.clf|All|*.*";
    request.initialDir = dir.Path();
    request.fileName = c.offered;
    std::string path;
    EXPECT_TRUE(qtDialogs.ChooseFile(request, path));
    EXPECT_TRUE(shownDialog);
    EXPECT_EQ(path, c.chosen);
  }
}
