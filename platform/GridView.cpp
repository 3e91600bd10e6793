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
  setCurrentIndex(model()->index(row, column));
}

bool GridView::HandleTypedKey(QKeyEvent* e) {
  // Ctrl+letter types the control character of that letter, whatever text the platform gives.
  if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) {
    emit ControlKey(static_cast<char>(e->key() - Qt::Key_A + 1));
    return true;
  }
  const QString text = e->text();
  if (text.size() != 1) return false;
  const char16_t c = text.at(0).unicode();
  if (c == 0x08 || c >= 0x20) return true;  // Backspace and printable characters: nothing
  emit ControlKey(static_cast<char>(c));
  return true;
}

bool GridView::event(QEvent* e) {
  // Tab would move the focus before keyPressEvent sees it; the grid reports it instead.
  if (e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() == Qt::Key_Tab && HandleTypedKey(key)) return true;
  }
  return QTableView::event(e);
}

void GridView::keyPressEvent(QKeyEvent* e) {
  if (HandleTypedKey(e)) {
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
