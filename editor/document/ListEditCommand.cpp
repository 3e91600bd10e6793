/*
 * Turns an edit into stored before and after values by running it once on a copy and comparing
 * that copy with the list, so undo and redo write values back and never run the edit again.
 */
#include "editor/document/ListEditCommand.h"

namespace editor {

ListEditCommand::ListEditCommand(ChannelList& list, Changed changed, const QString& text,
                                 const Edit& edit, int memoryBefore, int memoryAfter)
    : QUndoCommand(text),
      list_(list),
      changed_(std::move(changed)),
      memoryBefore_(memoryBefore),
      memoryAfter_(memoryAfter) {
  // The edit runs on a copy; the list itself changes when the command is pushed.
  ChannelList edited = list;
  edit(edited);
  for (int memory = 0; memory < ChannelList::kMemoryCount; ++memory) {
    if (list.Memory(memory) != edited.Memory(memory))
      memories_.push_back({memory, list.Memory(memory), edited.Memory(memory)});
  }
  for (int i = 0; i < ChannelList::kNameCount; ++i) {
    if (list.Name(i) != edited.Name(i)) names_.push_back({i, list.Name(i), edited.Name(i)});
  }
}

void ListEditCommand::Put(bool after) {
  for (const NameChange& name : names_)
    list_.SetName(name.index, after ? name.after : name.before);
  for (const MemoryChange& memory : memories_)
    list_.SetMemory(memory.memory, after ? memory.after : memory.before);
  // The listener is called only after every write, so a callback that reads the list sees the
  // finished step; it may be empty, and the names give one call however many changed.
  if (!changed_) return;
  if (!names_.empty()) changed_(kNames);
  for (const MemoryChange& memory : memories_)
    changed_(memory.memory);
}

void ListEditCommand::redo() {
  Put(true);
}

void ListEditCommand::undo() {
  Put(false);
}

}  // namespace editor
