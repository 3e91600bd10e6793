#include "AboutBox.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace downloader {

AboutBox::AboutBox(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setWindowTitle(QStringLiteral("Form2"));
  setFixedSize(264, 166);
  // The design's 13-pixel font is narrower than the desktop fonts here; 12 pixels keeps every
  // line inside the box.
  QFont font = QApplication::font();
  font.setPixelSize(12);
  setFont(font);

  auto* panel = new QFrame(this);
  panel->setGeometry(0, 0, 264, 166);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(3);
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, QColor(128, 128, 255));
  panel->setPalette(palette);

  auto text = [&](int x, int y, const char* caption, bool bold = false) {
    auto* label = new QLabel(QString::fromLatin1(caption), panel);
    label->move(x, y);
    if (bold) {
      QFont f = label->font();
      f.setBold(true);
      label->setFont(f);
    }
    label->adjustSize();
  };
  text(48, 16, "Firmware Downloader V1.1");
  text(48, 40, "Is used to transfer firmware to ");
  text(48, 56, "QUINTAVEL S2/T2");
  text(16, 80, "With support for DVB firmware upgrade");
  text(168, 144, "Tarvisk", true);

  okButton = new QPushButton(QStringLiteral("Ok"), panel);
  okButton->setGeometry(96, 112, 75, 25);
  connect(okButton, &QPushButton::clicked, this, &AboutBox::onOk);

  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void AboutBox::onOk() {
  hide();
}

}  // namespace downloader
