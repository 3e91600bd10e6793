/*
 * Lets a person choose orbital positions and shows at once the plan PlanFill makes of them. A
 * position's choice lives in its row's item data; the controls under the list edit the current row
 * only, ShowCurrent copying the row into the controls and StoreCurrent the controls into the row.
 * A change of choice ends in UpdatePlan, which builds a FillRequest from the checked rows and
 * refills the preview. updating_ is set while code writes rows or controls, so that the signals
 * those writes raise neither store nor plan.
 */
#include "editor/ui/FillDialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/formats/CatalogueSources.h"
#include "editor/model/ListDifferences.h"
#include "editor/model/OrbitalPosition.h"
#include "editor/model/Placement.h"
#include "editor/ui/ShownTexts.h"
#include "platform/Latin1.h"
#include "platform/ShownText.h"

namespace editor {
namespace {

// lnbCombo lists the profiles in this order and a row stores an index into it. ChoosePosition uses
// the enum's own number as that index and ListPositions uses 2 for the C band, so the order here
// must stay that of LnbProfile.
constexpr LnbProfile kProfiles[] = {LnbProfile::kUniversal, LnbProfile::kSingle,
                                    LnbProfile::kCBand};

// The preview's columns.
enum PreviewColumn { kMemory, kPlacedPosition, kTransponder, kName, kReplaces };

QString ProfileText(LnbProfile profile) {
  switch (profile) {
    case LnbProfile::kUniversal:
      //: An LNB type: a universal Ku-band LNB with its two local oscillators.
      return FillDialog::tr("Universal (9750/10600 MHz)");
    case LnbProfile::kSingle:
      //: An LNB type: a single-band LNB with a 10750 MHz local oscillator.
      return FillDialog::tr("Single 10750");
    case LnbProfile::kCBand:
      //: An LNB type: a C-band LNB with a 5150 MHz local oscillator.
      return FillDialog::tr("C-band 5150");
  }
  return QString();
}

// Only file names are shown, without their folders. With two sources, the first dated and the
// second not, the text reads "name (date), name".
QString SourcesText(const CataloguePosition& position) {
  QStringList texts;
  for (const CatalogueSource& source : position.sources) {
    QString text = QFileInfo(QFile::decodeName(source.path.c_str())).fileName();
    if (!source.date.empty())
      //: A source file of the catalogue and its date: "%1 (%2)", the name and the date.
      text = FillDialog::tr("%1 (%2)").arg(text, QString::fromStdString(source.date));
    texts << text;
  }
  return texts.join(QStringLiteral(", "));
}

// What a position's row says of the entries its sources hold that the meter does not tune.
QString LeftOutText(const CataloguePosition& position) {
  // ListPositions sets no tooltip for an empty text, and the range is asked for only when
  // something was left out.
  if (position.leftOut.empty()) return QString();
  const auto [low, high] = position.LeftOutRange();
  //: The transponders of a position's sources that are never offered: %n of them, between %1
  //: and %2 MHz.
  return FillDialog::tr("%n left out: outside the bands the meter tunes (%1 to %2 MHz).", nullptr,
                        static_cast<int>(position.leftOut.size()))
      .arg(low)
      .arg(high);
}

// The slot column's text: "auto", or the slot's number (with "!" when it is to be renamed).
QString SlotText(int satellite, bool rename) {
  //: The satellite slot column when the fill chooses the slot itself.
  if (satellite < 0) return FillDialog::tr("auto");
  // Slot 3 reads "3", or "3!" when it is to be renamed; a negative slot reads "auto" whatever
  // `rename` says.
  return rename ? QStringLiteral("%1!").arg(satellite) : QString::number(satellite);
}

}  // namespace

FillDialog::FillDialog(const ChannelList& list, const TransponderCatalogue& catalogue,
                       QWidget* parent)
    : QDialog(parent), list_(list), catalogue_(catalogue) {
  setWindowTitle(tr("Fill by Position"));
  fileDialog.Filter =
      "All files|*|satellites.xml|*.xml|VDR channels.conf, DVBv5 or ZAP table (*.conf)|*.conf";
  fileDialog.InitialDir = ".";
  fileDialog.Title = platform::ShownBytes(tr("Add a source"));
  BuildControls();
  ListPositions();
  // ListPositions makes no plan itself, so the first one is asked for here, once the rows exist.
  UpdatePlan();
}

void FillDialog::BuildControls() {
  positionList = new QTreeWidget;
  //: Column headers of the orbital positions: the position (as 19.2E), the satellites there, the
  //: transponders in the Ku band and in the C band, the source files with their dates, how many
  //: memories to fill, the LNB type, and the satellite slot the memories go to.
  positionList->setHeaderLabels({tr("Position"), tr("Satellites"), tr("Ku"), tr("C"),
                                 tr("Source and date"), tr("Count"), tr("LNB"), tr("Slot")});
  positionList->setRootIsDecorated(false);
  positionList->setUniformRowHeights(true);
  countSpin = new QSpinBox;
  // The top is kMemoryCount itself, not one less as in memorySpin: this is a number of memories,
  // not the number of a memory.
  countSpin->setRange(0, ChannelList::kMemoryCount);
  countSpin->setToolTip(tr("0: a share of the free memories"));
  lnbCombo = new QComboBox;
  for (const LnbProfile profile : kProfiles)
    lnbCombo->addItem(ProfileText(profile));
  slotCombo = new QComboBox;
  // Each entry carries its slot as data, -1 for automatic. Index and slot differ by one (slot 0
  // stands at index 1), so the rest of the dialog goes by currentData and findData, not by the
  // index.
  slotCombo->addItem(tr("Automatic"), -1);
  for (int satellite = 0; satellite < ChannelList::kNameCount; ++satellite)
    //: A satellite slot to choose: its number and its name.
    slotCombo->addItem(
        tr("%1: %2").arg(satellite).arg(platform::ToQString(list_.Name(satellite)).trimmed()),
        satellite);
  slotCombo->setToolTip(tr("Automatic: the slot whose name shows the position, else a free one"));
  renameCheck = new QCheckBox(tr("&Name it for the position"));
  renameCheck->setToolTip(tr("Also when memories use the slot: they then show the new name"));
  sourceButton = new QPushButton(tr("Add &Source..."));
  auto* positionRow = new QHBoxLayout;
  auto* countLabel = new QLabel(tr("&Count (0: a share of the free memories):"));
  countLabel->setBuddy(countSpin);
  auto* lnbLabel = new QLabel(tr("&LNB:"));
  lnbLabel->setBuddy(lnbCombo);
  positionRow->addWidget(countLabel);
  positionRow->addWidget(countSpin);
  positionRow->addWidget(lnbLabel);
  positionRow->addWidget(lnbCombo, 1);
  positionRow->addWidget(sourceButton);
  auto* slotRow = new QHBoxLayout;
  auto* slotLabel = new QLabel(tr("Sa&tellite:"));
  slotLabel->setBuddy(slotCombo);
  slotRow->addWidget(slotLabel);
  slotRow->addWidget(slotCombo, 1);
  slotRow->addWidget(renameCheck);

  memorySpin = new QSpinBox;
  memorySpin->setRange(0, ChannelList::kMemoryCount - 1);
  overwriteCheck = new QCheckBox(tr("&Overwrite"));
  auto* placementRow = new QHBoxLayout;
  auto* memoryLabel = new QLabel(tr("From &memory:"));
  memoryLabel->setBuddy(memorySpin);
  placementRow->addWidget(memoryLabel);
  placementRow->addWidget(memorySpin);
  placementRow->addWidget(overwriteCheck);
  placementRow->addStretch(1);

  previewList = new QTreeWidget;
  //: Column headers of the preview: the memory number filled, the orbital position, the
  //: transponder (frequency and polarisation), the channel name given, and what the memory held.
  previewList->setHeaderLabels(
      {tr("Memory"), tr("Position"), tr("Transponder"), tr("Name"), tr("Replaces")});
  previewList->setRootIsDecorated(false);
  previewList->setUniformRowHeights(true);
  // Each column at least as wide as its title, in every language.
  for (QTreeWidget* list : {positionList, previewList}) {
    QHeaderView* header = list->header();
    for (int column = 0; column < header->count(); ++column)
      header->resizeSection(column,
                            std::max(header->sectionSize(column), header->sectionSizeHint(column)));
  }
  slotsLabel = new QLabel;
  slotsLabel->setWordWrap(true);
  errorLabel = new QLabel;
  errorLabel->setWordWrap(true);
  errorLabel->setStyleSheet(QStringLiteral("color: #b00000"));

  buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(positionList, 1);
  layout->addLayout(positionRow);
  layout->addLayout(slotRow);
  layout->addLayout(placementRow);
  layout->addWidget(previewList, 1);
  layout->addWidget(slotsLabel);
  layout->addWidget(errorLabel);
  layout->addWidget(buttons);
  resize(760, 640);

  // Connected last, so that nothing set while building, such as a combo box's first entry becoming
  // current, reaches a slot before every widget exists. A toggled check box arrives as
  // itemChanged, but so does any text or data written to a row, which is why StoreCurrent sets
  // updating_ around its writes.
  connect(positionList, &QTreeWidget::itemChanged, this, &FillDialog::UpdatePlan);
  connect(positionList, &QTreeWidget::currentItemChanged, this, &FillDialog::ShowCurrent);
  connect(countSpin, qOverload<int>(&QSpinBox::valueChanged), this, &FillDialog::StoreCurrent);
  connect(lnbCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &FillDialog::StoreCurrent);
  connect(slotCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &FillDialog::StoreCurrent);
  connect(renameCheck, &QCheckBox::toggled, this, &FillDialog::StoreCurrent);
  connect(sourceButton, &QPushButton::clicked, this, &FillDialog::onAddSource);
  connect(memorySpin, qOverload<int>(&QSpinBox::valueChanged), this, &FillDialog::UpdatePlan);
  connect(overwriteCheck, &QCheckBox::toggled, this, &FillDialog::UpdatePlan);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Rebuilds the rows from Catalogue(). The old rows are read first, since they are the only place
// where the choices are kept, and each choice is put back on the new row with the same `tenths`. A
// position that had no row before starts unchecked, with count 0 and an automatic slot.
void FillDialog::ListPositions() {
  // What was chosen stays chosen.
  struct Choice {
    bool checked;
    int count;
    // An index into kProfiles.
    int lnb;
    // -1 for automatic.
    int satellite;
    bool rename;
  };
  std::map<int, Choice> chosen;
  for (int i = 0; i < positionList->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = positionList->topLevelItem(i);
    chosen[item->data(kPosition, Qt::UserRole).toInt()] = {
        item->checkState(kPosition) == Qt::Checked, item->data(kCount, Qt::UserRole).toInt(),
        item->data(kLnb, Qt::UserRole).toInt(), item->data(kSlot, Qt::UserRole).toInt(),
        item->data(kSlot, Qt::UserRole + 1).toBool()};
  }
  // No plan is made while the rows are being replaced; the constructor and AddSource call
  // UpdatePlan once the list is whole.
  updating_ = true;
  positionList->clear();
  QList<QTreeWidgetItem*> items;
  for (const auto& [tenths, position] : Catalogue().Positions()) {
    QStringList satellites;
    for (const std::string& satellite : position.satellites)
      satellites << platform::ToQString(satellite);
    // The texts stand in the order of PositionColumn. The last three stay empty here and are
    // written from the choice below.
    auto* item = new QTreeWidgetItem(
        {QString::fromStdString(PositionText(tenths)), satellites.join(QStringLiteral(", ")),
         QString::number(position.Count(Band::kKu)), QString::number(position.Count(Band::kC)),
         SourcesText(position), QString(), QString(), QString()});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setData(kPosition, Qt::UserRole, tenths);
    item->setToolTip(kSource, item->text(kSource));
    if (const QString leftOut = LeftOutText(position); !leftOut.isEmpty())
      for (const int column : {kPosition, kSatellites, kKu, kC})
        item->setToolTip(column, leftOut);
    // A position with only C-band transponders is filled through a C-band LNB.
    Choice choice{false, 0, position.Count(Band::kKu) == 0 && position.Count(Band::kC) > 0 ? 2 : 0,
                  -1, false};
    // A choice made before the rebuild wins over these defaults, also over the C-band profile
    // (index 2 in kProfiles).
    if (const auto old = chosen.find(tenths); old != chosen.end()) choice = old->second;
    item->setCheckState(kPosition, choice.checked ? Qt::Checked : Qt::Unchecked);
    item->setData(kCount, Qt::UserRole, choice.count);
    item->setText(kCount, QString::number(choice.count));
    item->setData(kLnb, Qt::UserRole, choice.lnb);
    item->setText(kLnb, QString::fromLatin1(LnbProfileName(kProfiles[choice.lnb])));
    item->setData(kSlot, Qt::UserRole, choice.satellite);
    item->setData(kSlot, Qt::UserRole + 1, choice.rename);
    item->setText(kSlot, SlotText(choice.satellite, choice.rename));
    items << item;
  }
  // The items join the tree only when complete: an item outside a tree raises no itemChanged.
  positionList->addTopLevelItems(items);
  for (int column : {kPosition, kKu, kC, kCount})
    positionList->resizeColumnToContents(column);
  updating_ = false;
  if (!items.isEmpty()) positionList->setCurrentItem(items.first());
  // Making a row current already calls ShowCurrent through its signal; this call is for an empty
  // list, where no signal comes and the controls must be turned off.
  ShowCurrent();
}

QTreeWidgetItem* FillDialog::PositionItem(int tenths) const {
  for (int i = 0; i < positionList->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = positionList->topLevelItem(i);
    if (item->data(kPosition, Qt::UserRole).toInt() == tenths) return item;
  }
  return nullptr;
}

// Works through the controls as a person would: the row is made current first, because
// StoreCurrent writes every control's value to the current row. Set in another order, the values
// would land on the row that was current before. A position without a row is ignored.
void FillDialog::ChoosePosition(int tenths, bool checked, int count, LnbProfile lnb, int satellite,
                                bool rename) {
  QTreeWidgetItem* item = PositionItem(tenths);
  if (!item) return;
  positionList->setCurrentItem(item);
  countSpin->setValue(count);
  lnbCombo->setCurrentIndex(static_cast<int>(lnb));
  slotCombo->setCurrentIndex(slotCombo->findData(satellite));
  // Set after the slot, because StoreCurrent keeps a rename only for a chosen slot: with
  // `satellite` -1 the row's flag stays false.
  renameCheck->setChecked(rename);
  item->setCheckState(kPosition, checked ? Qt::Checked : Qt::Unchecked);
}

// Copies the current row's data into the controls, or turns them off when there is no row.
void FillDialog::ShowCurrent() {
  const QTreeWidgetItem* item = positionList->currentItem();
  countSpin->setEnabled(item != nullptr);
  lnbCombo->setEnabled(item != nullptr);
  slotCombo->setEnabled(item != nullptr);
  if (!item) {
    renameCheck->setEnabled(false);
    return;
  }
  // Each value set below raises a signal that leads to StoreCurrent. Without the flag, the first
  // one would write the other controls, still showing the previous row, over this row's data.
  updating_ = true;
  countSpin->setValue(item->data(kCount, Qt::UserRole).toInt());
  lnbCombo->setCurrentIndex(item->data(kLnb, Qt::UserRole).toInt());
  const int satellite = item->data(kSlot, Qt::UserRole).toInt();
  slotCombo->setCurrentIndex(slotCombo->findData(satellite));
  renameCheck->setChecked(item->data(kSlot, Qt::UserRole + 1).toBool());
  // A rename needs a definite slot; with an automatic one there is nothing to tick.
  renameCheck->setEnabled(satellite >= 0);
  updating_ = false;
}

// Writes all the controls into the current row, as data for Request and as text for the eye, then
// plans once. Does nothing while ShowCurrent fills the controls.
void FillDialog::StoreCurrent() {
  QTreeWidgetItem* item = positionList->currentItem();
  if (updating_ || !item) return;
  // Every write to the row raises itemChanged, which would otherwise make a plan from a row half
  // written.
  updating_ = true;
  // A combo box without a selection has index -1, which would fall outside kProfiles.
  const int lnb = std::max(0, lnbCombo->currentIndex());
  item->setData(kCount, Qt::UserRole, countSpin->value());
  item->setText(kCount, QString::number(countSpin->value()));
  item->setData(kLnb, Qt::UserRole, lnb);
  item->setText(kLnb, QString::fromLatin1(LnbProfileName(kProfiles[lnb])));
  // Likewise, no selected slot counts as automatic.
  const int satellite = slotCombo->currentData().isValid() ? slotCombo->currentData().toInt() : -1;
  const bool rename = satellite >= 0 && renameCheck->isChecked();
  renameCheck->setEnabled(satellite >= 0);
  item->setData(kSlot, Qt::UserRole, satellite);
  item->setData(kSlot, Qt::UserRole + 1, rename);
  item->setText(kSlot, SlotText(satellite, rename));
  // Cleared before the call below, since UpdatePlan returns at once while it is set.
  updating_ = false;
  UpdatePlan();
}

// Collects the checked rows; an unchecked row keeps its choice but adds nothing. The order of
// `positions` is that of the rows, and the plan refers to positions by their index in it.
FillRequest FillDialog::Request() const {
  FillRequest request;
  request.fromMemory = memorySpin->value();
  request.overwrite = overwriteCheck->isChecked();
  for (int i = 0; i < positionList->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = positionList->topLevelItem(i);
    if (item->checkState(kPosition) != Qt::Checked) continue;
    FillPosition position;
    position.tenths = item->data(kPosition, Qt::UserRole).toInt();
    position.count = item->data(kCount, Qt::UserRole).toInt();
    position.lnb = kProfiles[item->data(kLnb, Qt::UserRole).toInt()];
    // For an automatic slot both fields are left as FillPosition makes them.
    if (const int satellite = item->data(kSlot, Qt::UserRole).toInt(); satellite >= 0) {
      position.satellite = satellite;
      position.renameSlot = item->data(kSlot, Qt::UserRole + 1).toBool();
    }
    request.positions.push_back(position);
  }
  return request;
}

// Makes the plan anew and shows it: the preview, the slot texts, the error and the state of OK. It
// does nothing while updating_ is set, so whoever sets the flag must ask for a plan afterwards.
void FillDialog::UpdatePlan() {
  if (updating_) return;
  const FillRequest request = Request();
  // Cleared first, so that the plan of an earlier choice does not outlive it when nothing is
  // checked any more.
  plan_ = FillPlan();
  QString error;
  if (request.positions.empty()) {
    error = tr("Check the positions to fill.");
    // The reason goes into plan_ too, because Plan() hands that out to callers.
    plan_.error = platform::ShownBytes(error);
  } else {
    plan_ = PlanFill(list_, Catalogue(), request);
    if (!plan_.Ok())
      error = platform::ShownText(platform::Translated("FillByPosition", plan_.errorWording));
  }
  QList<QTreeWidgetItem*> items;
  // placement.position is an index into the request the plan was made from, so this must read the
  // same `request`. The last column shows what list_ holds in that memory now, before the plan is
  // applied.
  for (const FillPlacement& placement : plan_.placements)
    items << new QTreeWidgetItem(
        {QString::number(placement.memory),
         QString::fromStdString(PositionText(request.positions[placement.position].tenths)),
         QString::fromStdString(TransponderName(placement.entry)),
         platform::ToQString(placement.value.name), ShownMemoryLine(list_, placement.memory)});
  previewList->clear();
  previewList->addTopLevelItems(items);
  QStringList slotTexts;
  // slotsChosen[i] belongs to positions[i]; testing both sizes keeps the index inside both.
  for (size_t i = 0; i < plan_.slotsChosen.size() && i < request.positions.size(); ++i) {
    const FillSlot& slot = plan_.slotsChosen[i];
    const QString position = QString::fromStdString(PositionText(request.positions[i].tenths));
    // Memories are counted only for a renamed slot, as only then does the name they show change. A
    // renamed slot with 4 memories on it gets the first text, a renamed one with none the second,
    // and a slot that keeps its name the third.
    const int inUse = slot.renamed ? MemoriesOnSatellite(list_, slot.satellite) : 0;
    slotTexts << (inUse > 0 ? tr("%1: satellite %2 '%3' (named now; %n memories in use show the "
                                 "new name)",
                                 nullptr, inUse)
                  : slot.renamed ? tr("%1: satellite %2 '%3' (named now)")
                                 : tr("%1: satellite %2 '%3'"))
                     .arg(position, QString::number(slot.satellite),
                          platform::ToQString(slot.name));
  }
  // Before anything is chosen, what to do is a hint rather than an error.
  const bool nothing = request.positions.empty();
  slotsLabel->setText(nothing ? error : slotTexts.join(QStringLiteral("; ")));
  // A label without text is hidden, so that it takes no room in the layout.
  slotsLabel->setVisible(!slotsLabel->text().isEmpty());
  errorLabel->setText(nothing ? QString() : error);
  errorLabel->setVisible(!errorLabel->text().isEmpty());
  // OK needs both a plan without an error and at least one memory to fill.
  buttons->button(QDialogButtonBox::Ok)->setEnabled(plan_.Ok() && !plan_.placements.empty());
}

// Reads the file into a copy of the catalogue in use, so a file that fails leaves that catalogue
// as it was. The copy is taken from Catalogue(), which gives own_ after the first success, so
// sources add up.
bool FillDialog::AddSource(const std::string& path) {
  TransponderCatalogue copy = Catalogue();
  std::string error;
  if (!AddSourceFile(copy, path, error)) {
    // The message stays until the next UpdatePlan, which writes this label again.
    errorLabel->setText(platform::ShownText(error));
    errorLabel->show();
    return false;
  }
  // From here on Catalogue() returns the enlarged copy, so the positions must be listed after this
  // and planned after that.
  own_ = std::move(copy);
  ListPositions();
  UpdatePlan();
  return true;
}

void FillDialog::onAddSource() {
  if (fileDialog.Execute()) AddSource(fileDialog.FileName);
}

}  // namespace editor
