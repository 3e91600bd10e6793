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
  //: The About box's title (shown by task switchers); %1 is the program: fwsend or fwbasic.
  setWindowTitle(tr("About %1").arg(QString::fromStdString(program)));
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
    // A line longer than the box has room for (a translation) goes on in a second line.
    const int room = width() - x - 10;
    if (label->width() > room) {
      label->setWordWrap(true);
      label->setFixedWidth(room);
      label->adjustSize();
    }
  };
  // The version is the program's own, the one --version prints.
  //: The About box's first line; %1 is the version.
  text(48, 16, tr("Firmware Downloader %1").arg(QStringLiteral(TARVISK_VERSION)));
  //: The About box's second line; the meter's name follows on the line below it.
  text(48, 40, tr("Is used to transfer firmware to "));
  // The meter's and the maker's names are not translated.
  text(48, 56, QStringLiteral("QUINTAVEL S2/T2"));
  text(16, 80, tr("With support for DVB firmware upgrade"));
  text(168, 144, QStringLiteral("Tarvisk"), true);

  okButton = new QPushButton(tr("Ok"), panel);
  okButton->setGeometry(96, 112, 75, 25);
  connect(okButton, &QPushButton::clicked, this, &AboutBox::onOk);

  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void AboutBox::onOk() {
  hide();
}

}  // namespace downloader
