#pragma once

#include <QWidget>

#include "editor/TableEdits.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace editor {

class MainWindow;

// The channel memory dialog: edits one memory of the main window's grid. It has no cancel:
// leaving it, by "Ok" or by turning to another window of the editor, stores its fields into
// the row it was opened for and hides it. A frequency below 3000 empties the memory.
class MemoryDialog : public QWidget {
  Q_OBJECT

 public:
  // Frequencies below this empty the memory; service IDs above the ceiling are stored as 0.
  static constexpr int kEmptyBelow = MemoryFields::kEmptyBelow;
  static constexpr int kServiceIdCeiling = MemoryFields::kServiceIdCeiling;

  explicit MemoryDialog(MainWindow& main);

  // Components.
  QLineEdit* frequencyEdit = nullptr;    // "RF Frequency", the Freq cell
  QLineEdit* channelNameEdit = nullptr;  // "Channel name"
  QLineEdit* serviceIdEdit = nullptr;    // "Service ID"
  QComboBox* satelliteCombo = nullptr;   // "Satellite": item i is satellite i
  QGroupBox* voltageGroup = nullptr;     // "13/18V"
  QRadioButton* volt13Radio = nullptr;   // "13V(V)"
  QRadioButton* volt18Radio = nullptr;   // "18V(H)"
  QGroupBox* toneGroup = nullptr;        // "22KHz"
  QRadioButton* toneOffRadio = nullptr;  // "Off"
  QRadioButton* toneOnRadio = nullptr;   // "On"
  QPushButton* okButton = nullptr;       // "Ok"

  // Shows the dialog for grid row `row` (memory row - 1) and loads the controls from that
  // row, discarding what they held. The main window decides whether it may open.
  void Open(int row);
  // The grid row the dialog was last opened for; storing always goes there.
  int OpenedRow() const { return row_; }

  // Stores the fields into the row the dialog was opened for (one step of the undo history)
  // and hides the dialog. Does nothing while the dialog is hidden.
  void onDeactivate();
  void onOk();

  // The satellite picked in the combo box: the selected item, or 0 when no item is selected
  // (the user typed into its text field).
  int SelectedSatellite() const;

 protected:
  bool event(QEvent* event) override;

 private:
  void BuildControls();

  MainWindow& mainWindow_;
  int row_ = 1;
  bool placed_ = false;
};

}  // namespace editor
