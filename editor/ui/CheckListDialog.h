#pragma once

#include <QDialog>
#include <vector>

#include "editor/model/ListCheck.h"

class QDialogButtonBox;
class QLabel;
class QListWidget;

namespace editor {

// Edit > Check List...: the warnings about the list, one a line. Activating one (a double click,
// Enter) chooses its memory. It stays open beside the main window until closed.
class CheckListDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CheckListDialog(QWidget* parent);

  // Components.
  QLabel* summaryLabel = nullptr;
  QListWidget* warningList = nullptr;
  QDialogButtonBox* buttons = nullptr;  // Close

  // Shows these warnings (and the dialog).
  void Show(const std::vector<ListWarning>& warnings);

 signals:
  void MemoryChosen(int memory);
};

}  // namespace editor
