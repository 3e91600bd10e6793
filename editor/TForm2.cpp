#include "editor/TForm2.h"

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

#include "editor/LeadingNumber.h"
#include "editor/TForm1.h"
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

TForm2::TForm2(TForm1& main)
    : QWidget(&main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), main_(main) {
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(QStringLiteral("Memory 0"));
  BuildControls();
  setFixedSize(238, 297);
}

void TForm2::BuildControls() {
  Edit2 = new QLineEdit;
  Edit2->setMaxLength(5);
  Edit3 = new QLineEdit;
  Edit3->setMaxLength(10);
  Edit1 = new QLineEdit;
  Edit1->setMaxLength(5);
  ComboBox1 = new QComboBox;
  ComboBox1->setEditable(true);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->setMaxVisibleItems(10);

  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("RF Frequency"), Edit2);
  fields->addRow(QStringLiteral("Channel name"), Edit3);
  fields->addRow(QStringLiteral("Service ID"), Edit1);
  fields->addRow(QStringLiteral("Satellite"), ComboBox1);

  Panel1 = RadioPair("13/18V", RadioButton1, "13V(V)", RadioButton2, "18V(H)");
  Panel2 = RadioPair("22KHz", RadioButton5, "Off", RadioButton6, "On");
  RadioButton1->setChecked(true);
  RadioButton5->setChecked(true);

  Button2 = new QPushButton(QStringLiteral("Ok"));
  connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(Panel1);
  layout->addWidget(Panel2);
  layout->addStretch(1);
  layout->addWidget(Button2, 0, Qt::AlignHCenter);
}

void TForm2::Open(int row) {
  // Events of the window system may report a click on the grid before the dialog's loss of
  // the activation; what was typed for the row before still goes there.
  if (isVisible()) FormDeactivate();
  row_ = row;
  if (!placed_) {
    // First shown over the middle of the main window; afterwards where the user left it.
    move(main_.frameGeometry().center() - QPoint(width() / 2, height() / 2));
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
  Button2->setFocus();

  char caption[32];
  std::snprintf(caption, sizeof caption, "Memory %d", row - 1);
  setWindowTitle(QString::fromLatin1(caption));

  const ChannelTable& table = main_.Channels;
  LoadEdit(Edit2, 5, table.Cells(ChannelTable::kColFreq, row));
  LoadEdit(Edit3, 10, table.Cells(ChannelTable::kColName, row));
  LoadEdit(Edit1, 5, table.Cells(ChannelTable::kColServiceId, row));
  (table.Cells(ChannelTable::kColLnb, row) == "18V" ? RadioButton2 : RadioButton1)
      ->setChecked(true);
  (table.Cells(ChannelTable::kColTone, row) == "On" ? RadioButton6 : RadioButton5)
      ->setChecked(true);

  ComboBox1->clear();
  for (int i = 0; i < SatelliteNameTable::kCount; ++i)
    ComboBox1->addItem(platform::ToQString(main_.SatelliteNames.Name(i)));
  ComboBox1->setCurrentIndex(0);
  const std::string satellite = table.Cells(ChannelTable::kColSatellite, row);
  for (int i = 0; i < SatelliteNameTable::kCount; ++i) {
    if (satellite == main_.SatelliteNames.Name(i)) {
      ComboBox1->setCurrentIndex(i);
      break;
    }
  }
}

int TForm2::SelectedSatellite() const {
  const int i = ComboBox1->currentIndex();
  // Typing into the text field leaves no item selected.
  if (i < 0 || ComboBox1->currentText() != ComboBox1->itemText(i)) return 0;
  return i;
}

void TForm2::FormDeactivate() {
  if (!isVisible()) return;
  ChannelTable& table = main_.Channels;
  const int row = row_;
  const int memory = row - 1;
  const int frequency = LeadingNumber(platform::FromQString(Edit2->text()));
  if (frequency < kEmptyBelow) {
    // The memory becomes empty; its satellite index stays as it was.
    ClearMemoryRow(table, memory);
  } else {
    table.SetCells(ChannelTable::kColMemory, row, MemoryText(memory));
    table.SetCells(ChannelTable::kColFreq, row, std::to_string(frequency));
    table.SetCells(ChannelTable::kColName, row, platform::FromQString(Edit3->text().left(10)));
    int serviceId = LeadingNumber(platform::FromQString(Edit1->text()));
    if (serviceId > kServiceIdCeiling) serviceId = 0;
    table.SetCells(ChannelTable::kColServiceId, row, std::to_string(serviceId));
    table.SetCells(ChannelTable::kColLnb, row, RadioButton1->isChecked() ? "13V" : "18V");
    table.SetCells(ChannelTable::kColTone, row, RadioButton5->isChecked() ? "Off" : "On");
    const int satellite = SelectedSatellite();
    main_.SatelliteIndex.Set(memory, satellite);
    table.SetCells(ChannelTable::kColSatellite, row, main_.SatelliteNames.Name(satellite));
  }
  hide();
}

void TForm2::Button2Click() {
  FormDeactivate();
}

bool TForm2::event(QEvent* e) {
  const bool handled = QWidget::event(e);
  if (e->type() == QEvent::WindowDeactivate) {
    // Only another window of the editor taking over counts as leaving the dialog; switching
    // to another program (no window of ours active) stores nothing. The combo box's list is
    // part of the dialog.
    QWidget* active = QApplication::activeWindow();
    if (active && active != this && !isAncestorOf(active)) FormDeactivate();
  }
  return handled;
}

}  // namespace editor
