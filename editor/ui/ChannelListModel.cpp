/*
 * Presents a channel list to a Qt table view, one row per memory, and reads the list afresh on
 * each request instead of keeping a copy. Grid columns count from the memory number, which the
 * view gets as the row header, so a model column is the grid column minus one. Edits go out
 * through cellEdit_, and the list's owner reports changes back through MemoryChanged, NamesChanged
 * or ListChanged; without those signals the view keeps showing old text.
 */
#include "editor/ui/ChannelListModel.h"

#include "editor/model/ChannelTexts.h"
#include "editor/ui/ShownTexts.h"
#include "platform/Latin1.h"

namespace editor {

ChannelListModel::ChannelListModel(const ChannelList& list, QObject* parent)
    : QAbstractTableModel(parent), list_(list) {}

int ChannelListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ChannelList::kMemoryCount;
}

int ChannelListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount - 1;
}

QVariant ChannelListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return QVariant();
  const int column = index.column() + 1;
  // The choice columns answer with the position in the delegate's drop-down: 18V gives 1, its
  // second entry. Other columns fall through to the shown text, which then fills the line edit.
  if (role == Qt::EditRole) {
    const ChannelMemory& memory = list_.Memory(index.row());
    switch (column) {
      case kColLnb:
        return memory.lnb18V ? 1 : 0;
      case kColTone:
        return memory.toneOn ? 1 : 0;
      case kColSatellite:
        return memory.satellite;
      default:
        break;
    }
  } else if (role != Qt::DisplayRole) {
    return QVariant();
  }
  return CellShown(index.row(), column);
}

// A cell's text as the grid shows it: the voltage, the tone's "On" and "Off" and an empty memory's
// "Empty" in the user's language, the rest as the list holds it.
QString ChannelListModel::CellShown(int memory, int column) const {
  if (column == kColMemory) return ShownMemoryText(list_, memory);
  if (column == kColLnb && list_.Memory(memory).filled)
    //: The LNB supply voltage: 13 volts (vertical polarisation) or 18 volts (horizontal).
    return list_.Memory(memory).lnb18V ? tr("18V") : tr("13V");
  if (column == kColTone && list_.Memory(memory).filled)
    //: The 22 kHz tone to the LNB (it switches to the high band): on or off.
    return list_.Memory(memory).toneOn ? tr("On") : tr("Off");
  return platform::ToQString(CellText(list_, memory, column));
}

Qt::ItemFlags ChannelListModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  // An empty memory can be edited only in its frequency cell; without a cellEdit_ handler the
  // whole grid is read-only.
  if (cellEdit_ && index.isValid() &&
      (index.column() + 1 == kColFreq || list_.Memory(index.row()).filled))
    flags |= Qt::ItemIsEditable;
  return flags;
}

bool ChannelListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Passing the flags test also guarantees that cellEdit_ is set before it is called below.
  if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable))
    return false;
  // No dataChanged is emitted here, so a handler that changes the list has to see that the change
  // is signalled.
  return cellEdit_(index.row(), index.column() + 1, value);
}

QVariant ChannelListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return QVariant();
  if (orientation == Qt::Vertical) {
    if (!ChannelList::IsMemory(section)) return QVariant();
    return ShownMemoryText(list_, section);
  }
  if (section < 0 || section >= kColumnCount - 1) return QVariant();
  return ColumnHeader(section + 1);
}

// Row 0 is the header line, so row 1 is memory 0 and row kMemoryCount is still valid. Columns here
// are grid columns, without the shift.
QString ChannelListModel::Text(int col, int row) const {
  if (col < 0 || col >= kColumnCount || row < 0 || row > ChannelList::kMemoryCount)
    return QString();
  if (row == 0) return ColumnHeader(col);
  return CellShown(row - 1, col);
}

void ChannelListModel::MemoryChanged(int memory) {
  if (!ChannelList::IsMemory(memory)) return;
  emit dataChanged(index(memory, 0), index(memory, kColumnCount - 2));
  // The row header depends on the memory's content too, and dataChanged does not cover headers.
  emit headerDataChanged(Qt::Vertical, memory, memory);
}

void ChannelListModel::NamesChanged() {
  const int satellite = kColSatellite - 1;
  emit dataChanged(index(0, satellite), index(ChannelList::kMemoryCount - 1, satellite));
}

void ChannelListModel::ListChanged() {
  emit dataChanged(index(0, 0), index(ChannelList::kMemoryCount - 1, kColumnCount - 2));
  emit headerDataChanged(Qt::Vertical, 0, ChannelList::kMemoryCount - 1);
}

}  // namespace editor
