#include "editor/SatelliteNamesDialog.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/Latin1.h"

namespace editor {
namespace {
// The designed place, moved only as far as needed to keep the whole window on the screen
// (a screen lower than the designed place would hide "Ok", the only way to close it).
QPoint PlaceOnScreen(const QRect& designed) {
  QRect place = designed;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    if (place.right() > area.right()) place.moveRight(area.right());
    if (place.bottom() > area.bottom()) place.moveBottom(area.bottom());
    if (place.left() < area.left()) place.moveLeft(area.left());
    if (place.top() < area.top()) place.moveTop(area.top());
  }
  return place.topLeft();
}
}  // namespace

SatelliteNamesDialog::SatelliteNamesDialog(QWidget* main)
    : QWidget(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(QStringLiteral("Satellites"));

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(2);
  for (QLineEdit*& edit : nameEdits) {
    edit = new QLineEdit;
    edit->setMaxLength(ChannelList::kNameLength);
    edit->setFixedWidth(121);
    layout->addWidget(edit, 0, Qt::AlignHCenter);
  }
  okButton = new QPushButton(QStringLiteral("Ok"));
  okButton->setAutoDefault(true);  // focused on opening: Return and Enter press it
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
  setFixedSize(kWidth - frame.left() - frame.right(), kHeight - frame.top() - frame.bottom());
}

void SatelliteNamesDialog::Open(const SatelliteNames& names) {
  create();
  FitFrame();
  if (!placed_) {
    move(PlaceOnScreen(QRect(kLeft, kTop, kWidth, kHeight)));
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
  okButton->setFocus();
  for (size_t i = 0; i < names.size(); ++i)
    nameEdits[i]->setText(platform::ToQString(names[i]));
}

void SatelliteNamesDialog::onOk() {
  SatelliteNames names;
  for (size_t i = 0; i < names.size(); ++i)
    names[i] = platform::FromQString(nameEdits[i]->text());
  emit Stored(names);
  hide();
}

}  // namespace editor
