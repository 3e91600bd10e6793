#include "editor/ui/MainWindow.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include <QApplication>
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

#include "editor/formats/CatalogueSources.h"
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
#include "editor/model/OrbitalPosition.h"
#include "editor/model/Placement.h"
#include "editor/transfers/InstrumentTransfer.h"
#include "editor/ui/ChannelListModel.h"
#include "editor/ui/CheckListDialog.h"
#include "editor/ui/EditorSettings.h"
#include "editor/ui/FillDialog.h"
#include "editor/ui/ImportDialog.h"
#include "editor/ui/MemoryDialog.h"
#include "editor/ui/RecentFiles.h"
#include "editor/ui/SatelliteNamesDialog.h"
#include "editor/ui/ShownTexts.h"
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
#include "platform/ShownText.h"
#include "platform/TextFile.h"

namespace editor {
namespace {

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
  return platform::ShownBytes(QFileInfo(QFile::decodeName(path.c_str())).fileName());
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      link_(EditorLinkSettings()),
      model_(new ChannelListModel(document_.List(), this)) {
  setWindowTitle(tr("Channel list editor"));
  BuildGrid();

  statusLine_ = statusBar();
  statusLabel_ = new QLabel(statusLine_);
  statusLine_->addWidget(statusLabel_, 1);
  progressBar_ = new QProgressBar(statusLine_);
  //: The progress of an instrument transfer: %v is the memory done, %m how many there are.
  progressBar_->setFormat(tr("Memory %v of %m"));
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
  FillRecentMenu();

  // The file dialogs' filters: "description|pattern|...", the descriptions translated, the
  // patterns as they are.
  //: A file dialog's filter: a channel list file (.clf) of the meter.
  const std::string clf = platform::ShownBytes(tr("Channel list file"));
  const std::string csv = platform::ShownBytes(tr("CSV file"));
  //: A file dialog's filter: every file.
  const std::string all = platform::ShownBytes(tr("All"));
  const std::string clfNamed = platform::ShownBytes(tr("Channel list file (*.clf)"));
  const std::string csvNamed = platform::ShownBytes(tr("CSV file (*.csv)"));
  //: A file dialog's filter: every file.
  const std::string allNamed = platform::ShownBytes(tr("All (*.*)"));
  openDialog_.Filter = clf + "|*.clf|" + csv + "|*.csv|" + all + "|*.*";
  openDialog_.DefaultExt = "clf";
  openDialog_.InitialDir = ".";
  saveDialog_.Filter = clfNamed + "|*.clf|" + csvNamed + "|*.csv|" + allNamed + "|*.*";
  saveDialog_.DefaultExt = "clf";
  saveDialog_.InitialDir = ".";
  csvDialog_.Filter = csvNamed + "|*.csv|" + allNamed + "|*.*";
  csvDialog_.DefaultExt = "csv";
  csvDialog_.InitialDir = ".";
  csvDialog_.Title = platform::ShownBytes(tr("Export CSV"));
  backupDialog_.Filter = clf + "|*.clf|" + all + "|*.*";
  backupDialog_.DefaultExt = "clf";
  backupDialog_.Title = platform::ShownBytes(tr("Open Meter Backup"));

  // What the instrument sends beyond the editor's limits: the message, or the end of the program.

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
  document_.disconnect(this);
  // A cell still edited in place stores nothing once its editor goes with the grid, after the
  // list and the history.
  model_->SetCellEdit(nullptr);
}

void MainWindow::BuildGrid() {
  channelGrid_ = new platform::GridView;
  channelGrid_->setModel(model_);
  channelGrid_->SetCornerText(ColumnHeader(kColMemory));
  channelGrid_->SetCurrentRow(0);
  // The grid fills the window between the menu bar and the status line.
  setCentralWidget(channelGrid_);
  static const int kColWidths[kColumnCount] = {82, 68, 129, 56, 56, 79, 102};
  channelGrid_->SetFixedColumnWidth(kColWidths[kColMemory]);
  // Each column as wide as the design has it, or as its title needs in the language shown.
  for (int col = 1; col < kColumnCount; ++col)
    channelGrid_->setColumnWidth(
        col - 1,
        std::max(kColWidths[col], channelGrid_->horizontalHeader()->sectionSizeHint(col - 1)));
  // The channel name takes the width the other columns leave.
  channelGrid_->horizontalHeader()->setSectionResizeMode(kColName - 1, QHeaderView::Stretch);
  // Rows as high as the text needs, so that more memories fit in the window.
  const int rowHeight = channelGrid_->fontMetrics().height() + 8;
  channelGrid_->verticalHeader()->setMinimumSectionSize(rowHeight);
  channelGrid_->verticalHeader()->setDefaultSectionSize(rowHeight);
  connect(channelGrid_, &platform::GridView::DoubleClicked, this, &MainWindow::onGridDoubleClick);
  connect(channelGrid_, &platform::GridView::EnterPressed, this, &MainWindow::onGridDoubleClick);
}

// The window's commands, in the order of their menus: the menu, the text with its letter, the
// keys (the desktop's standard keys where there are some; the menus show them) and the handler.
// Open Recent's submenu and the separators stand in the table where they stand in the menus.
void MainWindow::BuildMenus() {
  enum class Menu { kFile, kEdit, kTools, kHelp, kNone };
  enum class Item { kCommand, kSeparator, kRecentMenu };
  struct Entry {
    Item item;
    Menu menu;
    Command command;
    const char* text;
    QKeySequence::StandardKey standardKeys;
    QKeyCombination ownKey;  // where the desktop has no standard key
    void (MainWindow::*handler)();
  };
  using K = QKeySequence::StandardKey;
  const QKeyCombination none;
  const auto command = [](Menu menu, Command which, const char* text, void (MainWindow::*handler)(),
                          K standard = K::UnknownKey, QKeyCombination own = QKeyCombination()) {
    return Entry{Item::kCommand, menu, which, text, standard, own, handler};
  };
  const auto separator = [none](Menu menu) {
    return Entry{Item::kSeparator, menu, Command::kExit, nullptr, K::UnknownKey, none, nullptr};
  };
  const Entry table[] = {
      command(Menu::kFile, Command::kInstrumentRead, QT_TR_NOOP("Instrument &Read"),
              &MainWindow::onInstrumentRead),
      command(Menu::kFile, Command::kInstrumentWrite, QT_TR_NOOP("Instrument &Write"),
              &MainWindow::onInstrumentWrite),
      command(Menu::kFile, Command::kFileLoad, QT_TR_NOOP("File &Load"), &MainWindow::onFileLoad,
              K::Open),
      {Item::kRecentMenu, Menu::kFile, Command::kExit, QT_TR_NOOP("Open Rece&nt"), K::UnknownKey,
       none, nullptr},
      command(Menu::kFile, Command::kFileSave, QT_TR_NOOP("File &Save"), &MainWindow::onFileSave,
              K::Save),
      // Save As has no standard key on some desktops: Ctrl+Shift+S there.
      command(Menu::kFile, Command::kFileSaveAs, QT_TR_NOOP("Save &As..."),
              &MainWindow::onFileSaveAs, K::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S),
      command(Menu::kFile, Command::kOpenBackup, QT_TR_NOOP("Open Meter &Backup..."),
              &MainWindow::onOpenBackup),
      command(Menu::kFile, Command::kImport, QT_TR_NOOP("&Import..."), &MainWindow::onImport),
      command(Menu::kFile, Command::kExportCsv, QT_TR_NOOP("Export &CSV..."),
              &MainWindow::onExportCsv),
      command(Menu::kFile, Command::kExit, QT_TR_NOOP("&Exit"), &MainWindow::onExit, K::Quit),
      command(Menu::kNone, Command::kClearRecent, QT_TR_NOOP("&Clear Menu"),
              &MainWindow::onClearRecent),
      command(Menu::kEdit, Command::kUndo, QT_TR_NOOP("&Undo"), &MainWindow::onUndo, K::Undo),
      command(Menu::kEdit, Command::kRedo, QT_TR_NOOP("&Redo"), &MainWindow::onRedo, K::Redo),
      separator(Menu::kEdit),
      // Cut to Select All take letters no other item of the Edit menu has.
      command(Menu::kEdit, Command::kCut, QT_TR_NOOP("Cu&t"), &MainWindow::onCut, K::Cut),
      command(Menu::kEdit, Command::kCopy, QT_TR_NOOP("Cop&y"), &MainWindow::onCopy, K::Copy),
      command(Menu::kEdit, Command::kPaste, QT_TR_NOOP("P&aste"), &MainWindow::onPaste, K::Paste),
      command(Menu::kEdit, Command::kSelectAll, QT_TR_NOOP("S&elect All"), &MainWindow::onSelectAll,
              K::SelectAll),
      separator(Menu::kEdit),
      command(Menu::kEdit, Command::kMoveUp, QT_TR_NOOP("Move U&p"), &MainWindow::onMoveUp,
              K::UnknownKey, Qt::CTRL | Qt::Key_Up),
      command(Menu::kEdit, Command::kMoveDown, QT_TR_NOOP("Move Do&wn"), &MainWindow::onMoveDown,
              K::UnknownKey, Qt::CTRL | Qt::Key_Down),
      command(Menu::kEdit, Command::kClearMemory, QT_TR_NOOP("&Clear Memory"),
              &MainWindow::onClearMemory, K::UnknownKey, QKeyCombination(Qt::Key_Delete)),
      command(Menu::kEdit, Command::kSort, QT_TR_NOOP("S&ort..."), &MainWindow::onSort),
      command(Menu::kEdit, Command::kCheckList, QT_TR_NOOP("C&heck List..."),
              &MainWindow::onCheckList),
      command(Menu::kEdit, Command::kFind, QT_TR_NOOP("&Find"), &MainWindow::onFind, K::Find),
      separator(Menu::kEdit),
      command(Menu::kEdit, Command::kSatelliteNames, QT_TR_NOOP("&Satellite Names"),
              &MainWindow::onSatelliteNames),
      command(Menu::kTools, Command::kLineMonitor, QT_TR_NOOP("&Line Monitor..."),
              &MainWindow::onLineMonitor),
      command(Menu::kTools, Command::kFillByPosition, QT_TR_NOOP("&Fill by Position..."),
              &MainWindow::onFillByPosition),
      command(Menu::kHelp, Command::kManual, QT_TR_NOOP("&Manual"), &MainWindow::onManual,
              K::HelpContents),
      command(Menu::kHelp, Command::kAbout, QT_TR_NOOP("&About chanedit"), &MainWindow::onAbout),
  };

  fileMenu_ = menuBar()->addMenu(tr("&File"));
  editMenu_ = menuBar()->addMenu(tr("&Edit"));
  toolsMenu_ = menuBar()->addMenu(tr("&Tools"));
  helpMenu_ = menuBar()->addMenu(tr("&Help"));
  const auto menuOf = [this](Menu menu) -> QMenu* {
    switch (menu) {
      case Menu::kFile:
        return fileMenu_;
      case Menu::kEdit:
        return editMenu_;
      case Menu::kTools:
        return toolsMenu_;
      case Menu::kHelp:
        return helpMenu_;
      case Menu::kNone:
        break;
    }
    return nullptr;
  };
  for (const Entry& entry : table) {
    QMenu* menu = menuOf(entry.menu);
    if (entry.item == Item::kSeparator) {
      menu->addSeparator();
      continue;
    }
    if (entry.item == Item::kRecentMenu) {
      recentMenu_ = menu->addMenu(tr(entry.text));
      continue;
    }
    auto* action = new QAction(tr(entry.text), this);
    QList<QKeySequence> keys;
    if (entry.standardKeys != K::UnknownKey) keys = QKeySequence::keyBindings(entry.standardKeys);
    if (keys.isEmpty() && entry.ownKey != QKeyCombination()) keys << QKeySequence(entry.ownKey);
    action->setShortcuts(keys);
    if (menu) menu->addAction(action);
    connect(action, &QAction::triggered, this, entry.handler);
    actions_[static_cast<size_t>(entry.command)] = action;
  }
  connect(fileMenu_, &QMenu::aboutToShow, this, &MainWindow::FillRecentMenu);
}

void MainWindow::onClearRecent() {
  RecentFiles::Clear();
  FillRecentMenu();
}

void MainWindow::onLineMonitor() {
  monitor::OpenLineMonitor(lineMonitor_, this);
}

// Editing beyond the single memory: the undo history, moving, clearing and sorting memories, the
// title and drops.
void MainWindow::BuildEditing() {
  // Undo and Redo say what they would undo or redo, and are off when there is nothing.
  QAction* undo = Action(Command::kUndo);
  QAction* redo = Action(Command::kRedo);
  undo->setEnabled(false);
  redo->setEnabled(false);
  connect(&document_.History(), &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
  connect(&document_.History(), &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
  connect(&document_.History(), &QUndoStack::undoTextChanged, this, [undo](const QString& text) {
    //: Edit > Undo, naming the step it undoes (%1, as "Edit Memory 5").
    undo->setText(text.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(text));
  });
  connect(&document_.History(), &QUndoStack::redoTextChanged, this, [redo](const QString& text) {
    //: Edit > Redo, naming the step it redoes (%1, as "Edit Memory 5").
    redo->setText(text.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(text));
  });
  connect(&document_, &ListDocument::StateChanged, this, &MainWindow::UpdateTitle);
  connect(&document_, &ListDocument::MemoryChanged, this, &MainWindow::ListChanged);
  connect(&document_, &ListDocument::ListReplaced, model_, &ChannelListModel::ListChanged);

  setAcceptDrops(true);
  UpdateTitle();
  BuildMemoryCommands();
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
  QAction* clearRecent = Action(Command::kClearRecent);
  recentMenu_->addAction(clearRecent);
  clearRecent->setEnabled(!names.empty());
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
  return actions_[static_cast<size_t>(command)];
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
  if (statusLabel_->text() != platform::ShownText(statusText_))
    statusLabel_->setText(platform::ShownText(statusText_));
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
  document_.Replace(ChannelList(), std::string());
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
  const ChannelList before = document_.List();
  reading_ = true;
  InstrumentTransfer transfer(link_, document_.ListInTransfer(), *this);
  const bool complete = transfer.Read();
  reading_ = false;
  ShowMessages(transfer.Messages());
  // Replies that carried another memory number filled the memories they named; the status line
  // says which they were.
  const std::string renumbered = InstrumentTransfer::RenumberedText(transfer.Renumbered());
  if (complete) {
    document_.Replace(document_.List(), std::string());
    const std::string read = platform::ShownBytes(
        tr("Read %n memories.", nullptr, static_cast<int>(instrument::kMemoryCount)));
    SetStatusText(renumbered.empty() ? read : read + " " + renumbered);
  } else {
    if (document_.List() != before) {
      document_.Replace(document_.List(), std::string());
      document_.MarkChanged();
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
  InstrumentTransfer transfer(link_, document_.ListInTransfer(), *this);
  InstrumentTransfer::WriteSteps steps;
  steps.backUp = [](const ChannelList& meter, std::string& path, std::string& why) {
    return SaveInstrumentBackup(meter, InstrumentBackupFolder(), path, why);
  };
  steps.confirm = [this, &transfer](const ChannelList& meter, const ChannelList& planned,
                                    const ListDifferences& differences) {
    WriteChangesDialog dialog(meter, planned, differences, transfer.BackupPath(), this);
    return dialog.exec() == QDialog::Accepted;
  };
  const InstrumentTransfer::WriteOutcome outcome = transfer.WriteSafely(steps);
  ShowMessages(transfer.Messages());
  switch (outcome) {
    case InstrumentTransfer::WriteOutcome::kVerified:
      SetStatusText(platform::ShownBytes(tr("Written and verified.")));
      break;
    case InstrumentTransfer::WriteOutcome::kNothingToWrite:
      platform::MessageBox(
          platform::ShownBytes(tr("The instrument holds this list already: nothing was written.")),
          "");
      break;
    case InstrumentTransfer::WriteOutcome::kVerifyFailed:
      platform::MessageBox(transfer.MismatchMessage(), "");
      break;
    case InstrumentTransfer::WriteOutcome::kRefused:
      platform::MessageBox(platform::Translated(WriteRefusalWording(
                               transfer.RefusedNames(), InstrumentTransfer::kRefusedNamesShown)),
                           "");
      break;
    case InstrumentTransfer::WriteOutcome::kCancelled:
    case InstrumentTransfer::WriteOutcome::kNotWritten:
    case InstrumentTransfer::WriteOutcome::kFailed:
      break;  // said already, or nothing to say
  }
  ReportTraceFailure();
}

void MainWindow::ShowMessages(const std::vector<std::string>& messages) {
  for (const std::string& text : messages)
    platform::MessageBox(text, "");
}

void MainWindow::ReportTraceFailure() {
  std::string text;
  if (instrument::LineTrace::Process().TakeUnreportedFailure(text))
    //: A message: %1 says what went wrong.
    platform::MessageBox(platform::ShownBytes(tr("ERROR, %1").arg(platform::ShownText(text))), "");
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
  SaveListAs();
}

void MainWindow::onImport() {
  ImportFrom(std::string());
}

bool MainWindow::ImportFrom(const std::string& path) {
  if (busy_) return false;
  FinishMemoryDialog();
  ImportDialog dialog(document_.List(), InstalledScanTables(), this);
  if (!path.empty() && !dialog.LoadFile(path)) return false;
  if (dialog.exec() != QDialog::Accepted) return false;
  if (dialog.IsCsv()) {
    const std::vector<CsvRow> rows = dialog.CheckedRows();
    //: A step of the undo history (Edit > Undo Import).
    ApplyEdit(tr("Import"), [&rows](ChannelList& list) { ApplyCsv(list, rows); });
    SetStatusText(
        platform::ShownBytes(tr("Imported %n memories.", nullptr, static_cast<int>(rows.size()))));
    return true;
  }
  const std::vector<ImportEntry> entries = dialog.CheckedEntries();
  const ImportPlan plan = dialog.Plan();
  ImportOutcome outcome;
  ApplyEdit(tr("Import"), [&](ChannelList& list) { outcome = PlaceEntries(list, entries, plan); });
  // The dialog showed which entries find no memory, and why.
  const int leftOut = outcome.LeftOut();
  const int imported = static_cast<int>(entries.size()) - leftOut;
  SetStatusText(platform::ShownBytes(
      leftOut == 0 ? tr("Imported %n entries.", nullptr, imported)
                   : tr("Imported %n entries, %1 left out.", nullptr, imported).arg(leftOut)));
  return true;
}

void MainWindow::onFillByPosition() {
  if (busy_) return;
  FinishMemoryDialog();
  // The catalogue is read from every installed table the first time only.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TransponderCatalogue& catalogue = InstalledCatalogue();
  QApplication::restoreOverrideCursor();
  FillFrom(catalogue);
}

bool MainWindow::FillFrom(const TransponderCatalogue& catalogue) {
  if (busy_) return false;
  FinishMemoryDialog();
  FillDialog dialog(document_.List(), catalogue, this);
  if (dialog.exec() != QDialog::Accepted) return false;
  const FillPlan plan = dialog.Plan();
  if (!plan.Ok() || plan.placements.empty()) return false;
  const FillRequest request = dialog.Request();
  ApplyEdit(
      tr("Fill by Position"), [&plan](ChannelList& list) { ApplyFill(list, plan); }, -1,
      plan.placements.front().memory);
  // The status line: how many memories each position got, and on which satellite.
  QStringList positions;
  for (size_t i = 0; i < request.positions.size() && i < plan.slotsChosen.size(); ++i) {
    const int count = static_cast<int>(
        std::count_if(plan.placements.begin(), plan.placements.end(),
                      [i](const FillPlacement& placement) { return placement.position == i; }));
    //: One position of a fill in the status line: "19.2E: 50 on satellite 0".
    positions << tr("%1: %n on satellite %2", nullptr, count)
                     .arg(QString::fromStdString(PositionText(request.positions[i].tenths)))
                     .arg(plan.slotsChosen[i].satellite);
  }
  SetStatusText(platform::ShownBytes(
      tr("Filled %n memories: %1.", nullptr, static_cast<int>(plan.placements.size()))
          .arg(positions.join(QStringLiteral(", ")))));
  return true;
}

void MainWindow::onExportCsv() {
  if (busy_ || !csvDialog_.Execute()) return;
  FinishMemoryDialog();
  const std::string& path = csvDialog_.FileName;
  // CSV never goes into a channel list file's name: opening it, or saving it, would take it for
  // one.
  if (QByteArray::fromStdString(path).toLower().endsWith(".clf")) {
    platform::MessageBox(
        platform::ShownBytes(tr("ERROR, Can't save file '%1'.\r\nA name ending in .clf is a "
                                "channel list file's: CSV goes into a name ending in .csv.")
                                 .arg(platform::ShownText(path))),
        "");
    return;
  }
  if (!CanSave(path, ListFormat::kCsv)) return;
  std::string error;
  if (!platform::ReplaceFileContents(path, WriteCsv(document_.List()), error))
    platform::MessageBox(
        platform::ShownBytes(tr("ERROR, Can't save file '%1'.\r\n%2")
                                 .arg(platform::ShownText(path), platform::ShownText(error))),
        "");
}

void MainWindow::onCheckList() {
  if (busy_) return;
  FinishMemoryDialog();
  checkListDialog_->Show(CheckList(document_.List()));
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
      platform::ShownBytes(tr("No viewer of manual pages was found.\r\nThe manual is read in "
                              "a terminal with: man chanedit")),
      platform::ShownBytes(tr("chanedit manual")));
}

void MainWindow::onAbout() {
  //: Help > About: %1 is the program's version.
  platform::MessageBox(
      platform::ShownBytes(tr("chanedit %1\r\nThe channel list editor of the Tarvisk tools: "
                              "the meter's 100 channel memories and 10 satellite names.\r\n\r\n"
                              "The manual: Help > Manual, or man chanedit in a terminal.")
                               .arg(platform::ShownText(CommandLine::Version()))),
      platform::ShownBytes(tr("About chanedit")));
}

void MainWindow::onSatelliteNames() {
  namesDialog_->Open(document_.List().Names());
}

// The memory dialog opens for the current row, except during an instrument transfer.
void MainWindow::onGridDoubleClick() {
  if (busy_) return;
  const int memory = channelGrid_->CurrentRow();
  memoryDialog_->Open(memory, FieldsOf(document_.List(), memory), document_.List().Names());
}

bool MainWindow::ApplyEdit(const QString& text, const ListEditCommand::Edit& edit, int memoryBefore,
                           int memoryAfter) {
  return document_.Apply(text, edit, memoryBefore, memoryAfter);
}

// One step of the undo history each, when they change anything at all.
void MainWindow::StoreMemory(int memory, const MemoryFields& fields) {
  ApplyEdit(
      //: A step of the undo history: the memory dialog or a cell stored memory %1.
      tr("Edit Memory %1").arg(memory),
      [memory, fields](ChannelList& list) { StoreMemoryFields(list, memory, fields); }, memory,
      memory);
}

void MainWindow::StoreNames(const SatelliteNames& names) {
  //: A step of the undo history: the satellite names were stored.
  ApplyEdit(tr("Satellite Names"),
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
  if (!document_.History().canUndo()) return;
  const auto* step = static_cast<const ListEditCommand*>(
      document_.History().command(document_.History().index() - 1));
  const int memory = step->MemoryBefore();
  const std::vector<int> selection = step->SelectionBefore();
  const QString text = step->text();
  document_.History().undo();
  //: The status line after Edit > Undo: %1 names the step undone.
  SetStatusText(platform::ShownBytes(tr("Undone: %1.").arg(text)));
  if (selection.empty())
    SelectMemory(memory);
  else
    SelectMemories(selection);
}

void MainWindow::onRedo() {
  if (busy_) return;
  FinishMemoryDialog();
  if (!document_.History().canRedo()) return;
  const auto* step =
      static_cast<const ListEditCommand*>(document_.History().command(document_.History().index()));
  const int memory = step->MemoryAfter();
  const std::vector<int> selection = step->SelectionAfter();
  const QString text = step->text();
  document_.History().redo();
  //: The status line after Edit > Redo: %1 names the step redone.
  SetStatusText(platform::ShownBytes(tr("Redone: %1.").arg(text)));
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
  // Steps of the undo history.
  const int count = static_cast<int>(memories.size());
  const QString text =
      count == 1
          ? (step < 0 ? tr("Move Memory %1 Up") : tr("Move Memory %1 Down")).arg(memories.front())
          : (step < 0 ? tr("Move %n Memories Up", nullptr, count)
                      : tr("Move %n Memories Down", nullptr, count));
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
  ClearMemories(SelectedMemories(), false);
}

void MainWindow::onSort() {
  if (busy_) return;
  FinishMemoryDialog();
  SortDialog dialog(sortOrder_, this);
  if (dialog.exec() != QDialog::Accepted) return;
  sortOrder_ = dialog.Order();
  SortList(sortOrder_);
}

void MainWindow::SortList(SortOrder order) {
  if (busy_) return;
  //: Steps of the undo history: the list was sorted.
  ApplyEdit(order == SortOrder::kName ? tr("Sort by Name") : tr("Sort by Satellite"),
            [order](ChannelList& list) { SortMemories(list, order); });
}

std::string MainWindow::UnsavedChangesText() const {
  const std::string& file = document_.File();
  return platform::ShownBytes(
      file.empty() ? tr("The channel list has been changed.\r\nDo you want to save the changes?")
                   : tr("The channel list '%1' has been changed.\r\nDo you want to save the "
                        "changes?")
                         .arg(platform::ShownText(ShownName(file))));
}

bool MainWindow::MaybeSave() {
  FinishMemoryDialog();
  if (!ListModified()) return true;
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
bool MainWindow::SaveListAs() {
  saveDialog_.FileName = document_.File();
  if (!saveDialog_.Execute()) return false;
  const std::string& chosen = saveDialog_.FileName;
  const bool own = platform::IsSameFile(chosen, document_.File());
  if (platform::IsRegularFile(chosen) && (!own || document_.LoadedInPart()) &&
      platform::MessageBox(
          platform::ShownBytes(
              (own ? tr("The file '%1' already exists. It holds lines that were not loaded, "
                        "which saving loses.\r\nDo you want to replace it?")
                   : tr("The file '%1' already exists.\r\nDo you want to replace it?"))
                  .arg(platform::ShownText(chosen))),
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
  const std::string file = document_.File();
  if (file.empty() || IsInstrumentBackup(file) || document_.LoadedInPart() ||
      FormatOfName(file) != document_.Format())
    return SaveListAs();
  return WriteListFile(file);
}

bool MainWindow::CanSave(const std::string& path, ListFormat format) {
  const std::vector<platform::Wording> problems = document_.SaveProblems(format);
  if (problems.empty()) return true;
  std::string message =
      platform::ShownBytes(tr("ERROR, Can't save file '%1'.\r\nThe file could not give "
                              "back what the list holds, and would be refused when it is "
                              "opened:")
                               .arg(platform::ShownText(path)));
  for (const platform::Wording& line : FirstOf(problems))
    message += "\r\n" + platform::Translated(line);
  platform::MessageBox(message, std::string());
  return false;
}

// The format is the one the name asks for: CSV for a name ending in .csv, a channel list file
// for any other.
bool MainWindow::WriteListFile(const std::string& path) {
  if (!CanSave(path, FormatOfName(path))) return false;
  std::string error;
  if (!document_.Save(path, error)) {
    platform::MessageBox(
        platform::ShownBytes(tr("ERROR, Can't save file '%1'.\r\n%2")
                                 .arg(platform::ShownText(path), platform::ShownText(error))),
        std::string());
    return false;
  }
  RecentFiles::Add(path);
  SetStatusText(platform::ShownBytes(tr("Saved %1.").arg(platform::ShownText(ShownName(path)))));
  return true;
}

// A file is opened by what it is (ReadListFile): a list is loaded whole or not at all, but for a
// channel list file with a line that cannot be read, which is loaded as far as it goes, marked
// changed, and said; a DVBv5 or ZAP file opens the import. One that cannot be read is reported
// when asked for; one that is read but refused (too large, not a channel list file, a CSV with a
// bad row) always is, since it is there.
bool MainWindow::LoadFile(const std::string& path, bool reportFailure) {
  const ListOpening opening = document_.Open(path);
  switch (opening.outcome) {
    case ListOpening::Outcome::kCannotRead:
    case ListOpening::Outcome::kRefused:
      if (opening.outcome == ListOpening::Outcome::kRefused || reportFailure)
        platform::MessageBox(
            platform::ShownBytes(
                platform::Filled(opening.reason).empty()
                    ? tr("ERROR, Can't load file '%1'.").arg(platform::ShownText(path))
                    : tr("ERROR, Can't load file '%1'.\r\n%2")
                          .arg(platform::ShownText(path),
                               platform::ShownText(platform::Translated(opening.reason)))),
            std::string());
      return false;
    case ListOpening::Outcome::kToImport:
      // Channels to import, not a list: the import opens on them.
      ImportFrom(path);
      return true;
    case ListOpening::Outcome::kRefusedRows: {
      std::string message = platform::ShownBytes(
          tr("ERROR, Can't load file '%1'.\r\nIt is refused, nothing was loaded:")
              .arg(platform::ShownText(path)));
      for (const platform::Wording& line : ProblemLines(opening.problems))
        message += "\r\n" + platform::Translated(line);
      platform::MessageBox(message, std::string());
      return false;
    }
    case ListOpening::Outcome::kLoaded:
      RecentFiles::Add(path);
      SetStatusText(
          platform::ShownBytes(tr("Loaded %1.").arg(platform::ShownText(ShownName(path)))));
      return true;
    case ListOpening::Outcome::kLoadedInPart:
      break;
  }
  RecentFiles::Add(path);
  const QString line = QString::number(opening.clf.line);
  SetStatusText(platform::ShownBytes(tr("Loaded %1 as far as line %2, which cannot be read.")
                                         .arg(platform::ShownText(ShownName(path)), line)));
  platform::MessageBox(
      platform::ShownBytes(tr("Line %1 of '%2' cannot be read: %3.\r\nThe list holds what the "
                              "lines before it give; line %1 and the lines after it were not "
                              "loaded.")
                               .arg(line, platform::ShownText(path),
                                    platform::ShownText(platform::Translated(opening.clf.reason)))),
      std::string());
  return true;
}

void MainWindow::ReplaceList(const ChannelList& list, const std::string& file) {
  document_.Replace(list, file);
}

bool MainWindow::OpenListFile(const std::string& path) {
  if (busy_ || !MaybeSave()) return false;
  return LoadFile(path, false);
}

// "Channel list editor" alone while there is neither a file nor a change; otherwise the file's
// name (or "Untitled"), a star when modified, and the program's name.
void MainWindow::UpdateTitle() {
  QString title = tr("Channel list editor");
  const std::string& file = document_.File();
  if (!file.empty() || ListModified()) {
    //: The window title's name of a list that has no file yet.
    const QString name =
        file.empty() ? tr("Untitled") : QFileInfo(QFile::decodeName(file.c_str())).fileName();
    //: The window title: %1 the list's file name (a star after it when changed), %2 the
    //: program's title.
    title = tr("%1 - %2").arg(name + (ListModified() ? QStringLiteral("*") : QString()), title);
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
