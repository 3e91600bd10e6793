#pragma once

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;

namespace editor {

class TForm1;

// The satellite names dialog: ten edits for the ten names and "Ok", which stores them and
// brings the Satellite column of every memory in use up to date. Turning to another window
// stores nothing; the dialog stays open with what was typed until "Ok".
class TForm3 : public QWidget {
  Q_OBJECT

 public:
  // Where and how large the window was designed (outer size, frame included); it is kept on
  // the screen.
  static constexpr int kLeft = 562;
  static constexpr int kTop = 517;
  static constexpr int kWidth = 161;
  static constexpr int kHeight = 339;

  explicit TForm3(TForm1& main);

  // Components: Edits[0] to Edits[9] are Edit1 to Edit10, the names of satellites 0 to 9.
  std::array<QLineEdit*, 10> Edits{};
  QPushButton* Button1 = nullptr;  // "Ok"

  // Shows the dialog and loads the edits with the current names, discarding what was typed.
  void Open();
  void Button1Click();

 private:
  void FitFrame();

  TForm1& main_;
  bool placed_ = false;  // put at its designed place when first opened
};

}  // namespace editor
