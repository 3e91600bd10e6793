#pragma once

#include <QWidget>
#include <array>

#include "editor/model/ChannelList.h"

class QLineEdit;
class QPushButton;

namespace editor {

// The satellite names dialog: ten edits for the ten names and "Ok", which gives the ten texts out
// (Stored) for the main window to store; Enter in any of the edits does the same. A name holding a
// control character (0x00 to 0x1F, 0x7F) is refused: a message names the satellite, nothing is
// stored and the dialog stays open. Escape hides it without storing. Turning to another window
// stores nothing; the dialog stays open with what was typed until "Ok" or Escape.
class SatelliteNamesDialog : public QWidget {
  Q_OBJECT

 public:
  // How large the window was designed (outer size, frame included); it is made wider where its
  // title would not fit. It first opens over the middle of the main window.
  static constexpr int kWidth = 161;
  static constexpr int kHeight = 339;

  explicit SatelliteNamesDialog(QWidget* main);

  // Components: nameEdits[0] to nameEdits[9] hold the names of satellites 0 to 9.
  std::array<QLineEdit*, 10> nameEdits{};
  QPushButton* okButton = nullptr;  // "Ok"

  // Shows the dialog and loads the edits with `names`, discarding what was typed.
  void Open(const SatelliteNames& names);
  // Gives the ten texts out as they stand and hides the dialog; refused for a control character.
  void onOk();
  // Escape: hides the dialog; the names stay as they were.
  void onCancel();

 signals:
  void Stored(const editor::SatelliteNames& names);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FitFrame();

  bool placed_ = false;  // put over the main window when first opened
};

}  // namespace editor
