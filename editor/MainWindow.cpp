#include "editor/MainWindow.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <cerrno>
#include <cstring>

#include "editor/ChannelListFile.h"
#include "editor/InstrumentTransfer.h"
#include "editor/MemoryDialog.h"
#include "editor/SatelliteNamesDialog.h"
#include "editor/SortDialog.h"
#include "editor/TableSnapshot.h"
#include "platform/DialogService.h"
#include "platform/ExitProcess.h"
#include "platform/Latin1.h"
#include "platform/Pump.h"
#include "platform/TextFile.h"

namespace editor {
namespace {
constexpr char kCtrlZ = 0x1a;
}  // namespace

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
  SetUpEditing();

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

MainWindow::~MainWindow() {
  // The undo stack goes after the members declared behind it (the list file's name among them),
  // and emptying itself it still says it is clean again: nobody may listen by then.
  undoStack.disconnect();
}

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
  if (!reading_ && !MaybeSave()) {
    event->ignore();
    return;
  }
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
// A complete read is what the table now holds; one that ended early and changed the table
// leaves it modified. A complete write of a table that did not change meanwhile makes it
// unmodified.
void MainWindow::onInstrumentRead() {
  if (!fileMenu->isEnabled() || !MaybeSave()) return;
  const TableSnapshot before = TableSnapshot::Of(Document());
  reading_ = true;
  const bool complete = InstrumentTransfer(*this).Read();
  reading_ = false;
  if (complete) {
    TableReplaced(std::string());
  } else if (TableSnapshot::Of(Document()) != before) {
    TableReplaced(std::string());
    undoStack.resetClean();
  }
}

void MainWindow::onInstrumentWrite() {
  if (!fileMenu->isEnabled()) return;
  const TableSnapshot before = TableSnapshot::Of(Document());
  if (InstrumentTransfer(*this).Write() && TableSnapshot::Of(Document()) == before)
    undoStack.setClean();
}

void MainWindow::onFileLoad() {
  if (!MaybeSave() || !openDialog.Execute()) return;
  LoadFile(openDialog.FileName, false);  // silent, as File Load always was
}

void MainWindow::onFileSave() {
  SaveTable();
}

void MainWindow::onExit() {
  if (!MaybeSave()) return;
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

// Ctrl+Z and Ctrl+Shift+Z are Undo and Redo; when there is nothing to undo or redo they reach
// the grid, and open nothing there either.
void MainWindow::onGridKeyPress(char key) {
  if (key == kCtrlZ) return;
  onGridDoubleClick();
}

// Editing beyond the single memory: undo history, moves, clearing, sorting, unsaved changes,
// the title and drops.

namespace {
const char kTitle[] = "Channel list editor";

// The one local file with the extension .clf (any case) that a drag carries; empty when it
// carries anything else, or more than one file.
std::string DraggedListFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return std::string();
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return std::string();
  const QString path = urls.front().toLocalFile();
  if (!path.endsWith(QStringLiteral(".clf"), Qt::CaseInsensitive)) return std::string();
  const QByteArray bytes = QFile::encodeName(path);
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}
}  // namespace

void MainWindow::SetUpEditing() {
  undoAction = new QAction(QStringLiteral("&Undo"), this);
  undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  redoAction = new QAction(QStringLiteral("&Redo"), this);
  redoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  moveUpAction = new QAction(QStringLiteral("Move U&p"), this);
  moveUpAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
  moveDownAction = new QAction(QStringLiteral("Move Do&wn"), this);
  moveDownAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
  clearMemoryAction = new QAction(QStringLiteral("&Clear Memory"), this);
  clearMemoryAction->setShortcut(QKeySequence(Qt::Key_Delete));
  sortAction = new QAction(QStringLiteral("S&ort..."), this);
  editMenu->insertActions(satelliteNamesAction, {undoAction, redoAction});
  editMenu->insertSeparator(satelliteNamesAction);
  editMenu->insertActions(satelliteNamesAction,
                          {moveUpAction, moveDownAction, clearMemoryAction, sortAction});
  editMenu->insertSeparator(satelliteNamesAction);

  connect(undoAction, &QAction::triggered, this, &MainWindow::onUndo);
  connect(redoAction, &QAction::triggered, this, &MainWindow::onRedo);
  connect(moveUpAction, &QAction::triggered, this, &MainWindow::onMoveUp);
  connect(moveDownAction, &QAction::triggered, this, &MainWindow::onMoveDown);
  connect(clearMemoryAction, &QAction::triggered, this, &MainWindow::onClearMemory);
  connect(sortAction, &QAction::triggered, this, &MainWindow::onSort);

  // Undo and Redo say what they would undo or redo, and are off when there is nothing.
  undoAction->setEnabled(false);
  redoAction->setEnabled(false);
  connect(&undoStack, &QUndoStack::canUndoChanged, undoAction, &QAction::setEnabled);
  connect(&undoStack, &QUndoStack::canRedoChanged, redoAction, &QAction::setEnabled);
  connect(&undoStack, &QUndoStack::undoTextChanged, this, [this](const QString& text) {
    undoAction->setText(text.isEmpty() ? QStringLiteral("&Undo") : "&Undo " + text);
  });
  connect(&undoStack, &QUndoStack::redoTextChanged, this, [this](const QString& text) {
    redoAction->setText(text.isEmpty() ? QStringLiteral("&Redo") : "&Redo " + text);
  });
  connect(&undoStack, &QUndoStack::cleanChanged, this, &MainWindow::UpdateTitle);

  setAcceptDrops(true);
  UpdateTitle();
}

bool MainWindow::TransferRunning() const {
  return !fileMenu->isEnabled();
}

void MainWindow::FinishMemoryDialog() {
  if (memoryDialog_) memoryDialog_->onDeactivate();  // nothing while it is hidden
}

bool MainWindow::ApplyEdit(const QString& text, const TableEditCommand::Edit& edit,
                           int memoryBefore, int memoryAfter) {
  auto command =
      std::make_unique<TableEditCommand>(Document(), text, edit, memoryBefore, memoryAfter);
  if (!command->Changed()) return false;
  undoStack.push(command.release());
  return true;
}

void MainWindow::SelectMemory(int memory) {
  if (memory >= 0 && memory < MemorySatelliteIndex::kCount) channelGrid->SetRow(memory + 1);
}

void MainWindow::onUndo() {
  if (TransferRunning()) return;
  FinishMemoryDialog();
  if (!undoStack.canUndo()) return;
  const auto* step = static_cast<const TableEditCommand*>(undoStack.command(undoStack.index() - 1));
  const int memory = step->MemoryBefore();
  undoStack.undo();
  SelectMemory(memory);
}

void MainWindow::onRedo() {
  if (TransferRunning()) return;
  FinishMemoryDialog();
  if (!undoStack.canRedo()) return;
  const auto* step = static_cast<const TableEditCommand*>(undoStack.command(undoStack.index()));
  const int memory = step->MemoryAfter();
  undoStack.redo();
  SelectMemory(memory);
}

void MainWindow::MoveSelected(int step) {
  if (TransferRunning()) return;
  FinishMemoryDialog();
  const int memory = channelGrid->Row() - 1;
  const int other = memory + step;
  if (other < 0 || other >= MemorySatelliteIndex::kCount) return;  // already first or last
  ApplyEdit(
      QString::fromLatin1(step < 0 ? "Move Memory %1 Up" : "Move Memory %1 Down").arg(memory),
      [memory, other](const ChannelDocument& doc) { ExchangeMemories(doc, memory, other); }, memory,
      other);
  SelectMemory(other);
}

void MainWindow::onMoveUp() {
  MoveSelected(-1);
}

void MainWindow::onMoveDown() {
  MoveSelected(+1);
}

void MainWindow::onClearMemory() {
  if (TransferRunning()) return;
  FinishMemoryDialog();
  const int memory = channelGrid->Row() - 1;
  ApplyEdit(
      QStringLiteral("Clear Memory %1").arg(memory),
      [memory](const ChannelDocument& doc) { ClearMemory(doc, memory); }, memory, memory);
}

void MainWindow::onSort() {
  if (TransferRunning()) return;
  FinishMemoryDialog();
  SortDialog dialog(sortOrder_, this);
  if (dialog.exec() != QDialog::Accepted) return;
  sortOrder_ = dialog.Order();
  SortTable(sortOrder_);
}

void MainWindow::SortTable(SortOrder order) {
  if (TransferRunning()) return;
  ApplyEdit(order == SortOrder::kName ? QStringLiteral("Sort by Name")
                                      : QStringLiteral("Sort by Satellite"),
            [order](const ChannelDocument& doc) { SortMemories(doc, order); });
}

std::string MainWindow::UnsavedChangesText() const {
  const std::string list =
      listFile_.empty()
          ? std::string("The channel list")
          : "The channel list '" +
                platform::FromQString(QFileInfo(QFile::decodeName(listFile_.c_str())).fileName()) +
                "'";
  return list + " has been changed.\r\nDo you want to save the changes?";
}

bool MainWindow::MaybeSave() {
  FinishMemoryDialog();
  if (!TableModified()) return true;
  switch (platform::AskToSave(UnsavedChangesText(), std::string())) {
    case platform::SaveChoice::Save:
      return SaveTable();
    case platform::SaveChoice::Discard:
      return true;
    case platform::SaveChoice::Cancel:
      break;
  }
  return false;
}

// The list is written to a temporary file beside the chosen one, which it replaces only once
// complete: a failed save never destroys the file that was there.
bool MainWindow::SaveTable() {
  if (!saveDialog.Execute()) return false;
  const std::string text = WriteChannelList(channels, satelliteNames, satelliteIndex);
  std::string error;
  if (!platform::ReplaceFileContents(saveDialog.FileName, platform::ToTextMode(text), error)) {
    platform::MessageBox("ERROR, Can't save file '" + saveDialog.FileName + "'.\r\n" + error,
                         std::string());
    return false;
  }
  listFile_ = saveDialog.FileName;
  undoStack.setClean();
  UpdateTitle();
  return true;
}

bool MainWindow::LoadFile(const std::string& path, bool reportFailure) {
  std::string text;
  errno = 0;
  // A file that cannot be opened or read leaves the table as it is.
  if (!platform::ReadTextFile(path, text)) {
    const int error = errno;
    if (reportFailure)
      platform::MessageBox("ERROR, Can't load file '" + path + "'." +
                               (error != 0 ? "\r\n" + std::string(std::strerror(error)) : ""),
                           std::string());
    return false;
  }
  ReadChannelList(text, channels, satelliteNames, satelliteIndex);
  TableReplaced(path);
  return true;
}

bool MainWindow::OpenListFile(const std::string& path) {
  if (TransferRunning() || !MaybeSave()) return false;
  return LoadFile(path, false);
}

void MainWindow::TableReplaced(const std::string& path) {
  listFile_ = path;
  undoStack.clear();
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
  if (!TransferRunning() && !DraggedListFile(event->mimeData()).empty())
    event->acceptProposedAction();
  else
    event->ignore();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const std::string path = DraggedListFile(event->mimeData());
  if (path.empty() || TransferRunning()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  // Opened once the drop has ended, so that the program the file came from does not wait for
  // the question about unsaved changes.
  QTimer::singleShot(0, this, [this, path] { OpenListFile(path); });
}

}  // namespace editor
