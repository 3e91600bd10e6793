#pragma once

#include <QWidget>

class QPushButton;

namespace downloader {

// The About box: no border and no title bar, shown beside the main window without waiting; its
// "Ok" hides it again.
class TForm2 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);

  QPushButton* Button1 = nullptr;
  void Button1Click();
};

}  // namespace downloader
