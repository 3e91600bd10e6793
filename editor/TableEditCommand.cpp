#include "editor/TableEditCommand.h"

#include "editor/MemoryChannelTable.h"
#include "editor/TableSnapshot.h"

namespace editor {

TableEditCommand::TableEditCommand(const ChannelDocument& doc, const QString& text,
                                   const Edit& edit, int memoryBefore, int memoryAfter)
    : QUndoCommand(text), doc_(doc), memoryBefore_(memoryBefore), memoryAfter_(memoryAfter) {
  // The edit runs on a copy; the document itself changes when the command is pushed.
  MemoryChannelTable table;
  for (int row = 0; row < ChannelTable::kRowCount; ++row)
    for (int col = 0; col < ChannelTable::kColCount; ++col)
      table.SetCells(col, row, doc.table.Cells(col, row));
  SatelliteNameTable names = doc.names;
  MemorySatelliteIndex index = doc.index;
  const ChannelDocument copy{table, names, index};
  edit(copy);

  const TableSnapshot before = TableSnapshot::Of(doc);
  const TableSnapshot after = TableSnapshot::Of(copy);
  for (int memory = 0; memory < MemorySatelliteIndex::kCount; ++memory) {
    if (before.Row(memory) != after.Row(memory))
      rows_.push_back({memory, before.Row(memory), after.Row(memory)});
  }
  for (int i = 0; i < SatelliteNameTable::kCount; ++i) {
    if (before.Name(i) != after.Name(i)) names_.push_back({i, before.Name(i), after.Name(i)});
  }
}

void TableEditCommand::redo() {
  for (const NameChange& name : names_)
    doc_.names.SetName(name.index, name.after);
  for (const RowChange& row : rows_)
    PutMemoryRow(doc_, row.memory, row.after);
}

void TableEditCommand::undo() {
  for (const NameChange& name : names_)
    doc_.names.SetName(name.index, name.before);
  for (const RowChange& row : rows_)
    PutMemoryRow(doc_, row.memory, row.before);
}

}  // namespace editor
