#include "editor/ui/SatelliteNamesDialog.h"
#include "editor/ui/DialogKeys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "editor/model/FieldText.h"
#include "platform/DialogService.h"
#include "platform/Latin1.h"
#include "platform/ShownText.h"

namespace editor {
namespace {
// Room the window system takes beside a title: its frame, and buttons or an icon there may be.
constexpr int kTitleRoom = 120;
}  // namespace

SatelliteNamesDialog::SatelliteNamesDialog(QWidget* main)
    : QWidget(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(tr("Satellites"));

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(2);
  for (QLineEdit*& edit : nameEdits) {
    edit = new QLineEdit;
    edit->setMaxLength(ChannelList::kNameLength);
    edit->setFixedWidth(121);
    layout->addWidget(edit, 0, Qt::AlignHCenter);
  }
  okButton = new QPushButton(tr("Ok"));
  okButton->setAutoDefault(true);  // Return and Enter press it when it has the focus
  connect(okButton, &QPushButton::clicked, this, &SatelliteNamesDialog::onOk);
  layout->addSpacing(8);
  layout->addWidget(okButton, 0, Qt::AlignHCenter);
  layout->addStretch(1);

  setFixedSize(kWidth, kHeight);
}

// The designed size is the outer one, frame included; the frame is known once the window
// exists (and, with some window managers, only after it was first shown).
void SatelliteNamesDialog::FitFrame() {
  const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  const int width = std::max(kWidth, fontMetrics().horizontalAdvance(windowTitle()) + kTitleRoom);
  setFixedSize(width - frame.left() - frame.right(), kHeight - frame.top() - frame.bottom());
}

void SatelliteNamesDialog::Open(const SatelliteNames& names) {
  create();
  FitFrame();
  if (!placed_) {
    // First shown over the middle of the main window; afterwards where the user left it.
    const QRect main = parentWidget() ? parentWidget()->frameGeometry() : geometry();
    move(main.center() - QPoint(width() / 2, height() / 2));
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
  for (size_t i = 0; i < names.size(); ++i)
    nameEdits[i]->setText(platform::ToQString(names[i]));
  // What is typed first replaces the first name.
  nameEdits[0]->setFocus();
  nameEdits[0]->selectAll();
}

void SatelliteNamesDialog::onOk() {
  SatelliteNames names;
  for (size_t i = 0; i < names.size(); ++i) {
    names[i] = platform::FromQString(nameEdits[i]->text());
    if (const platform::Wording why = ControlCharacterWording(names[i]); !why.empty()) {
      // Refused: the dialog stays open with what was typed, on the name to mend.
      platform::MessageBox(
          platform::Sentence(tr("The name of satellite %1 %2: the names were not stored."),
                             {std::to_string(i), platform::Translated(why)}),
          std::string());
      nameEdits[i]->setFocus();
      return;
    }
  }
  emit Stored(names);
  hide();
}

void SatelliteNamesDialog::onCancel() {
  hide();
}

void SatelliteNamesDialog::keyPressEvent(QKeyEvent* e) {
  // Keys that an edit leaves alone arrive here.
  if (!TakeDialogKey(
          *e, [this] { onOk(); }, [this] { onCancel(); }))
    QWidget::keyPressEvent(e);
}

}  // namespace editor
