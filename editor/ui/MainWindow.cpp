#include "editor/ui/MainWindow.h"

#include <sys/stat.h>

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include "editor/formats/ClfFile.h"
#include "editor/formats/CsvFile.h"
#include "editor/formats/ImportFile.h"
#include "editor/formats/InstrumentBackup.h"
#include "editor/formats/ListFiles.h"
#include "editor/formats/ScanTables.h"
#include "editor/jobs/CommandLine.h"
#include "editor/model/ChannelTexts.h"
#include "editor/model/FieldText.h"
#include "editor/model/ListCheck.h"
#include "editor/model/ListDifferences.h"
#include "editor/model/Placement.h"
#include "editor/transfers/InstrumentTransfer.h"
#include "editor/ui/ChannelListModel.h"
#include "editor/ui/CheckListDialog.h"
#include "editor/ui/EditorSettings.h"
#include "editor/ui/ImportDialog.h"
#include "editor/ui/MemoryDialog.h"
#include "editor/ui/RecentFiles.h"
#include "editor/ui/SatelliteNamesDialog.h"
#include "editor/ui/SortDialog.h"
#include "editor/ui/WriteChangesDialog.h"
#include "instrument/LineTrace.h"
#include "instrument/Protocol.h"
#include "monitor/LineMonitor.h"
#include "platform/DialogService.h"
#include "platform/ExitProcess.h"
#include "platform/GridView.h"
#include "platform/Latin1.h"
#include "platform/Pump.h"
#include "platform/QtDialogService.h"
#include "platform/TextFile.h"

namespace editor {
namespace {
const char kTitle[] = "Channel list editor";

// The one local file that a drag carries; empty when it carries anything else, or more than one
// file. What the file is, its text tells when it is opened (DetectFileKind). The name's bytes are
// taken from the URL's percent-encoding, so that a name that is not UTF-8 arrives as it is on the
// disk.
std::string DraggedListFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return std::string();
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return std::string();
  const QByteArray bytes =
      QByteArray::fromPercentEncoding(urls.front().path(QUrl::FullyEncoded).toLatin1());
  if (bytes.isEmpty() || bytes.endsWith('/')) return std::string();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// A file's name without its folder, as a message or the status line names it.
std::string ShownName(const std::string& path) {
  return platform::FromQString(QFileInfo(QFile::decodeName(path.c_str())).fileName());
}
}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), link_(EditorLinkSettings()), model_(new ChannelListModel(list_, this)) {
  setWindowTitle(QString::fromLatin1(kTitle));
  BuildGrid();

  statusLine_ = statusBar();
  statusLabel_ = new QLabel(statusLine_);
  statusLine_->addWidget(statusLabel_, 1);
  progressBar_ = new QProgressBar(statusLine_);
  progressBar_->setFormat(QStringLiteral("Memory %v of %m"));
  progressBar_->setMaximumWidth(200);
  progressBar_->hide();
  statusLine_->addWidget(progressBar_);
  refresh_.setSingleShot(true);
  refresh_.setInterval(kRefreshMs);
  connect(&refresh_, &QTimer::timeout, this, &MainWindow::ShowPending);
  deviceLabel_ = new QLabel(statusLine_);
  statusLine_->addPermanentWidget(deviceLabel_);

  BuildMenus();
  BuildEditing();
  BuildHelp();

  openDialog_.Filter = "Channel list file|*.clf|CSV file|*.csv|All|*.*";
  openDialog_.DefaultExt = "clf";
  openDialog_.InitialDir = ".";
  saveDialog_.Filter = "Channel list file (*.clf)|*.clf|CSV file (*.csv)|*.csv|All (*.*)|*.*";
  saveDialog_.DefaultExt = "clf";
  saveDialog_.InitialDir = ".";
  csvDialog_.Filter = "CSV file (*.csv)|*.csv|All (*.*)|*.*";
  csvDialog_.DefaultExt = "csv";
  csvDialog_.InitialDir = ".";
  csvDialog_.Title = "Export CSV";
  backupDialog_.Filter = "Channel list file|*.clf|All|*.*";
  backupDialog_.DefaultExt = "clf";
  backupDialog_.Title = "Open Meter Backup";

  // What the instrument sends beyond the editor's limits: the message, or the end of the program.
  link_.onOverflow = HandleOverflow;

  // The size limits hold for every way of resizing; onResize enforces them as well.
  setMinimumSize(kMinWidth, kMinHeight);
  resize(kFirstWidth, kFirstHeight);
  RestoreSettings();
  // Message boxes and file dialogs belong to this window, and open centred on it.
  platform::SetDialogOwner(this);

  onCreate();

  // The two secondary windows, created after the main window and only shown and hidden.
  memoryDialog_ = new MemoryDialog(this);
  namesDialog_ = new SatelliteNamesDialog(this);
  connect(memoryDialog_, &MemoryDialog::Stored, this, &MainWindow::StoreMemory);
  connect(namesDialog_, &SatelliteNamesDialog::Stored, this, &MainWindow::StoreNames);
  checkListDialog_ = new CheckListDialog(this);
  connect(checkListDialog_, &CheckListDialog::MemoryChosen, this, &MainWindow::SelectMemory);
}

MainWindow::~MainWindow() {
  // The dialogs go first, while the window they store into is whole; the undo stack goes after
  // the members declared behind it (the list file's name among them), and emptying itself it
  // still says it is clean again: nobody may listen by then.
  for (QWidget* dialog :
       std::initializer_list<QWidget*>{memoryDialog_, namesDialog_, checkListDialog_}) {
    dialog->disconnect(this);
    delete dialog;
  }
  undoStack_.disconnect();
  // A cell still edited in place stores nothing once its editor goes with the grid, after the
  // list and the history.
  model_->SetCellEdit(nullptr);
}

void MainWindow::BuildGrid() {
  channelGrid_ = new platform::GridView;
  channelGrid_->setModel(model_);
  channelGrid_->SetCornerText(QString::fromLatin1(kColumnHeaders[kColMemory]));
  channelGrid_->SetCurrentRow(0);
  // The grid fills the window between the menu bar and the status line.
  setCentralWidget(channelGrid_);
  static const int kColWidths[kColumnCount] = {82, 68, 129, 56, 56, 79, 102};
  channelGrid_->SetFixedColumnWidth(kColWidths[kColMemory]);
  for (int col = 1; col < kColumnCount; ++col)
    channelGrid_->setColumnWidth(col - 1, kColWidths[col]);
  // The channel name takes the width the other columns leave.
  channelGrid_->horizontalHeader()->setSectionResizeMode(kColName - 1, QHeaderView::Stretch);
  // Rows as high as the text needs, so that more memories fit in the window.
  const int rowHeight = channelGrid_->fontMetrics().height() + 8;
  channelGrid_->verticalHeader()->setMinimumSectionSize(rowHeight);
  channelGrid_->verticalHeader()->setDefaultSectionSize(rowHeight);
  connect(channelGrid_, &platform::GridView::DoubleClicked, this, &MainWindow::onGridDoubleClick);
  connect(channelGrid_, &platform::GridView::EnterPressed, this, &MainWindow::onGridDoubleClick);
}

void MainWindow::BuildMenus() {
  fileMenu_ = menuBar()->addMenu(QStringLiteral("&File"));
  instrumentReadAction_ = fileMenu_->addAction(QStringLiteral("Instrument &Read"));
  instrumentWriteAction_ = fileMenu_->addAction(QStringLiteral("Instrument &Write"));
  fileLoadAction_ = fileMenu_->addAction(QStringLiteral("File &Load"));
  recentMenu_ = fileMenu_->addMenu(QStringLiteral("Open Rece&nt"));
  clearRecentAction_ = new QAction(QStringLiteral("&Clear Menu"), this);
  connect(clearRecentAction_, &QAction::triggered, this, [this] {
    RecentFiles::Clear();
    FillRecentMenu();
  });
  connect(fileMenu_, &QMenu::aboutToShow, this, &MainWindow::FillRecentMenu);
  fileSaveAction_ = fileMenu_->addAction(QStringLiteral("File &Save"));
  fileSaveAsAction_ = fileMenu_->addAction(QStringLiteral("Save &As..."));
  openBackupAction_ = fileMenu_->addAction(QStringLiteral("Open Meter &Backup..."));
  importAction_ = fileMenu_->addAction(QStringLiteral("&Import..."));
  exportCsvAction_ = fileMenu_->addAction(QStringLiteral("Export &CSV..."));
  exitAction_ = fileMenu_->addAction(QStringLiteral("&Exit"));
  editMenu_ = menuBar()->addMenu(QStringLiteral("&Edit"));
  satelliteNamesAction_ = editMenu_->addAction(QStringLiteral("&Satellite Names"));
  toolsMenu_ = menuBar()->addMenu(QStringLiteral("&Tools"));
  lineMonitorAction_ = toolsMenu_->addAction(QStringLiteral("&Line Monitor..."));
  // The desktop's standard keys; the menus show them.
  fileLoadAction_->setShortcuts(QKeySequence::Open);
  fileSaveAction_->setShortcuts(QKeySequence::Save);
  // Save As has no standard key on some desktops: Ctrl+Shift+S there.
  QList<QKeySequence> saveAsKeys = QKeySequence::keyBindings(QKeySequence::SaveAs);
  if (saveAsKeys.isEmpty()) saveAsKeys << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
  fileSaveAsAction_->setShortcuts(saveAsKeys);
  exitAction_->setShortcuts(QKeySequence::Quit);

  connect(instrumentReadAction_, &QAction::triggered, this, &MainWindow::onInstrumentRead);
  connect(instrumentWriteAction_, &QAction::triggered, this, &MainWindow::onInstrumentWrite);
  connect(fileLoadAction_, &QAction::triggered, this, &MainWindow::onFileLoad);
  connect(fileSaveAction_, &QAction::triggered, this, &MainWindow::onFileSave);
  connect(fileSaveAsAction_, &QAction::triggered, this, &MainWindow::onFileSaveAs);
  connect(importAction_, &QAction::triggered, this, &MainWindow::onImport);
  connect(exportCsvAction_, &QAction::triggered, this, &MainWindow::onExportCsv);
  connect(openBackupAction_, &QAction::triggered, this, &MainWindow::onOpenBackup);
  connect(exitAction_, &QAction::triggered, this, &MainWindow::onExit);
  connect(satelliteNamesAction_, &QAction::triggered, this, &MainWindow::onSatelliteNames);
  connect(lineMonitorAction_, &QAction::triggered, this, &MainWindow::onLineMonitor);
}

void MainWindow::onLineMonitor() {
  monitor::OpenLineMonitor(lineMonitor_, this);
}

// Editing beyond the single memory: the undo history, moving, clearing and sorting memories, the
// title and drops.
void MainWindow::BuildEditing() {
  undoAction_ = new QAction(QStringLiteral("&Undo"), this);
  undoAction_->setShortcuts(QKeySequence::Undo);
  redoAction_ = new QAction(QStringLiteral("&Redo"), this);
  redoAction_->setShortcuts(QKeySequence::Redo);
  moveUpAction_ = new QAction(QStringLiteral("Move U&p"), this);
  moveUpAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
  moveDownAction_ = new QAction(QStringLiteral("Move Do&wn"), this);
  moveDownAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
  clearMemoryAction_ = new QAction(QStringLiteral("&Clear Memory"), this);
  clearMemoryAction_->setShortcut(QKeySequence(Qt::Key_Delete));
  sortAction_ = new QAction(QStringLiteral("S&ort..."), this);
  checkListAction_ = new QAction(QStringLiteral("C&heck List..."), this);
  editMenu_->insertActions(satelliteNamesAction_, {undoAction_, redoAction_});
  editMenu_->insertSeparator(satelliteNamesAction_);
  editMenu_->insertActions(
      satelliteNamesAction_,
      {moveUpAction_, moveDownAction_, clearMemoryAction_, sortAction_, checkListAction_});
  editMenu_->insertSeparator(satelliteNamesAction_);

  connect(undoAction_, &QAction::triggered, this, &MainWindow::onUndo);
  connect(redoAction_, &QAction::triggered, this, &MainWindow::onRedo);
  connect(moveUpAction_, &QAction::triggered, this, &MainWindow::onMoveUp);
  connect(moveDownAction_, &QAction::triggered, this, &MainWindow::onMoveDown);
  connect(clearMemoryAction_, &QAction::triggered, this, &MainWindow::onClearMemory);
  connect(sortAction_, &QAction::triggered, this, &MainWindow::onSort);
  connect(checkListAction_, &QAction::triggered, this, &MainWindow::onCheckList);

  // Undo and Redo say what they would undo or redo, and are off when there is nothing.
  undoAction_->setEnabled(false);
  redoAction_->setEnabled(false);
  connect(&undoStack_, &QUndoStack::canUndoChanged, undoAction_, &QAction::setEnabled);
  connect(&undoStack_, &QUndoStack::canRedoChanged, redoAction_, &QAction::setEnabled);
  connect(&undoStack_, &QUndoStack::undoTextChanged, this, [this](const QString& text) {
    undoAction_->setText(text.isEmpty() ? QStringLiteral("&Undo") : "&Undo " + text);
  });
  connect(&undoStack_, &QUndoStack::redoTextChanged, this, [this](const QString& text) {
    redoAction_->setText(text.isEmpty() ? QStringLiteral("&Redo") : "&Redo " + text);
  });
  connect(&undoStack_, &QUndoStack::cleanChanged, this, &MainWindow::UpdateTitle);

  setAcceptDrops(true);
  UpdateTitle();
  BuildTableCommands();
}

void MainWindow::BuildHelp() {
  helpMenu_ = menuBar()->addMenu(QStringLiteral("&Help"));
  manualAction_ = helpMenu_->addAction(QStringLiteral("&Manual"));
  manualAction_->setShortcuts(QKeySequence::HelpContents);
  aboutAction_ = helpMenu_->addAction(QStringLiteral("&About chanedit"));
  connect(manualAction_, &QAction::triggered, this, &MainWindow::onManual);
  connect(aboutAction_, &QAction::triggered, this, &MainWindow::onAbout);
  FillRecentMenu();
}

void MainWindow::FillRecentMenu() {
  recentMenu_->clear();
  const std::vector<std::string> names = RecentFiles::Names();
  for (size_t i = 0; i < names.size(); ++i) {
    QString shown = QFile::decodeName(names[i].c_str());
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
    const std::string name = names[i];
    connect(action, &QAction::triggered, this, [this, name] { onOpenRecent(name); });
  }
  if (!names.empty()) recentMenu_->addSeparator();
  recentMenu_->addAction(clearRecentAction_);
  clearRecentAction_->setEnabled(!names.empty());
  recentMenu_->setEnabled(!names.empty());
}

void MainWindow::RestoreSettings() {
  const std::unique_ptr<QSettings> settings = EditorSettings();
  const QByteArray geometry = settings->value(QStringLiteral("window/geometry")).toByteArray();
  if (!geometry.isEmpty()) restoreGeometry(geometry);
  const QByteArray columns = settings->value(QStringLiteral("window/columns")).toByteArray();
  if (!columns.isEmpty()) channelGrid_->horizontalHeader()->restoreState(columns);
  // The name column keeps taking what the others leave, whatever an older state said.
  channelGrid_->horizontalHeader()->setSectionResizeMode(kColName - 1, QHeaderView::Stretch);
}

void MainWindow::StoreSettings() const {
  const std::unique_ptr<QSettings> settings = EditorSettings();
  settings->setValue(QStringLiteral("window/geometry"), saveGeometry());
  settings->setValue(QStringLiteral("window/columns"),
                     channelGrid_->horizontalHeader()->saveState());
  settings->sync();
}

QAction* MainWindow::Action(Command command) const {
  switch (command) {
    case Command::kInstrumentRead:
      return instrumentReadAction_;
    case Command::kInstrumentWrite:
      return instrumentWriteAction_;
    case Command::kFileLoad:
      return fileLoadAction_;
    case Command::kFileSave:
      return fileSaveAction_;
    case Command::kFileSaveAs:
      return fileSaveAsAction_;
    case Command::kImport:
      return importAction_;
    case Command::kExportCsv:
      return exportCsvAction_;
    case Command::kOpenBackup:
      return openBackupAction_;
    case Command::kExit:
      return exitAction_;
    case Command::kUndo:
      return undoAction_;
    case Command::kRedo:
      return redoAction_;
    case Command::kMoveUp:
      return moveUpAction_;
    case Command::kMoveDown:
      return moveDownAction_;
    case Command::kClearMemory:
      return clearMemoryAction_;
    case Command::kSort:
      return sortAction_;
    case Command::kCheckList:
      return checkListAction_;
    case Command::kSatelliteNames:
      return satelliteNamesAction_;
    case Command::kClearRecent:
      return clearRecentAction_;
    case Command::kManual:
      return manualAction_;
    case Command::kAbout:
      return aboutAction_;
    case Command::kCut:
      return cutAction_;
    case Command::kCopy:
      return copyAction_;
    case Command::kPaste:
      return pasteAction_;
    case Command::kSelectAll:
      return selectAllAction_;
    case Command::kFind:
      return findAction_;
  }
  return nullptr;
}

void MainWindow::SetStatusText(const std::string& text) {
  statusText_ = text;
  Refresh();
  emit StatusTextChanged(text);
}

std::string MainWindow::StatusText() const {
  return statusText_;
}

void MainWindow::SetDeviceText(const std::string& text) {
  deviceLabel_->setText(platform::ToQString(text));
}

std::string MainWindow::DeviceText() const {
  return platform::FromQString(deviceLabel_->text());
}

void MainWindow::SetBusy(bool busy) {
  if (!busy) ShowPending();
  busy_ = busy;
  fileMenu_->setEnabled(!busy);
  editMenu_->setEnabled(!busy);
}

void MainWindow::SetProgress(int done, int total) {
  progressDone_ = done;
  progressTotal_ = total;
  Refresh();
}

void MainWindow::ListChanged(int memory) {
  if (memory == ListEditCommand::kNames)
    namesPending_ = true;
  else
    memoriesPending_.insert(memory);
  Refresh();
}

void MainWindow::Refresh() {
  if (refresh_.isActive()) return;  // it shows what is pending when it runs out
  ShowPending();
  refresh_.start();
}

void MainWindow::ShowPending() {
  if (statusLabel_->text() != platform::ToQString(statusText_))
    statusLabel_->setText(platform::ToQString(statusText_));
  if (progressTotal_ > 0) {
    progressBar_->setRange(0, progressTotal_);
    progressBar_->setValue(progressDone_);
  }
  progressBar_->setVisible(progressTotal_ > 0);
  if (namesPending_) model_->NamesChanged();
  for (const int memory : memoriesPending_)
    model_->MemoryChanged(memory);
  namesPending_ = false;
  memoriesPending_.clear();
}

// At start the list holds 100 empty memories and the names Sat 0 to Sat 9, and no port is open.
void MainWindow::onCreate() {
  platform::ProcessMessages();
  list_ = ChannelList();
  model_->ListChanged();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  onResize();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!reading_ && !MaybeSave()) {
    event->ignore();
    return;
  }
  StoreSettings();
  link_.Abandon();
  QMainWindow::closeEvent(event);
}

// The grid follows the window through the main window's layout, which keeps it filling the
// area above the status line.
void MainWindow::onResize() {
  int w = width();
  int h = height();
  if (w < kMinWidth) w = kMinWidth;
  if (h < kMinHeight) h = kMinHeight;
  if (w != width() || h != height()) resize(w, h);
}

// A transfer makes the window busy until it ends; meanwhile neither transfer starts again.
// A complete read starts a new list, untitled and unmodified; one that ended early and changed
// the list leaves it modified. A write leaves the list as modified as it was: what the
// instrument holds is not in a file.
void MainWindow::onInstrumentRead() {
  if (busy_ || !MaybeSave()) return;
  const ChannelList before = list_;
  reading_ = true;
  InstrumentTransfer transfer(link_, list_, *this);
  const bool complete = transfer.Read();
  reading_ = false;
  // Replies that carried another memory number filled the memories they named; the status line
  // says which they were.
  const std::string renumbered = InstrumentTransfer::RenumberedText(transfer.Renumbered());
  if (complete) {
    TableReplaced(std::string());
    SetStatusText("Read " + std::to_string(instrument::kMemoryCount) + " memories." +
                  (renumbered.empty() ? "" : " " + renumbered));
  } else {
    if (list_ != before) {
      TableReplaced(std::string());
      undoStack_.resetClean();
    }
    if (!renumbered.empty()) SetStatusText(renumbered);
  }
  ReportTraceFailure();
}

void MainWindow::onInstrumentWrite() {
  if (busy_) return;
  FinishMemoryDialog();
  // The instrument's list is kept before anything is written, the changes are shown first, and
  // what was written is read back. Writing changes nothing in the file: the changed mark stays.
  InstrumentTransfer transfer(link_, list_, *this);
  InstrumentTransfer::WriteSteps steps;
  steps.backUp = [](const ChannelList& meter, std::string& path, std::string& why) {
    return SaveInstrumentBackup(meter, InstrumentBackupFolder(), path, why);
  };
  steps.confirm = [this, &transfer](const ChannelList& meter, const ChannelList& planned,
                                    const ListDifferences& differences) {
    WriteChangesDialog dialog(meter, planned, differences, transfer.BackupPath(), this);
    return dialog.exec() == QDialog::Accepted;
  };
  switch (transfer.WriteSafely(steps)) {
    case InstrumentTransfer::WriteOutcome::kVerified:
      SetStatusText("Written and verified.");
      break;
    case InstrumentTransfer::WriteOutcome::kNothingToWrite:
      platform::MessageBox("The instrument holds this list already: nothing was written.", "");
      break;
    case InstrumentTransfer::WriteOutcome::kVerifyFailed:
      platform::MessageBox(transfer.MismatchMessage(), "");
      break;
    case InstrumentTransfer::WriteOutcome::kRefused:
      platform::MessageBox(
          WriteRefusalText(transfer.RefusedNames(), InstrumentTransfer::kRefusedNamesShown), "");
      break;
    case InstrumentTransfer::WriteOutcome::kCancelled:
    case InstrumentTransfer::WriteOutcome::kNotWritten:
    case InstrumentTransfer::WriteOutcome::kFailed:
      break;  // said already, or nothing to say
  }
  ReportTraceFailure();
}

void MainWindow::ReportTraceFailure() {
  std::string text;
  if (instrument::LineTrace::Process().TakeUnreportedFailure(text))
    platform::MessageBox("ERROR, " + text, "");
}

void MainWindow::onOpenBackup() {
  if (busy_ || !MaybeSave()) return;
  backupDialog_.InitialDir = InstrumentBackupFolder();
  if (backupDialog_.Execute()) LoadFile(backupDialog_.FileName, true);
}

void MainWindow::onFileLoad() {
  if (!MaybeSave() || !openDialog_.Execute()) return;
  LoadFile(openDialog_.FileName, false);  // silent, as File Load always was
}

void MainWindow::onFileSave() {
  SaveToListFile();
}

void MainWindow::onFileSaveAs() {
  SaveTable();
}

namespace {
// An entry as a message names it: its frequency and polarisation, its name if it has one, and its
// line.
std::string EntryText(const ImportEntry& entry) {
  std::string text = std::to_string(entry.frequencyMHz);
  if (const char letter = PolarisationLetter(entry.polarisation)) text += std::string(" ") + letter;
  if (!entry.name.empty()) text += " " + entry.name;
  if (entry.line > 0) text += " (line " + std::to_string(entry.line) + ")";
  return text;
}
}  // namespace

void MainWindow::onImport() {
  ImportFrom(std::string());
}

bool MainWindow::ImportFrom(const std::string& path) {
  if (busy_) return false;
  FinishMemoryDialog();
  ImportDialog dialog(list_, InstalledScanTables(), this);
  if (!path.empty() && !dialog.LoadFile(path)) return false;
  if (dialog.exec() != QDialog::Accepted) return false;
  if (dialog.IsCsv()) {
    const std::vector<CsvRow> rows = dialog.CheckedRows();
    ApplyEdit(QStringLiteral("Import"), [&rows](ChannelList& list) { ApplyCsv(list, rows); });
    SetStatusText("Imported " + std::to_string(rows.size()) + " memories.");
    return true;
  }
  const std::vector<ImportEntry> entries = dialog.CheckedEntries();
  const ImportPlan plan = dialog.Plan();
  ImportOutcome outcome;
  ApplyEdit(QStringLiteral("Import"),
            [&](ChannelList& list) { outcome = PlaceEntries(list, entries, plan); });
  const int leftOut = outcome.LeftOut();
  SetStatusText("Imported " + std::to_string(entries.size() - static_cast<size_t>(leftOut)) +
                " entries.");
  if (leftOut == 0) return true;
  std::vector<std::string> lines;
  for (size_t i = 0; i < outcome.placed.size() && i < entries.size(); ++i)
    if (outcome.placed[i] < 0) lines.push_back(EntryText(entries[i]) + ": " + outcome.reasons[i]);
  std::string message = std::to_string(leftOut) + " entries were left out:";
  for (const std::string& line : FirstOf(lines))
    message += "\r\n" + line;
  platform::MessageBox(message, "");
  return true;
}

void MainWindow::onExportCsv() {
  if (busy_ || !csvDialog_.Execute()) return;
  FinishMemoryDialog();
  const std::string& path = csvDialog_.FileName;
  // CSV never goes into a channel list file's name: opening it, or saving it, would take it for
  // one.
  if (QByteArray::fromStdString(path).toLower().endsWith(".clf")) {
    platform::MessageBox("ERROR, Can't save file '" + path +
                             "'.\r\nA name ending in .clf is a channel list file's: CSV goes "
                             "into a name ending in .csv.",
                         "");
    return;
  }
  if (!CanSave(path, ListFormat::kCsv)) return;
  std::string error;
  if (!platform::ReplaceFileContents(path, WriteCsv(list_), error))
    platform::MessageBox("ERROR, Can't save file '" + path + "'.\r\n" + error, "");
}

void MainWindow::onCheckList() {
  if (busy_) return;
  FinishMemoryDialog();
  checkListDialog_->Show(CheckList(list_));
}

void MainWindow::onExit() {
  if (!MaybeSave()) return;
  StoreSettings();
  link_.ClosePort();
  platform::ExitProcess(0);
}

void MainWindow::onOpenRecent(const std::string& path) {
  if (busy_ || !MaybeSave()) return;
  struct stat st;
  if (!LoadFile(path, true) && ::lstat(path.c_str(), &st) != 0) {
    RecentFiles::Remove(path);
    FillRecentMenu();
  }
}

void MainWindow::onManual() {
  if (QDesktopServices::openUrl(QUrl(QStringLiteral("man:chanedit(1)")))) return;
  platform::MessageBox(
      "No viewer of manual pages was found.\r\nThe manual is read in a terminal with: man chanedit",
      "chanedit manual");
}

void MainWindow::onAbout() {
  platform::MessageBox(std::string("chanedit ") + CommandLine::Version() +
                           "\r\nThe channel list editor of the Tarvisk tools: the meter's 100 "
                           "channel memories and 10 satellite names.\r\n\r\nThe manual: "
                           "Help > Manual, or man chanedit in a terminal.",
                       "About chanedit");
}

void MainWindow::onSatelliteNames() {
  namesDialog_->Open(list_.Names());
}

// The memory dialog opens for the current row, except during an instrument transfer.
void MainWindow::onGridDoubleClick() {
  if (busy_) return;
  const int memory = channelGrid_->CurrentRow();
  memoryDialog_->Open(memory, FieldsOf(list_, memory), list_.Names());
}

bool MainWindow::ApplyEdit(const QString& text, const ListEditCommand::Edit& edit, int memoryBefore,
                           int memoryAfter) {
  auto command = std::make_unique<ListEditCommand>(
      list_, [this](int memory) { ListChanged(memory); }, text, edit, memoryBefore, memoryAfter);
  if (!command->Changes()) return false;
  undoStack_.push(command.release());
  return true;
}

// One step of the undo history each, when they change anything at all.
void MainWindow::StoreMemory(int memory, const MemoryFields& fields) {
  ApplyEdit(
      QStringLiteral("Edit Memory %1").arg(memory),
      [memory, fields](ChannelList& list) { StoreMemoryFields(list, memory, fields); }, memory,
      memory);
}

void MainWindow::StoreNames(const SatelliteNames& names) {
  ApplyEdit(QStringLiteral("Satellite Names"),
            [names](ChannelList& list) { StoreSatelliteNames(list, names); });
}

void MainWindow::FinishMemoryDialog() {
  memoryDialog_->onDeactivate();  // nothing while it is hidden
  channelGrid_->FinishEditing();  // a cell edited in place, as leaving the cell stores it
}

void MainWindow::SelectMemory(int memory) {
  if (ChannelList::IsMemory(memory)) channelGrid_->SetCurrentRow(memory);
}

void MainWindow::onUndo() {
  if (busy_) return;
  FinishMemoryDialog();
  if (!undoStack_.canUndo()) return;
  const auto* step =
      static_cast<const ListEditCommand*>(undoStack_.command(undoStack_.index() - 1));
  const int memory = step->MemoryBefore();
  const std::vector<int> selection = step->SelectionBefore();
  const QString text = step->text();
  undoStack_.undo();
  SetStatusText(platform::FromQString("Undone: " + text + "."));
  if (selection.empty())
    SelectMemory(memory);
  else
    SelectMemories(selection);
}

void MainWindow::onRedo() {
  if (busy_) return;
  FinishMemoryDialog();
  if (!undoStack_.canRedo()) return;
  const auto* step = static_cast<const ListEditCommand*>(undoStack_.command(undoStack_.index()));
  const int memory = step->MemoryAfter();
  const std::vector<int> selection = step->SelectionAfter();
  const QString text = step->text();
  undoStack_.redo();
  SetStatusText(platform::FromQString("Redone: " + text + "."));
  if (selection.empty())
    SelectMemory(memory);
  else
    SelectMemories(selection);
}

// The selected memories move by one as a block (each past its unselected neighbour), the
// selection with them; nothing happens when the block is at the end already.
void MainWindow::MoveSelected(int step) {
  if (busy_) return;
  FinishMemoryDialog();
  const std::vector<int> memories = SelectedMemories();
  if (memories.empty()) return;
  if (!ChannelList::IsMemory((step < 0 ? memories.front() : memories.back()) + step))
    return;  // already first or last
  std::vector<int> moved;
  for (const int memory : memories)
    moved.push_back(memory + step);
  const QString text =
      memories.size() == 1
          ? QString::fromLatin1(step < 0 ? "Move Memory %1 Up" : "Move Memory %1 Down")
                .arg(memories.front())
          : QString::fromLatin1(step < 0 ? "Move %1 Memories Up" : "Move %1 Memories Down")
                .arg(memories.size());
  ApplyBlockEdit(
      text,
      [memories, step](ChannelList& list) {
        if (step < 0) {
          for (auto m = memories.begin(); m != memories.end(); ++m)
            ExchangeMemories(list, *m, *m + step);
        } else {
          for (auto m = memories.rbegin(); m != memories.rend(); ++m)
            ExchangeMemories(list, *m, *m + step);
        }
      },
      memories, moved);
  SelectMemories(moved);
}

void MainWindow::onMoveUp() {
  MoveSelected(-1);
}

void MainWindow::onMoveDown() {
  MoveSelected(+1);
}

void MainWindow::onClearMemory() {
  if (busy_) return;
  FinishMemoryDialog();
  const std::vector<int> memories = SelectedMemories();
  if (memories.empty()) return;
  ApplyBlockEdit(
      memories.size() == 1 ? QStringLiteral("Clear Memory %1").arg(memories.front())
                           : QStringLiteral("Clear %1 Memories").arg(memories.size()),
      [memories](ChannelList& list) {
        for (const int memory : memories)
          ClearMemory(list, memory);
      },
      memories, memories);
}

void MainWindow::onSort() {
  if (busy_) return;
  FinishMemoryDialog();
  SortDialog dialog(sortOrder_, this);
  if (dialog.exec() != QDialog::Accepted) return;
  sortOrder_ = dialog.Order();
  SortTable(sortOrder_);
}

void MainWindow::SortTable(SortOrder order) {
  if (busy_) return;
  ApplyEdit(order == SortOrder::kName ? QStringLiteral("Sort by Name")
                                      : QStringLiteral("Sort by Satellite"),
            [order](ChannelList& list) { SortMemories(list, order); });
}

std::string MainWindow::UnsavedChangesText() const {
  const std::string list = listFile_.empty() ? std::string("The channel list")
                                             : "The channel list '" + ShownName(listFile_) + "'";
  return list + " has been changed.\r\nDo you want to save the changes?";
}

bool MainWindow::MaybeSave() {
  FinishMemoryDialog();
  if (!TableModified()) return true;
  switch (platform::AskToSave(UnsavedChangesText(), std::string())) {
    case platform::SaveChoice::Save:
      return SaveToListFile();
    case platform::SaveChoice::Discard:
      return true;
    case platform::SaveChoice::Cancel:
      break;
  }
  return false;
}

// The dialog offers the list's own file (none for a list read from the instrument), and asks
// before another file that exists is replaced. The list is written to a temporary file beside
// the chosen one, which it replaces only once complete: a failed save never destroys the file
// that was there (ReplaceFileContents).
bool MainWindow::SaveTable() {
  saveDialog_.FileName = listFile_;
  if (!saveDialog_.Execute()) return false;
  const std::string& chosen = saveDialog_.FileName;
  const bool own = platform::IsSameFile(chosen, listFile_);
  if (platform::IsRegularFile(chosen) && (!own || loadedInPart_) &&
      platform::MessageBox(
          "The file '" + chosen + "' already exists." +
              (own ? " It holds lines that were not loaded, which saving loses." : "") +
              "\r\nDo you want to replace it?",
          std::string(), platform::MsgButtons::OkCancel) != platform::MsgAnswer::Ok)
    return false;
  return WriteListFile(chosen);
}

namespace {
// Whether `path` is one of the meter's backups (a file in their folder).
bool IsInstrumentBackup(const std::string& path) {
  const std::string folder = InstrumentBackupFolder();
  if (folder.empty()) return false;
  const QString backups = QFileInfo(QFile::decodeName(folder.c_str())).canonicalFilePath();
  return !backups.isEmpty() &&
         QFileInfo(QFile::decodeName(path.c_str())).absoluteDir().canonicalPath() == backups;
}
}  // namespace

bool MainWindow::SaveToListFile() {
  FinishMemoryDialog();
  // A list that is not all of its file, or whose file holds another format than its name asks
  // for, is saved under a name asked for: File Save would replace what it does not hold.
  if (listFile_.empty() || IsInstrumentBackup(listFile_) || loadedInPart_ ||
      FormatOfName(listFile_) != listFormat_)
    return SaveTable();
  return WriteListFile(listFile_);
}

bool MainWindow::CanSave(const std::string& path, ListFormat format) {
  const std::vector<std::string> problems = SaveProblems(list_, format);
  if (problems.empty()) return true;
  std::string message = "ERROR, Can't save file '" + path +
                        "'.\r\nThe file could not give back what the list holds, and would be "
                        "refused when it is opened:";
  for (const std::string& line : FirstOf(problems))
    message += "\r\n" + line;
  platform::MessageBox(message, std::string());
  return false;
}

// The format is the one the name asks for: CSV for a name ending in .csv, a channel list file
// for any other.
bool MainWindow::WriteListFile(const std::string& path) {
  const ListFormat format = FormatOfName(path);
  if (!CanSave(path, format)) return false;
  const std::string bytes =
      format == ListFormat::kCsv ? WriteCsv(list_) : platform::ToTextMode(WriteChannelList(list_));
  std::string error;
  if (!platform::ReplaceFileContents(path, bytes, error)) {
    platform::MessageBox("ERROR, Can't save file '" + path + "'.\r\n" + error, std::string());
    return false;
  }
  listFile_ = path;
  listFormat_ = format;
  loadedInPart_ = false;
  undoStack_.setClean();
  UpdateTitle();
  RecentFiles::Add(path);
  SetStatusText("Saved " + ShownName(path) + ".");
  return true;
}

// A file is opened by what it is (ReadListFile): a list is loaded whole or not at all, but for a
// channel list file with a line that cannot be read, which is loaded as far as it goes, marked
// changed, and said; a DVBv5 or ZAP file opens the import. One that cannot be read is reported
// when asked for; one that is read but refused (too large, not a channel list file, a CSV with a
// bad row) always is, since it is there.
bool MainWindow::LoadFile(const std::string& path, bool reportFailure) {
  FileKind kind = FileKind::kClf;
  std::string text, reason;
  const ListFileRead read = ReadListFile(path, kind, text, reason);
  if (read != ListFileRead::kRead) {
    if (read == ListFileRead::kRefused || reportFailure)
      platform::MessageBox(
          "ERROR, Can't load file '" + path + "'." + (reason.empty() ? "" : "\r\n" + reason),
          std::string());
    return false;
  }
  ChannelList loaded;
  ClfRead clf;
  switch (kind) {
    case FileKind::kDvbv5:
    case FileKind::kZap:
      // Channels to import, not a list: the import opens on them.
      ImportFrom(path);
      return true;
    case FileKind::kCsv: {
      const ReadResult<CsvRow> csv = ReadCsv(text);
      if (!csv.problems.empty()) {
        std::string message =
            "ERROR, Can't load file '" + path + "'.\r\nIt is refused, nothing was loaded:";
        for (const std::string& line : ProblemLines(csv.problems))
          message += "\r\n" + line;
        platform::MessageBox(message, std::string());
        return false;
      }
      ApplyCsv(loaded, csv.entries);
      break;
    }
    case FileKind::kClf:
      clf = ReadChannelList(text, loaded);
      break;
  }
  ReplaceList(loaded, path);
  listFormat_ = kind == FileKind::kCsv ? ListFormat::kCsv : ListFormat::kClf;
  RecentFiles::Add(path);
  if (clf.whole) {
    SetStatusText("Loaded " + ShownName(path) + ".");
    return true;
  }
  // What was loaded is not what the file holds: changed, and not to be saved over it unasked.
  loadedInPart_ = true;
  undoStack_.resetClean();
  UpdateTitle();
  const std::string line = std::to_string(clf.line);
  SetStatusText("Loaded " + ShownName(path) + " as far as line " + line +
                ", which cannot be read.");
  platform::MessageBox("Line " + line + " of '" + path + "' cannot be read: " + clf.reason +
                           ".\r\nThe list holds what the lines before it give; line " + line +
                           " and the lines after it were not loaded.",
                       std::string());
  return true;
}

void MainWindow::ReplaceList(const ChannelList& list, const std::string& file) {
  list_ = list;
  model_->ListChanged();
  TableReplaced(file);
}

bool MainWindow::OpenListFile(const std::string& path) {
  if (busy_ || !MaybeSave()) return false;
  return LoadFile(path, false);
}

void MainWindow::TableReplaced(const std::string& path) {
  listFile_ = path;
  listFormat_ = FormatOfName(path);
  loadedInPart_ = false;
  undoStack_.clear();
  UpdateTitle();
}

// "Channel list editor" alone while there is neither a file nor a change; otherwise the file's
// name (or "Untitled"), a star when modified, and the program's name.
void MainWindow::UpdateTitle() {
  QString title = QString::fromLatin1(kTitle);
  if (!listFile_.empty() || TableModified()) {
    const QString name = listFile_.empty()
                             ? QStringLiteral("Untitled")
                             : QFileInfo(QFile::decodeName(listFile_.c_str())).fileName();
    title =
        name + (TableModified() ? QStringLiteral("*") : QString()) + QStringLiteral(" - ") + title;
  }
  setWindowTitle(title);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!busy_ && !DraggedListFile(event->mimeData()).empty())
    event->acceptProposedAction();
  else
    event->ignore();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const std::string path = DraggedListFile(event->mimeData());
  if (path.empty() || busy_) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  // Opened once the drop has ended, so that the program the file came from does not wait for
  // the question about unsaved changes.
  QTimer::singleShot(0, this, [this, path] { OpenListFile(path); });
}

}  // namespace editor
