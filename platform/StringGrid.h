#pragma once

#include <QTableWidget>
#include <string>

namespace platform {

// A grid of text cells addressed as Cells(column, row), with one fixed header row (row 0) and
// one fixed column (column 0) that stay in place while the rest scrolls. Whole rows are
// selected and cells are never edited in place. Cell texts are bytes (Latin-1 on screen).
class StringGrid : public QTableWidget {
  Q_OBJECT

 public:
  StringGrid(int colCount, int rowCount, QWidget* parent = nullptr);

  int ColCount() const { return colCount_; }
  int RowCount() const { return rowCount_; }

  std::string Cells(int col, int row) const;
  void SetCells(int col, int row, const std::string& text);
  void SetColWidth(int col, int width);

  // The current row, 1..RowCount()-1 (the first row below the header at start).
  int Row() const;
  void SetRow(int row);

 signals:
  // A double click anywhere in the grid: a cell, the fixed row, the fixed column or the corner.
  void DblClick();
  // A typed control character other than Backspace: Enter (13), Escape (27), Tab (9) or a
  // Ctrl+letter. Printable characters and Backspace do nothing; keys that type no character
  // (arrows, page keys) move the selection.
  void KeyPress(char key);

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  bool HandleTypedKey(QKeyEvent* e);

  int colCount_;
  int rowCount_;
  QString cornerText_;
  QWidget* corner_ = nullptr;
};

}  // namespace platform
