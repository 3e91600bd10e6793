#pragma once

#include <QDialog>
#include <string>

#include "editor/model/ChannelList.h"
#include "editor/model/ListDifferences.h"

class QDialogButtonBox;
class QLabel;
class QTreeWidget;

namespace editor {

// Instrument Write's question before it writes: what will change in the instrument, each name
// and each memory that differs, the instrument's value beside the one it will get (as the grid
// shows them), and where the instrument's list was kept. "Write" writes; Cancel writes nothing.
class WriteChangesDialog : public QDialog {
  Q_OBJECT

 public:
  WriteChangesDialog(const ChannelList& meter, const ChannelList& planned,
                     const ListDifferences& differences, const std::string& backupPath,
                     QWidget* parent);

  // Components.
  QLabel* summaryLabel = nullptr;
  QTreeWidget* changeList = nullptr;  // What, In the meter, After the write
  QDialogButtonBox* buttons = nullptr;
};

}  // namespace editor
