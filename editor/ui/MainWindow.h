#pragma once

#include <QMainWindow>
#include <QTimer>
#include <QUndoStack>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "editor/document/ListDocument.h"
#include "editor/document/ListEditCommand.h"
#include "editor/formats/ListFiles.h"
#include "editor/model/ChannelList.h"
#include "editor/model/ListEdits.h"
#include "editor/transfers/TransferView.h"
#include "instrument/SerialLink.h"
#include "platform/FileDialog.h"

namespace monitor {
class LineMonitor;
}

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QStatusBar;

namespace platform {
class GridView;
}

namespace editor {

class TransponderCatalogue;

class ChannelListModel;
class CheckListDialog;
class MemoryDialog;
class SatelliteNamesDialog;

// The channel list editor's main window. It owns everything the editor keeps for the whole run:
// the channel list and the grid that shows it, the serial link, the undo history, the file
// dialogs and the two secondary windows (the memory dialog and the satellite names dialog, created
// with it and only shown and hidden). It is the instrument transfers' view.
class MainWindow : public QMainWindow, private TransferView {
  Q_OBJECT

 public:
  static constexpr int kMinWidth = 400;
  static constexpr int kMinHeight = 360;
  // The size at the first start; later starts take the size the window last had.
  static constexpr int kFirstWidth = 610;
  static constexpr int kFirstHeight = 487;

  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // The menu commands.
  enum class Command {
    kInstrumentRead,   // File > "Instrument &Read"
    kInstrumentWrite,  // File > "Instrument &Write"
    kFileLoad,         // File > "File &Load", Ctrl+O
    kFileSave,         // File > "File &Save", Ctrl+S
    kFileSaveAs,       // File > "Save &As...", Ctrl+Shift+S
    kOpenBackup,       // File > "Open Meter &Backup..."
    kImport,           // File > "&Import..."
    kExportCsv,        // File > "Export &CSV..."
    kExit,             // File > "&Exit", Ctrl+Q
    kUndo,             // Edit > "&Undo", Ctrl+Z
    kRedo,             // Edit > "&Redo", Ctrl+Shift+Z (and Ctrl+Y)
    kMoveUp,           // Edit > "Move U&p", Ctrl+Up
    kMoveDown,         // Edit > "Move Do&wn", Ctrl+Down
    kClearMemory,      // Edit > "&Clear Memory", Delete
    kSort,             // Edit > "S&ort..."
    kCheckList,        // Edit > "C&heck List..."
    kSatelliteNames,   // Edit > "&Satellite Names"
    kClearRecent,      // File > "Open Rece&nt" > "&Clear Menu"
    kManual,           // Help > "&Manual"
    kAbout,            // Help > "&About chanedit"
    kCut,              // Edit > "Cu&t", Ctrl+X: Copy, then Clear Memory
    kCopy,             // Edit > "Cop&y", Ctrl+C: the selected memories to the clipboard
    kPaste,            // Edit > "P&aste", Ctrl+V: at the selected memory and those after it
    kSelectAll,        // Edit > "S&elect All", Ctrl+A
    kFind,             // Edit > "&Find", Ctrl+F: the filter line above the grid
    kLineMonitor,      // Tools > "&Line Monitor..."
    kFillByPosition,   // Tools > "&Fill by Position..."
    kCount
  };
  QAction* Action(Command command) const;
  QMenu* FileMenu() const { return fileMenu_; }
  QMenu* EditMenu() const { return editMenu_; }
  QMenu* HelpMenu() const { return helpMenu_; }
  // File > Open Recent: the recent files (RecentFiles) as they were when the File menu last
  // opened, "&1 name" to "&8 name", then Clear Menu.
  QMenu* RecentMenu() const { return recentMenu_; }
  // Fills the recent files' menu from the settings, as opening the File menu does.
  void FillRecentMenu();
  // In the status line while Instrument Read or Write exchanges memories: memory n of 100.
  const QProgressBar* Progress() const { return progressBar_; }
  // Tools > "&Line Monitor...", and the window it opens (none before).
  QAction* LineMonitorAction() const { return Action(Command::kLineMonitor); }
  monitor::LineMonitor* LineMonitorWindow() const { return lineMonitor_; }
  QStatusBar* StatusLine() const { return statusLine_; }
  // The grid's context menu: Cut, Copy, Paste, Select All, Move Up, Move Down, Clear Memory.
  QMenu* GridMenu() const { return gridMenu_; }
  // Find's filter line above the grid (hidden until Find).
  QLineEdit* FindLine() const { return findLine_; }
  // The grid and what it shows.
  platform::GridView* Grid() const { return channelGrid_; }
  const ChannelListModel& ListModel() const { return *model_; }
  // The secondary windows.
  MemoryDialog* memoryDialog() const { return memoryDialog_; }
  SatelliteNamesDialog* namesDialog() const { return namesDialog_; }
  CheckListDialog* checkListDialog() const { return checkListDialog_; }

  // The channel list the window shows, its file and its history.
  const ListDocument& Document() const { return document_; }
  const ChannelList& List() const { return document_.List(); }
  // The window now holds `list`, as after loading the channel list file `file` (empty: none, as
  // after Instrument Read): the undo history starts again, nothing is modified.
  void ReplaceList(const ChannelList& list, const std::string& file);
  // Whether a transfer with the instrument runs: the File and Edit menus are off meanwhile.
  bool Busy() const { return busy_; }

  // The one line of the status bar; every status text replaces the one before.
  void SetStatusText(const std::string& text) override;
  std::string StatusText() const;
  // Beside the status texts: the device the instrument search tries, or the one it found on.
  void SetDeviceText(const std::string& text) override;
  std::string DeviceText() const;

  // Opens the file `path` by what it is (DetectFileKind), as File Load does with the file chosen
  // in its dialog. A channel list file or CSV is loaded: the list, and its format for File Save.
  // A CSV with a bad row is refused whole with a message (at most 20 of its bad lines). A channel
  // list file with a line that cannot be read is loaded as far as it goes: a message names the
  // line and why, and says the lines after it were not loaded; the list is marked changed, and
  // File Save asks for the name. A DVBv5 or ZAP file opens the import dialog on it (onImport).
  // A file that cannot be read leaves the list as it is; with `reportFailure` a message box
  // names it and says why. A file that is refused (ReadListFile: too large, a NUL byte) leaves it
  // as it is too, and is always reported. True when the file was read (loaded, or shown in the
  // import).
  bool LoadFile(const std::string& path, bool reportFailure);

  // The list is "modified" when it differs from what was last loaded, saved or read from the
  // instrument: the undo history is not at its clean state. Writing to the instrument changes
  // nothing about it: the mark is about the file.
  bool ListModified() const { return document_.Changed(); }
  const QUndoStack& History() const { return document_.History(); }
  // The channel list file the list was last loaded from or saved to; empty when there is none
  // (at start, and after the list was read from the instrument).
  const std::string& ListFile() const { return document_.File(); }

  // When the list is modified: asks whether to save it first. True when the caller may go on:
  // nothing to lose, the person chose Discard, or Save saved the list (File Save, whose file
  // dialog may be cancelled and whose writing may fail: then false). An open memory dialog is
  // stored first, as the click that chose the command would store it.
  bool MaybeSave();
  // File Save: saves to ListFile() without a dialog; asks for a name (SaveListAs) when there is
  // none, when the list came from the meter's backups, which are kept as they were written, when
  // it was loaded only in part, or when its file holds another format than its name asks for (a
  // CSV named list.txt). True when the file was written.
  bool SaveToListFile();
  // Saves through the file dialog as Save As does: the dialog offers ListFile(), and another
  // file that exists is replaced only once the person agreed (and the list's own file too when
  // it was loaded only in part). The file is written in the format its name asks for
  // (FormatOfName): CSV for a name ending in .csv, else a channel list file. A list holding what
  // that format could not give back (SaveProblems) is not saved: a message says what. True when
  // the file was written.
  bool SaveListAs();
  // A file opened from the desktop (dropped on the window): refused during a transfer, asks about
  // unsaved changes, then opens it by what it is (LoadFile).
  bool OpenListFile(const std::string& path);
  void SortList(SortOrder order);

  // The memories the table commands act on: the selected rows that are shown, in ascending
  // order; the current row when none is selected.
  std::vector<int> SelectedMemories() const;
  // Selects these memories' rows; the first becomes the current row.
  void SelectMemories(const std::vector<int>& memories);
  // Shows only the memories whose name, frequency or satellite holds `text` (letters compared
  // without case); an empty text shows all. The rows keep their memory numbers.
  void SetFindText(const QString& text);

 signals:
  // Every status text as it is set.
  void StatusTextChanged(const std::string& text);

 public:
  // Handlers.
  void onInstrumentRead();
  void onInstrumentWrite();
  void onFileLoad();
  void onFileSave();
  void onFileSaveAs();
  // Opens the import dialog (ImportDialog) on the installed scan tables; what it chooses is one
  // step of the undo history. The dialog shows which entries find no memory and why; the status
  // line says how many were imported and left out.
  void onImport();
  // The import dialog showing the file `path` (none: empty), and the import it chooses. True when
  // something was imported.
  bool ImportFrom(const std::string& path);
  // Tools > Fill by Position...: the dialog (FillDialog) on the catalogue of the installed
  // transponder sources, built the first time it opens (InstalledCatalogue).
  void onFillByPosition();
  // The fill dialog on `catalogue`, and the fill it chooses: one step of the undo history named
  // "Fill by Position"; the status line says what was placed. True when something was filled.
  bool FillFrom(const TransponderCatalogue& catalogue);
  // Writes the list as CSV to a file chosen in the save dialog.
  void onExportCsv();
  void onOpenBackup();
  // Shows the list's warnings (CheckList) in the check dialog.
  void onCheckList();
  void onExit();
  void onSatelliteNames();
  // Opens a recent file as File Load does, but tells why when it cannot be loaded, and forgets a
  // file that is no longer there.
  void onOpenRecent(const std::string& path);
  // Opens the manual (the man page) in the desktop's viewer; where there is none, says how to
  // read it.
  void onManual();
  // The About box: the program, its version (the one --version prints) and its manual.
  void onAbout();
  // Opens the line monitor (made the first time), or brings it to the front.
  void onLineMonitor();
  // A double click on the grid, or Enter on it: opens the memory dialog for the current row.
  void onGridDoubleClick();
  // While a transfer runs these refuse, as the memory dialog does.
  void onUndo();
  void onRedo();
  void onMoveUp();
  void onMoveDown();
  void onClearMemory();
  // Asks for the order (SortDialog), then sorts.
  void onSort();
  // The selected memories to the clipboard, as CSV text and in the editor's own format
  // (MemoryClipboard.h). Cut clears them after, one step of the undo history.
  void onCopy();
  void onCut();
  // The clipboard's memories at the selected memory and those after it, overwriting, one step
  // of the undo history; those beyond memory 99 are left out, and the status line says so. Text
  // that is not memories changes nothing: a message says why.
  void onPaste();
  void onSelectAll();
  // Shows the filter line and puts the keyboard there. Escape in it empties and hides it.
  void onFind();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // Closing the window ends the program, also in the middle of a transfer: the link's waits
  // return at once, the transfer ends with the port closed, and the message loop ends. Unsaved
  // changes are asked about first (except during Instrument Read, which was asked about before
  // it started); Cancel keeps the window open.
  void closeEvent(QCloseEvent* event) override;
  // Accepts a drag of one local file; its drop opens the file by what it is (OpenListFile).
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // TransferView.
  void SetBusy(bool busy) override;
  void ListChanged(int memory) override;
  void SetProgress(int done, int total) override;

  // A transfer sets a status text and changes a memory per exchange, a hundred of them a second:
  // the window shows the latest state at once and then at most every kRefreshMs, which nobody
  // can tell from showing each step, and which spares the drawing of all the steps between.
  void Refresh();
  void ShowPending();

  void BuildGrid();
  void BuildMenus();
  void BuildEditing();
  // The window's size and column widths as the settings keep them, and back.
  void RestoreSettings();
  void StoreSettings() const;
  // The commands on several memories (Cut, Copy, Paste, Select All), the grid's context menu,
  // editing in place and Find.
  void BuildMemoryCommands();
  // An edit in place: `value` into `column` of memory n as the memory dialog stores it.
  bool EditCell(int memory, int column, const QVariant& value);
  // Hides the rows that do not match the filter line.
  void ApplyFind();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void onCreate();
  void onResize();
  void onClearRecent();
  // Makes `edit` one step of the undo history and carries it out. Nothing happens, and false
  // is returned, when it would change nothing. `memoryBefore` and `memoryAfter` are the
  // memories the grid selects when the step is undone and redone (-1: the selection stays).
  bool ApplyEdit(const QString& text, const ListEditCommand::Edit& edit, int memoryBefore = -1,
                 int memoryAfter = -1);
  // ApplyEdit for a step of several memories: undone it selects `before`, redone `after` (the
  // first of each is the memory ApplyEdit is given).
  bool ApplyBlockEdit(const QString& text, const ListEditCommand::Edit& edit,
                      const std::vector<int>& before, const std::vector<int>& after);
  // Empties the memories, one step of the undo history named "Clear Memory 5" or "Clear 3
  // Memories" ("Cut ..." for a cut); false when there are none or all are empty already.
  bool ClearMemories(const std::vector<int>& memories, bool cut);
  void StoreMemory(int memory, const MemoryFields& fields);
  void StoreNames(const SatelliteNames& names);
  // Stores an open memory dialog first, as a click on the main window does, and a cell being
  // edited in place, as leaving the cell does.
  void FinishMemoryDialog();
  void MoveSelected(int step);
  void SelectMemory(int memory);
  void UpdateTitle();
  // Writes the list to `path` in the format its name asks for; a failure is told. True when
  // written: the list is now that file.
  bool WriteListFile(const std::string& path);
  // Whether the list can go into a file of the format: false, with a message naming the file and
  // what the list holds that the format could not give back (SaveProblems), when not.
  bool CanSave(const std::string& path, ListFormat format);
  std::string UnsavedChangesText() const;
  // Shows what a transfer had to say, one message box each, in order.
  void ShowMessages(const std::vector<std::string>& messages);
  // At the end of a transfer: says so when lines of the line trace could not be written since
  // the last time it was said.
  void ReportTraceFailure();

  // What the editor keeps.
  ListDocument document_;
  instrument::SerialLink link_;
  bool busy_ = false;  // a transfer runs
  static constexpr int kRefreshMs = 100;
  std::string statusText_;     // the latest status text
  bool namesPending_ = false;  // names and memories changed since the window showed them
  std::set<int> memoriesPending_;
  int progressDone_ = 0;  // the progress to show (SetProgress)
  int progressTotal_ = 0;
  QTimer refresh_;        // shows what is pending when it runs out
  bool reading_ = false;  // Instrument Read runs
  SortOrder sortOrder_ = SortOrder::kSatelliteThenFrequency;  // the last one chosen
  platform::FileDialog openDialog_{platform::FileDialogKind::Open};
  platform::FileDialog saveDialog_{platform::FileDialogKind::Save};
  platform::FileDialog csvDialog_{platform::FileDialogKind::Save};
  platform::FileDialog backupDialog_{platform::FileDialogKind::Open};

  // Components.
  ChannelListModel* model_ = nullptr;
  platform::GridView* channelGrid_ = nullptr;
  QStatusBar* statusLine_ = nullptr;
  QLabel* statusLabel_ = nullptr;
  QLabel* deviceLabel_ = nullptr;
  QProgressBar* progressBar_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QMenu* helpMenu_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QMenu* toolsMenu_ = nullptr;
  monitor::LineMonitor* lineMonitor_ = nullptr;
  std::array<QAction*, static_cast<size_t>(Command::kCount)> actions_{};  // by Command
  QMenu* gridMenu_ = nullptr;
  QLineEdit* findLine_ = nullptr;
  MemoryDialog* memoryDialog_ = nullptr;
  SatelliteNamesDialog* namesDialog_ = nullptr;
  CheckListDialog* checkListDialog_ = nullptr;
};

}  // namespace editor
