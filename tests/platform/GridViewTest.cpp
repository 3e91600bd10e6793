#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "platform/GridView.h"

namespace {

// A model of 100 rows and 6 columns, each cell named after its place.
struct Grid {
  QStandardItemModel model{100, 6};
  platform::GridView view;
  Grid() {
    for (int row = 0; row < 100; ++row)
      for (int col = 0; col < 6; ++col)
        model.setItem(row, col, new QStandardItem(QStringLiteral("%1,%2").arg(row).arg(col)));
    view.setModel(&model);
  }
};

TEST(GridView, KeepsTheCurrentRowAndTheCornerText) {
  Grid g;
  EXPECT_EQ(g.view.CurrentRow(), 0);
  g.view.SetCurrentRow(41);
  EXPECT_EQ(g.view.CurrentRow(), 41);
  g.view.SetCurrentRow(100);  // no such row: it stays
  EXPECT_EQ(g.view.CurrentRow(), 41);
  g.view.SetCornerText(QStringLiteral("Memory"));
  EXPECT_EQ(g.view.CornerText(), "Memory");
  g.view.SetFixedColumnWidth(82);
  EXPECT_EQ(g.view.verticalHeader()->width(), 82);
}

TEST(GridView, ControlCharactersAreReportedAndTypingDoesNothing) {
  Grid g;
  g.view.SetCurrentRow(2);
  QSignalSpy keys(&g.view, &platform::GridView::ControlKey);
  QTest::keyClick(&g.view, Qt::Key_Return);
  QTest::keyClick(&g.view, Qt::Key_Escape);
  QTest::keyClick(&g.view, Qt::Key_Tab);
  QTest::keyClick(&g.view, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&g.view, Qt::Key_5);  // a digit: no event, and no search that moves the row
  QTest::keyClick(&g.view, Qt::Key_Backspace);
  ASSERT_EQ(keys.count(), 4);
  EXPECT_EQ(keys[0][0].value<char>(), '\r');
  EXPECT_EQ(keys[1][0].value<char>(), '\x1b');
  EXPECT_EQ(keys[2][0].value<char>(), '\t');
  EXPECT_EQ(keys[3][0].value<char>(), '\x01');
  EXPECT_EQ(g.view.CurrentRow(), 2);
  QTest::keyClick(&g.view, Qt::Key_Down);
  EXPECT_EQ(g.view.CurrentRow(), 3);
}

}  // namespace
