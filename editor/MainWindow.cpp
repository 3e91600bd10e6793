#include "editor/MainWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <cerrno>
#include <cstring>

#include "editor/ChannelListFile.h"
#include "editor/InstrumentTransfer.h"
#include "editor/MemoryDialog.h"
#include "editor/SatelliteNamesDialog.h"
#include "platform/DialogService.h"
#include "platform/ExitProcess.h"
#include "platform/Latin1.h"
#include "platform/Pump.h"
#include "platform/TextFile.h"

namespace editor {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      channelGrid(new platform::StringGrid(ChannelTable::kColCount, ChannelTable::kRowCount)),
      channels(*channelGrid) {
  setWindowTitle(QStringLiteral("Channel list editor"));
  // The grid fills the window between the menu bar and the status line.
  setCentralWidget(channelGrid);
  static const int kColWidths[ChannelTable::kColCount] = {82, 68, 129, 56, 56, 79, 102};
  for (int col = 0; col < ChannelTable::kColCount; ++col)
    channelGrid->SetColWidth(col, kColWidths[col]);
  // Rows as high as the text needs, so that more memories fit in the window.
  const int rowHeight = channelGrid->fontMetrics().height() + 8;
  channelGrid->verticalHeader()->setMinimumSectionSize(rowHeight);
  channelGrid->verticalHeader()->setDefaultSectionSize(rowHeight);
  connect(channelGrid, &platform::StringGrid::DblClick, this, &MainWindow::onGridDoubleClick);
  connect(channelGrid, &platform::StringGrid::KeyPress, this, &MainWindow::onGridKeyPress);

  statusLine = statusBar();
  statusLabel_ = new QLabel(statusLine);
  statusLine->addWidget(statusLabel_, 1);
  BuildDeviceLabel();

  BuildMenus();

  openDialog.Filter = "Channel list file|*.clf|All|*.*";
  openDialog.DefaultExt = "clf";
  openDialog.InitialDir = ".";
  saveDialog.Filter = "Channel list file (*.clf)|*.clf|All (*.*)|*.*";
  saveDialog.DefaultExt = "clf";
  saveDialog.InitialDir = ".";

  link.onStatus = [this](const std::string& text) { SetStatusText(text); };

  // The size limits hold for every way of resizing; onResize enforces them as well.
  setMinimumSize(kMinWidth, kMinHeight);
  setMaximumWidth(kMaxWidth);
  resize(662, 487);

  onCreate();
  link.receivePoll.start();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildMenus() {
  fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
  instrumentReadAction = fileMenu->addAction(QStringLiteral("Instrument &Read"));
  instrumentWriteAction = fileMenu->addAction(QStringLiteral("Instrument &Write"));
  fileLoadAction = fileMenu->addAction(QStringLiteral("File &Load"));
  fileSaveAction = fileMenu->addAction(QStringLiteral("File &Save"));
  exitAction = fileMenu->addAction(QStringLiteral("&Exit"));
  editMenu = menuBar()->addMenu(QStringLiteral("&Edit"));
  satelliteNamesAction = editMenu->addAction(QStringLiteral("&Satellite Names"));

  connect(instrumentReadAction, &QAction::triggered, this, &MainWindow::onInstrumentRead);
  connect(instrumentWriteAction, &QAction::triggered, this, &MainWindow::onInstrumentWrite);
  connect(fileLoadAction, &QAction::triggered, this, &MainWindow::onFileLoad);
  connect(fileSaveAction, &QAction::triggered, this, &MainWindow::onFileSave);
  connect(exitAction, &QAction::triggered, this, &MainWindow::onExit);
  connect(satelliteNamesAction, &QAction::triggered, this, &MainWindow::onSatelliteNames);
}

void MainWindow::BuildDeviceLabel() {
  deviceLabel_ = new QLabel(statusLine);
  statusLine->addPermanentWidget(deviceLabel_);
  link.onDevice = [this](const std::string& text) { SetDeviceText(text); };
}

void MainWindow::SetDialogs(MemoryDialog* memoryDialog, SatelliteNamesDialog* namesDialog) {
  memoryDialog_ = memoryDialog;
  namesDialog_ = namesDialog;
}

void MainWindow::SetStatusText(const std::string& text) {
  statusLabel_->setText(platform::ToQString(text));
  emit StatusTextChanged(text);
}

std::string MainWindow::StatusText() const {
  return platform::FromQString(statusLabel_->text());
}

void MainWindow::SetDeviceText(const std::string& text) {
  deviceLabel_->setText(platform::ToQString(text));
}

std::string MainWindow::DeviceText() const {
  return platform::FromQString(deviceLabel_->text());
}

void MainWindow::onCreate() {
  platform::ProcessMessages();
  // The port is closed from the start: the link's SerialPort begins as the invalid handle.
  WriteHeaders(channels);
  ClearChannelTable(channels, satelliteIndex);
  satelliteNames.Reset();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  onResize();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  link.Abandon();
  QMainWindow::closeEvent(event);
}

// The grid follows the window through the main window's layout, which keeps it filling the
// area above the status line.
void MainWindow::onResize() {
  int w = width();
  int h = height();
  if (w > kMaxWidth) w = kMaxWidth;
  if (w < kMinWidth) w = kMinWidth;
  if (h < kMinHeight) h = kMinHeight;
  if (w != width() || h != height()) resize(w, h);
}

// A transfer disables the File menu until it ends; meanwhile neither transfer starts again.
void MainWindow::onInstrumentRead() {
  if (fileMenu->isEnabled()) InstrumentTransfer(*this).Read();
}

void MainWindow::onInstrumentWrite() {
  if (fileMenu->isEnabled()) InstrumentTransfer(*this).Write();
}

void MainWindow::onFileLoad() {
  if (!openDialog.Execute()) return;
  // A file that cannot be opened or read leaves the table as it is, without a message.
  LoadFile(openDialog.FileName, false);
}

bool MainWindow::LoadFile(const std::string& path, bool reportFailure) {
  std::string text;
  errno = 0;
  if (!platform::ReadTextFile(path, text)) {
    const int error = errno;
    if (reportFailure)
      platform::MessageBox("ERROR, Can't load file '" + path + "'." +
                               (error != 0 ? "\r\n" + std::string(std::strerror(error)) : ""),
                           std::string());
    return false;
  }
  ReadChannelList(text, channels, satelliteNames, satelliteIndex);
  return true;
}

// The list is written to a temporary file beside the chosen one, which it replaces only once
// complete: a failed save never destroys the file that was there.
void MainWindow::onFileSave() {
  if (!saveDialog.Execute()) return;
  const std::string text = WriteChannelList(channels, satelliteNames, satelliteIndex);
  std::string error;
  if (!platform::ReplaceFileContents(saveDialog.FileName, platform::ToTextMode(text), error)) {
    platform::MessageBox("ERROR, Can't save file '" + saveDialog.FileName + "'.\r\n" + error,
                         std::string());
  }
}

void MainWindow::onExit() {
  link.ClosePort();
  platform::ExitProcess(0);
}

void MainWindow::onSatelliteNames() {
  if (namesDialog_) namesDialog_->Open();
}

// The memory dialog opens for the current row, except during an instrument transfer, which
// disables the File menu.
void MainWindow::onGridDoubleClick() {
  if (!fileMenu->isEnabled() || !memoryDialog_) return;
  memoryDialog_->Open(channelGrid->Row());
}

void MainWindow::onGridKeyPress(char) {
  onGridDoubleClick();
}

}  // namespace editor
