// File > Import..., File > Export CSV... and Edit > Check List... through the window and their
// dialogs.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <functional>

#include "EditorFixture.h"
#include "editor/formats/CsvFile.h"
#include "editor/ui/CheckListDialog.h"
#include "editor/ui/ImportDialog.h"
#include "platform/GridView.h"
#include "support/TempDir.h"

namespace editortest {
namespace {

using testsupport::TempDir;
using Command = editor::MainWindow::Command;

// TARVISK_TEST_DATA comes from the build and must be a directory without a trailing slash, since
// the slash is added here.
std::string Data(const std::string& name) {
  return std::string(TARVISK_TEST_DATA) + "/" + name;
}

// Works the import dialog the next time it is open, then presses Import (or Cancel).
void WorkImportDialog(std::function<void(editor::ImportDialog&)> work, bool import = true) {
  // The zero timer fires once an event loop runs, which is the one the modal dialog spins. So this
  // has to be called before the action that opens the dialog: that call does not return until the
  // dialog closes. The work is captured by value because this function has returned by the time it
  // runs.
  QTimer::singleShot(0, [work, import] {
    auto* dialog = qobject_cast<editor::ImportDialog*>(QApplication::activeModalWidget());
    // A failed ASSERT returns from this lambda, not from the test, so without a dialog neither the
    // work nor the click is attempted.
    ASSERT_NE(dialog, nullptr);
    // An ASSERT that fails inside the work leaves just the work: the click below still follows and
    // ends the modal loop, so the test can go on to report.
    work(*dialog);
    // click() does nothing on a disabled button, so work that ends with Import must leave
    // something checked that can be placed.
    dialog->buttons->button(import ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
  });
}

// Gives the position in the vector, which is what LoadTable takes, or -1 when no table has the
// name. Callers assert that it is at least 0 before they load.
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
  // Memory 20 is put in use so that placing into empty memories has one to step over. The dialog
  // is built from the window's list, so this comes first.
  Fill(20, {" 20", "11000", "Taken", "13V", "Off", "1", ""}, 0);
  // The namespace has to be written out: plain ImportDialog is the alias of the fixture here,
  // which gives the tests their suite name.
  editor::ImportDialog dialog(mainWindow.List(), tables, &mainWindow);
  ASSERT_TRUE(dialog.LoadTable(hotbird));
  const int entries = dialog.entryList->topLevelItemCount();
  // The table comes from the installed package, so its exact length is left open; the rows and
  // checked entries indexed below need at least two.
  ASSERT_GT(entries, 50);
  const QTreeWidgetItem* first = dialog.entryList->topLevelItem(0);
  EXPECT_EQ(first->text(0), "10719");
  EXPECT_EQ(first->text(1), "V");
  EXPECT_EQ(first->text(2), "27500");
  EXPECT_EQ(first->checkState(0), Qt::Checked);
  EXPECT_TRUE(dialog.nameCheck->isChecked());
  // The proposed name is the first ten characters of the table's name: Hotbird-13.0E gives
  // Hotbird-13.
  EXPECT_EQ(dialog.nameEdit->text(), "Hotbird-13");
  // Memories run from 0 to 99. With 20 in use, 99 are empty, so a longer table fits 99 entries and
  // a shorter one fits whole.
  EXPECT_EQ(
      dialog.fitLabel->text(),
      QStringLiteral("%1 of the %2 checked entries fit.").arg(std::min(entries, 99)).arg(entries));

  // Here fit is the room from the first memory on, not yet the number in the label. From 90 there
  // are 10 memories, 90 to 99. From 15 there are 85, or 84 when memory 20 must be left alone.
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
  // This entry stays unchecked for the rest of the test, so every total from here on is entries -
  // 1.
  dialog.entryList->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
  // The cases work on one dialog in turn, and the settings of the last, from 15 with overwrite,
  // stay in place for the plan checked at the end.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialog.memorySpin->setValue(c.from);
    (c.overwrite ? dialog.overwriteRadio : dialog.emptyRadio)->setChecked(true);
    EXPECT_EQ(dialog.fitLabel->text(), QStringLiteral("%1 of the %2 checked entries fit.")
                                           .arg(std::min(entries - 1, c.fit))
                                           .arg(entries - 1));
  }
  const std::vector<editor::ImportEntry> checked = dialog.CheckedEntries();
  // The size is asserted before the elements are indexed. A wrong count ends the test here instead
  // of reading past the end.
  ASSERT_EQ(static_cast<int>(checked.size()), entries - 1);
  EXPECT_EQ(checked[0].frequencyMHz, 10719);
  EXPECT_NE(checked[1].frequencyMHz, 10723);  // the second was unchecked

  // The index in the combo box is the satellite's number, so index 7 must come out as satellite 7.
  // The name proposed on loading has to survive the change of satellite.
  dialog.satelliteCombo->setCurrentIndex(7);
  dialog.lnbCombo->setCurrentIndex(1);
  const editor::ImportPlan plan = dialog.Plan();
  EXPECT_EQ(plan.fromMemory, 15);
  EXPECT_TRUE(plan.overwrite);
  EXPECT_EQ(plan.satellite, 7);
  // value_or turns a missing name into a plain mismatch; reading an empty optional directly would
  // not be a test failure but an error of its own.
  EXPECT_EQ(plan.satelliteName.value_or(""), "Hotbird-13");
  EXPECT_EQ(plan.lnb, editor::LnbRule::kSingle);
}

// The Astra 1L table's Ka-band transponders are listed unchecked with why, and cannot be checked.
TEST_F(ImportDialog, ShowsTheEntriesTheMeterCannotTuneUncheckedWithWhy) {
  const std::vector<editor::ScanTable> tables = editor::InstalledScanTables();
  const int astra = IndexOfTable(tables, "Astra-1L-19.2E");
  ASSERT_GE(astra, 0) << "dtv-scan-tables is not installed";
  editor::ImportDialog dialog(mainWindow.List(), tables, &mainWindow);
  ASSERT_TRUE(dialog.LoadTable(astra));
  // The exact count ties the test to the contents of the installed table: 53 entries, of which 23
  // can be tuned and 30 cannot.
  ASSERT_EQ(dialog.entryList->topLevelItemCount(), 53);
  int unchecked = 0;
  for (int i = 0; i < dialog.entryList->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = dialog.entryList->topLevelItem(i);
    const int frequency = item->text(0).toInt();
    SCOPED_TRACE(frequency);
    // 12750 MHz is the top of the highest band. In this table the upper limit alone separates the
    // two groups, so the lower bands are not tried here.
    if (frequency <= 12750) {
      EXPECT_EQ(item->checkState(0), Qt::Checked);
      EXPECT_TRUE(item->text(6).isEmpty());
      continue;
    }
    ++unchecked;
    EXPECT_EQ(item->checkState(0), Qt::Unchecked);
    // Without this flag a click on the box cannot check the entry, so it stays out of the plan
    // whatever the user does.
    EXPECT_FALSE(item->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(item->text(6).toStdString(),
              std::to_string(frequency) +
                  " MHz is outside the bands a meter tunes (950 to 2150, 3400 to 4200 and 10700 "
                  "to 12750 MHz)");
  }
  // The count proves that the branch for entries outside the bands really ran, and for the right
  // number of them.
  EXPECT_EQ(unchecked, 30);
  EXPECT_EQ(dialog.sourceLabel->text(),
            "Astra-1L-19.2E (DVBv5): 53 satellite entries, 30 of them outside the bands a meter "
            "tunes (950 to 2150, 3400 to 4200 and 10700 to 12750 MHz): never placed.");
  EXPECT_EQ(dialog.CheckedEntries().size(), 23u);
  // The total counts checked entries, not listed ones, so the 30 that can never be placed do not
  // make it 23 of 53.
  EXPECT_EQ(dialog.fitLabel->text(), "23 of the 23 checked entries fit.");
}

// The satellite proposed: the one already named for the table, else the first that no memory
// uses, which is proposed for the table's name. Naming one that memories use is the person's
// choice, and the dialog says how many memories will show the new name.
TEST_F(ImportDialog, ProposesASatelliteOfItsOwnAndSaysWhatARenameChanges) {
  const std::vector<editor::ScanTable> tables = editor::InstalledScanTables();
  const int astra = IndexOfTable(tables, "Astra-19.2E");
  const int hotbird = IndexOfTable(tables, "Hotbird-13.0E");
  ASSERT_GE(astra, 0) << "dtv-scan-tables is not installed";
  ASSERT_GE(hotbird, 0);
  // This is the table's name Astra-19.2E cut to ten characters, the form in which the dialog has
  // to find it again.
  SetName(1, "Astra-19.2");
  // The last argument is the satellite. The four memories use satellites 0, 0, 1 and 2, which
  // makes 3 the first unused one and gives satellite 0 two memories to count.
  Fill(0, Filled(11000, "A", false, false, 1, 0));
  Fill(1, Filled(11100, "B", false, false, 1, 0));
  Fill(2, Filled(11200, "C", false, false, 1, 1));
  Fill(3, Filled(11300, "D", false, false, 1, 2));
  editor::ImportDialog dialog(mainWindow.List(), tables, &mainWindow);

  ASSERT_TRUE(dialog.LoadTable(astra));  // a second import of Astra: its satellite again
  // The matching name wins even though memory 2 uses satellite 1 already. Since the name is in
  // place, no renaming is proposed.
  EXPECT_EQ(dialog.satelliteCombo->currentIndex(), 1);
  EXPECT_FALSE(dialog.nameCheck->isChecked());
  EXPECT_TRUE(dialog.renameLabel->isHidden());

  // Loading another table into the same dialog has to replace the satellite and the name proposed
  // for the first one.
  ASSERT_TRUE(dialog.LoadTable(hotbird));  // a new one: the first satellite no memory uses
  EXPECT_EQ(dialog.satelliteCombo->currentIndex(), 3);
  EXPECT_TRUE(dialog.nameCheck->isChecked());
  EXPECT_EQ(dialog.nameEdit->text(), "Hotbird-13");
  // A new name is set, but no memory uses satellite 3, so there is nothing to tell the user about.
  EXPECT_TRUE(dialog.renameLabel->isHidden());

  dialog.satelliteCombo->setCurrentIndex(0);  // the person's choice
  EXPECT_FALSE(dialog.renameLabel->isHidden());
  EXPECT_EQ(dialog.renameLabel->text(), "2 memories show 'Sat 0' and will show the new name.");
  // Satellite 2 has one memory, which tests the singular wording, noun and verb both.
  dialog.satelliteCombo->setCurrentIndex(2);
  EXPECT_EQ(dialog.renameLabel->text(), "1 memory shows 'Sat 2' and will show the new name.");
  dialog.nameCheck->setChecked(false);
  EXPECT_TRUE(dialog.renameLabel->isHidden());
  // With the box unchecked the plan holds no name at all, which differs from an empty name: the
  // satellite keeps the one it has.
  EXPECT_FALSE(dialog.Plan().satelliteName.has_value());

  // A new name with a control character is refused; the dialog stays open.
  dialog.nameCheck->setChecked(true);
  dialog.nameEdit->setText(QStringLiteral("Bad\x13"));
  // show() does not block as exec() would, so accept() can be called directly and its outcome
  // looked at afterwards.
  dialog.show();
  dialog.accept();
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  // A dialog closed by rejection would pass the check of the result too. That it is still visible
  // shows that the name was refused and can be corrected.
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialogs.MessageTexts(),
            std::vector<std::string>{"The satellite's new name holds the control character 0x13: "
                                     "nothing was imported yet."});
}

TEST_F(ImportDialog, AFileThatCannotBeReadListsNothingAndSaysWhy) {
  TempDir dir;
  TempDir::Write(dir.File("notes.txt"), "Nothing a meter could use.\n");
  // No scan tables are passed: loading a file does not depend on any being installed.
  editor::ImportDialog dialog(mainWindow.List(), {}, &mainWindow);
  // Two ways to fail: a file that does not exist, and one that can be read but holds nothing to
  // import.
  for (const std::string& path : {dir.File("missing.conf"), dir.File("notes.txt")}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(dialog.LoadFile(path));
    EXPECT_EQ(dialog.entryList->topLevelItemCount(), 0);
    EXPECT_NE(dialog.sourceLabel->text().toStdString().find(path), std::string::npos)
        << dialog.sourceLabel->text().toStdString();
    EXPECT_FALSE(dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled());
  }
  // The reason stands in the source label, so no message box may come on top of it.
  EXPECT_TRUE(dialogs.Messages().empty());
}

using Import = EditorTest;

// Through File > Import...: a scan with a terrestrial entry, into the empty memories from 2 on
// satellite 4, which gets a new name; one step of the undo history.
TEST_F(Import, PutsTheCheckedEntriesIntoTheListAsOneStep) {
  // The file dialog's answer is queued before the load asks for it.
  dialogs.QueueFile(Data("worked-example.clf"));
  mainWindow.onFileLoad();
  // A copy taken after loading, to compare with the list once the import is undone.
  const editor::ChannelList loaded = mainWindow.List();
  WorkImportDialog([](editor::ImportDialog& dialog) {
    ASSERT_TRUE(dialog.LoadFile(Data("import/scan-three-satellite-one-terrestrial.conf")));
    EXPECT_EQ(dialog.entryList->topLevelItemCount(), 3);
    // The terrestrial entry is not among the three listed; it is named in the text about what was
    // skipped.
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

  // The two checked entries go to 2 and 4, because memory 3 is in use and only empty ones are
  // filled. The name Das Erste HD is cut to ten characters, its last a space.
  EXPECT_EQ(Row(2), (Cells{"  2", "11494", "Das Erste ", "18V", "Off", "10301", "Scanned"}));
  EXPECT_EQ(Row(3)[2], "C Test    ");
  EXPECT_EQ(Row(4), (Cells{"  4", "11953", "ZDF", "18V", "On", "28006", "Scanned"}));
  EXPECT_EQ(Row(5), EmptyRow(5));
  EXPECT_TRUE(mainWindow.ListModified());
  // Loading the list leaves no step in the history, and the two memories and the satellite's new
  // name together make one, so a single undo below restores everything.
  EXPECT_EQ(mainWindow.History().count(), 1);
  EXPECT_EQ(mainWindow.Action(Command::kUndo)->text(), "&Undo Import");
  EXPECT_EQ(mainWindow.StatusText(), "Imported 2 entries.");
  EXPECT_TRUE(dialogs.Messages().empty());
  mainWindow.Action(Command::kUndo)->trigger();
  EXPECT_TRUE(mainWindow.List() == loaded);
}

TEST_F(Import, SaysWhichEntriesFoundNoMemoryAndACancelChangesNothing) {
  // The file is loaded before Cancel is pressed, so there is something that could have been
  // imported by mistake.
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
    // Where each goes, and why the last finds no memory, in the dialog.
    const QTreeWidget& list = *dialog.entryList;
    // Column 5 holds the memory an entry would go to and column 6 the reason when it gets none.
    // From 98 there are two memories for three entries.
    EXPECT_EQ(list.topLevelItem(0)->text(5), "98");
    EXPECT_EQ(list.topLevelItem(1)->text(5), "99");
    EXPECT_EQ(list.topLevelItem(2)->text(5), "");
    EXPECT_EQ(list.topLevelItem(2)->text(6), "no memory left for it");
    // Starting one earlier gives 97, 98 and 99, so the third entry finds room and its reason must
    // disappear. The start then goes back to 98, so that the import does leave one out.
    dialog.memorySpin->setValue(97);
    EXPECT_EQ(list.topLevelItem(2)->text(5), "99");
    EXPECT_EQ(list.topLevelItem(2)->text(6), "");
    dialog.memorySpin->setValue(98);
  });
  mainWindow.Action(Command::kImport)->trigger();
  EXPECT_EQ(Row(98)[2], "Das Erste ");
  EXPECT_EQ(Row(99)[2], "arte HD");
  // A partial import is no error: what fits is placed, and the status line reports the rest
  // instead of a message box.
  EXPECT_EQ(mainWindow.StatusText(), "Imported 2 entries, 1 left out.");
  EXPECT_TRUE(dialogs.Messages().empty());
}

// Check All and Check None, and Space on the selected entries, leave alone what can never be
// placed.
TEST_F(ImportDialog, ChecksAllNoneAndTheSelectedEntries) {
  const std::vector<editor::ScanTable> tables = editor::InstalledScanTables();
  const int astra = IndexOfTable(tables, "Astra-1L-19.2E");
  ASSERT_GE(astra, 0) << "dtv-scan-tables is not installed";
  editor::ImportDialog dialog(mainWindow.List(), tables, &mainWindow);
  ASSERT_TRUE(dialog.LoadTable(astra));
  // Asks the dialog afresh at each call, so it follows the check boxes as the test changes them.
  const auto checked = [&dialog] { return static_cast<int>(dialog.CheckedEntries().size()); };
  ASSERT_EQ(checked(), 23);
  dialog.checkNoneButton->click();
  EXPECT_EQ(checked(), 0);
  EXPECT_FALSE(dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled());
  EXPECT_EQ(dialog.fitLabel->text(), "0 of the 0 checked entries fit.");
  dialog.checkAllButton->click();
  // Check All brings back 23, not 53: the entries outside the bands stay unchecked.
  EXPECT_EQ(checked(), 23);
  EXPECT_EQ(dialog.entryList->topLevelItem(0)->text(5), "0");

  // Space: the selected entries all unchecked when all were checked, else all checked.
  QTreeWidget& list = *dialog.entryList;
  // Making an item current can replace the selection, so this comes before the two calls that add
  // to it.
  list.setCurrentItem(list.topLevelItem(0));
  list.topLevelItem(1)->setSelected(true);
  list.topLevelItem(list.topLevelItemCount() - 1)->setSelected(true);  // Ka band: never placed
  // The key is sent straight to the list, which needs no shown window or focus. sendEvent returns
  // after the key is handled, so the result can be read at once.
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(&list, &space);
  // Two of the 23 are unchecked, leaving 21. The Ka-band entry was unchecked before the press, yet
  // the other two still count as all checked: an entry that cannot be checked has no say in the
  // direction.
  EXPECT_EQ(checked(), 21);
  EXPECT_EQ(list.topLevelItem(0)->checkState(0), Qt::Unchecked);
  EXPECT_EQ(list.topLevelItem(1)->checkState(0), Qt::Unchecked);
  // Now one selected entry is checked and one is not, so Space checks both: 22 becomes 23.
  list.topLevelItem(0)->setCheckState(0, Qt::Checked);
  QApplication::sendEvent(&list, &space);
  EXPECT_EQ(checked(), 23);
  EXPECT_EQ(list.topLevelItem(list.topLevelItemCount() - 1)->checkState(0), Qt::Unchecked);
}

// A CSV file: each row at its own memory, its satellite named; a file with a bad row refused.
TEST_F(Import, ACsvFilePutsEachRowAtItsMemory) {
  TempDir dir;
  // The name is quoted because it holds a comma. The row names memory 7, satellite 3 and the
  // satellite's name, eight fields in all.
  TempDir::Write(dir.File("good.csv"), std::string(editor::kCsvHeader) +
                                           "\r\n7,11362,\"Comma, Nm\",18V,Off,61,3,Hot Bird\r\n");
  TempDir::Write(dir.File("bad.csv"),
                 std::string(editor::kCsvHeader) + "\r\n7,11362,A,18V,Off,61,3\r\n");
  WorkImportDialog([&](editor::ImportDialog& dialog) {
    // The bad file goes first, to show that the same dialog can still load a good one after
    // refusing it.
    EXPECT_FALSE(dialog.LoadFile(dir.File("bad.csv")));
    EXPECT_EQ(dialog.entryList->topLevelItemCount(), 0);
    ASSERT_TRUE(dialog.LoadFile(dir.File("good.csv")));
    EXPECT_TRUE(dialog.IsCsv());
    // Each row brings its own memory, so a first memory to count from has no meaning here.
    EXPECT_FALSE(dialog.memorySpin->isEnabled());
    EXPECT_EQ(dialog.entryList->topLevelItem(0)->text(5), "7");
  });
  mainWindow.Action(Command::kImport)->trigger();
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  // rfind with position 0 looks at the start of the text alone, so a result of 0 means that the
  // message begins this way.
  EXPECT_EQ(dialogs.Messages()[0].text.rfind("ERROR, " + dir.File("bad.csv") + " is refused", 0),
            0u)
      << dialogs.Messages()[0].text;
  EXPECT_NE(dialogs.Messages()[0].text.find("line 2: "), std::string::npos);
  EXPECT_EQ(Row(7), (Cells{"  7", "11362", "Comma, Nm", "18V", "Off", "61", "Hot Bird"}));
  // The satellite's name comes from the file, without the name box being touched, and shares one
  // undo step with the row.
  EXPECT_EQ(mainWindow.List().Name(3), "Hot Bird");
  EXPECT_EQ(mainWindow.History().count(), 1);
}

// A ZAP or DVBv5 file opened as a list (File Load, or named at start) opens the import on it; the
// list it goes into is the one the window holds. Undo tells what it undid.
TEST_F(Import, AFileToImportOpenedAsAListOpensTheImport) {
  dialogs.QueueFile(Data("worked-example.clf"));
  mainWindow.onFileLoad();
  TempDir dir;
  // One ZAP line: h becomes 18V in the list, and the last field, 10301, is the number shown in the
  // sixth column.
  TempDir::Write(dir.File("channels.conf"), "Das Erste HD:11494:h:0:22000:5101:5102:10301\n");
  WorkImportDialog([](editor::ImportDialog& dialog) {
    EXPECT_EQ(dialog.entryList->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.satelliteCombo->currentIndex(), 3);  // 0 to 2 have memories
    EXPECT_FALSE(dialog.nameCheck->isChecked());
  });
  dialogs.QueueFile(dir.File("channels.conf"));
  mainWindow.onFileLoad();
  // Memory 0 is in use, so the entry lands in memory 1. No new name was checked, so the satellite
  // keeps its own, Sat 3 padded to ten characters.
  EXPECT_EQ(Row(1), (Cells{"  1", "11494", "Das Erste ", "18V", "Off", "10301", "Sat 3     "}));
  // The imported file does not become the list's file: the window keeps the name of the list it
  // had loaded.
  EXPECT_EQ(mainWindow.ListFile(), Data("worked-example.clf"));
  EXPECT_EQ(mainWindow.History().count(), 1);
  EXPECT_EQ(mainWindow.StatusText(), "Imported 1 entries.");
  mainWindow.Action(Command::kUndo)->trigger();
  EXPECT_EQ(mainWindow.StatusText(), "Undone: Import.");
  mainWindow.Action(Command::kRedo)->trigger();
  EXPECT_EQ(mainWindow.StatusText(), "Redone: Import.");

  WorkImportDialog(
      [](editor::ImportDialog& dialog) {
        EXPECT_EQ(dialog.entryList->topLevelItemCount(), 3);  // the DVBv5 scan's satellites
      },
      false);
  // LoadFile returns true although Cancel is pressed, so its result does not tell whether anything
  // was imported. The history count, still 1, does.
  EXPECT_TRUE(mainWindow.LoadFile(Data("import/scan-three-satellite-one-terrestrial.conf"), true));
  EXPECT_EQ(mainWindow.History().count(), 1);
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(Import, ExportCsvWritesTheListAndChangesNothing) {
  TempDir dir;
  dialogs.QueueFile(Data("worked-example.clf"));
  mainWindow.onFileLoad();
  dialogs.QueueFile(dir.File("list"));  // typed without extension
  mainWindow.Action(Command::kExportCsv)->trigger();
  // The expected text comes from the same writer the program has, so this tests the way to the
  // file and the added .csv, not the format itself.
  EXPECT_EQ(TempDir::Read(dir.File("list.csv")), editor::WriteCsv(mainWindow.List()));
  // The first file dialog was the load, the second the export, whose filter is looked at below.
  ASSERT_EQ(dialogs.FileDialogs().size(), 2u);
  EXPECT_EQ(dialogs.FileDialogs()[1].filter, "CSV file (*.csv)|*.csv|All (*.*)|*.*");
  EXPECT_FALSE(mainWindow.ListModified());
  EXPECT_EQ(mainWindow.ListFile(), Data("worked-example.clf"));

  // The directory gone does not exist, so opening the file fails and the system's reason ends up
  // in the message.
  dialogs.QueueFile(dir.File("gone/list.csv"));
  mainWindow.Action(Command::kExportCsv)->trigger();
  // CSV never goes into a channel list file's name.
  dialogs.QueueFile(dir.File("list.clf"));
  mainWindow.Action(Command::kExportCsv)->trigger();
  EXPECT_EQ(dialogs.MessageTexts(),
            (std::vector<std::string>{
                "ERROR, Can't save file '" + dir.File("gone/list.csv") +
                    "'.\r\nNo such file or directory",
                "ERROR, Can't save file '" + dir.File("list.clf") +
                    "'.\r\nA name ending in .clf is a channel list file's: CSV goes into a name "
                    "ending in .csv."}));
  // The name is refused before anything is written, so not even an empty file may be left behind.
  EXPECT_FALSE(std::filesystem::exists(dir.File("list.clf")));
}

TEST_F(Import, CheckListShowsTheWarningsAndChoosesTheirMemory) {
  // Memories 3 and 40 differ in name and in the sixth column, but share frequency, voltage and
  // satellite, which is enough for a duplicate.
  Fill(3, {"  3", "11362", "One", "18V", "Off", "1", ""}, 2);
  Fill(40, {" 40", "11362", "Two", "18V", "Off", "2", ""}, 2);  // the same as memory 3
  mainWindow.Action(Command::kCheckList)->trigger();
  // The action returns with the dialog still open, so it does not block the window. The reference
  // is used again after the second check, which relies on the window keeping the same dialog.
  editor::CheckListDialog& dialog = *mainWindow.checkListDialog();
  ASSERT_TRUE(dialog.isVisible());
  ASSERT_GE(dialog.warningList->count(), 1);
  // Other warnings may be listed as well, so the one wanted is found by the memory number stored
  // in each item, not by its position or wording.
  QListWidgetItem* duplicate = nullptr;
  for (int i = 0; i < dialog.warningList->count(); ++i)
    if (dialog.warningList->item(i)->data(Qt::UserRole).toInt() == 40)
      duplicate = dialog.warningList->item(i);
  ASSERT_NE(duplicate, nullptr);
  // The signal is emitted directly, because whether a single or a double click activates an item
  // depends on the platform's style.
  emit dialog.warningList->itemActivated(duplicate);
  EXPECT_EQ(mainWindow.Grid()->CurrentRow(), 40);

  // With memory 40 emptied the pair is gone. The check is run again to fill the list anew, and it
  // must clear the old warnings.
  Fill(40, editor::EmptyMemory());
  mainWindow.Action(Command::kCheckList)->trigger();
  EXPECT_EQ(dialog.warningList->count(), 0);
  EXPECT_EQ(dialog.summaryLabel->text(), "Nothing to warn about.");
}

}  // namespace
}  // namespace editortest
