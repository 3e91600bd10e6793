#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include "platform/StringGrid.h"

TEST(StringGrid, CellsIncludingTheFixedRowAndColumnHoldBytes) {
  platform::StringGrid grid(7, 101);
  EXPECT_EQ(grid.ColCount(), 7);
  EXPECT_EQ(grid.RowCount(), 101);
  const std::string latin1 = "caf\xe9 \x7f\xff";
  grid.SetCells(0, 0, "Memory");
  grid.SetCells(3, 0, "13/18V");
  grid.SetCells(0, 100, " 99  Empty");
  grid.SetCells(6, 100, latin1);
  EXPECT_EQ(grid.Cells(0, 0), "Memory");
  EXPECT_EQ(grid.Cells(3, 0), "13/18V");
  EXPECT_EQ(grid.Cells(0, 100), " 99  Empty");
  EXPECT_EQ(grid.Cells(6, 100), latin1);
  EXPECT_EQ(grid.Cells(1, 1), "");
  EXPECT_EQ(grid.Cells(7, 1), "");  // outside: empty, no crash
  EXPECT_EQ(grid.Row(), 1);
  grid.SetRow(42);
  EXPECT_EQ(grid.Row(), 42);
}

TEST(StringGrid, ControlCharactersAreReportedAndTypingDoesNothing) {
  platform::StringGrid grid(7, 101);
  grid.SetCells(2, 5, "Beta");
  grid.SetRow(3);
  QSignalSpy keys(&grid, &platform::StringGrid::KeyPress);
  QTest::keyClick(&grid, Qt::Key_Return);
  QTest::keyClick(&grid, Qt::Key_Escape);
  QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&grid, Qt::Key_B);  // a letter: no event, and no search that moves the row
  QTest::keyClick(&grid, Qt::Key_Backspace);
  ASSERT_EQ(keys.count(), 3);
  EXPECT_EQ(keys[0][0].value<char>(), '\r');
  EXPECT_EQ(keys[1][0].value<char>(), '\x1b');
  EXPECT_EQ(keys[2][0].value<char>(), '\x01');
  EXPECT_EQ(grid.Row(), 3);
  QTest::keyClick(&grid, Qt::Key_Down);
  EXPECT_EQ(grid.Row(), 4);
}
