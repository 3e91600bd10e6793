#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>
#include <vector>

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

// A row made current is the only one selected, also where other rows were selected before (as
// while Ctrl is held for Ctrl+Z), and in the column that was current; a row the model does not
// have changes nothing.
TEST(GridView, ARowMadeCurrentIsTheOnlyOneSelectedInTheColumnThatWasCurrent) {
  Grid g;
  EXPECT_EQ(g.view.CurrentRow(), 0);  // none is current yet
  auto* selection = g.view.selectionModel();
  selection->setCurrentIndex(g.model.index(3, 2),
                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
  selection->select(g.model.index(5, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  auto selectedRows = [selection] {
    std::vector<int> rows;
    for (const QModelIndex& index : selection->selectedRows())
      rows.push_back(index.row());
    return rows;
  };
  ASSERT_EQ(selectedRows().size(), 2u);
  g.view.SetCurrentRow(41);
  EXPECT_EQ(g.view.CurrentRow(), 41);
  EXPECT_EQ(g.view.currentIndex().column(), 2);
  EXPECT_EQ(selectedRows(), std::vector<int>{41});
  g.view.SetCurrentRow(100);  // no such row: it stays
  EXPECT_EQ(g.view.CurrentRow(), 41);
  EXPECT_EQ(selectedRows(), std::vector<int>{41});
}

// The corner above the fixed column shows its text (drawn on it: the corner button has none of its
// own), and the fixed column keeps the width it is given.
TEST(GridView, TheCornerShowsItsTextAndTheFixedColumnKeepsItsWidth) {
  Grid g;
  g.view.resize(400, 300);
  g.view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g.view));
  QWidget* corner = g.view.findChild<QAbstractButton*>();
  ASSERT_NE(corner, nullptr);
  const QImage without = corner->grab().toImage();
  g.view.SetCornerText(QStringLiteral("Memory"));
  EXPECT_EQ(g.view.CornerText(), "Memory");
  EXPECT_NE(corner->grab().toImage(), without);
  g.view.SetCornerText(QString());
  EXPECT_EQ(corner->grab().toImage(), without);
  g.view.SetFixedColumnWidth(82);
  EXPECT_EQ(g.view.verticalHeader()->width(), 82);
}

// Only Enter and Return are the grid's own; typing does nothing, and the other keys keep what an
// item view does with them.
TEST(GridView, EnterIsReportedAndOtherKeysDoWhatAViewDoes) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool reported;
    int rowAfter;  // from row 2
  } cases[] = {
      {"Return", Qt::Key_Return, Qt::NoModifier, true, 2},
      {"Enter", Qt::Key_Enter, Qt::KeypadModifier, true, 2},
      {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, false, 2},
      {"Escape", Qt::Key_Escape, Qt::NoModifier, false, 2},
      {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, false, 2},
      {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, false, 2},
      {"a digit: no search that moves the row", Qt::Key_5, Qt::NoModifier, false, 2},
      {"a letter", Qt::Key_A, Qt::NoModifier, false, 2},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier, false, 2},
      {"Down", Qt::Key_Down, Qt::NoModifier, false, 3},
      {"Up", Qt::Key_Up, Qt::NoModifier, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Grid g;
    g.view.SetCurrentRow(2);
    QSignalSpy enter(&g.view, &platform::GridView::EnterPressed);
    QTest::keyClick(&g.view, c.key, c.modifiers);
    EXPECT_EQ(enter.count(), c.reported ? 1 : 0);
    EXPECT_EQ(g.view.CurrentRow(), c.rowAfter);
  }
}

// Tab leaves the grid for the next control, as in any dialog or window.
TEST(GridView, TabMovesTheFocusOn) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  platform::GridView* view = new platform::GridView;
  QLineEdit* next = new QLineEdit;
  QStandardItemModel model(5, 3);
  view->setModel(&model);
  layout->addWidget(view);
  layout->addWidget(next);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  view->setFocus();
  QSignalSpy enter(view, &platform::GridView::EnterPressed);
  QTest::keyClick(view, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), next);
  EXPECT_EQ(enter.count(), 0);
}

}  // namespace
