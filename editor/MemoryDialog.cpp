#include "editor/MemoryDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "editor/ChannelDocument.h"
#include "editor/MainWindow.h"
#include "platform/Latin1.h"

namespace editor {
namespace {

// A length limit holds for what the user types or pastes; a longer text that the dialog puts
// into the edit itself (a six-digit service ID loaded from a file) is shown in full.
void LoadEdit(QLineEdit* edit, int limit, const std::string& text) {
  const QString value = platform::ToQString(text);
  edit->setMaxLength(std::max(limit, static_cast<int>(value.size())));
  edit->setText(value);
}

QGroupBox* RadioPair(const char* title, QRadioButton*& first, const char* firstCaption,
                     QRadioButton*& second, const char* secondCaption) {
  auto* box = new QGroupBox(QString::fromLatin1(title));
  first = new QRadioButton(QString::fromLatin1(firstCaption), box);
  second = new QRadioButton(QString::fromLatin1(secondCaption), box);
  auto* layout = new QHBoxLayout(box);
  layout->addWidget(first);
  layout->addWidget(second);
  return box;
}

}  // namespace

MemoryDialog::MemoryDialog(MainWindow& main)
    : QWidget(&main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      mainWindow_(main) {
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(QStringLiteral("Memory 0"));
  BuildControls();
  setFixedSize(238, 297);
}

void MemoryDialog::BuildControls() {
  frequencyEdit = new QLineEdit;
  frequencyEdit->setMaxLength(5);
  channelNameEdit = new QLineEdit;
  channelNameEdit->setMaxLength(10);
  serviceIdEdit = new QLineEdit;
  serviceIdEdit->setMaxLength(5);
  satelliteCombo = new QComboBox;
  satelliteCombo->setEditable(true);
  satelliteCombo->setInsertPolicy(QComboBox::NoInsert);
  satelliteCombo->setMaxVisibleItems(10);

  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("RF Frequency"), frequencyEdit);
  fields->addRow(QStringLiteral("Channel name"), channelNameEdit);
  fields->addRow(QStringLiteral("Service ID"), serviceIdEdit);
  fields->addRow(QStringLiteral("Satellite"), satelliteCombo);

  voltageGroup = RadioPair("13/18V", volt13Radio, "13V(V)", volt18Radio, "18V(H)");
  toneGroup = RadioPair("22KHz", toneOffRadio, "Off", toneOnRadio, "On");
  volt13Radio->setChecked(true);
  toneOffRadio->setChecked(true);

  okButton = new QPushButton(QStringLiteral("Ok"));
  // "Ok" gets the focus on opening so that Enter confirms: Return and Enter press it as Space
  // does (a push button outside a QDialog leaves them alone unless told).
  okButton->setAutoDefault(true);
  connect(okButton, &QPushButton::clicked, this, &MemoryDialog::onOk);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(voltageGroup);
  layout->addWidget(toneGroup);
  layout->addStretch(1);
  layout->addWidget(okButton, 0, Qt::AlignHCenter);
}

void MemoryDialog::Open(int row) {
  // Events of the window system may report a click on the grid before the dialog's loss of
  // the activation; what was typed for the row before still goes there.
  if (isVisible()) onDeactivate();
  row_ = row;
  if (!placed_) {
    // First shown over the middle of the main window; afterwards where the user left it.
    move(mainWindow_.frameGeometry().center() - QPoint(width() / 2, height() / 2));
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
  okButton->setFocus();

  char caption[32];
  std::snprintf(caption, sizeof caption, "Memory %d", row - 1);
  setWindowTitle(QString::fromLatin1(caption));

  const ChannelTable& table = mainWindow_.channels;
  LoadEdit(frequencyEdit, 5, table.Cells(ChannelTable::kColFreq, row));
  LoadEdit(channelNameEdit, 10, table.Cells(ChannelTable::kColName, row));
  LoadEdit(serviceIdEdit, 5, table.Cells(ChannelTable::kColServiceId, row));
  (table.Cells(ChannelTable::kColLnb, row) == "18V" ? volt18Radio : volt13Radio)->setChecked(true);
  (table.Cells(ChannelTable::kColTone, row) == "On" ? toneOnRadio : toneOffRadio)->setChecked(true);

  satelliteCombo->clear();
  for (int i = 0; i < SatelliteNameTable::kCount; ++i)
    satelliteCombo->addItem(platform::ToQString(mainWindow_.satelliteNames.Name(i)));
  satelliteCombo->setCurrentIndex(0);
  const std::string satellite = table.Cells(ChannelTable::kColSatellite, row);
  for (int i = 0; i < SatelliteNameTable::kCount; ++i) {
    if (satellite == mainWindow_.satelliteNames.Name(i)) {
      satelliteCombo->setCurrentIndex(i);
      break;
    }
  }
}

int MemoryDialog::SelectedSatellite() const {
  const int i = satelliteCombo->currentIndex();
  // Typing into the text field leaves no item selected.
  if (i < 0 || satelliteCombo->currentText() != satelliteCombo->itemText(i)) return 0;
  return i;
}

void MemoryDialog::onDeactivate() {
  if (!isVisible()) return;
  const int memory = row_ - 1;
  MemoryFields fields;
  fields.frequency = platform::FromQString(frequencyEdit->text());
  fields.name = platform::FromQString(channelNameEdit->text());
  fields.serviceId = platform::FromQString(serviceIdEdit->text());
  fields.lnb18V = !volt13Radio->isChecked();
  fields.toneOn = !toneOffRadio->isChecked();
  fields.satellite = SelectedSatellite();
  // One step of the undo history, when it changes the memory at all.
  mainWindow_.ApplyEdit(
      QStringLiteral("Edit Memory %1").arg(memory),
      [memory, fields](const ChannelDocument& doc) { StoreMemoryFields(doc, memory, fields); },
      memory, memory);
  hide();
}

void MemoryDialog::onOk() {
  onDeactivate();
}

bool MemoryDialog::event(QEvent* e) {
  const bool handled = QWidget::event(e);
  if (e->type() == QEvent::WindowDeactivate) {
    // Only another window of the editor taking over counts as leaving the dialog; switching
    // to another program (no window of ours active) stores nothing. The combo box's list is
    // part of the dialog.
    QWidget* active = QApplication::activeWindow();
    if (active && active != this && !isAncestorOf(active)) onDeactivate();
  }
  return handled;
}

}  // namespace editor
