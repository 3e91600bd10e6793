#pragma once

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;

namespace editor {

class MainWindow;

// The satellite names dialog: ten edits for the ten names and "Ok", which stores them and
// brings the Satellite column of every memory in use up to date. Turning to another window
// stores nothing; the dialog stays open with what was typed until "Ok".
class SatelliteNamesDialog : public QWidget {
  Q_OBJECT

 public:
  // Where and how large the window was designed (outer size, frame included); it is kept on
  // the screen.
  static constexpr int kLeft = 562;
  static constexpr int kTop = 517;
  static constexpr int kWidth = 161;
  static constexpr int kHeight = 339;

  explicit SatelliteNamesDialog(MainWindow& main);

  // Components: nameEdits[0] to nameEdits[9] hold the names of satellites 0 to 9.
  std::array<QLineEdit*, 10> nameEdits{};
  QPushButton* okButton = nullptr;  // "Ok"

  // Shows the dialog and loads the edits with the current names, discarding what was typed.
  void Open();
  void onOk();

 private:
  void FitFrame();

  MainWindow& mainWindow_;
  bool placed_ = false;  // put at its designed place when first opened
};

}  // namespace editor
