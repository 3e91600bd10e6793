#include "editor/ui/ChannelListModel.h"

#include "editor/model/ChannelTexts.h"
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
  return platform::ToQString(CellText(list_, index.row(), column));
}

Qt::ItemFlags ChannelListModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (cellEdit_ && index.isValid() &&
      (index.column() + 1 == kColFreq || list_.Memory(index.row()).filled))
    flags |= Qt::ItemIsEditable;
  return flags;
}

bool ChannelListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable))
    return false;
  return cellEdit_(index.row(), index.column() + 1, value);
}

QVariant ChannelListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return QVariant();
  if (orientation == Qt::Vertical) return platform::ToQString(CellText(list_, section, kColMemory));
  if (section < 0 || section >= kColumnCount - 1) return QVariant();
  return QString::fromLatin1(kColumnHeaders[section + 1]);
}

QString ChannelListModel::Text(int col, int row) const {
  if (col < 0 || col >= kColumnCount || row < 0 || row > ChannelList::kMemoryCount)
    return QString();
  if (row == 0) return QString::fromLatin1(kColumnHeaders[col]);
  return platform::ToQString(CellText(list_, row - 1, col));
}

void ChannelListModel::MemoryChanged(int memory) {
  if (!ChannelList::IsMemory(memory)) return;
  emit dataChanged(index(memory, 0), index(memory, kColumnCount - 2));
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
