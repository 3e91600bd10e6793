#pragma once

#include <QWidget>

#include "editor/model/ListEdits.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace editor {

// The channel memory dialog: edits one channel memory. Leaving it, by "Ok", by Enter in any of its
// fields or by turning to another window of the editor, gives its fields out for the memory it was
// opened for (Stored) and hides it; the main window stores them (StoreMemoryFields: a frequency
// below 3000 empties the memory). Escape hides it without storing. A line under the fields says
// what storing will do with a frequency below 3000 or a service ID above 65536. A channel name
// holding a control character (0x00 to 0x1F, 0x7F) is not stored: a message says so, and the
// dialog stays open with it.
class MemoryDialog : public QWidget {
  Q_OBJECT

 public:
  // Frequencies below this empty the memory; service IDs above the ceiling are stored as 0.
  static constexpr int kEmptyBelow = MemoryFields::kEmptyBelow;
  static constexpr int kServiceIdCeiling = MemoryFields::kServiceIdCeiling;

  // `main`: the main window, over whose middle the dialog first shows.
  explicit MemoryDialog(QWidget* main);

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
  QLabel* hintLabel = nullptr;           // what storing will do with the fields as they are
  QPushButton* okButton = nullptr;       // "Ok"

  // Shows the dialog for memory n, its controls loaded with `fields` (the memory's texts as the
  // grid shows them, and the satellite to select) and the ten satellite names, discarding what
  // they held. The main window decides whether it may open.
  void Open(int memory, const MemoryFields& fields, const SatelliteNames& names);
  // The memory the dialog was last opened for; what it stores always goes there.
  int OpenedMemory() const { return memory_; }

  // Gives the fields out for the memory it was opened for (Stored) and hides the dialog. Does
  // nothing while the dialog is hidden; refused for a name with a control character.
  void onDeactivate();
  void onOk();
  // Escape: hides the dialog; the memory keeps what it held.
  void onCancel();

  // The satellite picked in the combo box: the selected item, or 0 when no item is selected
  // (the user typed into its text field).
  int SelectedSatellite() const;

 signals:
  // The fields as they stand when the dialog is left, for memory n.
  void Stored(int memory, const editor::MemoryFields& fields);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void UpdateHint();

  int memory_ = 0;
  bool placed_ = false;
  bool refusing_ = false;  // the message about a refused name is shown
};

}  // namespace editor
