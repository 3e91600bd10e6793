// Tools > Fill by Position... through the window and its dialog.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "EditorFixture.h"
#include "editor/formats/CatalogueSources.h"
#include "editor/ui/FillDialog.h"

namespace editortest {
namespace {

using Command = editor::MainWindow::Command;
using editor::LnbProfile;

std::string Data(const std::string& name) {
  return std::string(TARVISK_TEST_DATA) + "/" + name;
}

// The catalogue of the satellites.xml fixture: 19.2E with 10744 H, 11494 H and 12603 V (and a
// Ka-band and a wrong-unit entry left out), 42.0E with one, 30.0W with 10730 L and 12015 R.
editor::TransponderCatalogue FixtureCatalogue() {
  editor::TransponderCatalogue catalogue;
  std::string error;
  EXPECT_TRUE(editor::AddSourceFile(catalogue, Data("import/satellites.xml"), error)) << error;
  return catalogue;
}

// Works the fill dialog the next time it is open, then presses OK (or Cancel).
void WorkFillDialog(std::function<void(editor::FillDialog&)> work, bool ok = true) {
  QTimer::singleShot(0, [work, ok] {
    auto* dialog = qobject_cast<editor::FillDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    work(*dialog);
    dialog->buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    // OK may be off: the dialog is then closed as Cancel closes it.
    if (dialog->isVisible()) dialog->reject();
  });
}

using FillByPosition = EditorTest;

// Two positions, one with a count and one sharing the free memories, around a memory in use,
// west to east as the dialog lists them: the preview is what OK applies, one step of the history
// that undo takes back whole.
TEST_F(FillByPosition, FillsWhatThePreviewListsAsOneStep) {
  Fill(0, {"  0", "11000", "Taken", "13V", "Off", "1", ""}, 0);
  const editor::ChannelList before = mainWindow.List();
  const editor::TransponderCatalogue catalogue = FixtureCatalogue();
  std::vector<QStringList> preview;
  WorkFillDialog([&preview](editor::FillDialog& dialog) {
    ASSERT_EQ(dialog.positionList->topLevelItemCount(), 3);
    const QTreeWidgetItem* astra = dialog.PositionItem(192);
    ASSERT_NE(astra, nullptr);
    EXPECT_EQ(astra->text(editor::FillDialog::kPosition), "19.2E");
    EXPECT_EQ(astra->text(editor::FillDialog::kKu), "3");
    EXPECT_EQ(astra->text(editor::FillDialog::kC), "0");
    EXPECT_TRUE(astra->text(editor::FillDialog::kSource).startsWith("satellites.xml"));
    // Nothing checked: nothing to fill.
    EXPECT_FALSE(dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled());
    EXPECT_EQ(dialog.previewList->topLevelItemCount(), 0);

    dialog.ChoosePosition(192, true);  // a share: all three it has
    dialog.ChoosePosition(-300, true, 2);
    EXPECT_EQ(dialog.PositionItem(-300)->text(editor::FillDialog::kCount), "2");
    EXPECT_TRUE(dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled());
    EXPECT_TRUE(dialog.errorLabel->isHidden());
    for (int i = 0; i < dialog.previewList->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* item = dialog.previewList->topLevelItem(i);
      QStringList texts;
      for (int column = 0; column < item->columnCount(); ++column)
        texts << item->text(column);
      preview.push_back(texts);
    }
  });
  EXPECT_TRUE(mainWindow.FillFrom(catalogue));

  const std::vector<QStringList> expected = {
      {"1", "30.0W", "10730 L", "10730 L", "Empty"}, {"2", "30.0W", "12015 R", "12015 R", "Empty"},
      {"3", "19.2E", "10744 H", "10744 H", "Empty"}, {"4", "19.2E", "11494 H", "11494 H", "Empty"},
      {"5", "19.2E", "12603 V", "12603 V", "Empty"},
  };
  EXPECT_EQ(preview, expected);
  const editor::ChannelList& list = mainWindow.List();
  EXPECT_EQ(list.Memory(0), before.Memory(0));
  for (const QStringList& row : expected) {
    const editor::ChannelMemory& memory = list.Memory(row[0].toInt());
    SCOPED_TRACE(row[0].toStdString());
    EXPECT_TRUE(memory.InUse());
    EXPECT_EQ(QString::number(memory.frequency), row[2].left(5));
    EXPECT_EQ(QString::fromStdString(memory.name), row[3]);
  }
  // Tone on from 11700 MHz through the universal LNB.
  EXPECT_FALSE(list.Memory(3).toneOn);
  EXPECT_TRUE(list.Memory(5).toneOn);
  EXPECT_EQ(list.Memory(6), before.Memory(6));
  // Satellite 0 is in use: each position gets a free slot named for it.
  EXPECT_NE(list.Memory(3).satellite, 0);
  EXPECT_EQ(list.Name(list.Memory(3).satellite).substr(0, 5), "19.2E");
  EXPECT_EQ(list.Name(list.Memory(1).satellite).substr(0, 5), "30.0W");

  EXPECT_TRUE(mainWindow.ListModified());
  EXPECT_EQ(mainWindow.History().count(), 1);
  EXPECT_EQ(mainWindow.Action(Command::kUndo)->text(), "&Undo Fill by Position");
  EXPECT_EQ(mainWindow.StatusText(),
            "Filled 5 memories: 30.0W: 2 on satellite 1, 19.2E: 3 on satellite 2.");
  mainWindow.Action(Command::kUndo)->trigger();
  EXPECT_TRUE(mainWindow.List() == before);
  EXPECT_FALSE(mainWindow.ListModified());
}

// A choice that cannot be filled says why inside the dialog, turns OK off and changes nothing.
TEST_F(FillByPosition, AChoiceThatCannotBeFilledSaysWhyAndChangesNothing) {
  for (int memory = 0; memory < 98; ++memory)
    Fill(memory, {"", "11000", "Taken", "13V", "Off", "1", ""}, 0);
  const editor::ChannelList before = mainWindow.List();
  const editor::TransponderCatalogue catalogue = FixtureCatalogue();
  struct Case {
    const char* what;
    int tenths;
    int count;
    LnbProfile lnb;
    bool overwrite;
    bool fits;
  } cases[] = {
      {"more than the position has", 192, 4, LnbProfile::kUniversal, true, false},
      {"more than the free memories", 192, 3, LnbProfile::kUniversal, false, false},
      {"nothing the LNB receives", 192, 0, LnbProfile::kCBand, true, false},
      {"what fits", 192, 2, LnbProfile::kUniversal, false, true},
  };
  WorkFillDialog(
      [&cases](editor::FillDialog& dialog) {
        for (const Case& c : cases) {
          SCOPED_TRACE(c.what);
          dialog.overwriteCheck->setChecked(c.overwrite);
          dialog.ChoosePosition(c.tenths, true, c.count, c.lnb);
          EXPECT_EQ(dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled(), c.fits);
          EXPECT_EQ(dialog.errorLabel->isHidden(), c.fits)
              << dialog.errorLabel->text().toStdString();
          EXPECT_EQ(dialog.errorLabel->text().isEmpty(), c.fits);
          EXPECT_EQ(dialog.previewList->topLevelItemCount(), c.fits ? c.count : 0);
          dialog.ChoosePosition(c.tenths, false);
        }
        dialog.ChoosePosition(192, true, 4);
        EXPECT_EQ(dialog.errorLabel->text(),
                  "19.2E has 3 transponders that a universal LNB receives, not 4");
      },
      true);
  EXPECT_FALSE(mainWindow.FillFrom(catalogue));
  EXPECT_TRUE(mainWindow.List() == before);
  EXPECT_EQ(mainWindow.History().count(), 0);
  EXPECT_FALSE(mainWindow.ListModified());
}

// With every slot in use and none showing the position, the slot rule finds none: the person
// chooses one in the dialog. A chosen slot in use keeps its name unless the person asks for the
// position's name, and the dialog says how many memories in use will show it.
TEST_F(FillByPosition, ASlotInUseIsTakenOnlyAsChosenAndRenamedOnlyWhenAsked) {
  for (int satellite = 0; satellite < editor::ChannelList::kNameCount; ++satellite)
    Fill(90 + satellite, {"", "11000", "Taken", "13V", "Off", "1", ""}, satellite);
  Fill(89, {"", "11100", "Also 4", "13V", "Off", "1", ""}, 4);
  const editor::TransponderCatalogue catalogue = FixtureCatalogue();
  const struct {
    const char* what;
    int satellite;  // -1: the slot rule
    bool rename;
    bool fits;
    const char* said;  // the slot line, or the error
  } cases[] = {
      {"no slot left to the rule", -1, false, false,
       "no satellite slot is free for 19.2E: every one is in use and none shows the position; "
       "choose one"},
      {"a slot chosen keeps its name", 4, false, true, "19.2E: satellite 4 'Sat 4'"},
      {"a slot chosen and named for the position", 4, true, true,
       "19.2E: satellite 4 '19.2E Astr' (named now; 2 memories in use show the new name)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WorkFillDialog([&c](editor::FillDialog& dialog) {
      dialog.ChoosePosition(192, true, 2, LnbProfile::kUniversal, c.satellite, c.rename);
      EXPECT_EQ(dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled(), c.fits);
      EXPECT_EQ((c.fits ? dialog.slotsLabel : dialog.errorLabel)->text().toStdString(), c.said);
      EXPECT_EQ(dialog.renameCheck->isEnabled(), c.satellite >= 0);
    });
    EXPECT_EQ(mainWindow.FillFrom(catalogue), c.fits);
    if (!c.fits) continue;
    const editor::ChannelList& list = mainWindow.List();
    EXPECT_EQ(list.Memory(0).satellite, 4);
    EXPECT_EQ(list.Name(4), c.rename ? "19.2E Astr" : "Sat 4");
    EXPECT_EQ(list.Memory(94).satellite, 4);  // the memory that was there shows it too
    mainWindow.Action(Command::kUndo)->trigger();
  }
}

// Tools > Fill by Position... on the installed tables, with a file of one's own added to them: an
// overwrite from memory 50.
TEST_F(FillByPosition, TheMenuFillsFromTheInstalledTablesAndAddedSources) {
  const editor::TransponderCatalogue& installed = editor::InstalledCatalogue();
  ASSERT_NE(installed.Find(192), nullptr) << "dtv-scan-tables is not installed";
  WorkFillDialog([](editor::FillDialog& dialog) {
    ASSERT_NE(dialog.PositionItem(420), nullptr);
    EXPECT_FALSE(
        dialog.PositionItem(420)->text(editor::FillDialog::kSource).contains("satellites.xml"));
    EXPECT_TRUE(dialog.AddSource(Data("import/satellites.xml")));
    EXPECT_TRUE(
        dialog.PositionItem(420)->text(editor::FillDialog::kSource).contains("satellites.xml"));
    EXPECT_FALSE(dialog.AddSource(Data("import/no-such-file.xml")));
    EXPECT_FALSE(dialog.errorLabel->text().isEmpty());
    dialog.memorySpin->setValue(50);
    dialog.overwriteCheck->setChecked(true);
    dialog.ChoosePosition(192, true, 8);
    dialog.ChoosePosition(420, true, 1);
    EXPECT_EQ(dialog.previewList->topLevelItemCount(), 9);
    EXPECT_EQ(dialog.previewList->topLevelItem(0)->text(0), "50");
  });
  mainWindow.Action(Command::kFillByPosition)->trigger();
  const editor::ChannelList& list = mainWindow.List();
  for (int memory = 0; memory < editor::ChannelList::kMemoryCount; ++memory)
    EXPECT_EQ(list.Memory(memory).InUse(), memory >= 50 && memory < 59) << memory;
  EXPECT_EQ(list.Name(list.Memory(58).satellite).substr(0, 5), "42.0E");
  // Eight memories that check the four states of the universal LNB.
  std::set<std::pair<bool, bool>> states;
  for (int memory = 50; memory < 58; ++memory)
    states.insert({list.Memory(memory).lnb18V, list.Memory(memory).toneOn});
  EXPECT_EQ(states.size(), 4u);
  EXPECT_EQ(mainWindow.History().count(), 1);
}

}  // namespace
}  // namespace editortest
