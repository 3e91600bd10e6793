// File > Import..., File > Export CSV... and Edit > Check List... through the window and their
// dialogs.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "EditorFixture.h"
#include "editor/CheckListDialog.h"
#include "editor/CsvFile.h"
#include "editor/ImportDialog.h"
#include "headless/TempDir.h"
#include "platform/GridView.h"

namespace editortest {
namespace {

using headless::TempDir;
using Command = editor::MainWindow::Command;

std::string Data(const std::string& name) {
  return std::string(TARVISK_TEST_DATA) + "/" + name;
}

// Works the import dialog the next time it is open, then presses Import (or Cancel).
void WorkImportDialog(std::function<void(editor::ImportDialog&)> work, bool import = true) {
  QTimer::singleShot(0, [work, import] {
    auto* dialog = qobject_cast<editor::ImportDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    work(*dialog);
    dialog->buttons->button(import ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
  });
}

int IndexOfTable(const std::vector<editor::ScanTable>& tables, const std::string& name) {
  for (size_t i = 0; i < tables.size(); ++i)
    if (tables[i].name == name) return static_cast<int>(i);
  return -1;
}

using ImportDialog = EditorTest;

// An installed scan table: its entries, all checked, its name proposed for the satellite, and how
// many fit where they would go.
TEST_F(ImportDialog, ShowsAScanTableAndHowManyOfItsEntriesFit) {
  const std::vector<editor::ScanTable> tables = editor::InstalledScanTables();
  const int hotbird = IndexOfTable(tables, "Hotbird-13.0E");
  ASSERT_GE(hotbird, 0) << "dtv-scan-tables is not installed";
  Fill(20, {" 20", "11000", "Taken", "13V", "Off", "1", ""}, 0);
  editor::ImportDialog dialog(mainWindow.List(), tables, &mainWindow);
  ASSERT_TRUE(dialog.LoadTable(hotbird));
  const int entries = dialog.entryList->topLevelItemCount();
  ASSERT_GT(entries, 50);
  const QTreeWidgetItem* first = dialog.entryList->topLevelItem(0);
  EXPECT_EQ(first->text(0), "10719");
  EXPECT_EQ(first->text(1), "V");
  EXPECT_EQ(first->text(2), "27500");
  EXPECT_EQ(first->checkState(0), Qt::Checked);
  EXPECT_TRUE(dialog.nameCheck->isChecked());
  EXPECT_EQ(dialog.nameEdit->text(), "Hotbird-13");
  EXPECT_EQ(
      dialog.fitLabel->text(),
      QStringLiteral("%1 of the %2 checked entries fit.").arg(std::min(entries, 99)).arg(entries));

  struct Case {
    const char* what;
    int from;
    bool overwrite;
    int fit;  // of the entries minus the one unchecked
  } cases[] = {
      {"empty ones from 0, one in use", 0, false, 99},
      {"empty ones from 90", 90, false, 10},
      {"every one from 90", 90, true, 10},
      {"empty ones from 15, one in use", 15, false, 84},
      {"every one from 15", 15, true, 85},
  };
  dialog.entryList->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialog.memorySpin->setValue(c.from);
    (c.overwrite ? dialog.overwriteRadio : dialog.emptyRadio)->setChecked(true);
    EXPECT_EQ(dialog.fitLabel->text(), QStringLiteral("%1 of the %2 checked entries fit.")
                                           .arg(std::min(entries - 1, c.fit))
                                           .arg(entries - 1));
  }
  const std::vector<editor::ImportEntry> checked = dialog.CheckedEntries();
  ASSERT_EQ(static_cast<int>(checked.size()), entries - 1);
  EXPECT_EQ(checked[0].frequencyMHz, 10719);
  EXPECT_NE(checked[1].frequencyMHz, 10723);  // the second was unchecked

  dialog.satelliteCombo->setCurrentIndex(7);
  dialog.lnbCombo->setCurrentIndex(1);
  const editor::ImportPlan plan = dialog.Plan();
  EXPECT_EQ(plan.fromMemory, 15);
  EXPECT_TRUE(plan.overwrite);
  EXPECT_EQ(plan.satellite, 7);
  EXPECT_EQ(plan.satelliteName.value_or(""), "Hotbird-13");
  EXPECT_EQ(plan.lnb, editor::LnbRule::kSingle);
}

TEST_F(ImportDialog, AFileThatCannotBeReadListsNothingAndSaysWhy) {
  TempDir dir;
  TempDir::Write(dir.File("notes.txt"), "Nothing a meter could use.\n");
  editor::ImportDialog dialog(mainWindow.List(), {}, &mainWindow);
  for (const std::string& path : {dir.File("missing.conf"), dir.File("notes.txt")}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(dialog.LoadFile(path));
    EXPECT_EQ(dialog.entryList->topLevelItemCount(), 0);
    EXPECT_NE(dialog.sourceLabel->text().toStdString().find(path), std::string::npos)
        << dialog.sourceLabel->text().toStdString();
    EXPECT_FALSE(dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled());
  }
  EXPECT_TRUE(dialogs.Messages().empty());
}

using Import = EditorTest;

// Through File > Import...: a scan with a terrestrial entry, into the empty memories from 2 on
// satellite 4, which gets a new name; one step of the undo history.
TEST_F(Import, PutsTheCheckedEntriesIntoTheListAsOneStep) {
  dialogs.QueueFile(Data("worked-example.clf"));
  mainWindow.onFileLoad();
  const editor::ChannelList loaded = mainWindow.List();
  WorkImportDialog([](editor::ImportDialog& dialog) {
    ASSERT_TRUE(dialog.LoadFile(Data("import/scan-three-satellite-one-terrestrial.conf")));
    EXPECT_EQ(dialog.entryList->topLevelItemCount(), 3);
    EXPECT_NE(dialog.skippedText->toPlainText().indexOf(QStringLiteral("RTL Berlin")), -1);
    EXPECT_EQ(dialog.entryList->topLevelItem(0)->text(3), "Das Erste HD");
    EXPECT_EQ(dialog.entryList->topLevelItem(0)->text(4), "10301");
    dialog.entryList->topLevelItem(1)->setCheckState(0, Qt::Unchecked);  // not arte
    dialog.memorySpin->setValue(2);
    dialog.satelliteCombo->setCurrentIndex(4);
    dialog.nameCheck->setChecked(true);
    dialog.nameEdit->setText(QStringLiteral("Scanned"));
  });
  mainWindow.Action(Command::kImport)->trigger();

  EXPECT_EQ(Row(2), (Cells{"  2", "11494", "Das Erste ", "18V", "Off", "10301", "Scanned"}));
  EXPECT_EQ(Row(3)[2], "C Test    ");
  EXPECT_EQ(Row(4), (Cells{"  4", "11953", "ZDF", "18V", "On", "28006", "Scanned"}));
  EXPECT_EQ(Row(5), EmptyRow(5));
  EXPECT_TRUE(mainWindow.TableModified());
  EXPECT_EQ(mainWindow.History().count(), 1);
  EXPECT_EQ(mainWindow.Action(Command::kUndo)->text(), "&Undo Import");
  EXPECT_EQ(mainWindow.StatusText(), "Imported 2 entries.");
  EXPECT_TRUE(dialogs.Messages().empty());
  mainWindow.Action(Command::kUndo)->trigger();
  EXPECT_TRUE(mainWindow.List() == loaded);
}

TEST_F(Import, SaysWhichEntriesFoundNoMemoryAndACancelChangesNothing) {
  WorkImportDialog(
      [](editor::ImportDialog& dialog) {
        ASSERT_TRUE(dialog.LoadFile(Data("import/scan-three-satellite-one-terrestrial.conf")));
      },
      false);
  mainWindow.Action(Command::kImport)->trigger();
  EXPECT_EQ(mainWindow.History().count(), 0);

  WorkImportDialog([](editor::ImportDialog& dialog) {
    ASSERT_TRUE(dialog.LoadFile(Data("import/scan-three-satellite-one-terrestrial.conf")));
    dialog.memorySpin->setValue(98);
    EXPECT_EQ(dialog.fitLabel->text(), "2 of the 3 checked entries fit.");
  });
  mainWindow.Action(Command::kImport)->trigger();
  EXPECT_EQ(Row(98)[2], "Das Erste ");
  EXPECT_EQ(Row(99)[2], "arte HD");
  EXPECT_EQ(dialogs.MessageTexts(),
            std::vector<std::string>{
                "1 entries were left out:\r\n11953 H ZDF (line 28): no memory left for it"});
}

// A CSV file: each row at its own memory, its satellite named; a file with a bad row refused.
TEST_F(Import, ACsvFilePutsEachRowAtItsMemory) {
  TempDir dir;
  TempDir::Write(dir.File("good.csv"), std::string(editor::kCsvHeader) +
                                           "\r\n7,11362,\"Comma, Nm\",18V,Off,61,3,Hot Bird\r\n");
  TempDir::Write(dir.File("bad.csv"),
                 std::string(editor::kCsvHeader) + "\r\n7,11362,A,18V,Off,61,3\r\n");
  WorkImportDialog([&](editor::ImportDialog& dialog) {
    EXPECT_FALSE(dialog.LoadFile(dir.File("bad.csv")));
    EXPECT_EQ(dialog.entryList->topLevelItemCount(), 0);
    ASSERT_TRUE(dialog.LoadFile(dir.File("good.csv")));
    EXPECT_TRUE(dialog.IsCsv());
    EXPECT_FALSE(dialog.memorySpin->isEnabled());
    EXPECT_EQ(dialog.entryList->topLevelItem(0)->text(5), "7");
  });
  mainWindow.Action(Command::kImport)->trigger();
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].text.rfind("ERROR, " + dir.File("bad.csv") + " is refused", 0),
            0u)
      << dialogs.Messages()[0].text;
  EXPECT_NE(dialogs.Messages()[0].text.find("line 2: "), std::string::npos);
  EXPECT_EQ(Row(7), (Cells{"  7", "11362", "Comma, Nm", "18V", "Off", "61", "Hot Bird"}));
  EXPECT_EQ(mainWindow.List().Name(3), "Hot Bird");
  EXPECT_EQ(mainWindow.History().count(), 1);
}

TEST_F(Import, ExportCsvWritesTheListAndChangesNothing) {
  TempDir dir;
  dialogs.QueueFile(Data("worked-example.clf"));
  mainWindow.onFileLoad();
  dialogs.QueueFile(dir.File("list"));  // typed without extension
  mainWindow.Action(Command::kExportCsv)->trigger();
  EXPECT_EQ(TempDir::Read(dir.File("list.csv")), editor::WriteCsv(mainWindow.List()));
  ASSERT_EQ(dialogs.FileDialogs().size(), 2u);
  EXPECT_EQ(dialogs.FileDialogs()[1].filter, "CSV file (*.csv)|*.csv|All (*.*)|*.*");
  EXPECT_FALSE(mainWindow.TableModified());
  EXPECT_EQ(mainWindow.ListFile(), Data("worked-example.clf"));

  dialogs.QueueFile(dir.File("gone/list.csv"));
  mainWindow.Action(Command::kExportCsv)->trigger();
  EXPECT_EQ(dialogs.MessageTexts(),
            std::vector<std::string>{"ERROR, Can't save file '" + dir.File("gone/list.csv") +
                                     "'.\r\nNo such file or directory"});
}

TEST_F(Import, CheckListShowsTheWarningsAndChoosesTheirMemory) {
  Fill(3, {"  3", "11362", "One", "18V", "Off", "1", ""}, 2);
  Fill(40, {" 40", "11362", "Two", "18V", "Off", "2", ""}, 2);  // the same as memory 3
  mainWindow.Action(Command::kCheckList)->trigger();
  editor::CheckListDialog& dialog = *mainWindow.checkListDialog();
  ASSERT_TRUE(dialog.isVisible());
  ASSERT_GE(dialog.warningList->count(), 1);
  QListWidgetItem* duplicate = nullptr;
  for (int i = 0; i < dialog.warningList->count(); ++i)
    if (dialog.warningList->item(i)->data(Qt::UserRole).toInt() == 40)
      duplicate = dialog.warningList->item(i);
  ASSERT_NE(duplicate, nullptr);
  emit dialog.warningList->itemActivated(duplicate);
  EXPECT_EQ(mainWindow.Grid()->CurrentRow(), 40);

  Fill(40, editor::EmptyMemory());
  mainWindow.Action(Command::kCheckList)->trigger();
  EXPECT_EQ(dialog.warningList->count(), 0);
  EXPECT_EQ(dialog.summaryLabel->text(), "Nothing to warn about.");
}

}  // namespace
}  // namespace editortest
