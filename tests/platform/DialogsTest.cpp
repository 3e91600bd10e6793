#include <gtest/gtest.h>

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
