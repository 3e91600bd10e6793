#pragma once

#include <QMainWindow>
#include <string>

#include "editor/GridChannelTable.h"
#include "editor/MemorySatelliteIndex.h"
#include "editor/SatelliteNameTable.h"
#include "editor/SerialLink.h"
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

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // Closing the window ends the program, also in the middle of a transfer: the link's waits
  // return at once, the transfer ends with the port closed, and the message loop ends.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void BuildDeviceLabel();

  QLabel* statusLabel_ = nullptr;
  QLabel* deviceLabel_ = nullptr;
  MemoryDialog* memoryDialog_ = nullptr;
  SatelliteNamesDialog* namesDialog_ = nullptr;
};

}  // namespace editor
