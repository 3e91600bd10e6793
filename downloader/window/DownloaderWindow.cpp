#include "DownloaderWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <optional>

#include "downloader/transfers/DvbDownload.h"
#include "downloader/transfers/HexDownload.h"
#include "downloader/transfers/IspDownload.h"
#include "downloader/transfers/Messages.h"
#include "downloader/window/AboutBox.h"
#include "instrument/LineTrace.h"
#include "monitor/LineMonitor.h"
#include "platform/ComPorts.h"
#include "platform/DialogService.h"
#include "platform/ExitProcess.h"
#include "platform/Latin1.h"
#include "platform/Pump.h"
#include "platform/QtDialogService.h"
#include "platform/ShownText.h"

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
  Rect status, progress;
  int progressFontHeight;
  Rect instrumentFirmware, abortSearch, dvb, tt2, channelLists;
  Rect log;
};

constexpr Layout kFullLayout{96,
                             {0, 0, 279, 203},
                             11,
                             {59, 23, 153, 13},
                             {0, 38, 281, 139},
                             23,
                             {56, 46, 169, 26},
                             {56, 66, 169, 25},  // as wide as the send buttons it stands over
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
                              {73, 81, 200, 31},
                              {72, 97, 201, 32},
                              {72, 136, 201, 33},
                              {0, 0, 0, 0},
                              {472, 10, 563, 789}};

// Exit while a transfer runs: what a stop may leave behind.
QString StopWarning(RunningTransfer transfer) {
  switch (transfer) {
    case RunningTransfer::kInstrumentFirmware:
      return DownloaderWindow::tr("The Instrument may be left without working firmware.");
    case RunningTransfer::kDvb:
      return DownloaderWindow::tr(
          "The Instrument's DVB module may be left without working firmware.");
    case RunningTransfer::kTt2:
      return DownloaderWindow::tr(
          "The Instrument's T/T2 module may be left without working firmware.");
    case RunningTransfer::kChannelTables:
      break;
  }
  return DownloaderWindow::tr("The Instrument may be left with part of the channel tables.");
}

// A transfer's choice of its file, in the window's file dialog, which offers the file chosen last.
FileChoice ChoiceIn(platform::FileDialog& dialog) {
  return [&dialog]() -> std::optional<std::string> {
    if (!dialog.Execute()) return std::nullopt;
    return dialog.FileName;
  };
}

QString Displayed(const std::string& text) {
  QString shown = platform::ShownText(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

}  // namespace

DownloaderWindow::DownloaderWindow(Variant variant, const ExtraTransfer* channelLists,
                                   QWidget* parent)
    : QMainWindow(parent), variant_(variant), channelLists_(channelLists) {
  BuildWindow();
  // Message boxes and file dialogs belong to this window, and open centred on it.
  platform::SetDialogOwner(this);
  link.onLog = [this](const std::string& text) { AppendLog(text); };
  // The instrument sent more than the program takes: the port is closed and the message says why;
  // the window goes on without a port (a running transfer ends at its next step and releases it).
  link.onOverflow = [this](instrument::SerialLink::Overflow) {
    if (!transferRunning_) {
      link.ClosePort();
      ShowSendButtons(false);
      SetStatusText(SelectPortText());
      ShowPortMark();
    }
    AnswerOverflow(link, platform::Dialogs());
  };
  aboutBox = new AboutBox(ProgramName(variant_), this);
  onCreate();
}

DownloaderWindow::~DownloaderWindow() = default;

void DownloaderWindow::BuildWindow() {
  const Layout& layout = variant_ == Variant::Basic ? kBasicLayout : kFullLayout;
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double scale = (screen ? screen->logicalDotsPerInchX() : 96.0) / layout.pixelsPerInch;
  auto px = [scale](int v) { return static_cast<int>(v * scale + 0.5); };
  auto place = [&](QWidget* w, const Rect& r) {
    w->setGeometry(px(r.x), px(r.y), px(r.w), px(r.h));
  };

  setWindowTitle(tr("Firmware Downloader for Quintavel S2/T2"));
  // Minimize only and no system menu: the title bar has no buttons and no close box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  QFont font = QApplication::font();
  font.setPixelSize(px(layout.fontHeight));
  setFont(font);

  auto* client = new QWidget(this);
  setCentralWidget(client);
  client->setMinimumSize(1, 1);

  statusLabel = new QLabel(QStringLiteral("Label2"), client);
  statusLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  place(statusLabel, layout.status);

  progressLabel = new QLabel(QStringLiteral("Label1"), client);
  progressLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QFont big(QStringLiteral("Courier New"));
  big.setStyleHint(QFont::TypeWriter);
  big.setPixelSize(px(layout.progressFontHeight));
  big.setBold(true);
  big.setItalic(true);
  progressLabel->setFont(big);
  place(progressLabel, layout.progress);

  auto button = [&](const QString& caption, const Rect& r, void (DownloaderWindow::*handler)()) {
    auto* b = new QPushButton(caption, client);
    place(b, r);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, handler);
    return b;
  };
  instrumentFirmwareButton = button(tr("Send Tarvisk Firmware"), layout.instrumentFirmware,
                                    &DownloaderWindow::onSendInstrumentFirmware);
  abortSearchButton = button(platform::ShownText(MessageText(kAbortSearchCaption)),
                             layout.abortSearch, &DownloaderWindow::onAbortSearch);
  dvbButton = button(tr("Send DVB Firmware"), layout.dvb, &DownloaderWindow::onSendDvbFirmware);
  tt2Button = button(tr("Send T/T2 Firmware"), layout.tt2, &DownloaderWindow::onSendTt2Firmware);
  // The caption is marked for translation where the transfer is (ChannelTablesTransfer.cpp).
  if (variant_ == Variant::Full && channelLists_)
    channelListsButton = button(tr(channelLists_->caption), layout.channelLists,
                                &DownloaderWindow::onSendChannelLists);
  instrumentFirmwareButton->hide();
  abortSearchButton->hide();

  receivedLog = new QPlainTextEdit(client);
  receivedLog->setLineWrapMode(QPlainTextEdit::NoWrap);
  receivedLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  receivedLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  place(receivedLog, layout.log);
  // The log keeps its top-left corner and follows the window's right and bottom edges, at the
  // distance it has from the top; in a narrow window it keeps a quarter of its design width and an
  // eighth of its height, beyond the right edge as before.
  logCorner_ = QPoint(px(layout.log.x), px(layout.log.y));
  logMargin_ = px(layout.log.y);
  logMinimum_ = QSize(px(layout.log.w) / 4, px(layout.log.h) / 8);
  client->installEventFilter(this);

  portMenu = menuBar()->addMenu(tr("&Port"));
  // One item at most is marked: the port that is open.
  auto* portGroup = new QActionGroup(portMenu);
  portGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (int n = 1; n <= 8; ++n) {
    //: An item of the Port menu: the serial port COM1..COM8; & marks its digit as the mnemonic.
    portActions[n - 1] = portMenu->addAction(tr("COM &%1").arg(n));
    portActions[n - 1]->setCheckable(true);
    portGroup->addAction(portActions[n - 1]);
    const std::string name = "COM" + std::to_string(n);
    connect(portActions[n - 1], &QAction::triggered, this, [this, name] { SelectPort(name); });
  }
  // Ports come and go (USB adapters): the menu says what each COM item is as it opens.
  connect(portMenu, &QMenu::aboutToShow, this, &DownloaderWindow::UpdatePortMenu);
  UpdatePortMenu();
  toolsMenu = menuBar()->addMenu(tr("&Tools"));
  lineMonitorAction = toolsMenu->addAction(tr("&Line Monitor..."));
  connect(lineMonitorAction, &QAction::triggered, this, &DownloaderWindow::onLineMonitor);
  //: A command of the menu bar: shows the About box.
  aboutAction = menuBar()->addAction(tr("&About"));
  connect(aboutAction, &QAction::triggered, this, &DownloaderWindow::onAbout);
  //: A command of the menu bar: ends the program.
  exitAction = menuBar()->addAction(tr("&Exit"));
  connect(exitAction, &QAction::triggered, this, &DownloaderWindow::onExit);

  // A filter's description is translated, its pattern is not.
  const std::string openFirmware = platform::Sentence(tr("Open Firmware file"));
  hexFileDialog.Filter = platform::Sentence(tr("Firmware file (*.hex)")) + "|*.hex";
  hexFileDialog.InitialDir = ".";
  hexFileDialog.Title = openFirmware;
  binFileDialog.Filter = platform::Sentence(tr("Firmware file (*.bin)")) + "|*.bin";
  binFileDialog.InitialDir = ".";
  binFileDialog.Title = openFirmware;
  codFileDialog.Filter = platform::Sentence(tr("Firmware file (*.cod)")) + "|*.cod";
  codFileDialog.InitialDir = ".";
  codFileDialog.Title = openFirmware;
  channelTablesDialog.Filter = platform::Sentence(tr("Channel tables (*.txt)")) + "|*.txt";
  channelTablesDialog.InitialDir = ".";
  channelTablesDialog.Title = platform::Sentence(tr("Open Channel tables file"));
  if (channelLists_) channelTablesFile = channelLists_->defaultFile;

  // The client area has the design size; the window can be widened to see the log.
  resize(px(layout.client.w), px(layout.client.h) + menuBar()->sizeHint().height());
  if (screen) move(screen->availableGeometry().center() - rect().center());
}

std::string DownloaderWindow::SelectPortText() {
  //: The status line while no port is open: the person chooses one in the Port menu.
  return platform::Sentence(tr("Select Port..."));
}

void DownloaderWindow::onCreate() {
  link.ClosePort();
  SetProgressText("");
  ShowSendButtons(false);
  SetStatusText(SelectPortText());
}

void DownloaderWindow::SetProgressText(const std::string& text) {
  progressLabel->setText(Displayed(text));
  emit ProgressTextChanged(progressLabel->text());
}

void DownloaderWindow::SetStatusText(const std::string& text) {
  statusLabel->setText(Displayed(text));
  emit StatusTextChanged(statusLabel->text());
}

void DownloaderWindow::ShowSendButtons(bool visible) {
  for (QPushButton* b : {instrumentFirmwareButton, tt2Button, channelListsButton, dvbButton})
    if (b) b->setVisible(visible);
}

void DownloaderWindow::ShowAbortControl(bool visible, const std::string& caption) {
  abortSearchButton->setText(platform::ShownText(caption));
  abortSearchButton->setVisible(visible);
  if (visible) abortRequested_ = false;
}

void DownloaderWindow::ShowToolOutput(const std::string& bytes, bool error) {
  for (const std::string& line : (error ? toolErrorLines_ : toolOutputLines_).Add(bytes))
    AppendLog(line);
}

void DownloaderWindow::EndToolOutput() {
  for (OutputLines* lines : {&toolOutputLines_, &toolErrorLines_})
    for (const std::string& line : lines->Finish())
      AppendLog(line);
}

void DownloaderWindow::LockForTransfer() {
  transferRunning_ = true;
  portMenu->setEnabled(false);
  ShowSendButtons(false);
}

void DownloaderWindow::ReleaseAfterTransfer() {
  transferRunning_ = false;
  ShowSendButtons(link.IsOpen());
  if (!link.IsOpen()) SetStatusText(SelectPortText());
  ShowPortMark();
  portMenu->setEnabled(true);
  ReportTraceFailure();
}

void DownloaderWindow::ReportTraceFailure() {
  std::string text;
  if (instrument::LineTrace::Process().TakeUnreportedFailure(text))
    platform::MessageBox(text, MessageText(kErrorTitle));
}

void DownloaderWindow::SelectPort(const std::string& name) {
  if (transferRunning_) {
    ShowPortMark();  // the item chosen marked itself
    return;
  }
  if (link.IsOpen()) {
    link.ClosePort();
    ShowSendButtons(false);
    SetStatusText(SelectPortText());
  }
  selectedPort = name;
  // A port whose settings failed (the messages said so) counts as open all the same.
  if (OpenTransferPort(link, name, platform::Dialogs()) == PortOpening::kNotOpened) {
    ShowSendButtons(false);
    SetStatusText(SelectPortText());
    ShowPortMark();
    platform::MessageBox(CantUseText(link, name), "");
    return;
  }
  ShowSendButtons(true);
  SetStatusText("");
  ShowPortMark();
}

void DownloaderWindow::ShowPortMark() {
  for (int n = 1; n <= 8; ++n)
    portActions[n - 1]->setChecked(link.IsOpen() && selectedPort == "COM" + std::to_string(n));
}

void DownloaderWindow::UpdatePortMenu() {
  const std::vector<platform::ComPort> coms = platform::CurrentComPorts();
  for (int n = 1; n <= 8; ++n) {
    const platform::ComPort& com = coms[static_cast<size_t>(n - 1)];
    QString label = com.source == platform::ComPort::Source::kNone
                        ? QCoreApplication::translate("platform::ComPorts", com.Label().c_str())
                        : platform::ShownText(com.Label());
    label.replace(QLatin1Char('&'), QStringLiteral("&&"));  // no mnemonic in a device's name
    //: An item of the Port menu: the serial port COM1..COM8 (its digit the mnemonic), then the
    //: device it stands for now and its description, or that it has none.
    portActions[n - 1]->setText(tr("COM &%1    %2").arg(n).arg(label));
  }
  ShowPortMark();
}

void DownloaderWindow::onLineMonitor() {
  monitor::OpenLineMonitor(lineMonitor, this);
}

void DownloaderWindow::onAbout() {
  aboutBox->show();
}

void DownloaderWindow::onExit() {
  if (ConfirmExit()) EndProgram();
}

bool DownloaderWindow::ConfirmExit() {
  if (!transferRunning_) return true;
  // No is the default: Enter and Escape keep the transfer running.
  //: The question on Exit while a transfer runs; %1 says what a stop may leave behind.
  const QString question = tr("A transfer is running. Stop it and quit?\r\n\r\n%1");
  //: The title of the question asked on Exit while a transfer runs.
  return platform::MessageBox(platform::Sentence(question.arg(StopWarning(running_))),
                              platform::Sentence(tr("Exit")),
                              platform::MsgButtons::YesNo) == platform::MsgAnswer::Yes;
}

void DownloaderWindow::EndProgram() {
  ReportTraceFailure();
  if (runningIsp_) runningIsp_->EndTool();
  link.ClosePort();
  platform::ExitProcess(0);
}

void DownloaderWindow::onSendInstrumentFirmware() {
  running_ = RunningTransfer::kInstrumentFirmware;
  HexDownload(link, loaderProbe, *this, platform::Dialogs(), ChoiceIn(hexFileDialog)).Run();
}

void DownloaderWindow::onAbortSearch() {
  abortRequested_ = true;
  loaderProbe.Stop();
  if (runningIsp_) runningIsp_->Abort();
}

void DownloaderWindow::onSendDvbFirmware() {
  running_ = RunningTransfer::kDvb;
  DvbDownload(link, *this, platform::Dialogs(), ChoiceIn(binFileDialog)).Run();
}

void DownloaderWindow::onSendTt2Firmware() {
  running_ = RunningTransfer::kTt2;
  IspDownload download(link, *this, platform::Dialogs(), selectedPort, tt2Image,
                       ChoiceIn(codFileDialog));
  download.SetLimits(toolLimits);
  runningIsp_ = &download;
  download.Run();
  runningIsp_ = nullptr;
  tt2Image = download.ImageFile();
}

void DownloaderWindow::onSendChannelLists() {
  running_ = RunningTransfer::kChannelTables;
  if (channelLists_)
    channelLists_->run(link, *this, platform::Dialogs(), channelTablesFile,
                       ChoiceIn(channelTablesDialog));
}

bool DownloaderWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == centralWidget() && event->type() == QEvent::Resize) FitLog();
  return QMainWindow::eventFilter(watched, event);
}

void DownloaderWindow::FitLog() {
  const QSize client = centralWidget()->size();
  const QSize size(client.width() - logCorner_.x() - logMargin_,
                   client.height() - logCorner_.y() - logMargin_);
  receivedLog->setGeometry(QRect(logCorner_, size.expandedTo(logMinimum_)));
}

void DownloaderWindow::closeEvent(QCloseEvent* event) {
  // The window has no close box; a close from the desktop (a keyboard shortcut, the task bar)
  // ends the program the way the Exit command does, and asks first in the middle of a transfer.
  if (!ConfirmExit()) {
    event->ignore();
    return;
  }
  event->accept();
  EndProgram();
}

void DownloaderWindow::AppendLog(const std::string& text) {
  receivedLog->appendPlainText(platform::ToQString(text));
}

}  // namespace downloader
