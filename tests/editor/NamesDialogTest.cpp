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

TEST_F(NamesDialog, OkStoresTheNamesAsTypedAndRefreshesMemoriesInUse) {
  form1.SatelliteNames.SetName(0, "Astra     ");  // trailing blanks, as from a file
  Fill(1, {"  1", "11000", "A", "13V", "Off", "1", "something else"}, 0);
  Fill(2, {"  2", "12a", "B", "13V", "Off", "1", "Sat 4"}, 4);
  Fill(3, {"  3", "0", "C", "13V", "Off", "1", "kept 0"}, 4);      // frequency 0
  Fill(4, {"  4", "abc", "D", "13V", "Off", "1", "kept abc"}, 4);  // no number
  Fill(5, {"  5  Empty", "", "", "", "", "", "kept empty"}, 4);
  Fill(6, {"  6", "-3", "F", "13V", "Off", "1", "Sat 9"}, 9);

  form1.SatelliteName1Click();
  ASSERT_TRUE(form3.isVisible());
  EXPECT_EQ(form3.Edits[0]->text(), "Astra     ");
  form3.Edits[4]->setText("Hisp");
  form3.Edits[9]->clear();
  form3.Edits[1]->setText("  Hot  ");
  QTest::mouseClick(form3.Button1, Qt::LeftButton);
  EXPECT_FALSE(form3.isVisible());

  EXPECT_EQ(form1.SatelliteNames.Name(0), "Astra     ");
  EXPECT_EQ(form1.SatelliteNames.Name(1), "  Hot  ");
  EXPECT_EQ(form1.SatelliteNames.Name(4), "Hisp");
  EXPECT_EQ(form1.SatelliteNames.Name(9), "");
  EXPECT_EQ(form1.SatelliteNames.Name(5), "Sat 5");
  EXPECT_EQ(Row(1)[6], "Astra     ");
  EXPECT_EQ(Row(2)[6], "Hisp");
  EXPECT_EQ(Row(3)[6], "kept 0");
  EXPECT_EQ(Row(4)[6], "kept abc");
  EXPECT_EQ(Row(5)[6], "kept empty");
  EXPECT_EQ(Row(6)[6], "");
  EXPECT_EQ(Row(7), EmptyRow(7));
}

TEST_F(NamesDialog, TypingStopsAtTenCharacters) {
  form3.Open();
  form3.Edits[2]->clear();
  QTest::keyClicks(form3.Edits[2], "Eutelsat 16A");
  form3.Button1Click();
  EXPECT_EQ(form1.SatelliteNames.Name(2), "Eutelsat 1");
}

TEST_F(NamesDialog, LeavingStoresNothingAndReopeningDiscardsWhatWasTyped) {
  form1.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form1));
  form3.Open();
  ASSERT_TRUE(platform::PumpUntil([&] { return QApplication::activeWindow() == &form3; }, 2000));
  form3.Edits[3]->setText("Typed");
  form1.activateWindow();
  ASSERT_TRUE(platform::PumpUntil([&] { return QApplication::activeWindow() == &form1; }, 2000));
  EXPECT_TRUE(form3.isVisible());
  EXPECT_EQ(form3.Edits[3]->text(), "Typed");
  EXPECT_EQ(form1.SatelliteNames.Name(3), "Sat 3");

  form1.SatelliteName1Click();
  EXPECT_EQ(form3.Edits[3]->text(), "Sat 3");
}

TEST_F(NamesDialog, StaysOnTheScreenNearItsDesignedPlace) {
  form3.Open();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect f = form3.frameGeometry();
  EXPECT_EQ(f.size(), QSize(161, 339));
  EXPECT_TRUE(screen.contains(f)) << f.x() << "," << f.y() << " " << f.width() << "x" << f.height();
  if (screen.right() >= 562 + 161 - 1) {
    EXPECT_EQ(form3.frameGeometry().left(), 562);
  }
  if (screen.bottom() >= 517 + 339 - 1) {
    EXPECT_EQ(form3.frameGeometry().top(), 517);
  }
  EXPECT_FALSE(form3.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
}

}  // namespace
}  // namespace editortest
