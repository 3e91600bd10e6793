#include "GridView.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionHeader>

namespace platform {

GridView::GridView(QWidget* parent) : QTableView(parent) {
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
  // The corner button draws no text of its own; the corner text is painted on it.
  corner_ = findChild<QAbstractButton*>();
  if (corner_) corner_->installEventFilter(this);
  // The fixed row and column are header views with viewports of their own: a double click on
  // them (or on the corner) is watched there.
  horizontalHeader()->viewport()->installEventFilter(this);
  verticalHeader()->viewport()->installEventFilter(this);
}

void GridView::SetCornerText(const QString& text) {
  cornerText_ = text;
  if (corner_) corner_->update();
}

void GridView::SetFixedColumnWidth(int width) {
  verticalHeader()->setFixedWidth(width);
}

int GridView::CurrentRow() const {
  const int row = currentIndex().row();
  return row < 0 ? 0 : row;
}

void GridView::SetCurrentRow(int row) {
  if (!model() || row < 0 || row >= model()->rowCount()) return;
  const int column = currentIndex().column() < 0 ? 0 : currentIndex().column();
  // The row alone is selected, whatever modifier keys are held (Ctrl+Z's Ctrl, for one): the
  // view's own setCurrentIndex would add it to the selection under Ctrl or Shift.
  selectionModel()->setCurrentIndex(
      model()->index(row, column), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void GridView::FinishEditing() {
  if (state() != QAbstractItemView::EditingState) return;
  QWidget* editor = indexWidget(currentIndex());
  if (!editor) return;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void GridView::keyPressEvent(QKeyEvent* e) {
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  // Enter in a cell's editor stores the cell (its delegate does, once the event has passed on
  // to here): it opens nothing.
  if (enter && state() == QAbstractItemView::EditingState) {
    e->accept();
    return;
  }
  if (enter && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    e->accept();
    emit EnterPressed();
    return;
  }
  // Backspace never edits, and printable characters do only where the edit triggers say so;
  // neither searches for a row.
  const QString text = e->text();
  const bool typing = (editTriggers() & QAbstractItemView::AnyKeyPressed) &&
                      (currentIndex().flags() & Qt::ItemIsEditable);
  if (!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && text.size() == 1 &&
      (text.at(0).unicode() == 0x08 || (text.at(0).unicode() >= 0x20 && !typing))) {
    e->accept();
    return;
  }
  QTableView::keyPressEvent(e);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* e) {
  QTableView::mouseDoubleClickEvent(e);
  emit DoubleClicked();
}

bool GridView::eventFilter(QObject* watched, QEvent* e) {
  // The fixed row and column and the corner are part of the grid: a double click there is one
  // on the grid, for the current row (the press before it has already picked the row of a
  // fixed-column cell).
  if (e->type() == QEvent::MouseButtonDblClick &&
      (watched == corner_ || watched == horizontalHeader()->viewport() ||
       watched == verticalHeader()->viewport())) {
    emit DoubleClicked();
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
  return QTableView::eventFilter(watched, e);
}

}  // namespace platform
