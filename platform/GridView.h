#pragma once

#include <QTableView>

namespace platform {

// A grid of text cells over a model, with one fixed header row (the model's horizontal header)
// and one fixed column (its vertical header) that stay in place while the rest scrolls, and a
// corner text above the fixed column. Whole rows are selected; cells are not edited in place
// unless the edit triggers say so. Enter and Return are reported (EnterPressed); Backspace and the
// other keys that type a character do nothing (unless the edit triggers take any key: then a
// character starts editing the current cell), so that the program's shortcuts and the keys of an
// item view (arrows, page keys, Tab to the next control) keep their usual meaning.
class GridView : public QTableView {
  Q_OBJECT

 public:
  explicit GridView(QWidget* parent = nullptr);

  // The text in the corner above the fixed column.
  void SetCornerText(const QString& text);
  QString CornerText() const { return cornerText_; }
  // The width of the fixed column.
  void SetFixedColumnWidth(int width);

  // The current row of the model (0 at start).
  int CurrentRow() const;
  // Makes `row` the current row, in the current column, and the only row selected.
  void SetCurrentRow(int row);
  // Stores the cell being edited in place, if any, and closes its editor.
  void FinishEditing();

 signals:
  // A double click anywhere in the grid: a cell, the header row, the fixed column or the corner.
  void DoubleClicked();
  // Enter or Return (on the keypad or not), without Ctrl or Alt.
  void EnterPressed();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QString cornerText_;
  QWidget* corner_ = nullptr;
};

}  // namespace platform
