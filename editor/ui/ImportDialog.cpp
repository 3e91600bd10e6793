/*
 * Shows what a scan table or a file holds as rows to check, and where each checked entry would go.
 * LoadTable and onChooseFile lead to LoadFile, which passes CSV rows to ShowRows and the entries
 * of other formats to Show; both start from Clear, then set format_ and fill rows_ or entries_.
 * Row i of entryList stands for element i of that vector, so rows must not be sorted or removed on
 * their own. UpdateFit tries the placement on a copy of the list. The dialog changes no memory
 * itself: CheckedEntries, CheckedRows and Plan give the choice to the caller.
 */
#include "editor/ui/ImportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/model/ChannelTexts.h"
#include "editor/model/FieldText.h"
#include "editor/model/TunableBands.h"
#include "platform/DialogService.h"
#include "platform/Latin1.h"
#include "platform/ShownText.h"

namespace editor {
namespace {

// The check box stands in the first column.
enum EntryColumn { kFrequency, kPolarisation, kSymbolRate, kName, kServiceId, kMemory, kNote };

QString PolarisationText(Polarisation polarisation) {
  const char letter = PolarisationLetter(polarisation);
  // Without a letter the cell stays empty, rather than holding a null character.
  return letter ? QString(QChar::fromLatin1(letter)) : QString();
}

// A row that starts checked. Its user-checkable flag has a second use: the other methods take a
// row without it as an entry that can never be placed.
QTreeWidgetItem* CheckedItem(const QStringList& texts) {
  auto* item = new QTreeWidgetItem(texts);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(kFrequency, Qt::Checked);
  return item;
}

}  // namespace

ImportDialog::ImportDialog(const ChannelList& list, const std::vector<ScanTable>& tables,
                           QWidget* parent)
    : QDialog(parent), list_(list), tables_(tables) {
  setWindowTitle(tr("Import"));
  // The filter's descriptions translated, its patterns as they are.
  fileDialog.Filter = platform::ShownBytes(tr("All files")) + "|*|" +
                      platform::ShownBytes(tr("CSV file (*.csv)")) + "|*.csv|" +
                      platform::ShownBytes(tr("ZAP channel list (*.conf)")) + "|*.conf";
  fileDialog.InitialDir = ".";
  fileDialog.Title = platform::ShownBytes(tr("Import from"));
  BuildControls();
  // Brings the dialog to its empty state. It ends in UpdateFit and so needs the widgets
  // BuildControls makes.
  Clear(platform::ShownBytes(tr("Choose a scan table or a file.")));
}

void ImportDialog::BuildControls() {
  tableCombo = new QComboBox;
  //: The scan table list's first entry, while no table is chosen.
  tableCombo->addItem(tr("(a scan table)"));
  for (const ScanTable& table : tables_)
    tableCombo->addItem(QString::fromStdString(table.name));
  // Without scan tables only the file button is left to use.
  tableCombo->setEnabled(!tables_.empty());
  fileButton = new QPushButton(tr("&File..."));
  sourceLabel = new QLabel;
  sourceLabel->setWordWrap(true);
  auto* sourceRow = new QHBoxLayout;
  sourceRow->addWidget(new QLabel(tr("&Scan table:")));
  sourceRow->addWidget(tableCombo, 1);
  sourceRow->addWidget(fileButton);
  // Item 0 of the row is the label made inline above; as the combo box's buddy, its shortcut key
  // leads there.
  qobject_cast<QLabel*>(sourceRow->itemAt(0)->widget())->setBuddy(tableCombo);

  entryList = new QTreeWidget;
  //: Column headers of the entries to import: the frequency in MHz, the polarisation (H, V, L or
  //: R), the symbol rate in kilosymbols per second, the channel name, the service ID, the memory
  //: it goes to, and why it is not placed.
  entryList->setHeaderLabels({tr("MHz"), tr("Pol."), tr("kSym/s"), tr("Name"), tr("Service ID"),
                              tr("Memory"), tr("Note")});
  entryList->setRootIsDecorated(false);
  entryList->setUniformRowHeights(true);
  // Several rows can be selected so that Space can switch them together, which eventFilter does.
  entryList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  entryList->installEventFilter(this);
  checkAllButton = new QPushButton(tr("Check &All"));
  checkNoneButton = new QPushButton(tr("Check N&one"));
  auto* checkRow = new QHBoxLayout;
  checkRow->addWidget(checkAllButton);
  checkRow->addWidget(checkNoneButton);
  checkRow->addStretch(1);
  skippedText = new QPlainTextEdit;
  skippedText->setReadOnly(true);
  skippedText->setMaximumHeight(70);

  emptyRadio = new QRadioButton(tr("Into the &empty memories from"));
  overwriteRadio = new QRadioButton(tr("Into e&very memory from, overwriting"));
  emptyRadio->setChecked(true);
  memorySpin = new QSpinBox;
  memorySpin->setRange(0, ChannelList::kMemoryCount - 1);
  fitLabel = new QLabel;
  auto* placement = new QGroupBox(tr("Where they go"));
  auto* placementLayout = new QVBoxLayout(placement);
  placementLayout->addWidget(emptyRadio);
  placementLayout->addWidget(overwriteRadio);
  auto* memoryRow = new QHBoxLayout;
  auto* memoryLabel = new QLabel(tr("&Memory:"));
  memoryLabel->setBuddy(memorySpin);
  memoryRow->addWidget(memoryLabel);
  memoryRow->addWidget(memorySpin, 1);
  placementLayout->addLayout(memoryRow);
  placementLayout->addWidget(fitLabel);

  satelliteCombo = new QComboBox;
  nameCheck = new QCheckBox(tr("&Name it"));
  nameEdit = new QLineEdit;
  // QLineEdit also cuts a text set by code to this length, so a proposed name cannot be longer
  // than a slot's name either.
  nameEdit->setMaxLength(ChannelList::kNameLength);
  renameLabel = new QLabel;
  renameLabel->setWordWrap(true);
  // Plan reads index 1 as the single rule and any other index as the universal one, so the order
  // of these two entries matters.
  lnbCombo = new QComboBox;
  //: An LNB type: a universal LNB, the 22 kHz tone on from 11700 MHz up.
  lnbCombo->addItem(tr("Universal (22 kHz from 11700 MHz)"));
  //: An LNB type: a single-band LNB, the 22 kHz tone never on.
  lnbCombo->addItem(tr("Single (no 22 kHz)"));
  auto* settings = new QGroupBox(tr("What they become"));
  auto* settingsLayout = new QFormLayout(settings);
  settingsLayout->addRow(tr("Sa&tellite:"), satelliteCombo);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(nameCheck);
  nameRow->addWidget(nameEdit, 1);
  settingsLayout->addRow(nameRow);
  settingsLayout->addRow(renameLabel);
  settingsLayout->addRow(tr("&LNB:"), lnbCombo);

  buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("&Import"));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(sourceRow);
  layout->addWidget(sourceLabel);
  layout->addWidget(entryList, 1);
  layout->addLayout(checkRow);
  layout->addWidget(skippedText);
  auto* options = new QHBoxLayout;
  options->addWidget(placement);
  options->addWidget(settings);
  layout->addLayout(options);
  layout->addWidget(buttons);
  resize(620, 560);

  // Filled before the connections are made, so that the changing index does not call UpdateRename
  // yet.
  UpdateSatellites();
  // `activated` comes only from the person's own choice, not from setCurrentIndex, so LoadTable
  // can set the index without loading again. Entry 0 is the placeholder: entry 1 gives table 0,
  // and the placeholder gives -1, which LoadTable refuses.
  connect(tableCombo, qOverload<int>(&QComboBox::activated), this,
          [this](int item) { LoadTable(item - 1); });
  connect(fileButton, &QPushButton::clicked, this, &ImportDialog::onChooseFile);
  connect(checkAllButton, &QPushButton::clicked, this, [this] { CheckAll(true); });
  connect(checkNoneButton, &QPushButton::clicked, this, [this] { CheckAll(false); });
  connect(entryList, &QTreeWidget::itemChanged, this, &ImportDialog::UpdateFit);
  // One radio button is enough: the two exclude each other, so this one toggles whenever the other
  // does.
  connect(emptyRadio, &QRadioButton::toggled, this, &ImportDialog::UpdateFit);
  connect(memorySpin, qOverload<int>(&QSpinBox::valueChanged), this, &ImportDialog::UpdateFit);
  connect(nameCheck, &QCheckBox::toggled, nameEdit, &QLineEdit::setEnabled);
  connect(nameCheck, &QCheckBox::toggled, this, &ImportDialog::UpdateRename);
  connect(nameEdit, &QLineEdit::textChanged, this, &ImportDialog::UpdateRename);
  connect(satelliteCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &ImportDialog::UpdateRename);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Refills the slots with their present names and keeps the chosen one. The index is read first,
// because clear() resets it to -1; when nothing was chosen, as at the first call, slot 0 is taken.
void ImportDialog::UpdateSatellites() {
  const int current = satelliteCombo->currentIndex();
  satelliteCombo->clear();
  for (int i = 0; i < ChannelList::kNameCount; ++i)
    satelliteCombo->addItem(
        QStringLiteral("%1: %2").arg(i).arg(platform::ToQString(list_.Name(i))));
  satelliteCombo->setCurrentIndex(current < 0 ? 0 : current);
}

// Drops whatever was loaded and gives the reason, or a new source's heading, in sourceLabel. Show
// and ShowRows call it before they store anything, since it empties both vectors. With format_
// unknown and no rows, UpdateFit turns OK off and tries no placement.
void ImportDialog::Clear(const std::string& why) {
  format_ = ImportFormat::kUnknown;
  entries_.clear();
  rows_.clear();
  entryList->clear();
  skippedText->clear();
  skippedText->hide();
  sourceLabel->setText(platform::ShownText(why));
  UpdateFit();
}

// `index` counts the tables from 0; false when it is out of range or the file cannot be loaded.
bool ImportDialog::LoadTable(int index) {
  if (index < 0 || index >= static_cast<int>(tables_.size())) return false;
  // Set before LoadFile, which takes an index above 0 as the sign of a scan table and then leaves
  // the proposal to this method.
  tableCombo->setCurrentIndex(index + 1);
  if (!LoadFile(tables_[static_cast<size_t>(index)].path)) return false;
  // A scan table is one satellite's: its name is proposed for the slot.
  const std::string& table = tables_[static_cast<size_t>(index)].name;
  ProposeFor(ProposedSatelliteName(table), table);
  return true;
}

void ImportDialog::onChooseFile() {
  if (!fileDialog.Execute()) return;
  // Back to the placeholder, so that LoadFile treats the file as the person's own and proposes a
  // slot by its name.
  tableCombo->setCurrentIndex(0);
  LoadFile(fileDialog.FileName);
}

// Presets the slot, its name and the tick for naming it. When no slot is proposed, the one chosen
// stays.
void ImportDialog::ProposeFor(const std::string& name, const std::string& source) {
  const SatelliteProposal proposal = ProposeSatellite(list_, name, source);
  if (proposal.how != SatelliteProposal::kNone) satelliteCombo->setCurrentIndex(proposal.satellite);
  nameEdit->setText(platform::ToQString(name));
  // Only a slot that no memory shows is named without being asked.
  nameCheck->setChecked(!name.empty() && proposal.how == SatelliteProposal::kFree);
  // Called directly as well, because a value set to what it already was raises no signal.
  UpdateRename();
}

// Warns that memories already in the list will show another name. The note appears only when the
// import would really change that: naming is ticked and available, at least one memory uses the
// slot, and the new name differs from the old.
void ImportDialog::UpdateRename() {
  const int satellite = satelliteCombo->currentIndex();
  const int shown = satellite < 0 ? 0 : MemoriesOnSatellite(list_, satellite);
  const std::string name = platform::FromQString(nameEdit->text());
  // The order of the tests matters: without a chosen slot `shown` is 0, which ends the test before
  // Name() would be asked for slot -1.
  if (!nameCheck->isChecked() || !nameCheck->isEnabled() || shown == 0 ||
      name == list_.Name(satellite)) {
    renameLabel->clear();
    renameLabel->hide();
    return;
  }
  const QString current = platform::ToQString(list_.Name(satellite));
  renameLabel->setText(
      shown == 1
          ? tr("1 memory shows '%1' and will show the new name.").arg(current)
          : tr("%n memories show '%1' and will show the new name.", nullptr, shown).arg(current));
  renameLabel->show();
}

// Stops OK when the new satellite name holds a control character. The name is tested only while
// its box is ticked and enabled, so after a CSV file, which turns the box off, it does not stand
// in the way.
void ImportDialog::accept() {
  if (nameCheck->isChecked() && nameCheck->isEnabled()) {
    const std::string name = platform::FromQString(nameEdit->text());
    if (const platform::Wording why = ControlCharacterWording(name); !why.empty()) {
      platform::MessageBox(
          platform::Sentence(tr("The satellite's new name %1: nothing was imported yet."),
                             {platform::Translated(why)}),
          "");
      // Returning without QDialog::accept leaves the dialog open with everything still chosen, so
      // the name can be corrected.
      return;
    }
  }
  QDialog::accept();
}

// Reads the file and shows its contents; true when they are shown. On each failure the dialog is
// cleared, so entries of an earlier source cannot be imported under the new one's heading.
bool ImportDialog::LoadFile(const std::string& path) {
  const std::string what =
      platform::ShownBytes(QFileInfo(QFile::decodeName(path.c_str())).fileName());
  ImportSource source;
  std::string text, error;
  if (!ReadImportFile(path, source, text, error)) {
    Clear(error);
    return false;
  }
  // Other formats arrive already read in `source`; for CSV, `text` is still to be read into rows
  // below.
  if (source.format != ImportFormat::kCsv) {
    Show(source, what);
    // A file of one's own: its slot as proposed by the file's name, and no new name.
    if (tableCombo->currentIndex() <= 0) ProposeFor("", what);
    return true;
  }
  const ReadResult<CsvRow> csv = ReadCsv(text);
  // One bad row refuses the whole file. The box lists every problem, while the source label keeps
  // a short reason after the box is closed.
  if (!csv.problems.empty()) {
    std::string message = platform::ShownBytes(
        tr("ERROR, %1 is refused, nothing was imported:").arg(platform::ToQString(path)));
    for (const platform::Wording& line : ProblemLines(csv.problems))
      message += "\r\n" + platform::Translated(line);
    platform::MessageBox(message, "");
    Clear(platform::ShownBytes(tr("%1 has bad rows.").arg(platform::ToQString(what))));
    return false;
  }
  ShowRows(csv.entries, what);
  return true;
}

// Lists the entries of a source that is not CSV. Entries the meter cannot tune are listed as well,
// with the reason, so that the rows still match entries_ one to one.
void ImportDialog::Show(const ImportSource& source, const std::string& what) {
  const auto untunable =
      std::count_if(source.entries.begin(), source.entries.end(),
                    [](const ImportEntry& e) { return !InstrumentTunes(e.frequencyMHz); });
  const int count = static_cast<int>(source.entries.size());
  const QString name = platform::ToQString(what);
  const QString format = QString::fromLatin1(ImportFormatName(source.format));
  //: What a file to import holds: %1 the file's name, %2 its format (DVBv5, ZAP, satellites.xml,
  //: VDR channels.conf, scanfile.dvb, CSV table).
  Clear(platform::FromQString(
      untunable == 0
          ? tr("%1 (%2): %n satellite entries.", nullptr, count).arg(name, format)
          //: What a file to import holds: %1 the file's name, %2 its format (DVBv5, ZAP, ...),
          //: %3 how many of the entries the meter cannot tune.
          : tr("%1 (%2): %n satellite entries, %3 of them outside the bands a meter tunes (950 to "
               "2150, 3400 to 4200 and 10700 to 12750 MHz): never placed.",
               nullptr, count)
                .arg(name, format, QString::number(untunable))));
  // Stored only after Clear, which resets both, and before UpdateFit, which reads both.
  format_ = source.format;
  entries_ = source.entries;
  QList<QTreeWidgetItem*> items;
  for (const ImportEntry& entry : entries_) {
    // Never placed when the meter cannot tune it (UnplaceableReason), said in the window's
    // language.
    const QString why =
        InstrumentTunes(entry.frequencyMHz)
            ? QString()
            : platform::ShownText(platform::Translated(OutsideBandsWording(entry.frequencyMHz)));
    // The texts stand in the order of EntryColumn. A symbol rate of 27500000 shows as 27500, and
    // one of 0 as an empty cell, as does a missing service ID. The memory is left empty for
    // UpdateFit to fill.
    QTreeWidgetItem* item = CheckedItem(
        {QString::number(entry.frequencyMHz), PolarisationText(entry.polarisation),
         entry.symbolRate ? QString::number(entry.symbolRate / 1000) : QString(),
         platform::ToQString(entry.name),
         entry.hasServiceId ? QString::number(entry.serviceId) : QString(), QString(), why});
    if (!why.isEmpty()) {
      // Never placed: unchecked, and it cannot be checked.
      item->setCheckState(kFrequency, Qt::Unchecked);
      // The missing flag also tells CheckAll, eventFilter and UpdateFit to pass over this row.
      item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
      item->setToolTip(kFrequency, why);
      item->setToolTip(kNote, why);
    }
    items << item;
  }
  // Keeps the list quiet until the method returns; UpdateFit is called once at the end for all the
  // rows.
  const QSignalBlocker quiet(entryList);
  entryList->addTopLevelItems(items);
  // ShowRows may have hidden columns for an earlier CSV file.
  entryList->showColumn(kMemory);
  entryList->showColumn(kSymbolRate);
  entryList->showColumn(kNote);
  if (!source.problems.empty()) {
    //: The heading of the lines a file to import holds that were not read.
    QString skipped = tr("Skipped:");
    for (const ReadProblem& entry : source.problems)
      skipped +=
          QStringLiteral("\n") + platform::ShownText(platform::Translated(ProblemLine(entry)));
    skippedText->setPlainText(skipped);
    skippedText->show();
  }
  // ShowRows turns these off, so they are turned on again here. The casts give the braced list one
  // common type.
  for (QWidget* control : {static_cast<QWidget*>(emptyRadio), static_cast<QWidget*>(overwriteRadio),
                           static_cast<QWidget*>(memorySpin), static_cast<QWidget*>(satelliteCombo),
                           static_cast<QWidget*>(nameCheck), static_cast<QWidget*>(lnbCombo)})
    control->setEnabled(true);
  // The name field is not simply turned on with the others: it follows its check box.
  nameEdit->setEnabled(nameCheck->isChecked());
  UpdateFit();
  UpdateRename();
}

// Lists the memories of a CSV file. Each row brings its own memory number, so no placement is
// worked out for it.
void ImportDialog::ShowRows(const std::vector<CsvRow>& rows, const std::string& what) {
  Clear(platform::ShownBytes(tr("%1 (CSV): %n memories, each into its own memory number.", nullptr,
                                static_cast<int>(rows.size()))
                                 .arg(platform::ToQString(what))));
  format_ = ImportFormat::kCsv;
  rows_ = rows;
  QList<QTreeWidgetItem*> items;
  for (const CsvRow& row : rows_) {
    // The polarisation is derived from the voltage: 18V shows as horizontal, 13V as vertical. The
    // memory number is written here for good, since UpdateFit leaves the rows of a CSV file alone.
    items << CheckedItem(
        {QString::number(row.value.frequency),
         PolarisationText(row.value.lnb18V ? Polarisation::kHorizontal : Polarisation::kVertical),
         QString(), platform::ToQString(row.value.name), QString::number(row.value.serviceId),
         QString::number(row.memory)});
  }
  const QSignalBlocker quiet(entryList);
  entryList->addTopLevelItems(items);
  entryList->showColumn(kMemory);
  // These rows have no symbol rate to show, and no note, as none has to look for a place.
  entryList->hideColumn(kSymbolRate);
  entryList->hideColumn(kNote);
  // The rows say where they go and what they are.
  for (QWidget* control : {static_cast<QWidget*>(emptyRadio), static_cast<QWidget*>(overwriteRadio),
                           static_cast<QWidget*>(memorySpin), static_cast<QWidget*>(satelliteCombo),
                           static_cast<QWidget*>(nameCheck), static_cast<QWidget*>(nameEdit),
                           static_cast<QWidget*>(lnbCombo)})
    control->setEnabled(false);
  UpdateFit();
  // With nameCheck now disabled, this hides a rename note left by an earlier source.
  UpdateRename();
}

// Brings the buttons, the count and the Memory and Note columns in line with the checks and the
// placement chosen. Code that changes checks while the list's signals are blocked must call it
// afterwards.
void ImportDialog::UpdateFit() {
  int checked = 0;
  for (int i = 0; i < entryList->topLevelItemCount(); ++i)
    checked += entryList->topLevelItem(i)->checkState(kFrequency) == Qt::Checked ? 1 : 0;
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  // OK depends on the checks alone, not on how many entries fit.
  ok->setEnabled(checked > 0);
  checkAllButton->setEnabled(entryList->topLevelItemCount() > 0);
  checkNoneButton->setEnabled(entryList->topLevelItemCount() > 0);
  // CSV rows name their own memories, and an unknown format means that nothing is loaded.
  if (format_ == ImportFormat::kCsv || format_ == ImportFormat::kUnknown) {
    fitLabel->clear();
    return;
  }
  const ImportPlan plan = Plan();
  // FittingCount knows the list and the plan but not the checks, so the smaller number counts:
  // with 30 entries checked, a result of 12 gives 12, and one of 80 gives 30.
  const int fit = std::min(checked, FittingCount(list_, plan));
  fitLabel->setText(tr("%1 of the %n checked entries fit.", nullptr, checked).arg(fit));
  // Where each checked entry goes, as the import will place it.
  std::vector<int> rows;
  std::vector<ImportEntry> entries;
  for (int i = 0; i < entryList->topLevelItemCount() && i < static_cast<int>(entries_.size()); ++i)
    if (entryList->topLevelItem(i)->checkState(kFrequency) == Qt::Checked) {
      // Remembers which row the entry came from, as the placement sees only the checked ones.
      rows.push_back(i);
      entries.push_back(entries_[static_cast<size_t>(i)]);
    }
  // The entries are really placed, but in a copy, so list_ stays as it is.
  ChannelList trial = list_;
  const ImportOutcome outcome = PlaceEntries(trial, entries, plan);
  // The texts set below would raise itemChanged, which is connected to this very method.
  const QSignalBlocker quiet(entryList);
  for (int i = 0; i < entryList->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = entryList->topLevelItem(i);
    // Every row is cleared first, so that one unchecked since the last call loses its memory and
    // its note.
    item->setText(kMemory, QString());
    // An entry that can never be placed keeps its own note.
    if (item->flags() & Qt::ItemIsUserCheckable) item->setText(kNote, QString());
  }
  // placed[k] and reasons[k] belong to the k-th checked entry. With rows 0, 2 and 5 checked,
  // placed[1] is the memory for row 2.
  for (size_t k = 0; k < rows.size() && k < outcome.placed.size(); ++k) {
    QTreeWidgetItem* item = entryList->topLevelItem(rows[k]);
    // A negative number means the entry found no place; its reason then goes into the Note column.
    if (outcome.placed[k] >= 0)
      item->setText(kMemory, QString::number(outcome.placed[k]));
    else
      item->setText(kNote, outcome.reasons[k] == kNoMemoryLeft
                               ? QCoreApplication::translate("Placement", kNoMemoryLeft)
                               : platform::ToQString(outcome.reasons[k]));
  }
}

void ImportDialog::CheckAll(bool checked) {
  {
    // Blocked for this inner scope only: otherwise every row switched would start a trial
    // placement of its own, where the single UpdateFit after the loop is enough.
    const QSignalBlocker quiet(entryList);
    for (int i = 0; i < entryList->topLevelItemCount(); ++i) {
      QTreeWidgetItem* item = entryList->topLevelItem(i);
      if (item->flags() & Qt::ItemIsUserCheckable)
        item->setCheckState(kFrequency, checked ? Qt::Checked : Qt::Unchecked);
    }
  }
  UpdateFit();
}

// Makes Space in the entry list switch all the selected rows together; other keys and events go on
// to their usual handling.
bool ImportDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched != entryList || event->type() != QEvent::KeyPress)
    return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // False passes the key on to the list itself.
  if (key->key() != Qt::Key_Space || key->modifiers() != Qt::NoModifier) return false;
  QList<QTreeWidgetItem*> items = entryList->selectedItems();
  // With nothing selected, Space acts on the current row.
  if (items.isEmpty() && entryList->currentItem()) items << entryList->currentItem();
  // Rows that cannot be checked are taken out before the decision below. Such a row is always
  // unchecked, so with one in the selection Space could only ever check, never uncheck.
  items.erase(std::remove_if(items.begin(), items.end(),
                             [](const QTreeWidgetItem* item) {
                               return !(item->flags() & Qt::ItemIsUserCheckable);
                             }),
              items.end());
  // The key counts as taken even when there is nothing to switch.
  if (items.isEmpty()) return true;
  // All of them checked when any was not; else all unchecked.
  const bool check = std::any_of(items.begin(), items.end(), [](const QTreeWidgetItem* item) {
    return item->checkState(kFrequency) != Qt::Checked;
  });
  {
    const QSignalBlocker quiet(entryList);
    // With two of three selected rows checked, the first Space checks all three and the next one
    // unchecks them.
    for (QTreeWidgetItem* item : items)
      item->setCheckState(kFrequency, check ? Qt::Checked : Qt::Unchecked);
  }
  UpdateFit();
  // True keeps the key from the list, whose own handling of Space would switch the current row
  // once more.
  return true;
}

// The checked entries in the order of the rows. Empty for a CSV file, whose choice CheckedRows
// gives, so a caller can use at most one of the two.
std::vector<ImportEntry> ImportDialog::CheckedEntries() const {
  std::vector<ImportEntry> checked;
  if (format_ == ImportFormat::kCsv) return checked;
  // Relies on row i being entry i; testing both sizes keeps the index inside entries_.
  for (int i = 0; i < entryList->topLevelItemCount() && i < static_cast<int>(entries_.size()); ++i)
    if (entryList->topLevelItem(i)->checkState(kFrequency) == Qt::Checked)
      checked.push_back(entries_[static_cast<size_t>(i)]);
  return checked;
}

// The counterpart for CSV files: empty for every other format.
std::vector<CsvRow> ImportDialog::CheckedRows() const {
  std::vector<CsvRow> checked;
  if (format_ != ImportFormat::kCsv) return checked;
  for (int i = 0; i < entryList->topLevelItemCount() && i < static_cast<int>(rows_.size()); ++i)
    if (entryList->topLevelItem(i)->checkState(kFrequency) == Qt::Checked)
      checked.push_back(rows_[static_cast<size_t>(i)]);
  return checked;
}

// Reads the placement controls as they stand. UpdateFit uses it for its trial as well, so the
// preview and the caller's import work from the same plan.
ImportPlan ImportDialog::Plan() const {
  ImportPlan plan;
  plan.fromMemory = memorySpin->value();
  plan.overwrite = overwriteRadio->isChecked();
  // A combo box without a selection has index -1; slot 0 is then used.
  plan.satellite = satelliteCombo->currentIndex() < 0 ? 0 : satelliteCombo->currentIndex();
  // Without the tick satelliteName stays as ImportPlan makes it, whatever the name field holds.
  if (nameCheck->isChecked()) plan.satelliteName = platform::FromQString(nameEdit->text());
  plan.lnb = lnbCombo->currentIndex() == 1 ? LnbRule::kSingle : LnbRule::kUniversal;
  return plan;
}

}  // namespace editor
