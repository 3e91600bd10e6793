#include "AboutBox.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace downloader {

AboutBox::AboutBox(const std::string& program, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  // The title bar is not shown, but task switchers and screen readers name the box by it.
  setWindowTitle(QStringLiteral("About %1").arg(QString::fromStdString(program)));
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

  auto text = [&](int x, int y, const QString& caption, bool bold = false) {
    auto* label = new QLabel(caption, panel);
    label->move(x, y);
    if (bold) {
      QFont f = label->font();
      f.setBold(true);
      label->setFont(f);
    }
    label->adjustSize();
  };
  // The version is the program's own, the one --version prints.
  text(48, 16, QStringLiteral("Firmware Downloader " TARVISK_VERSION));
  text(48, 40, QStringLiteral("Is used to transfer firmware to "));
  text(48, 56, QStringLiteral("QUINTAVEL S2/T2"));
  text(16, 80, QStringLiteral("With support for DVB firmware upgrade"));
  text(168, 144, QStringLiteral("Tarvisk"), true);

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
