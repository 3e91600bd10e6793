#pragma once

#include <QStyledItemDelegate>

namespace editor {

class ChannelList;

// How the grid edits a cell in place: the Freq, Channel name and Service ID cells in a line edit
// (the name at most 10 characters), 13/18V, 22KHz and Satellite as drop-down choices (13V/18V,
// Off/On, the ten satellite names). What is chosen goes to the model as its edit role has it.
class ChannelDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  ChannelDelegate(const ChannelList& list, QObject* parent = nullptr);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

 private:
  const ChannelList& list_;
};

}  // namespace editor
