#pragma once

#include <QAbstractTableModel>

#include "editor/ChannelList.h"

namespace editor {

// The channel list as the grid shows it: rows are the memories 0 to 99, columns Freq to
// Satellite (ChannelTexts.h), the vertical header the "Memory" column. Every text is derived from
// the list when it is shown. The model does not own the list: whoever changes it tells the model
// which memories or names changed.
class ChannelTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ChannelTableModel(const ChannelList& list, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

  // The text of a grid cell by its place in the grid: column 0 the "Memory" column, row 0 the
  // header row, row n + 1 memory n. Empty outside the grid.
  QString Text(int col, int row) const;

  // Memory n changed.
  void MemoryChanged(int memory);
  // The satellite names changed: the Satellite column follows them.
  void NamesChanged();
  // The whole list changed.
  void ListChanged();

 private:
  const ChannelList& list_;
};

}  // namespace editor
