#pragma once

#include <QAbstractTableModel>
#include <functional>

#include "editor/model/ChannelList.h"

namespace editor {

// The channel list as the grid shows it: rows are the memories 0 to 99, columns Freq to
// Satellite (ChannelTexts.h), the vertical header the "Memory" column. Every text is derived from
// the list when it is shown. The model does not own the list: whoever changes it tells the model
// which memories or names changed.
//
// Cells are edited in place once the window sets a CellEdit: the Freq, Channel name and Service ID
// cells of every memory and the others of a filled memory. Their edit role gives the text to edit
// (Freq, Channel name, Service ID) or the choice (13/18V: 0 for 13V, 1 for 18V; 22KHz: 0 Off, 1
// On; Satellite: the satellite's index); setData hands the new value to the CellEdit, which
// stores it as the memory dialog would.
class ChannelListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // Stores `value` (a text, or a choice's number) into `column` (ChannelColumn) of memory n; true
  // when the edit was taken (it may still change nothing).
  using CellEdit = std::function<bool(int memory, int column, const QVariant& value)>;

  explicit ChannelListModel(const ChannelList& list, QObject* parent = nullptr);

  // Makes the cells editable (an empty function: read only, as at start).
  void SetCellEdit(CellEdit edit) { cellEdit_ = std::move(edit); }
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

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
  QString CellShown(int memory, int column) const;
  const ChannelList& list_;
  CellEdit cellEdit_;
};

}  // namespace editor
