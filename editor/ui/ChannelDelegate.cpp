#include "editor/ui/ChannelDelegate.h"

#include <QComboBox>
#include <QLineEdit>

#include "editor/model/ChannelList.h"
#include "editor/model/ChannelTexts.h"
#include "platform/Latin1.h"

namespace editor {
namespace {
bool IsChoice(const QModelIndex& index) {
  const int column = index.column() + 1;
  return column == kColLnb || column == kColTone || column == kColSatellite;
}
}  // namespace

ChannelDelegate::ChannelDelegate(const ChannelList& list, QObject* parent)
    : QStyledItemDelegate(parent), list_(list) {}

QWidget* ChannelDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
  if (!IsChoice(index)) {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor); line && index.column() + 1 == kColName)
      line->setMaxLength(ChannelList::kNameLength);
    return editor;
  }
  auto* combo = new QComboBox(parent);
  combo->setFrame(false);
  switch (index.column() + 1) {
    case kColLnb:
      //: The LNB supply voltages a memory chooses from: 13 volts (vertical polarisation) and
      //: 18 volts (horizontal).
      combo->addItems({tr("13V"), tr("18V")});
      break;
    case kColTone:
      //: The 22 kHz tone to the LNB (it switches to the high band): off or on.
      combo->addItems({tr("Off"), tr("On")});
      break;
    default:
      for (int i = 0; i < ChannelList::kNameCount; ++i)
        combo->addItem(platform::ToQString(list_.Name(i)));
      break;
  }
  // A choice is stored as soon as it is made, as a drop-down in a table does.
  auto* self = const_cast<ChannelDelegate*>(this);
  connect(combo, QOverload<int>::of(&QComboBox::activated), self, [self, combo] {
    emit self->commitData(combo);
    emit self->closeEditor(combo);
  });
  return combo;
}

void ChannelDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    combo->setCurrentIndex(index.data(Qt::EditRole).toInt());
    return;
  }
  QStyledItemDelegate::setEditorData(editor, index);
}

void ChannelDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    model->setData(index, combo->currentIndex(), Qt::EditRole);
    return;
  }
  QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace editor
