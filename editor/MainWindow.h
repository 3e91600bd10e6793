#pragma once

#include <QMainWindow>
#include <QUndoStack>
#include <string>

#include "editor/ChannelDocument.h"
#include "editor/GridChannelTable.h"
#include "editor/MemorySatelliteIndex.h"
#include "editor/SatelliteNameTable.h"
#include "editor/SerialLink.h"
#include "editor/TableEditCommand.h"
#include "editor/TableEdits.h"
#include "platform/FileDialog.h"
#include "platform/StringGrid.h"

class QAction;
class QLabel;
class QMenu;
class QStatusBar;

namespace editor {

class MemoryDialog;
class SatelliteNamesDialog;

// The channel list editor's main window. It owns everything the editor keeps for the whole
// run: the grid whose cells are the 100 channel memories, the satellite names and each
// memory's satellite index, the serial link with its port and timers, the file dialogs and the
// two secondary windows (which are created after it and only shown and hidden).
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kMaxWidth = 610;
  static constexpr int kMinWidth = 400;
  static constexpr int kMinHeight = 360;

  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // The memory dialog and the satellite names dialog, once created.
  void SetDialogs(MemoryDialog* memoryDialog, SatelliteNamesDialog* namesDialog);
  MemoryDialog* memoryDialog() const { return memoryDialog_; }
  SatelliteNamesDialog* namesDialog() const { return namesDialog_; }

  // Components.
  platform::StringGrid* channelGrid = nullptr;
  QStatusBar* statusLine = nullptr;
  QMenu* fileMenu = nullptr;
  QAction* instrumentReadAction = nullptr;
  QAction* instrumentWriteAction = nullptr;
  QAction* fileLoadAction = nullptr;
  QAction* fileSaveAction = nullptr;
  QAction* exitAction = nullptr;
  QMenu* editMenu = nullptr;
  QAction* satelliteNamesAction = nullptr;
  platform::FileDialog openDialog{platform::FileDialogKind::Open};
  platform::FileDialog saveDialog{platform::FileDialogKind::Save};

  // What the editor keeps.
  SerialLink link;  // the port, the receive poll (receivePoll) and the wait timer (waitTimer)
  GridChannelTable channels;  // the grid's cells as the channel table
  SatelliteNameTable satelliteNames;
  MemorySatelliteIndex satelliteIndex;

  // The one line of the status bar; every status text replaces the one before.
  void SetStatusText(const std::string& text);
  std::string StatusText() const;
  // Beside the status texts: the device the instrument search tries, or the one it found on.
  void SetDeviceText(const std::string& text);
  std::string DeviceText() const;

  // Loads the channel list file `path` into the table, as File Load does with the file chosen in
  // its dialog. A file that cannot be read leaves the table as it is; with `reportFailure` a
  // message box names it and says why. True when the file was read.
  bool LoadFile(const std::string& path, bool reportFailure);

 signals:
  // Every status text as it is set.
  void StatusTextChanged(const std::string& text);

 public:
  // Handlers.
  void onCreate();
  void onResize();
  void onInstrumentRead();
  void onInstrumentWrite();
  void onFileLoad();
  void onFileSave();
  void onExit();
  void onSatelliteNames();
  void onGridDoubleClick();
  void onGridKeyPress(char key);

  // Editing beyond the single memory: the undo history, moving, clearing and sorting memories,
  // the question before unsaved changes are lost, the window title, and files dropped on the
  // window. The table is "modified" when it differs from what was last loaded, saved, read from
  // the instrument or written to it: the undo history is not at its clean state.

  // Components of the Edit menu, above "Satellite Names".
  QUndoStack undoStack;
  QAction* undoAction = nullptr;         // "&Undo", Ctrl+Z
  QAction* redoAction = nullptr;         // "&Redo", Ctrl+Shift+Z
  QAction* moveUpAction = nullptr;       // "Move U&p", Ctrl+Up
  QAction* moveDownAction = nullptr;     // "Move Do&wn", Ctrl+Down
  QAction* clearMemoryAction = nullptr;  // "&Clear Memory", Delete
  QAction* sortAction = nullptr;         // "S&ort..."

  ChannelDocument Document() { return {channels, satelliteNames, satelliteIndex}; }
  // Makes `edit` one step of the undo history and carries it out. Nothing happens, and false
  // is returned, when it would change nothing. `memoryBefore` and `memoryAfter` are the
  // memories the grid selects when the step is undone and redone (-1: the selection stays).
  bool ApplyEdit(const QString& text, const TableEditCommand::Edit& edit, int memoryBefore = -1,
                 int memoryAfter = -1);
  bool TableModified() const { return !undoStack.isClean(); }
  // The channel list file the table was last loaded from or saved to; empty when there is none
  // (at start, and after the table was read from the instrument).
  const std::string& ListFile() const { return listFile_; }

  // While a transfer runs (the File menu is off) these refuse, as the memory dialog does.
  void onUndo();
  void onRedo();
  void onMoveUp();
  void onMoveDown();
  void onClearMemory();
  // Asks for the order (SortDialog), then sorts.
  void onSort();
  void SortTable(SortOrder order);

  // When the table is modified: asks whether to save it first. True when the caller may go on:
  // nothing to lose, the person chose Discard, or Save saved the table (File Save, whose file
  // dialog may be cancelled and whose writing may fail: then false). An open memory dialog is
  // stored first, as the click that chose the command would store it.
  bool MaybeSave();
  // Saves through the file dialog as File Save does; true when the file was written.
  bool SaveTable();
  // A channel list file opened from the desktop (dropped on the window): refused during a
  // transfer, asks about unsaved changes, then loads it.
  bool OpenListFile(const std::string& path);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // Closing the window ends the program, also in the middle of a transfer: the link's waits
  // return at once, the transfer ends with the port closed, and the message loop ends. Unsaved
  // changes are asked about first (except during Instrument Read, which was asked about before
  // it started); Cancel keeps the window open.
  void closeEvent(QCloseEvent* event) override;
  // Accepts a drag of one local .clf file; its drop opens the file (OpenListFile).
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildMenus();
  void SetUpEditing();
  bool TransferRunning() const;
  // Stores an open memory dialog first, as a click on the main window does.
  void FinishMemoryDialog();
  void MoveSelected(int step);
  void SelectMemory(int memory);
  // The table now holds what `path` holds (empty: what the instrument holds); the undo history
  // starts again.
  void TableReplaced(const std::string& path);
  void UpdateTitle();
  std::string UnsavedChangesText() const;

  std::string listFile_;
  bool reading_ = false;                                      // Instrument Read runs
  SortOrder sortOrder_ = SortOrder::kSatelliteThenFrequency;  // the last one chosen
  void BuildDeviceLabel();

  QLabel* statusLabel_ = nullptr;
  QLabel* deviceLabel_ = nullptr;
  MemoryDialog* memoryDialog_ = nullptr;
  SatelliteNamesDialog* namesDialog_ = nullptr;
};

}  // namespace editor
