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

class TForm2;
class TForm3;

// The channel list editor's main window. It owns everything the editor keeps for the whole
// run: the grid whose cells are the 100 channel memories, the satellite names and each
// memory's satellite index, the serial link with its port and timers, the file dialogs and the
// two secondary windows (which are created after it and only shown and hidden).
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kMaxWidth = 610;
  static constexpr int kMinWidth = 400;
  static constexpr int kMinHeight = 360;

  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The memory dialog and the satellite names dialog, once created.
  void SetDialogs(TForm2* memoryDialog, TForm3* namesDialog);
  TForm2* Form2() const { return form2_; }
  TForm3* Form3() const { return form3_; }

  // Components.
  platform::StringGrid* StringGrid1 = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QMenu* File1 = nullptr;
  QAction* Instrumentload1 = nullptr;
  QAction* InstrumentWrite1 = nullptr;
  QAction* Fileload1 = nullptr;
  QAction* FileSave1 = nullptr;
  QAction* Exit1 = nullptr;
  QMenu* Edit1 = nullptr;
  QAction* SatelliteName1 = nullptr;
  platform::FileDialog OpenDialog1{platform::FileDialogKind::Open};
  platform::FileDialog SaveDialog1{platform::FileDialogKind::Save};

  // What the editor keeps.
  SerialLink Link;            // the port, the receive poll (Timer1) and the wait timer (Timer2)
  GridChannelTable Channels;  // the grid's cells as the channel table
  SatelliteNameTable SatelliteNames;
  MemorySatelliteIndex SatelliteIndex;

  // The one line of the status bar; every status text replaces the one before.
  void SetStatusText(const std::string& text);
  std::string StatusText() const;

 signals:
  // Every status text as it is set.
  void StatusTextChanged(const std::string& text);

 public:
  // Handlers.
  void FormCreate();
  void FormResize();
  void Instrumentload1Click();
  void InstrumentWrite1Click();
  void Fileload1Click();
  void FileSave1Click();
  void Exit1Click();
  void SatelliteName1Click();
  void StringGrid1DblClick();
  void StringGrid1KeyPress(char key);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // Closing the window ends the program, also in the middle of a transfer: the link's waits
  // return at once, the transfer ends with the port closed, and the message loop ends.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();

  QLabel* statusText_ = nullptr;
  TForm2* form2_ = nullptr;
  TForm3* form3_ = nullptr;
};

}  // namespace editor
