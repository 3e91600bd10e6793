#pragma once

#include <QWidget>

class QPushButton;

namespace downloader {

// The About box: no border and no title bar, shown beside the main window without waiting; its
// "Ok" hides it again.
class AboutBox : public QWidget {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr);

  QPushButton* okButton = nullptr;
  void onOk();
};

}  // namespace downloader
