#pragma once

#include <QWidget>
#include <array>

#include "editor/ChannelList.h"

class QLineEdit;
class QPushButton;

namespace editor {

// The satellite names dialog: ten edits for the ten names and "Ok", which gives the ten texts out
// (Stored) for the main window to store. Turning to another window stores nothing; the dialog
// stays open with what was typed until "Ok".
class SatelliteNamesDialog : public QWidget {
  Q_OBJECT

 public:
  // Where and how large the window was designed (outer size, frame included); it is kept on
  // the screen.
  static constexpr int kLeft = 562;
  static constexpr int kTop = 517;
  static constexpr int kWidth = 161;
  static constexpr int kHeight = 339;

  explicit SatelliteNamesDialog(QWidget* main);

  // Components: nameEdits[0] to nameEdits[9] hold the names of satellites 0 to 9.
  std::array<QLineEdit*, 10> nameEdits{};
  QPushButton* okButton = nullptr;  // "Ok"

  // Shows the dialog and loads the edits with `names`, discarding what was typed.
  void Open(const SatelliteNames& names);
  // Gives the ten texts out as they stand and hides the dialog.
  void onOk();

 signals:
  void Stored(const editor::SatelliteNames& names);

 private:
  void FitFrame();

  bool placed_ = false;  // put at its designed place when first opened
};

}  // namespace editor
