#include "editor/TForm3.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "editor/TForm1.h"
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

TForm3::TForm3(TForm1& main)
    : QWidget(&main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), main_(main) {
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(QStringLiteral("Satellites"));

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(2);
  for (QLineEdit*& edit : Edits) {
    edit = new QLineEdit;
    edit->setMaxLength(SatelliteNameTable::kMaxLength);
    edit->setFixedWidth(121);
    layout->addWidget(edit, 0, Qt::AlignHCenter);
  }
  Button1 = new QPushButton(QStringLiteral("Ok"));
  connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
  layout->addSpacing(8);
  layout->addWidget(Button1, 0, Qt::AlignHCenter);
  layout->addStretch(1);

  setFixedSize(kWidth, kHeight);
}

// The designed size is the outer one, frame included; the frame is known once the window
// exists (and, with some window managers, only after it was first shown).
void TForm3::FitFrame() {
  const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  setFixedSize(kWidth - frame.left() - frame.right(), kHeight - frame.top() - frame.bottom());
}

void TForm3::Open() {
  create();
  FitFrame();
  if (!placed_) {
    move(PlaceOnScreen(QRect(kLeft, kTop, kWidth, kHeight)));
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
  Button1->setFocus();
  for (int i = 0; i < SatelliteNameTable::kCount; ++i)
    Edits[static_cast<size_t>(i)]->setText(platform::ToQString(main_.SatelliteNames.Name(i)));
}

void TForm3::Button1Click() {
  for (int i = 0; i < SatelliteNameTable::kCount; ++i)
    main_.SatelliteNames.SetName(i, platform::FromQString(Edits[static_cast<size_t>(i)]->text()));
  RefreshSatelliteColumn(main_.Channels, main_.SatelliteNames, main_.SatelliteIndex);
  hide();
}

}  // namespace editor
