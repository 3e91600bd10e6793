#pragma once

#include <QWidget>
#include <string>

class QPushButton;

namespace downloader {

// The About box: no border and no title bar, shown beside the main window without waiting; its
// "Ok" hides it again. It names the program and its version.
class AboutBox : public QWidget {
  Q_OBJECT

 public:
  // `program`: "fwsend" or "fwbasic"; `parent`: the main window (the box stays a window of its
  // own).
  explicit AboutBox(const std::string& program, QWidget* parent = nullptr);

  QPushButton* okButton = nullptr;
  void onOk();
};

}  // namespace downloader
