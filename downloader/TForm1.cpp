#include "TForm1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "downloader/ChannelTablesTransfer.h"
#include "downloader/DvbDownload.h"
#include "downloader/HexDownload.h"
#include "downloader/IspDownload.h"
#include "downloader/Messages.h"
#include "downloader/TForm2.h"
#include "platform/DialogService.h"
#include "platform/ExitProcess.h"
#include "platform/Latin1.h"
#include "platform/Pump.h"

namespace downloader {
namespace {

struct Rect {
  int x, y, w, h;
};

// Each window is laid out at its own design scale (pixels per inch) and scaled to the screen.
struct Layout {
  int pixelsPerInch;
  Rect client;
  int fontHeight;
  Rect label2, label1;
  int label1FontHeight;
  Rect button1, button2, button3, button4, button5;
  Rect memo1;
};

constexpr Layout kFullLayout{96,
                             {0, 0, 279, 203},
                             11,
                             {59, 23, 153, 13},
                             {0, 38, 281, 139},
                             23,
                             {56, 46, 169, 26},
                             {99, 66, 81, 25},
                             {56, 79, 169, 26},
                             {56, 111, 169, 26},
                             {56, 144, 169, 25},
                             {384, 8, 457, 641}};

constexpr Layout kBasicLayout{120,
                              {0, 0, 343, 209},
                              14,
                              {73, 28, 188, 16},
                              {73, 47, 188, 36},
                              28,
                              {73, 56, 200, 33},
                              {122, 81, 100, 31},
                              {72, 97, 201, 32},
                              {72, 136, 201, 33},
                              {0, 0, 0, 0},
                              {472, 10, 563, 789}};

QString Displayed(const std::string& text) {
  QString shown = platform::ToQString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

}  // namespace

TForm1::TForm1(Variant variant, QWidget* parent) : QMainWindow(parent), variant_(variant) {
  BuildWindow();
  Link.onLog = [this](const std::string& text) { AppendLog(text); };
  Link.onExit = [this] { Exit1Click(); };
  Form2 = new TForm2();
  FormCreate();
}

TForm1::~TForm1() {
  delete Form2;
}

void TForm1::BuildWindow() {
  const Layout& layout = variant_ == Variant::Basic ? kBasicLayout : kFullLayout;
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double scale = (screen ? screen->logicalDotsPerInchX() : 96.0) / layout.pixelsPerInch;
  auto px = [scale](int v) { return static_cast<int>(v * scale + 0.5); };
  auto place = [&](QWidget* w, const Rect& r) {
    w->setGeometry(px(r.x), px(r.y), px(r.w), px(r.h));
  };

  setWindowTitle(QStringLiteral("Firmware Downloader for Quintavel S2/T2"));
  // Minimize only and no system menu: the title bar has no buttons and no close box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  QFont font = QApplication::font();
  font.setPixelSize(px(layout.fontHeight));
  setFont(font);

  auto* client = new QWidget(this);
  setCentralWidget(client);
  client->setMinimumSize(1, 1);

  Label2 = new QLabel(QStringLiteral("Label2"), client);
  Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  place(Label2, layout.label2);

  Label1 = new QLabel(QStringLiteral("Label1"), client);
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QFont big(QStringLiteral("Courier New"));
  big.setStyleHint(QFont::TypeWriter);
  big.setPixelSize(px(layout.label1FontHeight));
  big.setBold(true);
  big.setItalic(true);
  Label1->setFont(big);
  place(Label1, layout.label1);

  auto button = [&](const char* caption, const Rect& r, void (TForm1::*handler)()) {
    auto* b = new QPushButton(QString::fromLatin1(caption), client);
    place(b, r);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, handler);
    return b;
  };
  Button1 = button("Send Tarvisk Firmware", layout.button1, &TForm1::Button1Click);
  Button2 = button("Abort Search...", layout.button2, &TForm1::Button2Click);
  Button3 = button("Send DVB Firmware", layout.button3, &TForm1::Button3Click);
  Button4 = button("Send T/T2 Firmware", layout.button4, &TForm1::Button4Click);
  if (variant_ == Variant::Full)
    Button5 = button("Send Channel lists", layout.button5, &TForm1::Button5Click);
  Button1->hide();
  Button2->hide();

  Memo1 = new QPlainTextEdit(client);
  Memo1->setPlainText(QStringLiteral("Memo1"));
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  place(Memo1, layout.memo1);

  Port1 = menuBar()->addMenu(QStringLiteral("&Port"));
  for (int n = 1; n <= 8; ++n) {
    PortItems[n - 1] = Port1->addAction(QStringLiteral("COM &%1").arg(n));
    const std::string name = "COM" + std::to_string(n);
    connect(PortItems[n - 1], &QAction::triggered, this, [this, name] { SelectPort(name); });
  }
  About1 = menuBar()->addAction(QStringLiteral("&About"));
  connect(About1, &QAction::triggered, this, &TForm1::About1Click);
  Exit1 = menuBar()->addAction(QStringLiteral("&Exit"));
  connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);

  OpenDialog1.Filter = "Firmware file (*.hex)|*.hex";
  OpenDialog1.InitialDir = ".";
  OpenDialog1.Title = "Open Firmware file";
  OpenDialog2.Filter = "Firmware file (*.bin)|*.bin";
  OpenDialog2.InitialDir = ".";
  OpenDialog2.Title = "Open Firmware file";

  // The client area has the design size; the window can be widened to see the log.
  resize(px(layout.client.w), px(layout.client.h) + menuBar()->sizeHint().height());
  if (screen) move(screen->availableGeometry().center() - rect().center());
}

void TForm1::FormCreate() {
  Link.ClosePort();
  SetLabel1("");
  ShowSendButtons(false);
  SetLabel2("Select Port...");
}

void TForm1::SetLabel1(const std::string& text) {
  Label1->setText(Displayed(text));
  emit Label1Changed(Label1->text());
}

void TForm1::SetLabel2(const std::string& text) {
  Label2->setText(Displayed(text));
  emit Label2Changed(Label2->text());
}

void TForm1::ShowSendButtons(bool visible) {
  for (QPushButton* b : {Button1, Button4, Button5, Button3})
    if (b) b->setVisible(visible);
}

void TForm1::LockWindow() {
  Port1->setEnabled(false);
  ShowSendButtons(false);
}

void TForm1::ReleaseWindow() {
  ShowSendButtons(true);
  Port1->setEnabled(true);
}

bool TForm1::BeginTransfer(const char* noPortText, const char* instructions) {
  LockWindow();
  if (!Link.SerialPort.IsOpen()) {
    platform::MessageBox(noPortText, kErrorTitle);
    ReleaseWindow();
    return false;
  }
  if (platform::MessageBox(instructions, "", platform::MsgButtons::OkCancel) ==
      platform::MsgAnswer::Cancel) {
    ReleaseWindow();
    return false;
  }
  return true;
}

bool TForm1::FindInstrument(int probes) {
  SetLabel2("Searching...");
  if (!Link.ProbeForPrompt(probes)) {
    platform::MessageBox(kNoContact, kErrorTitle);
    ReleaseWindow();
    return false;
  }
  SetLabel2("Found Instrument.");
  return true;
}

void TForm1::SelectPort(const std::string& name) {
  if (Link.SerialPort.IsOpen()) {
    Link.Timer1.stop();
    Link.ClosePort();
    ShowSendButtons(false);
    SetLabel2("Select Port...");
  }
  SelectedPort = name;
  Link.OpenPort(name);
  if (!Link.SerialPort.IsOpen()) {
    Link.Timer1.stop();
    ShowSendButtons(false);
    SetLabel2("Select Port...");
    platform::MessageBox("ERROR, Can't use comport '" + name + "'.", "");
    return;
  }
  Link.Timer1.start();
  Link.ComBufPointer = 0;
  ShowSendButtons(true);
  SetLabel2("");
}

void TForm1::About1Click() {
  Form2->show();
}

void TForm1::Exit1Click() {
  Link.Timer1.stop();
  Link.ClosePort();
  platform::ExitProcess(0);
}

void TForm1::Button1Click() {
  HexDownload(*this).Run();
}

void TForm1::Button2Click() {
  Link.Timer3.stop();
}

void TForm1::Button3Click() {
  DvbDownload(*this).Run();
}

void TForm1::Button4Click() {
  IspDownload(*this).Run();
}

void TForm1::Button5Click() {
  ChannelTablesTransfer(*this).Run();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // The window has no close box; a close from the desktop (a keyboard shortcut, the task bar)
  // ends the program the way the Exit command does, even in the middle of a transfer.
  event->accept();
  Exit1Click();
}

void TForm1::AppendLog(const std::string& text) {
  Memo1->appendPlainText(platform::ToQString(text));
}

}  // namespace downloader
