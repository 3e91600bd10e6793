#pragma once

#include <QString>
#include <QUndoCommand>
#include <functional>
#include <string>
#include <vector>

#include "editor/model/ChannelList.h"

namespace editor {

// One change of the channel list as a step of the undo history. The edit is worked out on a copy
// of the list when the command is made; the command keeps only the memories and names it changes,
// each as it was before and after. Redo puts the "after" values in place, undo the "before" ones,
// so an undone change gives the list back exactly. Pushing the command onto a QUndoStack makes
// the change.
class ListEditCommand : public QUndoCommand {
 public:
  using Edit = std::function<void(ChannelList&)>;
  // Told of each memory (0..99) that redo or undo changed, and of the names (-1).
  using Changed = std::function<void(int memory)>;
  static constexpr int kNames = -1;

  // `memoryBefore` and `memoryAfter` are the memories to show when the change is undone and
  // redone (-1: none), for example the two places of a moved memory.
  ListEditCommand(ChannelList& list, Changed changed, const QString& text, const Edit& edit,
                  int memoryBefore = -1, int memoryAfter = -1);

  // Whether the edit changes anything at all.
  bool Changes() const { return !memories_.empty() || !names_.empty(); }
  int MemoryBefore() const { return memoryBefore_; }
  int MemoryAfter() const { return memoryAfter_; }
  // The memories to select when the change is undone and redone, when a step of several memories
  // sets them (for example a block that moved); empty: MemoryBefore() and MemoryAfter() alone.
  void SetSelections(std::vector<int> before, std::vector<int> after) {
    selectionBefore_ = std::move(before);
    selectionAfter_ = std::move(after);
  }
  const std::vector<int>& SelectionBefore() const { return selectionBefore_; }
  const std::vector<int>& SelectionAfter() const { return selectionAfter_; }

  void redo() override;
  void undo() override;

 private:
  struct MemoryChange {
    int memory;
    ChannelMemory before, after;
  };
  struct NameChange {
    int index;
    std::string before, after;
  };
  void Put(bool after);

  ChannelList& list_;
  Changed changed_;
  std::vector<MemoryChange> memories_;
  std::vector<NameChange> names_;
  int memoryBefore_;
  int memoryAfter_;
  std::vector<int> selectionBefore_;
  std::vector<int> selectionAfter_;
};

}  // namespace editor
