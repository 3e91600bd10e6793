#include "editor/TableSnapshot.h"

#include "editor/ChannelDocument.h"

namespace editor {

TableSnapshot TableSnapshot::Of(const ChannelDocument& doc) {
  TableSnapshot snapshot;
  for (int memory = 0; memory < MemorySatelliteIndex::kCount; ++memory)
    snapshot.rows_[static_cast<size_t>(memory)] = TakeMemoryRow(doc, memory);
  for (int i = 0; i < SatelliteNameTable::kCount; ++i)
    snapshot.names_[static_cast<size_t>(i)] = doc.names.Name(i);
  return snapshot;
}

}  // namespace editor
