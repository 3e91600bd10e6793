#include "editor/TForm1.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "editor/ChannelListFile.h"
#include "editor/InstrumentTransfer.h"
#include "editor/TForm2.h"
#include "editor/TForm3.h"
#include "platform/DialogService.h"
#include "platform/ExitProcess.h"
#include "platform/Latin1.h"
#include "platform/Pump.h"
#include "platform/TextFile.h"

namespace editor {

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      StringGrid1(new platform::StringGrid(ChannelTable::kColCount, ChannelTable::kRowCount)),
      Channels(*StringGrid1) {
  setWindowTitle(QStringLiteral("Channel list editor"));
  // The grid fills the window between the menu bar and the status line.
  setCentralWidget(StringGrid1);
  static const int kColWidths[ChannelTable::kColCount] = {82, 68, 129, 56, 56, 79, 102};
  for (int col = 0; col < ChannelTable::kColCount; ++col)
    StringGrid1->SetColWidth(col, kColWidths[col]);
  // Rows as high as the text needs, so that more memories fit in the window.
  const int rowHeight = StringGrid1->fontMetrics().height() + 8;
  StringGrid1->verticalHeader()->setMinimumSectionSize(rowHeight);
  StringGrid1->verticalHeader()->setDefaultSectionSize(rowHeight);
  connect(StringGrid1, &platform::StringGrid::DblClick, this, &TForm1::StringGrid1DblClick);
  connect(StringGrid1, &platform::StringGrid::KeyPress, this, &TForm1::StringGrid1KeyPress);

  StatusBar1 = statusBar();
  statusText_ = new QLabel(StatusBar1);
  StatusBar1->addWidget(statusText_, 1);

  BuildMenus();

  OpenDialog1.Filter = "Channel list file|*.clf|All|*.*";
  OpenDialog1.DefaultExt = "clf";
  OpenDialog1.InitialDir = ".";
  SaveDialog1.Filter = "Channel list file (*.clf)|*.clf|All (*.*)|*.*";
  SaveDialog1.DefaultExt = "clf";
  SaveDialog1.InitialDir = ".";

  Link.onStatus = [this](const std::string& text) { SetStatusText(text); };

  // The size limits hold for every way of resizing; FormResize enforces them as well.
  setMinimumSize(kMinWidth, kMinHeight);
  setMaximumWidth(kMaxWidth);
  resize(662, 487);

  FormCreate();
  Link.Timer1.start();
}

TForm1::~TForm1() = default;

void TForm1::BuildMenus() {
  File1 = menuBar()->addMenu(QStringLiteral("&File"));
  Instrumentload1 = File1->addAction(QStringLiteral("Instrument &Read"));
  InstrumentWrite1 = File1->addAction(QStringLiteral("Instrument &Write"));
  Fileload1 = File1->addAction(QStringLiteral("File &Load"));
  FileSave1 = File1->addAction(QStringLiteral("File &Save"));
  Exit1 = File1->addAction(QStringLiteral("&Exit"));
  Edit1 = menuBar()->addMenu(QStringLiteral("&Edit"));
  SatelliteName1 = Edit1->addAction(QStringLiteral("&Satellite Names"));

  connect(Instrumentload1, &QAction::triggered, this, &TForm1::Instrumentload1Click);
  connect(InstrumentWrite1, &QAction::triggered, this, &TForm1::InstrumentWrite1Click);
  connect(Fileload1, &QAction::triggered, this, &TForm1::Fileload1Click);
  connect(FileSave1, &QAction::triggered, this, &TForm1::FileSave1Click);
  connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
  connect(SatelliteName1, &QAction::triggered, this, &TForm1::SatelliteName1Click);
}

void TForm1::SetDialogs(TForm2* memoryDialog, TForm3* namesDialog) {
  form2_ = memoryDialog;
  form3_ = namesDialog;
}

void TForm1::SetStatusText(const std::string& text) {
  statusText_->setText(platform::ToQString(text));
  emit StatusTextChanged(text);
}

std::string TForm1::StatusText() const {
  return platform::FromQString(statusText_->text());
}

void TForm1::FormCreate() {
  platform::ProcessMessages();
  // The port is closed from the start: the link's SerialPort begins as the invalid handle.
  WriteHeaders(Channels);
  ClearChannelTable(Channels, SatelliteIndex);
  SatelliteNames.Reset();
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TForm1::closeEvent(QCloseEvent* event) {
  Link.Abandon();
  QMainWindow::closeEvent(event);
}

// The grid follows the window through the main window's layout, which keeps it filling the
// area above the status line.
void TForm1::FormResize() {
  int w = width();
  int h = height();
  if (w > kMaxWidth) w = kMaxWidth;
  if (w < kMinWidth) w = kMinWidth;
  if (h < kMinHeight) h = kMinHeight;
  if (w != width() || h != height()) resize(w, h);
}

// A transfer disables the File menu until it ends; meanwhile neither transfer starts again.
void TForm1::Instrumentload1Click() {
  if (File1->isEnabled()) InstrumentTransfer(*this).Read();
}

void TForm1::InstrumentWrite1Click() {
  if (File1->isEnabled()) InstrumentTransfer(*this).Write();
}

void TForm1::Fileload1Click() {
  if (!OpenDialog1.Execute()) return;
  std::string text;
  // A file that cannot be opened or read leaves the table as it is, without a message.
  if (!platform::ReadTextFile(OpenDialog1.FileName, text)) return;
  ReadChannelList(text, Channels, SatelliteNames, SatelliteIndex);
}

// The list is written to a temporary file beside the chosen one, which it replaces only once
// complete: a failed save never destroys the file that was there.
void TForm1::FileSave1Click() {
  if (!SaveDialog1.Execute()) return;
  const std::string text = WriteChannelList(Channels, SatelliteNames, SatelliteIndex);
  std::string error;
  if (!platform::ReplaceFileContents(SaveDialog1.FileName, platform::ToTextMode(text), error)) {
    platform::MessageBox("ERROR, Can't save file '" + SaveDialog1.FileName + "'.\r\n" + error,
                         std::string());
  }
}

void TForm1::Exit1Click() {
  Link.ClosePort();
  platform::ExitProcess(0);
}

void TForm1::SatelliteName1Click() {
  if (form3_) form3_->Open();
}

// The memory dialog opens for the current row, except during an instrument transfer, which
// disables the File menu.
void TForm1::StringGrid1DblClick() {
  if (!File1->isEnabled() || !form2_) return;
  form2_->Open(StringGrid1->Row());
}

void TForm1::StringGrid1KeyPress(char) {
  StringGrid1DblClick();
}

}  // namespace editor
