#include "editor/ui/MemoryDialog.h"
#include "editor/ui/DialogKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/model/FieldText.h"
#include "editor/model/LeadingNumber.h"
#include "platform/DialogService.h"
#include "platform/Latin1.h"
#include "platform/ShownText.h"

namespace editor {
namespace {

// A length limit holds for what the user types or pastes; a longer text that the dialog puts
// into the edit itself (a six-digit service ID loaded from a file) is shown in full.
void LoadEdit(QLineEdit* edit, int limit, const std::string& text) {
  const QString value = platform::ToQString(text);
  edit->setMaxLength(std::max(limit, static_cast<int>(value.size())));
  edit->setText(value);
}

QGroupBox* RadioPair(const QString& title, QRadioButton*& first, const QString& firstCaption,
                     QRadioButton*& second, const QString& secondCaption) {
  auto* box = new QGroupBox(title);
  first = new QRadioButton(firstCaption, box);
  second = new QRadioButton(secondCaption, box);
  auto* layout = new QHBoxLayout(box);
  layout->addWidget(first);
  layout->addWidget(second);
  return box;
}

}  // namespace

MemoryDialog::MemoryDialog(QWidget* main)
    : QWidget(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(tr("Memory %1").arg(0));
  BuildControls();
  // As designed, and one line higher for the hint.
  setFixedSize(238, 297 + hintLabel->sizeHint().height());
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
  fields->addRow(tr("RF Frequency"), frequencyEdit);
  fields->addRow(tr("Channel name"), channelNameEdit);
  fields->addRow(tr("Service ID"), serviceIdEdit);
  fields->addRow(tr("Satellite"), satelliteCombo);

  //: The LNB supply voltage: the group's title, then 13 volts (V: vertical polarisation) and
  //: 18 volts (H: horizontal polarisation).
  voltageGroup = RadioPair(tr("13/18V"), volt13Radio, tr("13V(V)"), volt18Radio, tr("18V(H)"));
  //: The 22 kHz tone to the LNB (it switches to the high band): the group's title, then off and
  //: on.
  toneGroup = RadioPair(tr("22KHz"), toneOffRadio, tr("Off"), toneOnRadio, tr("On"));
  volt13Radio->setChecked(true);
  toneOffRadio->setChecked(true);

  hintLabel = new QLabel;
  connect(frequencyEdit, &QLineEdit::textChanged, this, &MemoryDialog::UpdateHint);
  connect(serviceIdEdit, &QLineEdit::textChanged, this, &MemoryDialog::UpdateHint);

  okButton = new QPushButton(tr("Ok"));
  // Return and Enter press "Ok" when it has the focus, as Space does (a push button outside a
  // QDialog leaves them alone unless told); in the other controls keyPressEvent takes them.
  okButton->setAutoDefault(true);
  connect(okButton, &QPushButton::clicked, this, &MemoryDialog::onOk);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(voltageGroup);
  layout->addWidget(toneGroup);
  layout->addWidget(hintLabel);
  layout->addStretch(1);
  layout->addWidget(okButton, 0, Qt::AlignHCenter);

  // Tab goes from top to bottom.
  const QWidget* order[] = {frequencyEdit,  channelNameEdit, serviceIdEdit,
                            satelliteCombo, volt13Radio,     volt18Radio,
                            toneOffRadio,   toneOnRadio,     okButton};
  for (size_t i = 0; i + 1 < std::size(order); ++i)
    setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
}

// Only the frequency and the service ID are changed by storing; the name is cut by the field's
// own limit as it is typed.
void MemoryDialog::UpdateHint() {
  const std::string frequency = platform::FromQString(frequencyEdit->text());
  const std::string serviceId = platform::FromQString(serviceIdEdit->text());
  QString hint;
  if (LeadingNumber(frequency) < kEmptyBelow)
    hint = tr("The memory will be emptied.");
  else if (LeadingNumber(serviceId) > kServiceIdCeiling)
    hint = tr("The service ID will be 0.");
  hintLabel->setText(hint);
}

void MemoryDialog::Open(int memory, const MemoryFields& fields, const SatelliteNames& names) {
  // Events of the window system may report a click on the grid before the dialog's loss of
  // the activation; what was typed for the memory before still goes there.
  if (isVisible()) onDeactivate();
  memory_ = memory;
  if (!placed_) {
    // First shown over the middle of the main window; afterwards where the user left it.
    const QRect main = parentWidget() ? parentWidget()->frameGeometry() : geometry();
    move(main.center() - QPoint(width() / 2, height() / 2));
    placed_ = true;
  }
  show();
  raise();
  activateWindow();

  setWindowTitle(tr("Memory %1").arg(memory));

  LoadEdit(frequencyEdit, 5, fields.frequency);
  LoadEdit(channelNameEdit, 10, fields.name);
  LoadEdit(serviceIdEdit, 5, fields.serviceId);
  (fields.lnb18V ? volt18Radio : volt13Radio)->setChecked(true);
  (fields.toneOn ? toneOnRadio : toneOffRadio)->setChecked(true);

  satelliteCombo->clear();
  for (const std::string& name : names)
    satelliteCombo->addItem(platform::ToQString(name));
  satelliteCombo->setCurrentIndex(fields.satellite);
  UpdateHint();

  // What is typed first replaces the frequency.
  frequencyEdit->setFocus();
  frequencyEdit->selectAll();
}

int MemoryDialog::SelectedSatellite() const {
  const int i = satelliteCombo->currentIndex();
  // Typing into the text field leaves no item selected.
  if (i < 0 || satelliteCombo->currentText() != satelliteCombo->itemText(i)) return 0;
  return i;
}

void MemoryDialog::onDeactivate() {
  if (!isVisible() || refusing_) return;
  // A name with a control character is not stored: the dialog stays open with it, and says why.
  // (The message box takes the activation: meanwhile, leaving the dialog stores nothing.)
  const std::string name = platform::FromQString(channelNameEdit->text());
  if (const platform::Wording why = ControlCharacterWording(name); !why.empty()) {
    refusing_ = true;
    platform::MessageBox(platform::Sentence(tr("Memory %1 was not stored: the channel name %2."),
                                            {std::to_string(memory_), platform::Translated(why)}),
                         std::string());
    refusing_ = false;
    return;
  }
  MemoryFields fields;
  fields.frequency = platform::FromQString(frequencyEdit->text());
  fields.name = platform::FromQString(channelNameEdit->text());
  fields.serviceId = platform::FromQString(serviceIdEdit->text());
  fields.lnb18V = !volt13Radio->isChecked();
  fields.toneOn = !toneOffRadio->isChecked();
  fields.satellite = SelectedSatellite();
  emit Stored(memory_, fields);
  hide();
}

void MemoryDialog::onOk() {
  onDeactivate();
}

void MemoryDialog::onCancel() {
  hide();  // hidden first: the loss of the activation that follows stores nothing
}

void MemoryDialog::keyPressEvent(QKeyEvent* e) {
  // Keys that a field leaves alone arrive here.
  if (!TakeDialogKey(
          *e, [this] { onOk(); }, [this] { onCancel(); }))
    QWidget::keyPressEvent(e);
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
