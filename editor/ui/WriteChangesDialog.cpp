#include "editor/ui/WriteChangesDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/ui/ShownTexts.h"
#include "platform/Latin1.h"

namespace editor {
namespace {

void AddChange(QTreeWidget* list, const QString& what, const QString& before,
               const QString& after) {
  auto* item = new QTreeWidgetItem(list);
  item->setText(0, what);
  item->setText(1, before);
  item->setText(2, after);
}

}  // namespace

WriteChangesDialog::WriteChangesDialog(const ChannelList& meter, const ChannelList& planned,
                                       const ListDifferences& differences,
                                       const std::string& backupPath, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(tr("Instrument Write"));
  const int changes = static_cast<int>(differences.names.size() + differences.memories.size());
  const QString backup = QString::fromLocal8Bit(backupPath.c_str());
  summaryLabel = new QLabel(
      changes == 1 ? tr("%n entry in the meter will change. What it holds now was kept in\n%1",
                        nullptr, changes)
                         .arg(backup)
                   : tr("%n entries in the meter will change. What it holds now was kept in\n%1",
                        nullptr, changes)
                         .arg(backup));
  summaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

  changeList = new QTreeWidget;
  changeList->setRootIsDecorated(false);
  //: Column headers of the list of changes: what changes (a satellite name or a memory), its
  //: value in the meter now, and its value after the write.
  changeList->setHeaderLabels({tr("What"), tr("In the meter"), tr("After the write")});
  for (int i : differences.names)
    //: A row of the list of changes: satellite name number %1 of the meter.
    AddChange(changeList, tr("Name %1").arg(i), platform::ToQString(meter.Name(i)),
              platform::ToQString(planned.Name(i)));
  for (int memory : differences.memories)
    //: A row of the list of changes: channel memory number %1 of the meter.
    AddChange(changeList, tr("Memory %1").arg(memory), ShownMemoryLine(meter, memory),
              ShownMemoryLine(planned, memory));
  changeList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

  buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("&Write"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summaryLabel);
  layout->addWidget(changeList, 1);
  layout->addWidget(buttons);
  resize(760, 360);
}

}  // namespace editor
