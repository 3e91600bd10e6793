#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "headless/ScriptedDialogs.h"
#include "platform/FileDialog.h"
#include "platform/QtDialogService.h"

using platform::WithDefaultExtension;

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

TEST(FileDialog, ExecuteAsksTheServiceAndKeepsTheLastName) {
  headless::ScriptedDialogs dialogs;
  platform::FileDialog save(platform::FileDialogKind::Save);
  save.Filter = "Channel list file (*.clf)|*.clf|All (*.*)|*.*";
  save.DefaultExt = "clf";
  save.InitialDir = ".";
  dialogs.QueueFile("/tmp/mine");
  dialogs.QueueFile(std::nullopt);
  ASSERT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName, "/tmp/mine.clf");
  EXPECT_FALSE(save.Execute());
  EXPECT_EQ(save.FileName, "/tmp/mine.clf");
  ASSERT_EQ(dialogs.FileDialogs().size(), 2u);
  const auto& second = dialogs.FileDialogs()[1];
  EXPECT_EQ(second.kind, platform::FileDialogKind::Save);
  EXPECT_EQ(second.fileName, "/tmp/mine.clf");  // offered again
  EXPECT_EQ(second.filter, save.Filter);
  EXPECT_EQ(second.initialDir, ".");
}

TEST(QtDialogs, FiltersBecomeQtNameFilters) {
  EXPECT_EQ(platform::QtNameFilters("Channel list file|*.clf|All|*.*"),
            (QStringList{"Channel list file (*.clf)", "All (*.*)"}));
  EXPECT_EQ(platform::QtNameFilters("Channel list file (*.clf)|*.clf|All (*.*)|*.*"),
            (QStringList{"Channel list file (*.clf)", "All (*.*)"}));
  EXPECT_EQ(platform::QtNameFilters("Firmware file (*.hex)|*.hex"),
            (QStringList{"Firmware file (*.hex)"}));
}

TEST(ScriptedDialogs, RecordsBoxesAndAnswersFromTheQueue) {
  headless::ScriptedDialogs dialogs;
  dialogs.QueueAnswer(platform::MsgAnswer::Cancel);
  EXPECT_EQ(platform::MessageBox("first", "T", platform::MsgButtons::OkCancel),
            platform::MsgAnswer::Cancel);
  EXPECT_EQ(platform::MessageBox("second", ""), platform::MsgAnswer::Ok);
  EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(dialogs.Messages()[0].buttons, platform::MsgButtons::OkCancel);
  EXPECT_EQ(dialogs.Messages()[0].title, "T");
}

TEST(ScriptedDialogs, AnswersSaveQuestionsFromTheirOwnQueueAndCancelsWhenItIsEmpty) {
  headless::ScriptedDialogs dialogs;
  dialogs.QueueSaveChoice(platform::SaveChoice::Discard);
  dialogs.QueueSaveChoice(platform::SaveChoice::Save);
  dialogs.QueueAnswer(platform::MsgAnswer::Cancel);  // for the message box, not the questions
  std::vector<std::string> seen;
  dialogs.onQuestion = [&](const platform::QuestionRequest& q) { seen.push_back(q.text); };
  EXPECT_EQ(platform::AskToSave("one", "T"), platform::SaveChoice::Discard);
  EXPECT_EQ(platform::AskToSave("two", ""), platform::SaveChoice::Save);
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
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      text = box->text();
      title = box->windowTitle();
      icon = box->icon();
      EXPECT_EQ(box->standardButtons(),
                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
      EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Save));
      c.answer(*box);
    });
    EXPECT_EQ(qtDialogs.AskToSave({"List changed.\r\nSave?", "Editor"}), c.choice);
    EXPECT_EQ(text, "List changed.\nSave?");
    EXPECT_EQ(title, "Editor");
    EXPECT_EQ(icon, QMessageBox::Warning);
  }
}
