#pragma once

#include <QString>
#include <QUndoCommand>
#include <functional>
#include <string>
#include <vector>

#include "editor/ChannelDocument.h"
#include "editor/MemoryRow.h"

namespace editor {

// One change of the channel document as a step of the undo history. It is worked out on a copy
// of the document when the command is made, and recorded as the memory rows and satellite names
// it changes, each as it was before and after: redo puts the "after" texts in place, undo the
// "before" ones, so an undone change gives back the document byte for byte. Pushing the command
// onto a QUndoStack makes the change.
class TableEditCommand : public QUndoCommand {
 public:
  using Edit = std::function<void(const ChannelDocument&)>;

  // `memoryBefore` and `memoryAfter` are the memories to show when the change is undone and
  // redone (-1: none), for example the two places of a moved memory.
  TableEditCommand(const ChannelDocument& doc, const QString& text, const Edit& edit,
                   int memoryBefore = -1, int memoryAfter = -1);

  // Whether the edit changes anything at all.
  bool Changed() const { return !rows_.empty() || !names_.empty(); }
  int MemoryBefore() const { return memoryBefore_; }
  int MemoryAfter() const { return memoryAfter_; }

  void redo() override;
  void undo() override;

 private:
  struct RowChange {
    int memory;
    MemoryRow before, after;
  };
  struct NameChange {
    int index;
    std::string before, after;
  };

  ChannelDocument doc_;
  std::vector<RowChange> rows_;
  std::vector<NameChange> names_;
  int memoryBefore_;
  int memoryAfter_;
};

}  // namespace editor
