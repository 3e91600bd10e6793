#pragma once

#include <QDialog>

#include "editor/model/ListEdits.h"

class QDialogButtonBox;
class QRadioButton;

namespace editor {

// Asks in which order Edit > Sort... puts the memories: by satellite then frequency, or by
// name. OK sorts, Cancel leaves the table alone.
class SortDialog : public QDialog {
  Q_OBJECT

 public:
  SortDialog(SortOrder initial, QWidget* parent = nullptr);

  // Components.
  QRadioButton* bySatelliteRadio = nullptr;  // "By &satellite, then frequency"
  QRadioButton* byNameRadio = nullptr;       // "By &name"
  QDialogButtonBox* buttons = nullptr;       // OK, Cancel

  SortOrder Order() const;
};

}  // namespace editor
