#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "EditorFixture.h"
#include "platform/Pump.h"

namespace editortest {
namespace {

using NamesDialog = EditorTest;

// The Satellite column shows each filled memory's satellite by its current name: a memory whose
// frequency is 0 (as a file can leave it) shows its satellite's new name as well.
TEST_F(NamesDialog, OkStoresTheNamesAsTypedAndEveryFilledMemoryShowsThem) {
  SetName(0, "Astra     ");  // trailing blanks, as from a file
  Fill(1, {"  1", "11000", "A", "13V", "Off", "1", ""}, 0);
  Fill(2, {"  2", "12", "B", "13V", "Off", "1", ""}, 4);
  Fill(3, {"  3", "0", "C", "13V", "Off", "1", ""}, 4);  // frequency 0
  Fill(5, editor::EmptyMemory(4));
  Fill(6, {"  6", "-3", "F", "13V", "Off", "1", ""}, 9);

  mainWindow.onSatelliteNames();
  ASSERT_TRUE(namesDialog.isVisible());
  EXPECT_EQ(namesDialog.nameEdits[0]->text(), "Astra     ");
  namesDialog.nameEdits[4]->setText("Hisp");
  namesDialog.nameEdits[9]->clear();
  namesDialog.nameEdits[1]->setText("  Hot  ");
  QTest::mouseClick(namesDialog.okButton, Qt::LeftButton);
  EXPECT_FALSE(namesDialog.isVisible());

  EXPECT_EQ(mainWindow.List().Name(0), "Astra     ");
  EXPECT_EQ(mainWindow.List().Name(1), "  Hot  ");
  EXPECT_EQ(mainWindow.List().Name(4), "Hisp");
  EXPECT_EQ(mainWindow.List().Name(9), "");
  EXPECT_EQ(mainWindow.List().Name(5), "Sat 5");
  EXPECT_EQ(Row(1)[6], "Astra     ");
  EXPECT_EQ(Row(2)[6], "Hisp");
  EXPECT_EQ(Row(3)[6], "Hisp");
  EXPECT_EQ(Row(5), EmptyRow(5));
  EXPECT_EQ(Row(6)[6], "");
  EXPECT_EQ(Row(7), EmptyRow(7));
}

// A name with a control character (pasted: an edit takes one so) is refused with a message naming
// the satellite; nothing is stored and the dialog stays open with what was typed.
TEST_F(NamesDialog, ANameWithAControlCharacterIsRefused) {
  mainWindow.onSatelliteNames();
  namesDialog.nameEdits[1]->setText("Fine");
  namesDialog.nameEdits[3]->setText(
      QString::fromLatin1("A\x13"
                          "B"));
  namesDialog.onOk();
  EXPECT_TRUE(namesDialog.isVisible());
  EXPECT_EQ(dialogs.MessageTexts(),
            std::vector<std::string>{"The name of satellite 3 holds the control character 0x13: "
                                     "the names were not stored."});
  EXPECT_EQ(mainWindow.List().Name(1), "Sat 1");
  EXPECT_EQ(mainWindow.History().count(), 0);
  EXPECT_EQ(namesDialog.nameEdits[1]->text(), "Fine");

  namesDialog.nameEdits[3]->setText("AB");
  namesDialog.onOk();
  EXPECT_FALSE(namesDialog.isVisible());
  EXPECT_EQ(mainWindow.List().Name(1), "Fine");
  EXPECT_EQ(mainWindow.List().Name(3), "AB");
}

TEST_F(NamesDialog, TypingStopsAtTenCharacters) {
  mainWindow.onSatelliteNames();
  namesDialog.nameEdits[2]->clear();
  QTest::keyClicks(namesDialog.nameEdits[2], "Eutelsat 16A");
  namesDialog.onOk();
  EXPECT_EQ(mainWindow.List().Name(2), "Eutelsat 1");
}

TEST_F(NamesDialog, LeavingStoresNothingAndReopeningDiscardsWhatWasTyped) {
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  mainWindow.onSatelliteNames();
  ASSERT_TRUE(
      platform::PumpUntil([&] { return QApplication::activeWindow() == &namesDialog; }, 2000));
  namesDialog.nameEdits[3]->setText("Typed");
  mainWindow.activateWindow();
  ASSERT_TRUE(
      platform::PumpUntil([&] { return QApplication::activeWindow() == &mainWindow; }, 2000));
  EXPECT_TRUE(namesDialog.isVisible());
  EXPECT_EQ(namesDialog.nameEdits[3]->text(), "Typed");
  EXPECT_EQ(mainWindow.List().Name(3), "Sat 3");

  mainWindow.onSatelliteNames();
  EXPECT_EQ(namesDialog.nameEdits[3]->text(), "Sat 3");
}

// The dialog first opens over the middle of the main window, as high as designed and wide enough
// for its title.
TEST_F(NamesDialog, OpensOverTheMainWindowWithRoomForItsTitle) {
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
  mainWindow.onSatelliteNames();
  const QRect f = namesDialog.frameGeometry();
  EXPECT_EQ(f.height(), 339);
  EXPECT_GE(f.width(), 161);
  EXPECT_GT(f.width(), namesDialog.fontMetrics().horizontalAdvance(namesDialog.windowTitle()));
  EXPECT_LE((f.center() - mainWindow.frameGeometry().center()).manhattanLength(),
            10);  // the frames may differ
  EXPECT_FALSE(namesDialog.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
}

}  // namespace
}  // namespace editortest
