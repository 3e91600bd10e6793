#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "editor/model/ChannelList.h"
#include "editor/model/FillByPosition.h"
#include "editor/model/TransponderCatalogue.h"
#include "platform/FileDialog.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace editor {

// Tools > Fill by Position...: the catalogue's positions (their satellites, how many transponders
// in the Ku and C bands, where the data came from and its date), each with a check box, a count
// of memories (0: a share of the free memories), an LNB profile and a satellite slot (chosen by
// the slot rule unless the person picks one; a slot that memories use is named for the position
// only when the person asks for it); where the memories go (the
// empty ones from a memory up, or every one from it up, overwriting); and the plan for that
// choice (PlanFill), memory by memory, remade at every change. When the choice cannot be filled
// the dialog says why and OK is off. More sources (satellites.xml, VDR channels.conf,
// scanfile.dvb, a DVBv5 or ZAP table named by its position) are added to a copy of the catalogue
// given. The dialog only chooses; the window applies the plan.
class FillDialog : public QDialog {
  Q_OBJECT

 public:
  FillDialog(const ChannelList& list, const TransponderCatalogue& catalogue, QWidget* parent);

  // The positions' columns; the check box stands in the first.
  enum PositionColumn { kPosition, kSatellites, kKu, kC, kSource, kCount, kLnb, kSlot };

  // Components.
  QTreeWidget* positionList = nullptr;
  QSpinBox* countSpin = nullptr;        // the current position's count
  QComboBox* lnbCombo = nullptr;        // the current position's LNB profile, as LnbProfile
  QComboBox* slotCombo = nullptr;       // its satellite slot: "Automatic", then 0 to 9
  QCheckBox* renameCheck = nullptr;     // name the chosen slot for the position even when in use
  QPushButton* sourceButton = nullptr;  // "Add &Source...": a file for the catalogue
  QSpinBox* memorySpin = nullptr;       // the first memory
  QCheckBox* overwriteCheck = nullptr;  // "&Overwrite"
  QTreeWidget* previewList = nullptr;   // the plan, memory by memory
  QLabel* slotsLabel = nullptr;         // the satellite slot of each position
  QLabel* errorLabel = nullptr;         // why the choice cannot be filled
  QDialogButtonBox* buttons = nullptr;
  platform::FileDialog fileDialog{platform::FileDialogKind::Open};

  // The row of a position; null when the catalogue has none there.
  QTreeWidgetItem* PositionItem(int tenths) const;
  // Checks (or unchecks) a position with its count and profile, as the person does in its row.
  // `satellite` -1: the slot rule chooses.
  void ChoosePosition(int tenths, bool checked, int count = 0,
                      LnbProfile lnb = LnbProfile::kUniversal, int satellite = -1,
                      bool rename = false);
  // Adds the file to the catalogue (AddSourceFile) and lists the positions again, keeping what was
  // chosen. False, with why in the error label, when it adds nothing.
  bool AddSource(const std::string& path);
  void onAddSource();

  // What is chosen, and its plan (as the preview shows it).
  FillRequest Request() const;
  const FillPlan& Plan() const { return plan_; }
  const TransponderCatalogue& Catalogue() const { return own_ ? *own_ : catalogue_; }

 private:
  void BuildControls();
  void ListPositions();
  void UpdatePlan();
  void ShowCurrent();
  void StoreCurrent();

  const ChannelList& list_;
  const TransponderCatalogue& catalogue_;
  std::optional<TransponderCatalogue> own_;  // with the files added
  FillPlan plan_;
  bool updating_ = false;
};

}  // namespace editor
