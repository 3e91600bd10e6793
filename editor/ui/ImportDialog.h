#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "editor/formats/CsvFile.h"
#include "editor/formats/ImportFile.h"
#include "editor/formats/ScanTables.h"
#include "editor/model/ChannelList.h"
#include "editor/model/Placement.h"
#include "platform/FileDialog.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;

namespace editor {

// File > Import...: chooses what to import and where it goes. The source is a file (DVBv5, ZAP or
// CSV) or one of the installed scan tables; its satellite entries are listed with check boxes, all
// checked at first but those the meter cannot tune (UnplaceableReason), which are unchecked, cannot
// be checked and say why; what was skipped is listed below them with its line. A DVBv5 or ZAP
// source goes into the empty memories from memory N up, or into every memory from N up, on one
// satellite (which may get a new name) by an LNB rule; each checked entry shows the memory it
// will go to, or why it will be left out. The satellite proposed is the one named for
// the table, or for its orbital position, else the first that no memory uses (ProposeSatellite);
// only a slot no memory uses is proposed for a new name, and when the name chosen would rename a
// slot that memories use, the dialog says how many show it. A CSV source puts each row at its own
// memory. The dialog only chooses; the window carries the import out.
class ImportDialog : public QDialog {
  Q_OBJECT

 public:
  // `list`: the list the import goes into, for the satellites' names and how many entries fit.
  ImportDialog(const ChannelList& list, const std::vector<ScanTable>& tables, QWidget* parent);

  // Components.
  QComboBox* tableCombo = nullptr;         // the installed scan tables, by name
  QPushButton* fileButton = nullptr;       // "&File...": a file of one's own
  QLabel* sourceLabel = nullptr;           // what is shown, or why it could not be read
  QTreeWidget* entryList = nullptr;        // the entries (or CSV rows), each with a check box
  QPushButton* checkAllButton = nullptr;   // "Check &All": every entry that can be placed
  QPushButton* checkNoneButton = nullptr;  // "Check N&one"
  QPlainTextEdit* skippedText = nullptr;
  QRadioButton* emptyRadio = nullptr;      // "Into the &empty memories from"
  QRadioButton* overwriteRadio = nullptr;  // "Into e&very memory from, overwriting"
  QSpinBox* memorySpin = nullptr;
  QLabel* fitLabel = nullptr;  // how many of the checked entries fit
  QComboBox* satelliteCombo = nullptr;
  QCheckBox* nameCheck = nullptr;  // "&Name it"
  QLineEdit* nameEdit = nullptr;
  QLabel* renameLabel = nullptr;  // how many memories will show the new name, when any will
  QComboBox* lnbCombo = nullptr;  // universal, single
  QDialogButtonBox* buttons = nullptr;
  platform::FileDialog fileDialog{platform::FileDialogKind::Open};

  // Shows the file `path`. False when it cannot be read (the label says why; a CSV file with bad
  // rows gives a message listing them), and nothing is listed then.
  bool LoadFile(const std::string& path);
  // Shows scan table i of the list given.
  bool LoadTable(int index);
  void onChooseFile();

  bool IsCsv() const { return format_ == ImportFormat::kCsv; }
  // The checked entries, in file order (DVBv5, ZAP), and the plan for them.
  std::vector<ImportEntry> CheckedEntries() const;
  ImportPlan Plan() const;
  // The checked rows (CSV).
  std::vector<CsvRow> CheckedRows() const;

  // Checks (or unchecks) every entry that can be checked.
  void CheckAll(bool checked);

  // Import: refused with a message, the dialog staying open, when the new name holds a control
  // character.
  void accept() override;

 private:
  void BuildControls();
  void Show(const ImportSource& source, const std::string& what);
  void ShowRows(const std::vector<CsvRow>& rows, const std::string& what);
  void Clear(const std::string& why);
  // How many of the checked entries fit, and where each goes: its memory in the Memory column,
  // or why it is left out in the Note column.
  void UpdateFit();
  // Space on the list: toggles the selected entries (the current one when none is selected).
  bool eventFilter(QObject* watched, QEvent* event) override;
  void UpdateSatellites();
  void UpdateRename();
  // Chooses the satellite for an import of `source` (a table's or a file's name) as proposed;
  // `name` is the name proposed for it (a scan table's), empty for none.
  void ProposeFor(const std::string& name, const std::string& source);

  const ChannelList& list_;
  std::vector<ScanTable> tables_;
  ImportFormat format_ = ImportFormat::kUnknown;
  std::vector<ImportEntry> entries_;
  std::vector<CsvRow> rows_;
};

}  // namespace editor
