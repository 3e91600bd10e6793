#include "StringGrid.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionHeader>

#include "Latin1.h"

namespace platform {

// Row 0 lives in the horizontal header, column 0 in the vertical header, and cell (0, 0) in the
// corner between them; the remaining cells are the table's own items.
StringGrid::StringGrid(int colCount, int rowCount, QWidget* parent)
    : QTableWidget(rowCount - 1, colCount - 1, parent), colCount_(colCount), rowCount_(rowCount) {
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  setShowGrid(true);
  setWordWrap(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setHighlightSections(false);
  for (int c = 1; c < colCount; ++c)
    setHorizontalHeaderItem(c - 1, new QTableWidgetItem());
  for (int r = 1; r < rowCount; ++r) {
    setVerticalHeaderItem(r - 1, new QTableWidgetItem());
    for (int c = 1; c < colCount; ++c)
      setItem(r - 1, c - 1, new QTableWidgetItem());
  }
  // The corner button draws no text of its own; paint cell (0, 0) on it.
  corner_ = findChild<QAbstractButton*>();
  if (corner_) corner_->installEventFilter(this);
  // The fixed row and column are header views with viewports of their own: a double click on
  // them (or on the corner) is watched there.
  horizontalHeader()->viewport()->installEventFilter(this);
  verticalHeader()->viewport()->installEventFilter(this);
  setCurrentCell(0, 0);
}

std::string StringGrid::Cells(int col, int row) const {
  if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_) return std::string();
  if (row == 0 && col == 0) return FromQString(cornerText_);
  const QTableWidgetItem* cell = row == 0   ? horizontalHeaderItem(col - 1)
                                 : col == 0 ? verticalHeaderItem(row - 1)
                                            : item(row - 1, col - 1);
  return cell ? FromQString(cell->text()) : std::string();
}

void StringGrid::SetCells(int col, int row, const std::string& text) {
  if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_) return;
  if (row == 0 && col == 0) {
    cornerText_ = ToQString(text);
    if (corner_) corner_->update();
    return;
  }
  QTableWidgetItem* cell = row == 0   ? horizontalHeaderItem(col - 1)
                           : col == 0 ? verticalHeaderItem(row - 1)
                                      : item(row - 1, col - 1);
  if (cell) cell->setText(ToQString(text));
}

void StringGrid::SetColWidth(int col, int width) {
  if (col == 0)
    verticalHeader()->setFixedWidth(width);
  else if (col < colCount_)
    setColumnWidth(col - 1, width);
}

int StringGrid::Row() const {
  return currentRow() < 0 ? 1 : currentRow() + 1;
}

void StringGrid::SetRow(int row) {
  if (row >= 1 && row < rowCount_)
    setCurrentCell(row - 1, currentColumn() < 0 ? 0 : currentColumn());
}

bool StringGrid::HandleTypedKey(QKeyEvent* e) {
  // Ctrl+letter types the control character of that letter, whatever text the platform gives.
  if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) {
    emit KeyPress(static_cast<char>(e->key() - Qt::Key_A + 1));
    return true;
  }
  const QString text = e->text();
  if (text.size() != 1) return false;
  const char16_t c = text.at(0).unicode();
  if (c == 0x08 || c >= 0x20) return true;  // Backspace and printable characters: nothing
  emit KeyPress(static_cast<char>(c));
  return true;
}

bool StringGrid::event(QEvent* e) {
  // Tab would move the focus before keyPressEvent sees it; the grid reports it instead.
  if (e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() == Qt::Key_Tab && HandleTypedKey(key)) return true;
  }
  return QTableWidget::event(e);
}

void StringGrid::keyPressEvent(QKeyEvent* e) {
  if (HandleTypedKey(e)) {
    e->accept();
    return;
  }
  QTableWidget::keyPressEvent(e);
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* e) {
  QTableWidget::mouseDoubleClickEvent(e);
  emit DblClick();
}

bool StringGrid::eventFilter(QObject* watched, QEvent* e) {
  // The fixed row and column and the corner are part of the grid: a double click there is one
  // on the grid, for the current row (the press before it has already picked the row of a
  // fixed-column cell).
  if (e->type() == QEvent::MouseButtonDblClick &&
      (watched == corner_ || watched == horizontalHeader()->viewport() ||
       watched == verticalHeader()->viewport())) {
    emit DblClick();
    return false;
  }
  if (watched == corner_ && e->type() == QEvent::Paint) {
    QPainter painter(corner_);
    QStyleOptionHeader option;
    option.initFrom(corner_);
    option.rect = corner_->rect();
    option.text = cornerText_;
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.position = QStyleOptionHeader::OnlyOneSection;
    style()->drawControl(QStyle::CE_Header, &option, &painter, corner_);
    return true;
  }
  return QTableWidget::eventFilter(watched, e);
}

}  // namespace platform
