#pragma once

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace editor {

class TForm1;

// The channel memory dialog: edits one memory of the main window's grid. It has no cancel:
// leaving it, by "Ok" or by turning to another window of the editor, stores its fields into
// the row it was opened for and hides it. A frequency below 3000 empties the memory.
class TForm2 : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kEmptyBelow = 3000;         // frequencies below this empty the memory
  static constexpr int kServiceIdCeiling = 65536;  // service IDs above this are stored as 0

  explicit TForm2(TForm1& main);

  // Components.
  QLineEdit* Edit2 = nullptr;            // "RF Frequency", the Freq cell
  QLineEdit* Edit3 = nullptr;            // "Channel name"
  QLineEdit* Edit1 = nullptr;            // "Service ID"
  QComboBox* ComboBox1 = nullptr;        // "Satellite": item i is satellite i
  QGroupBox* Panel1 = nullptr;           // "13/18V"
  QRadioButton* RadioButton1 = nullptr;  // "13V(V)"
  QRadioButton* RadioButton2 = nullptr;  // "18V(H)"
  QGroupBox* Panel2 = nullptr;           // "22KHz"
  QRadioButton* RadioButton5 = nullptr;  // "Off"
  QRadioButton* RadioButton6 = nullptr;  // "On"
  QPushButton* Button2 = nullptr;        // "Ok"

  // Shows the dialog for grid row `row` (memory row - 1) and loads the controls from that
  // row, discarding what they held. The main window decides whether it may open.
  void Open(int row);
  // The grid row the dialog was last opened for; storing always goes there.
  int OpenedRow() const { return row_; }

  // Stores the fields into the row the dialog was opened for and hides the dialog. Does
  // nothing while the dialog is hidden.
  void FormDeactivate();
  void Button2Click();

  // The satellite picked in the combo box: the selected item, or 0 when no item is selected
  // (the user typed into its text field).
  int SelectedSatellite() const;

 protected:
  bool event(QEvent* event) override;

 private:
  void BuildControls();

  TForm1& main_;
  int row_ = 1;
  bool placed_ = false;
};

}  // namespace editor
